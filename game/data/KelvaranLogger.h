#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/TelemetryRecords.h"
#include "game/common/DungeonType.h"
#include "game/common/RewardType.h"
#include "game/common/SummonType.h"
#include "game/common/PurchaseMethodType.h"
#include "game/tools/EnumNames.h"
#include "game/tools/WFSingleton.h"
#include "platform/AppAnalytics.h"

namespace Kelvaran::Core {

// Reports what players do, on two channels, both fire-and-forget: game logs to the publisher's log
// server (one GET each, with a JSON record of the moment) and named events to the two analytics
// SDKs. Nothing waits for either, nothing is retried, and a failure changes nothing in the game.
// Change sources are ChangeSourceType names.
class KelvaranLogger : public Wrenfold::Tools::WFSingleton<KelvaranLogger> {
public:
    enum class DungeonClearType : int32_t { Enter = 0, Sweep = 1, Skip = 2 };
    using CurrencyData = Kelvaran::Core::CurrencyData;

    // Requests of the publisher client on the way at once; further game logs are dropped with a
    // log line, so a dead log server cannot pile up workers.
    static constexpr std::size_t kMaxRequestsInFlight = 32;
    static constexpr std::array<int32_t, 14> STAGE_EVENT_STAGES = {13,  30,  50,  70,  100, 200, 300,
                                                                   400, 500, 600, 700, 800, 900, 1000};
    static constexpr std::array<int32_t, 9> GUIDE_EVENT_STEPS = {1, 2, 4, 5, 7, 13, 17, 21, 25};

    // What the records read of the managers above this layer; TelemetryWiring sets them. Each
    // answers the value of a scene without that manager while it has none (0, "0", guide step 1),
    // so a log sent early in the start-up never creates a manager; an empty one answers the same
    // (the growth levels the empty list; a dungeon clear is then not logged).
    struct Services {
        std::function<int64_t()> playTime;            // KelvaranPlayerManager.totalPlayedSeconds
        std::function<int32_t()> bestStage;           // KelvaranPlayerManager.bestStage
        std::function<int32_t()> guideQuestProgress;  // GuideQuestManager.guideQuestProgress
        std::function<std::string()> battlePowerString;  // KelvaranSpecManager.battlePower, letter units
        std::function<std::string()> maxHealthString;    // KelvaranSpecManager.maxHealth(), letter units
        std::function<int64_t()> totalEarnedDiamond;  // KelvaranPropertyManager.totalEarnedDiamond
        std::function<int64_t()> usedDiamond;         // KelvaranPropertyManager.usedDiamond
        std::function<mpz_class()> gold;              // KelvaranPropertyManager.GetMonetary(Gold)
        std::function<std::vector<int32_t>()> growthLevelList;  // KelvaranGrowthManager.growthLevelList
        std::function<int32_t()> adWatched;                     // AdManager.adWatched
        // DungeonManager::DUNGEON_REWARD_TYPES: the currency a dungeon pays; none for an unknown kind.
        std::function<std::optional<RewardType>(DungeonType)> dungeonRewardType;

        template <class F>
        void VisitLinks(F&& f) const {
            f("playTime", playTime);
            f("bestStage", bestStage);
            f("guideQuestProgress", guideQuestProgress);
            f("battlePowerString", battlePowerString);
            f("maxHealthString", maxHealthString);
            f("totalEarnedDiamond", totalEarnedDiamond);
            f("usedDiamond", usedDiamond);
            f("gold", gold);
            f("growthLevelList", growthLevelList);
            f("adWatched", adWatched);
            f("dungeonRewardType", dungeonRewardType);
        }
    };
    Services services;

    // Takes, from the managers already in the scene, the log server's address of the publisher
    // service and the analytics events of the server manager; then starts the app-analytics SDK's
    // dependency check.
    void OnCreate() override;
    // Pumps the app-analytics SDK (its answers and push events arrive on the main thread).
    void Update() override;

    // The base address to which "vs/log/client?..." is appended; "" stops the game logs.
    void SetServerAddress(std::string address);
    const std::string& loggingServerAddress() const { return _loggingServerAddress; }
    // The SDK's default app, once its dependencies were found available.
    const std::optional<Platform::AnalyticsApp>& analyticsApp() const { return _analyticsApp; }

    // Sends one game log through the publisher service's client; false when nothing was sent (no
    // address yet, too many in flight). The answer is not read; a failure is only logged.
    bool SendLogToServer(std::string_view logType, std::string_view logValue, std::string_view minifiedUserDataJsonString);

    // One named event to the attribution SDK and to the app-analytics SDK.
    static void SendThirdPartyLog(std::string_view value);
    // "stage_" and the best stage, when it is one of STAGE_EVENT_STAGES; else none.
    static std::optional<std::string> StageEventName(int32_t bestStage);
    // "guide_" and the step, when it is one of GUIDE_EVENT_STEPS; else none.
    static std::optional<std::string> GuideEventName(int32_t guideQuestStep);
    // Sends StageEventName / GuideEventName when there is one; true when sent.
    static bool SendStageEvent(int32_t bestStage);
    static bool SendGuideEvent(int32_t guideQuestStep);

    // "DungeonClear": the reward held before, the reward count text, held after; the entries
    // before, changed ("-1") and after.
    void SendDungeonClearLog(DungeonType dungeonType, int32_t dungeonLevel, bool isAd, DungeonClearType clearType,
                             std::string_view rewardPrev, std::string_view rewardChanged, std::string_view rewardAfter,
                             std::string_view ticketPrev, std::string_view ticketChanged, std::string_view ticketAfter);
    // "Summon" with the payment (its currency's name, or "FreeSummon") before, paid and after.
    void SendSummonLog(SummonType summonType, bool isAdSummon, int32_t summonCount, int32_t summonLevel,
                       std::string_view summonList, int32_t prevSummonExp, int32_t nowSummonExp,
                       std::string_view currencyTypeString, std::string_view prev, std::string_view changed,
                       std::string_view now);
    // "Purchase"; the price of an ad or free product is "Ad" or "Free".
    void SendPurchaseProductLog(PurchaseMethodType methodType, std::string_view productId, std::string_view productName,
                                std::string_view price, std::string_view inAppPurchaseScore,
                                std::string_view currencyTypeString, std::string_view prevCurrency,
                                std::string_view changedCurrency, std::string_view nowCurrency);
    // "MissionClear": missionType is "DailyQuest", "WeeklyQuest", "RepeatableQuest" or "MonthlyPassQuest".
    void SendMissionClearLog(std::string_view missionType, const std::vector<std::string>& missionIds, bool isAdClear,
                             const std::vector<CurrencyData>& currencyDatas);
    // "SummonSoulWeapon" with "Summon" for new choices, "Refresh" for a reroll.
    void SendSummonSoulWeaponLog(bool isRefresh, int32_t summonLevel, std::string_view summonList, int32_t prevSummonExp,
                                 int32_t nowSummonExp);
    void SendSelectSoulWeaponLog(std::string_view selectType, std::string_view info);
    // "Growth": the gold-growth levels and the gold.
    void SendGrowthStatusLog();
    // "StageCleared" with the reached stage; every value an en-US number text.
    void SendStageClearedLog(std::string_view reachedStage, std::string_view prevSoulFire, std::string_view currentSoulFire,
                             std::string_view prevTraitPoint, std::string_view currentTraitPoint);
    void SendGuideQuestClearedLog(int32_t clearedQuest);
    // "AdWatched": adType is the AdPoint name of where the ad was watched.
    void SendAdWatchedLog(std::string_view adType, std::string_view reward, std::string_view extraInfo);
    // "DungeonKeyEarned" / "DungeonKeyUsed", or "DungeonAdEarned" / "DungeonAdUsed" for ad entries;
    // nothing for a change of 0.
    void SendDungeonKeyChangedLog(std::string_view dungeonType, std::string_view changeSource, int32_t prevValue,
                                  int32_t changed, int32_t nowValue, bool isAd);
    // "MonetaryEarned" / "MonetaryUsed" with letter-unit amounts; nothing for a change of 0.
    void SendMainCurrencyChangedLog(RewardType monetaryRewardType, std::string_view changeSource, const mpz_class& prev,
                                    const mpz_class& changed, const mpz_class& now);
    // The same for diamonds and gems, with their books; nothing for a change of 0.
    void SendDetailMainCurrencyChangedLog(RewardType monetaryRewardType, std::string_view changeSource, int64_t prevValue,
                                          int64_t changed, int64_t nowValue, int64_t totalEarned, int64_t totalUsed,
                                          int64_t abusingScore);
    // The holdings' diamond changes: amounts beyond 64 bits are reported at the range's edge.
    void SendDiamondChangedLog(std::string_view changeSource, const mpz_class& prevValue, const mpz_class& changed,
                               const mpz_class& nowValue, int64_t totalEarned, int64_t totalUsed, int64_t abusingScore);
    // "Abusing": the books of a currency that do not add up.
    void SendAbusingLog(RewardType currencyType, std::string_view currentCurrencyAmount, std::string_view totalEarned,
                        std::string_view totalUsed, std::string_view abusingValue);

private:
    // What every record says of the moment.
    int64_t PlayTime() const;
    int32_t BestStage() const;
    int32_t GuideQuestProgress() const;
    std::string BattlePowerString() const;
    std::string MaxHealthString() const;
    int64_t TotalEarnedDiamond() const;
    int64_t UsedDiamond() const;

    void Send(std::string_view logType, std::string_view logValue, const TelemetryJson& record);

    std::string _loggingServerAddress;
    std::optional<Platform::AnalyticsApp> _analyticsApp;
};

constexpr std::array<std::string_view, 3> kDungeonClearTypeNames = {"Enter", "Sweep", "Skip"};
constexpr std::span<const std::string_view> EnumNameTable(KelvaranLogger::DungeonClearType) {
    return kDungeonClearTypeNames;
}

}  // namespace Kelvaran::Core
