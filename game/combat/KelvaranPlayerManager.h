#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

class KelvaranCharacter;
class KelvaranCharacterPlayer;
class KelvaranPartyHero;
class XPopupButton;

// The player's side of a battle and the progress profile every subsystem reads: the party (hero
// indices, slot 0 the leader, 0 an empty slot), the best stage (never above 3000), the latest, boss
// and fever stages, login days, played time, the ranking-exclusion flag and the best-stage stamp.
// Setters store their value; with isTrigger they raise the value's DataEvent so the save layer
// writes it. It spawns the pooled leader of a battle, places the two followers behind it in a chain
// and drives the hero specials and bars of all three as a group.
class KelvaranPlayerManager : public Wrenfold::Tools::WFSingleton<KelvaranPlayerManager> {
public:
    static constexpr int32_t kNewLeaderHero = 24;
    static constexpr std::string_view kStampSeparator = "|";

    // The stage ranking a best stage goes to: a novice ranking of day 1..7, or the whole-stage one.
    struct BestStageRanking {
        bool isNovice = false;
        int32_t noviceDay = 0;  // 1..7 for a novice ranking, 0 for the whole-stage ranking
        friend bool operator==(const BestStageRanking&, const BestStageRanking&) = default;
    };

    // What the profile needs from the backend side; the owner connects them. An absent one is
    // skipped. Levels, wings and stat modifiers come from the holdings, the leader effect from the
    // hero manager.
    struct Services {
        std::function<std::string()> getAccountKey;  // the account's creation stamp
        std::function<bool()> isValidNoviceRankingUser;
        std::function<bool()> isValidGeneralRankingUser;
        std::function<void(const BestStageRanking&)> updateBackendBestStage;  // the ranking write
        std::function<void()> syncData;                                       // writes the save file
        // Fetches the server time; the answer (nothing on failure) comes later.
        std::function<void(std::function<void(std::optional<std::string>)> done)> fetchServerTime;
        std::function<std::string()> getLastServerTime;  // the last known server time text
        std::function<void()> initStageRankingFetchTimes;  // the ranking screen fetches both stage rankings anew
    };

    void OnCreate() override;
    void SetServices(Services services) { services_ = std::move(services); }

    // Profile.
    // Absent until the player's data is loaded: readers then treat the leader as absent.
    std::optional<std::vector<int32_t>> joinedCharacterNameTypes;
    int32_t bestStage = 0;
    int32_t bestBossOpened = 0;
    int32_t totalLogin = 0;
    int32_t latestStage = 0;
    int32_t lastFeverStage = 0;
    int32_t isAbuser = 0;
    std::array<double, 3> specialSkillTierPowers{};
    std::string bestStageUpdatedStamp;
    int64_t totalPlayedSeconds = 0;

    // The leader's character while a battle runs.
    Engine::Handle<KelvaranCharacter> linkedCharacter;
    // The two followers placed in the scene: item 0 serves party slot 1, item 1 slot 2.
    std::vector<Engine::Handle<KelvaranPartyHero>> partyHeroes;
    int32_t partyHeroCount = 0;
    Engine::Handle<XPopupButton> characterProfileXPopupButton;  // the HUD portrait of the leader
    Engine::Vector2 playerLastRemovedPosition;  // where the leader stood when it went back to its pool

    // Gives the followers of the scene their party positions (0 for slot 1, 1 for slot 2).
    void SetPartyHeroes(const std::vector<KelvaranPartyHero*>& followers);
    // The spawned leader, null while none is.
    KelvaranCharacterPlayer* linkedPlayer() const;
    // The same, also null when the scene has no player manager.
    static KelvaranCharacterPlayer* CurrentLeader();
    // The leader's current over maximum health; none without a leader whose health is set up.
    std::optional<double> GetPlayerHealthRatio() const;
    // After the hub's maximum health changed: the leader takes the new maximum and keeps the share
    // of health it had (read with GetPlayerHealthRatio before the change). Nothing without a leader.
    void RestorePlayerHealthRatio(double ratio);

    // [24, 0, 0]: a new account's party.
    static std::vector<int32_t> GetNewJoinedCharacters();
    // The first slot holding heroIdx (0 finds the first empty slot), else -1.
    int32_t GetJoinedPos(int32_t heroIdx) const;
    bool JoinedCharacter(int32_t nameType) const;
    bool IsLeader(int32_t nameType) const;
    // The leader's hero index, 0 when the party is not loaded.
    int32_t GetLeader() const;

    // Back to best stage 0: every return to the title.
    void Init();

    void SetBestStage(int32_t newBestStage, bool isTrigger);
    void SetBestStageInForce(int32_t newBestStage);
    void SetBestBossOpened(int32_t newBossOpened, bool isTrigger);
    void SetLatestStage(int32_t stage, bool isTrigger);
    void SetLastFeverStage(int32_t stage, bool isTrigger);
    void SetIsAbuser(int32_t value, bool isTrigger);
    void SetTotalLogin(int32_t value, bool isTrigger);
    void IncreaseTotalLogin();
    void SetTotalPlayedSeconds(int64_t value);
    void IncreaseTotalPlayedSeconds(int64_t value);

    // "<leader>|<wing of slot 0>|<server time>", both numbers in at least three digits.
    static std::string MakeBestStageStamp(int32_t leaderHero, int32_t wingIdx, std::string_view serverTimeStr);
    void SetBestStageUpdatedStamp(std::string_view serverTimeStr, bool isTrigger);
    void SetBestStageUpdatedStampInForce(std::string_view stampString, bool isTrigger);

    // One slot: the hero goes into slot pos (0 the leader). A slot outside the party is refused.
    void SetCharacterNameType(int32_t nameType, int32_t pos, bool isTrigger);
    // The whole party, built slot by slot; with isTrigger one CharacterChanged for all of it.
    void SetCharacterNameType(const std::vector<int32_t>& lst, bool isTrigger);

    // The party screens' entry: the hero into slot pos with its event, then the save file written.
    void JoinCharacter(int32_t nameType, int32_t pos);

    // Per party slot: the hero-special power of the slot's hero tier, 0 for an empty slot.
    void UpdateSpecialSkillTierPowerList();

    // The battle's start of the player side: the pooled leader comes out at spawnPos under the
    // leader's field layer with its wing and spotlight, its followers behind it, the brain reading
    // its input, the camera on it, the stat hub's timed buffs cleared and its regeneration running.
    // Without a player pool nothing spawns, but the timed buffs are still cleared.
    void SpawnPlayerCharacter(Engine::Vector2 spawnPos = {});
    // Places the followers 1.2 behind the unit ahead of each (the leader, or follower 1), facing
    // right and following it; an empty slot's follower is switched off.
    void SpawnPartyHeroes();
    // Back to its pool, remembering where it stood. Nothing without a leader.
    void RemovePlayerCharacter();
    // Starts (true) or stops the leader's automatic-move brain.
    void EnableAutoMove(bool value);
    void SetAllPartyHeroShadowColor(const Engine::Color& color);
    // The followers fall (and rise) with the leader: their "Alive" flag.
    void SetFollowersAlive(bool alive);
    // A hook for the leader's identity stats; nothing yet.
    void SetCharacterIdentitySpecs() {}

    // Hero specials of the party as a group; the leader is skipped while none is spawned.
    // One extra fire of every special; nothing while the leader is absent or dead.
    void FireOneTimeHeroSpecialSkills();
    void RefreshActiveHeroesSpecialSkillParams();
    // The special of the hero in one party slot takes its tier again; nothing while no leader is spawned.
    void RefreshHeroSpecialSkillParams(int32_t slot);
    void StopAndResetAllCharacterSpecialGauge();
    void RestartAllCharacterSpecial();
    // The leader's health bar and every special gauge off, on at once, or fading in. Need a leader.
    void HideAllHeroBars();
    void ShowAllHeroBarsImmediately();
    void ShowAllHeroBars();

    // The ranking of a novice day: days 0 and 1 the day-1 novice ranking, 2..7 that day's, later
    // days the whole-stage ranking; nothing for a negative day.
    static std::optional<BestStageRanking> ChooseBestStageRanking(int64_t noviceDay);
    // Chooses the ranking for the server time and writes the best stage to it when the player is a
    // valid user of that kind; with isUpdateBestStageStamp it first stamps the best stage and saves.
    void UpdateRightRankingTableInner(std::string_view serverTimeStr, bool isUpdateBestStageStamp);
    // After a stage clear: stamps and uploads with a fresh server time; when none comes, stamps with
    // the last known one, saves and uploads nothing.
    void UpdateRightRankingTable();
    // The same choice and upload for the given time, without log or stamp.
    void ForceUpdateRightRankingTable(std::string_view strictServerTimeStr);

private:
    void ShowLeaderPortrait(int32_t heroIdx);
    std::vector<KelvaranPartyHero*> ActiveFollowers() const;
    void WriteBestStageRanking(std::string_view serverTimeStr, bool log);

    Services services_;
    // Answers that arrive after the manager is gone are dropped.
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
    Engine::Transform* playerPoolParent_ = nullptr;  // where the leader waits between battles
};

}  // namespace Kelvaran::Core
