#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/live/RankingType.h"
#include "game/tools/DateTimeText.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

// The backend's ranking ids: seven novice days, the whole-stage ranking and the dark-cube
// ranking of the running event. Configuration of the backend service; the local backend is given
// these rankings when it is set up.
struct RankingIds {
    std::array<std::string, 7> novice = {
        "5b0c1a52-7d0e-4c61-9f1e-000000000001", "5b0c1a52-7d0e-4c61-9f1e-000000000002",
        "5b0c1a52-7d0e-4c61-9f1e-000000000003", "5b0c1a52-7d0e-4c61-9f1e-000000000004",
        "5b0c1a52-7d0e-4c61-9f1e-000000000005", "5b0c1a52-7d0e-4c61-9f1e-000000000006",
        "5b0c1a52-7d0e-4c61-9f1e-000000000007"};
    std::string stageWhole = "5b0c1a52-7d0e-4c61-9f1e-000000000100";
    std::string darkCube = "5b0c1a52-7d0e-4c61-9f1e-000000000200";
};

// One rank range of a ranking's reward table; a startRank of 0 stands for every participant.
struct RankRewardItem {
    int32_t startRank = 0;
    int32_t endRank = 0;
    Reward reward;
};

// One ranked account: rank (a medal for the first three), nickname and score.
class RankingListIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Text> rankText;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Text> scoreText;
    Engine::Handle<Engine::Button> indexButton;
    Engine::Handle<Engine::Image> rankingMedalImage;
    std::string gamerInDate;
    std::string gamerExtraInfo;

    static RankingListIndex& Build(Engine::Transform& parent, const std::string& name);

    // A dark-cube score reads as letter units (unchanged when it is no whole number).
    void SetRankListIndex(const std::string& userRank, const std::string& userName, const std::string& userScore,
                          const std::string& inDate, const std::string& extraInfo, bool isDarkCubeScore);
};

// One rank range of the reward panel with its rewards.
class RankingRewardInfoIndex : public Engine::Component {
public:
    static constexpr int32_t kRewardIconCount = 4;
    static constexpr float kRowHeight = 120.0f;

    Engine::Handle<Engine::Image> rankerMedalImage;
    Engine::Handle<Engine::Text> rankText;
    std::vector<Engine::Handle<RewardIcon>> rewardIcons;
    Engine::Handle<Engine::GameObject> rewardIconsWrapperObj;
    Engine::Handle<RewardIcon> singleRewardIcon;

    static RankingRewardInfoIndex& Build(Engine::Transform& parent, const std::string& name);

    void SetIndex(const RankRewardItem& currentRewardInfo);
};

// The rankings: which backend ranking an account writes to and sees (the novice ranking of the
// account's day, the whole-stage ranking after the first week, the dark-cube ranking of the event),
// the admission test, the top 50 with a podium and the player's own rank, the reward tables, the
// countdowns and the dark-cube fairness rule.
class RankingPopup : public KelvaranPopup {
public:
    static constexpr int64_t kDiamondCap = 100'000'000;
    static constexpr int32_t kListSize = 50;
    static constexpr int32_t kRewardRowCount = 10;
    // The rewards' panel: its title and close button above the rows, a margin below them.
    static constexpr float kRewardPanelTop = 150.0f;
    static constexpr float kRewardPanelBottom = 40.0f;
    static constexpr float kRewardRowSpacing = 8.0f;
    static float RewardPanelHeight(size_t rows);
    static constexpr int32_t kAbuserRankLimit = 30;
    static constexpr double kCountdownSeconds = 60.0;

    static inline RankingIds rankingIds;

    // The admission facts from the holdings and the player manager.
    struct AdmissionFacts {
        int32_t isAbuser = 0;
        int64_t totalEarnedDiamond = 0;
        int64_t diamondAbusingScore = 0;
    };
    std::function<AdmissionFacts()> readAdmissionFacts;

    RankingType currentRankingType = RankingType::StageNovice;
    int32_t currentRankingIndex = 0;
    // Server time of the last list fetch per ranking kind; "InvalidTime" forces the next fetch.
    std::vector<std::string> _lastRankingGetTimeStrList =
        std::vector<std::string>(kRankingTypeNames.size(), "InvalidTime");
    // The rows of the last fetch per ranking kind, in the backend's order.
    std::vector<nlohmann::json> _lastRankingList = std::vector<nlohmann::json>(kRankingTypeNames.size(), nlohmann::json::array());
    // Reward tables fetched since the app started, by ranking id.
    std::map<std::string, std::vector<RankRewardItem>> _rankingRewardsDic;

    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> remainingTimeText;
    Engine::Handle<Engine::GameObject> rewardInfoButtonObj;
    Engine::Handle<Engine::GameObject> rewardInfoPopupObj;
    Engine::Handle<Engine::GameObject> noRankerObj;
    // The podium: ranks 1 to 3, each a slot with the hero figure, nickname and medal.
    std::array<Engine::Handle<Engine::GameObject>, 3> rankerSlotObjs;
    std::array<Engine::Handle<UICharacter>, 3> rankerCharacters;
    std::array<Engine::Handle<Engine::Text>, 3> rankerNicknameTexts;
    std::array<Engine::Handle<Engine::Image>, 3> rankerMedalImages;
    std::vector<Engine::Handle<RankingListIndex>> _rankingListIndices;
    Engine::Handle<RankingListIndex> myRankingListIndex;
    std::vector<Engine::Handle<RankingRewardInfoIndex>> _rankingRewardListIndices;
    // The top 50 and the reward panel's rows scroll in these.
    Engine::Handle<Engine::ScrollRect> listScrollRect;
    Engine::Handle<Engine::ScrollRect> rewardScrollRect;
    // The rewards' panel, as tall as its rows need (up to the height that holds them all).
    Engine::Handle<Engine::RectTransform> rewardInfoPanelRect;

    static RankingPopup& Build(Engine::Transform& parent);

    // The id of a ranking kind; for StageNovice that of novice day 1 to 7, else the empty text.
    static std::string GetRankingUUID(RankingType rankingType, int32_t rankingIndex);
    // Not flagged, at most 100,000,000 diamonds earned, and a diamond abuse score of 0. Without
    // facts to read nobody is admitted.
    bool IsValidGeneralRankingUser() const;
    bool IsValidNoviceRankingUser() const { return IsValidGeneralRankingUser(); }
    void InitLastRankingGetTime(RankingType rankingType);
    void InitAllLastRankingGetItem();
    // Whether the cached rows of a kind are still fresh at that server time (under five minutes);
    // when not, the fetch time becomes that time and the caller fetches.
    bool UseCachedRanking(RankingType rankingType, const std::string& serverTimeStr);

    // The ranking button, the battle at best stage 30 and the end of the dark-cube countdown: the
    // stage ranking of the account's day, shown only to an admitted player after day 0.
    void OnClickRankingButton();
    // A plain opening is the ranking button's.
    using KelvaranPopup::OpenPopup;
    void OpenPopup() override { OnClickRankingButton(); }
    // The dark-cube ranking, inside the event, for a joined and admitted player.
    void OnClickDarkCubeRankingButton();
    void DisplayRanking(RankingType rankingType, int32_t rankingIndex, bool playSound, bool playAnim);
    // The rows of a ranking: the cache while fresh, else the backend's top 50.
    void GetStageRankingPlayerDataList(const std::string& rankingUUID, const std::string& serverTimeStr);
    // The stage rankings by score, highest first (the player's own row by its best stage now),
    // then by the time of the best-stage stamp, earliest first; the dark-cube ranking as it came.
    static std::vector<nlohmann::json> GetSortedStageRankingList(RankingType rankingType, const nlohmann::json& rows,
                                                                const std::string& myInDate, int32_t bestStage);
    void SetStageRankingByBackend(const std::string& rankingUUID, const std::vector<nlohmann::json>& rows);
    void SetRankerCharacter(int32_t slot, const std::string& rank, const std::string& nickname, int32_t heroIdx,
                            int32_t wingIdx);
    void ClearListIndices();
    using KelvaranPopup::ClosePopup;
    // Closes and stops the countdown.
    void ClosePopup(bool playSound) override;

    void OnClickRewardInfoButton();
    void OnClickCloseRewardInfoPopup();
    void ShowRewardInfoPopup(const std::vector<RankRewardItem>& items);
    // The flat rows of a reward-list answer; a row that does not read is logged and skipped.
    static std::vector<RankRewardItem> ParseRankRewardItems(const nlohmann::json& rows);

    // The novice countdown to the next 04:00 KST, and the countdown to a ranking's end that then
    // switches to the stage ranking of the day; at once and every 60 real seconds.
    void StartRemainingTimeCountdown();
    void StartRemainingUntilTargetTimeCountdown(DateTime targetKst);
    void StopRemainingTimeCountdown();

    // The dark-cube fairness rule: a joined player in the top 30 of the running event without any
    // purchase gets the score 0 and the abuser flag.
    void CheckIsAbuserByEventRanking();

    template <class F>
    void VisitLinks(F&& f) const {
        f("readAdmissionFacts", readAdmissionFacts);
    }

private:
    Engine::Routine CountdownRoutine(std::optional<DateTime> targetKst);
    void ShowOwnRank(const std::string& rankingUUID);
    void CloseWithToast();

    Engine::RoutineId _countdownRoutine = 0;
};

}  // namespace Kelvaran::Core
