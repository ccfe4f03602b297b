#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "game/quests/Quest.h"

#include "engine/Object.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class MissionPopup;

// The 28-day monthly pass: tickets (20 a level), the claimed entries of the free and premium
// tracks, bonus chests beyond level 30, seven pass quests and the cycle's pass hero.
// Setters store, and raise their data event when isTrigger is true.
class MonthlyPassManager : public Wrenfold::Tools::WFSingleton<MonthlyPassManager> {
public:
    static constexpr int32_t kTicketsPerLevel = 20;
    static constexpr int32_t kPremiumPassTickets = 200;
    static constexpr int32_t kPremiumPassPlusTickets = 400;
    static constexpr int32_t kFirstBonusChestTickets = 600;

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

    // Presentation and neighbours: the ticket bar, the rewards tab, whether a hero is owned (the
    // pass hero is the next one not owned), and the save-and-upload after a new cycle.
    std::function<void()> updatePassTicketProgress;
    std::function<void()> showRewardsTab;
    std::function<bool(int32_t heroIdx)> isHeroOwned;
    std::function<void()> saveAndUpload;
    // A pass quest's new target: its measure now plus its table target (the quest-table owner).
    std::function<mpz_class(int32_t questIdx)> getNewTargetNum;

    // The badges of the pass's two inner tabs in the mission window, and the window itself.
    Engine::Handle<KelvaranNotification> rewardTabNotiObj;
    Engine::Handle<KelvaranNotification> questTabNotiObj;
    Engine::Handle<MissionPopup> missionPopup;

    void OnCreate() override;

    void SetPassQuestStatus(std::vector<mpz_class> list, bool isTrigger);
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
    // A new cycle when none started or 28 days have passed since the start date (KST): tickets,
    // claims, chests and the premium flag start over with the next pass hero, then save and
    // upload; true when it began one. A server time that does not read changes nothing.
    bool CheckAndInitPassCycleInner(const std::string& serverTimeStr);
    // A pass quest ("M..." in the quest table) can be claimed: its status is a target reached by
    // its measure, and a premium quest ("MP...") needs the premium pass.
    bool CanClearPassQuest(const Quest& quest) const;
    // The quests tab badge (a pass quest to claim) and the rewards tab badge, then the mission
    // window's monthly-pass tab badge and its own.
    void CheckNoti();
    // Takes the mission window's monthly-pass badges as this pass's badges.
    void LinkMissionPopup(MissionPopup& popup);
    // Every pass quest takes a new target, then one ModifyMonthlyPassQuestList.
    void ForceInitRewardedPassQuests();

private:
    void ActivateWithTickets(int32_t tickets);
};

}  // namespace Kelvaran::Core
