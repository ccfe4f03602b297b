#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "engine/core/Object.h"
#include "game/common/Reward.h"
#include "game/data/Quest.h"
#include "game/tools/DataEvent.h"
#include "game/tools/DateTimeText.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class MissionPopup;
class MonthlyPassPurchasePopup;
class MonthlyPassQuestListIndex;
class MonthlyPassView;

enum class MonthlyPassTabCategory : int32_t {
    Rewards = 0,
    Quests = 1,
};

// The 28-day monthly pass: tickets (20 a level), a free and a premium track of 30 levels whose last
// claimed entries it keeps, bonus chests beyond level 30, seven pass quests of the cycle's days and
// weeks, and the cycle's pass hero (the next one the player does not own). Setters store, and raise
// their data event when isTrigger is true.
class MonthlyPassManager : public Wrenfold::Tools::WFSingleton<MonthlyPassManager>,
                           public Wrenfold::Tools::WFEventListener<DataEvent> {
public:
    static constexpr int32_t kTicketsPerLevel = 20;
    static constexpr int32_t kPremiumPassTickets = 200;
    static constexpr int32_t kPremiumPassPlusTickets = 400;
    static constexpr int32_t kFirstBonusChestTickets = 600;
    // A fetched server time serves the cycle checks this long.
    static constexpr double kServerSyncSeconds = 30.0;
    static constexpr int kBonusChestSound = 8;

    std::vector<mpz_class> passQuestStatusList = std::vector<mpz_class>(7, mpz_class(-1));
    int32_t premiumRewarded = -1;
    int32_t normalRewarded = -1;
    int32_t bonusRewarded = 0;
    int32_t premiumPassIsPurchased = 0;
    int32_t currentMonthlyPassIdx = -1;
    int32_t passTickets = 0;
    std::string passStartTime = "InvalidTime";
    // One flag per pass quest in table order (filled while the quest table loads).
    std::vector<bool> isWeeklyQuest;
    // The tracks' rewards by entry (level - 1); entry 30 is paid for each level beyond 30.
    std::vector<Reward> normalRewardList;
    std::vector<Reward> premiumRewardList;
    bool isServerSyncWaiting = false;
    std::string lastServerSyncTimeStr = "InvalidTime";

    // Neighbours: whether a hero is owned (the pass hero is the next one not owned), a pass quest's
    // new target (its measure now plus its table target) and the farming-chest summon that opens a
    // bonus chest (SummonManager.DoChestSummon).
    std::function<bool(int32_t heroIdx)> isHeroOwned;
    std::function<mpz_class(int32_t questIdx)> getNewTargetNum;
    std::function<void(int32_t summonCountType)> doChestSummon;
    // The purchase popup of the premium pass; none while the scene has none.
    std::function<MonthlyPassPurchasePopup*()> monthlyPassPurchasePopup;  // KelvaranPopupManager.monthlyPassPurchasePopup

    // The badges of the pass's two inner tabs in the mission window, the window and the tab's widgets.
    Engine::Handle<KelvaranNotification> rewardTabNotiObj;
    Engine::Handle<KelvaranNotification> questTabNotiObj;
    Engine::Handle<MissionPopup> missionPopup;
    Engine::Handle<MonthlyPassView> view;

    void OnCreate() override;
    void OnDestroy() override;
    // The quest rows redraw as their measures move, and the tab as tickets come in.
    void OnWFEvent(const DataEvent& dataEvent) override;

    void SetPassQuestStatus(std::vector<mpz_class> list, bool isTrigger);
    void ModifyPassQuestStatus(int32_t questIdx, const mpz_class& value, bool isTrigger);
    void SetPremiumRewarded(int32_t value, bool isTrigger);
    void SetNormalRewarded(int32_t value, bool isTrigger);
    void SetBonusRewarded(int32_t value, bool isTrigger);
    void SetMonthlyPassIsPurchased(int32_t value, bool isTrigger);
    void SetCurrentMonthlyPassIndex(int32_t value, bool isTrigger);
    // Also redraws the ticket progress.
    void SetPassTickets(int32_t value, bool isTrigger);
    void SetPassStartTime(std::string value, bool isTrigger);

    // Nothing for 0 or less; else adds them with their event.
    void EarnPassTickets(int32_t tickets);
    // Grant 200 / 400 tickets, toast "PREMIUM_PASS_ACTIVATED", mark the pass bought, show the
    // rewards tab. Sellers run CheckAndInitPassCycleInner with a fresh server time first, so a
    // purchase after a cycle's end lands in the new cycle instead of being wiped by it.
    void ActivatePremiumPass();
    void ActivatePremiumPassPlus();

    void InitIsWeeklyQuest() { isWeeklyQuest.clear(); }
    void AddIsWeeklyQuestIndex() { isWeeklyQuest.push_back(false); }
    // A position beyond the flags added is logged and ignored.
    void SetIsWeeklyQuest(int32_t idx, bool value);

    // The reward lists, the tab's entries and quest rows; once.
    void Initialization();
    static std::vector<Reward> BuildNormalPassRewardList();
    // Entry 0 is the pass hero, set by SetHeroReward; 50000 diamonds when there is none.
    static std::vector<Reward> BuildPremiumPassRewardList();
    void SetHeroReward(int32_t heroIdx);

    // tickets / 20 + 1.
    int32_t GetCurrentPassLevel() const { return passTickets / kTicketsPerLevel + 1; }
    // Bonus chests ready to open: tickets / 20 - 29 - opened, from 600 tickets; else 0.
    int32_t GetOpenableBonusChests() const;
    // The rewards tab's badge: a bonus chest to open, or a free (or, with the pass, premium) entry
    // up to min(30, level) not yet claimed.
    bool IsRewardTabBadgeOn() const;
    // The next pass hero: after currentMonthlyPassIdx, the first of MONTHLY_PASS_HERO_IDX not
    // owned; -1 when all are owned.
    int32_t GetNextPassIdx() const;
    // The hero of a pass: MONTHLY_PASS_HERO_IDX[passIdx]; 0 for -1 (no pass yet) and for an index
    // outside the table.
    static int32_t GetMonthlyPassHeroIdx(int32_t passIdx);

    // The cycle check on a fresh server time, reusing one fetched in the last 30 seconds; afterAction
    // gets false when no time could be had.
    void CheckAndInitPassCycle(std::function<void(bool success)> afterAction);
    // A new cycle when none started or 28 days have passed since the start date (KST): tickets,
    // claims, chests and the premium flag start over with the next pass hero, then save and
    // upload. Otherwise the quests claimed in an earlier day or week of the cycle restart. Then the
    // time texts. True when it began a new cycle; a server time that does not read changes nothing.
    bool CheckAndInitPassCycleInner(const std::string& serverTimeStr);
    void ResetServerSyncFlag();
    // Whole days from the start date (KST) of the cycle to that time.
    int32_t GetPassedDays(DateTime nowKst) const;
    // The period a pass quest is in after so many days of the cycle: its day, or its week.
    int32_t GetQuestPeriod(int32_t questIdx, int32_t passedDays) const;
    bool IsCycleOver(DateTime nowKst) const;
    // Every pass quest takes a new target, then one ModifyMonthlyPassQuestList.
    void ForceInitRewardedPassQuests();
    // The quests claimed in an earlier period take a new target (one event, save and upload when any).
    void InitRewardedPassQuests(int32_t passedDays);
    // A pass quest ("M..." in the quest table) can be claimed: its status is a target reached by
    // its measure, and a premium quest ("MP...") needs the premium pass.
    bool CanClearPassQuest(const Quest& quest) const;

    // The quests tab badge (a pass quest to claim) and the rewards tab badge, then the mission
    // window's monthly-pass tab badge and its own.
    void CheckNoti();
    // Takes the mission window's monthly-pass badges as this pass's badges and builds the tab in it.
    void LinkMissionPopup(MissionPopup& popup);
    // The mission window's inner tab: a cycle check on the server time, then the tab drawn.
    void DisplayTab(MonthlyPassTabCategory category);

    // Claims: every reached entry of both tracks (claim-all), every reached entry of one track with
    // the rewards of the levels beyond 30 (a tap on an entry), a bonus chest, every claimable pass
    // quest, and one pass quest (its row).
    void OnClickRewardAllRewards();
    void GetAllAvailableNormalRewards();
    void GetAllAvailablePremiumRewards();
    void OnClickBonusChestReward();
    void OnClickRewardAllQuests();
    void ClaimPassQuest(MonthlyPassQuestListIndex& row);
    // The purchase popup of the premium pass.
    void OnClickPurchaseButton();

    // Display of the tab.
    void UpdatePassTicketProgress();
    void UpdateRewardedState();
    void UpdateAllRewardedState();
    void UpdateBonusUI();
    void UpdateUnlockObjs();
    void EnableRewardTabObjs(bool value);
    void UpdateRewardsRewardAllButton();
    void UpdateQuestsRewardAllButton();
    void ReOrderQuestIndices();
    void UpdateQuestRows();

    template <class F>
    void VisitLinks(F&& f) const {
        f("isHeroOwned", isHeroOwned);
        f("getNewTargetNum", getNewTargetNum);
        f("doChestSummon", doChestSummon);
        f("monthlyPassPurchasePopup", monthlyPassPurchasePopup);
        f("missionPopup", missionPopup);
        f("view", view);
    }

private:
    void ActivateWithTickets(int32_t tickets);
    // The entries of one track from the one after its claimed entry, up to the pass level.
    void ClaimTrack(bool isPremium, bool withLevelsBeyond30);
    // A claim after the cycle's end pays nothing: the tab starts the new cycle and explains.
    bool EndCycleIfOver(const std::string& serverTime, MonthlyPassTabCategory category);
    void UpdateRemainingTimeTexts(DateTime nowKst);
    void GrantQuestRewards(const std::vector<Reward>& rewards, const std::vector<std::string>& questIds);
    bool IsTabShown() const;
    bool isInitialized = false;
};

}  // namespace Kelvaran::Core
