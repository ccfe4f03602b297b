/*
 * Runs the monthly pass: its saved progress, its cycle, the claims and the drawing of its view.
 * Setters store a value and can raise a DataEvent. Showing a tab first obtains a server time,
 * starts a new cycle or renews claimed quests by it, and only then redraws. Ticket count, claimed
 * indices and quest statuses are the shared state from which levels, badges and buttons are worked
 * out. Claims write that state before they grant the rewards, and quest claims also check the
 * cycle against a newly fetched server time.
 */
#include "game/live/MonthlyPassManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/RewardManager.h"
#include "game/live/LevelCircle.h"
#include "game/live/LiveServices.h"
#include "game/live/MonthlyPassEntry.h"
#include "game/live/MonthlyPassPurchasePopup.h"
#include "game/live/MonthlyPassQuestListIndex.h"
#include "game/live/MonthlyPassView.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestClaimGrant.h"
#include "game/quests/QuestListIndex.h"
#include "game/quests/StoredTime.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
using Wrenfold::Tools::EventRegister;
using std::chrono::days;
// Both reward lists hold kEntries + 1 items: indices 0 to kEntries - 1 belong to the entries, and
// the extra last one pays for levels beyond them.
constexpr int32_t kEntries = Kelvaran::CORE_CONFIG::MONTHLY_PASS_REWARDS;

// Pads the index to three digits, so 7 gives "HR_007".
std::string HeroId(int32_t heroIdx) { return fmt::format("HR_{:03d}", heroIdx); }

void SetText(const Engine::Handle<Engine::Text>& handle, std::string value) {
    if (Engine::Text* text = handle.Get()) text->text = std::move(value);
}

// Hides and disables the button together; a handle whose object is gone is skipped.
void SetButton(const Engine::Handle<Engine::Button>& handle, bool usable) {
    if (Engine::Button* button = handle.Get()) {
        button->gameObject().SetActive(usable);
        button->interactable = usable;
    }
}
}  // namespace

void MonthlyPassManager::OnCreate() {
    WFSingleton<MonthlyPassManager>::OnCreate();
    EventRegister::WFEventStartListening<DataEvent>(this);
    // Both lists must exist before Initialization and the claims, which index them without a size
    // check.
    normalRewardList = BuildNormalPassRewardList();
    premiumRewardList = BuildPremiumPassRewardList();
}

// Pairs with the registration in OnCreate, so that events stop reaching a manager that is being
// destroyed.
void MonthlyPassManager::OnDestroy() { EventRegister::WFEventStopListening<DataEvent>(this); }

// ---- persisted state ----

void MonthlyPassManager::SetPassQuestStatus(std::vector<mpz_class> list, bool isTrigger) {
    // A status above 0 is the target still to be reached. A status below 0 means claimed, and its
    // size is the period of that claim, so -3 was claimed in period 3. A status of 0 is neither
    // claimable nor renewed by InitRewardedPassQuests.
    passQuestStatusList = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassQuestList);
}

void MonthlyPassManager::ModifyPassQuestStatus(int32_t questIdx, const mpz_class& value, bool isTrigger) {
    // An index outside the list is logged and dropped; the list never grows here, so
    // SetPassQuestStatus must have filled it first.
    if (questIdx < 0 || questIdx >= std::ssize(passQuestStatusList)) {
        KelvaranTools::LogError(fmt::format("Monthly pass: no pass quest {}", questIdx));
        return;
    }
    passQuestStatusList[static_cast<size_t>(questIdx)] = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassQuestList);
}

void MonthlyPassManager::SetPremiumRewarded(int32_t value, bool isTrigger) {
    premiumRewarded = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassPremiumRewarded);
}

void MonthlyPassManager::SetNormalRewarded(int32_t value, bool isTrigger) {
    normalRewarded = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassNormalRewarded);
}

void MonthlyPassManager::SetBonusRewarded(int32_t value, bool isTrigger) {
    bonusRewarded = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassBonusRewarded);
}

void MonthlyPassManager::SetMonthlyPassIsPurchased(int32_t value, bool isTrigger) {
    premiumPassIsPurchased = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassIsPurchased);
}

void MonthlyPassManager::SetCurrentMonthlyPassIndex(int32_t value, bool isTrigger) {
    currentMonthlyPassIdx = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassCurrentIdx);
}

void MonthlyPassManager::SetPassTickets(int32_t value, bool isTrigger) {
    passTickets = value;
    // The ticket display is refreshed even when isTrigger is false, and before listeners hear of
    // the change.
    UpdatePassTicketProgress();
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassTickets);
}

void MonthlyPassManager::SetPassStartTime(std::string value, bool isTrigger) {
    passStartTime = std::move(value);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassStartTime);
}

void MonthlyPassManager::EarnPassTickets(int32_t tickets) {
    // Zero and negative amounts are ignored, so tickets cannot be taken away through this path.
    if (tickets <= 0) return;
    SetPassTickets(passTickets + tickets, true);
}

void MonthlyPassManager::ActivateWithTickets(int32_t tickets) {
    EarnPassTickets(tickets);
    Live::Toast("PREMIUM_PASS_ACTIVATED", false);
    // The purchase flag has to be set before DisplayTab, whose redraw reads it for the locks, the
    // purchase buttons and the claim-all button.
    SetMonthlyPassIsPurchased(1, true);
    DisplayTab(MonthlyPassTabCategory::Rewards);
}

void MonthlyPassManager::ActivatePremiumPass() { ActivateWithTickets(kPremiumPassTickets); }

void MonthlyPassManager::ActivatePremiumPassPlus() { ActivateWithTickets(kPremiumPassPlusTickets); }

void MonthlyPassManager::SetIsWeeklyQuest(int32_t idx, bool value) {
    if (idx < 0 || idx >= std::ssize(isWeeklyQuest)) {
        KelvaranTools::LogError(
            fmt::format("SetIsWeeklyQuest: pass quest {} is beyond the {} flags added", idx, isWeeklyQuest.size()));
        return;
    }
    isWeeklyQuest[static_cast<size_t>(idx)] = value;
}

// ---- reward tables ----

std::vector<Reward> MonthlyPassManager::BuildNormalPassRewardList() {
    std::vector<Reward> list;
    // Runs one level past the last entry to add the item for levels beyond. Odd levels give 500
    // Diamond and even ones 500 HeroCrystal, doubled at every tenth: level 9 gives 500 Diamond,
    // level 10 gives 1000 HeroCrystal.
    for (int32_t level = 1; level <= kEntries + 1; ++level) {
        if (level == 1 || level % 2 == 1)
            list.emplace_back(RewardType::Diamond, 500);
        else
            list.emplace_back(RewardType::HeroCrystal, level % 10 == 0 ? 1000 : 500);
    }
    return list;
}

std::vector<Reward> MonthlyPassManager::BuildPremiumPassRewardList() {
    std::vector<Reward> list;
    for (int32_t level = 1; level <= kEntries + 1; ++level) {
        // Level 1 is a placeholder with a count of 0, which SetHeroReward replaces once the pass
        // index is known.
        if (level == 1)
            list.emplace_back(RewardType::Diamond, 0);
        else if (level % 2 == 1)
            list.emplace_back(RewardType::Diamond, 3000);
        else
            list.emplace_back(RewardType::HeroCrystal, level % 10 == 0 ? 6000 : 3000);
    }
    return list;
}

void MonthlyPassManager::SetHeroReward(int32_t heroIdx) {
    // Index 0 is written just below, so an empty list has to be built first.
    if (premiumRewardList.empty()) premiumRewardList = BuildPremiumPassRewardList();
    // Hero index 0 stands for no hero and pays 50000 Diamond instead. GetMonthlyPassHeroIdx
    // returns 0 for a pass index outside its table, so a pass with index -1 ends up here.
    premiumRewardList[0] = heroIdx == 0 ? Reward(RewardType::Diamond, 50000) : Reward(RewardType::Hero, 1, HeroId(heroIdx));
}

void MonthlyPassManager::Initialization() {
    if (isInitialized) return;
    MonthlyPassView* shown = view.Get();
    // Leaving before the flag is set lets a later call do the work once a view exists.
    if (!shown) return;
    isInitialized = true;
    const std::vector<std::string>& ids = KelvaranAssetManager::Instance().monthlyPassQuestIdStrings();
    // Row i takes quest id i, and the shorter of the two lists ends the pairing. OnWFEvent relies
    // on these positions when it picks rows by number.
    for (size_t i = 0; i < shown->questRows.size() && i < ids.size(); ++i)
        if (MonthlyPassQuestListIndex* row = shown->questRows[i].Get())
            row->SetIndex(KelvaranAssetManager::Instance().GetQuest(ids[i]));
    // The circle count drives this loop, so both entry lists and both reward lists must be at
    // least that long. Slot k gets entry number k and level k + 1.
    for (size_t k = 0; k < shown->levelCircles.size(); ++k) {
        const auto entry = static_cast<int32_t>(k);
        if (MonthlyPassEntry* premium = shown->premiumEntries[k].Get()) premium->SetEntry(entry, entry + 1, premiumRewardList[k]);
        if (MonthlyPassEntry* normal = shown->normalEntries[k].Get()) normal->SetEntry(entry, entry + 1, normalRewardList[k]);
        if (LevelCircle* circle = shown->levelCircles[k].Get()) circle->SetLevelText(entry + 1);
    }
    for (const auto* badge : {&rewardTabNotiObj, &questTabNotiObj})
        if (KelvaranNotification* noti = badge->Get()) noti->SetNotiType(NotificationType::Normal);
}

// ---- levels, chests, heroes ----

int32_t MonthlyPassManager::GetOpenableBonusChests() const {
    if (passTickets < kFirstBonusChestTickets) return 0;
    // Counts the full levels from the last entry on, less the chests already opened. With 30
    // entries, tickets for 32 full levels and one chest opened, 32 - 30 + 1 - 1 leaves 2, provided
    // the ticket threshold above is met.
    const int32_t open = passTickets / kTicketsPerLevel - kEntries + 1 - bonusRewarded;
    return open > 0 ? open : 0;
}

bool MonthlyPassManager::IsRewardTabBadgeOn() const {
    // Capping at kEntries keeps levels beyond the last entry from lighting the badge through the
    // tracks; there the bonus chests can light it. With claimed index 4, level 5 shows nothing to
    // claim (5 < 5) and level 6 does (5 < 6).
    const int32_t reachable = std::min(kEntries, GetCurrentPassLevel());
    return GetOpenableBonusChests() > 0 || normalRewarded + 1 < reachable ||
           (premiumPassIsPurchased == 1 && premiumRewarded + 1 < reachable);
}

int32_t MonthlyPassManager::GetMonthlyPassHeroIdx(int32_t passIdx) {
    // Also catches the -1 that GetNextPassIdx returns when no hero is left, and turns it into the
    // "no hero" value 0.
    if (passIdx < 0 || passIdx >= std::ssize(CORE_CONFIG::MONTHLY_PASS_HERO_IDX)) return 0;
    return CORE_CONFIG::MONTHLY_PASS_HERO_IDX[static_cast<size_t>(passIdx)];
}

int32_t MonthlyPassManager::GetNextPassIdx() const {
    const auto& heroes = CORE_CONFIG::MONTHLY_PASS_HERO_IDX;
    const auto n = static_cast<int32_t>(heroes.size());
    if (n <= 0) return -1;
    int32_t idx = currentMonthlyPassIdx;
    // Tries each index once, starting after the current one. The last step lands on the current
    // index again, so the same pass can repeat when its hero is the only one not owned.
    for (int32_t step = 0; step < n; ++step) {
        // The second modulo keeps a negative start in range: with n = 3, index 2 wraps to 0, -1
        // gives 0 and -5 gives 2.
        idx = ((idx + 1) % n + n) % n;
        // Without an isHeroOwned callback each hero counts as not owned, and the next index is
        // taken at once.
        if (!isHeroOwned || !isHeroOwned(heroes[static_cast<size_t>(idx)])) return idx;
    }
    return -1;
}

// ---- the cycle ----

void MonthlyPassManager::ResetServerSyncFlag() { isServerSyncWaiting = false; }

void MonthlyPassManager::CheckAndInitPassCycle(std::function<void(bool success)> afterAction) {
    // The flag marks a window of kServerSyncSeconds, not just a request under way. Inside it the
    // last kept server time is used again and afterAction runs before this call returns; its
    // argument tells whether that time could be read.
    if (isServerSyncWaiting) {
        const bool known = StoredTime::ReadKst(lastServerSyncTimeStr).has_value();
        CheckAndInitPassCycleInner(lastServerSyncTimeStr);
        if (afterAction) afterAction(known);
        return;
    }
    isServerSyncWaiting = true;
    // The window is counted from the request, not from the answer.
    Invoke("ResetServerSyncFlag", kServerSyncSeconds, [this] { ResetServerSyncFlag(); });
    UIManager::Instance().IsLoading(true, 0.0f);
    // The answer may come after the manager is destroyed, so the callback holds a handle and
    // checks it instead of capturing this.
    Engine::Handle<MonthlyPassManager> self(this);
    Live::FetchServerTime([self, afterAction](bool success, const std::string& serverTime) {
        MonthlyPassManager* pass = self.Get();
        if (!pass) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        // An unreadable time is treated like a failed request: the stored cycle stays as it is and
        // the caller is told false.
        if (!success || !StoredTime::ReadKst(serverTime)) {
            if (afterAction) afterAction(false);
            return;
        }
        // Kept for the calls that fall inside the sync window.
        pass->lastServerSyncTimeStr = serverTime;
        pass->CheckAndInitPassCycleInner(serverTime);
        if (afterAction) afterAction(true);
    });
}

int32_t MonthlyPassManager::GetPassedDays(DateTime nowKst) const {
    const auto start = StoredTime::ReadKst(passStartTime);
    if (!start) return 0;
    // Days are counted from midnight of the start day, not from the start hour. A pass begun at
    // 23:00 has one passed day at 01:00 the next morning. A start time that cannot be read gives
    // 0.
    return static_cast<int32_t>(std::chrono::floor<days>(nowKst - std::chrono::floor<days>(*start)).count());
}

int32_t MonthlyPassManager::GetQuestPeriod(int32_t questIdx, int32_t passedDays) const {
    const bool weekly = questIdx >= 0 && questIdx < std::ssize(isWeeklyQuest) && isWeeklyQuest[static_cast<size_t>(questIdx)];
    // Periods start at 1, so that a negated period is below 0 and can mark a claim. Weeks run from
    // the pass start, not the calendar: passed day 6 is weekly period 1 and day 7 is period 2,
    // while a daily quest is then in periods 7 and 8.
    return weekly ? passedDays / 7 + 1 : passedDays + 1;
}

bool MonthlyPassManager::IsCycleOver(DateTime nowKst) const {
    const auto start = StoredTime::ReadKst(passStartTime);
    // A start time that cannot be read counts as over, so a player without a stored cycle gets one
    // at the next check. The end falls at midnight, MONTHLY_PASS_DAYS after the start day, and
    // that moment itself already belongs to the next cycle.
    return !start || nowKst >= std::chrono::floor<days>(*start) + days{CORE_CONFIG::MONTHLY_PASS_DAYS};
}

bool MonthlyPassManager::CheckAndInitPassCycleInner(const std::string& serverTimeStr) {
    auto now = StoredTime::ReadKst(serverTimeStr);
    if (!now) {
        KelvaranTools::LogError(fmt::format("Monthly pass: server time \"{}\" does not read", serverTimeStr));
        return false;
    }
    // Decided before the resets, because SetPassStartTime below changes the value the decision
    // rests on.
    const bool began = IsCycleOver(*now);
    if (began) {
        SetMonthlyPassIsPurchased(0, true);
        // Steps on from the index of the cycle that just ended, so it needs the old value still in
        // place.
        SetCurrentMonthlyPassIndex(GetNextPassIdx(), true);
        SetPassTickets(0, true);
        SetPassStartTime(serverTimeStr, true);
        // Claimed indices restart at -1, since 0 would mean the first entry is taken. The bonus
        // value is a count of opened chests and restarts at 0.
        SetNormalRewarded(-1, true);
        SetPremiumRewarded(-1, true);
        SetBonusRewarded(0, true);
        ForceInitRewardedPassQuests();
        // Comes after all the resets, so the upload carries the whole new cycle and not a mix of
        // old and new values.
        Live::SyncAndUpload();
    } else {
        // Within a running cycle only quests claimed in an earlier period are renewed; unfinished
        // ones keep their target.
        InitRewardedPassQuests(GetPassedDays(*now));
    }
    // Runs last so that a newly begun cycle is shown with its new start time.
    UpdateRemainingTimeTexts(*now);
    return began;
}

void MonthlyPassManager::UpdateRemainingTimeTexts(DateTime nowKst) {
    MonthlyPassView* shown = view.Get();
    const auto start = StoredTime::ReadKst(passStartTime);
    if (!shown || !start) return;
    // Measured from midnight of the start day, the same base IsCycleOver uses, so the text reaches
    // zero when the cycle ends. For a pass of 30 days, 2 days and 6 hours passed leave 27 days and
    // 18 hours.
    const auto passed = nowKst - std::chrono::floor<days>(*start);
    for (const auto& row : shown->questRows)
        if (MonthlyPassQuestListIndex* r = row.Get()) r->SetRemainingTime(passed);
    SetText(shown->remainingTimeText, KelvaranTools::GetLocalizedRemainingTimeString(days{CORE_CONFIG::MONTHLY_PASS_DAYS} - passed));
}

void MonthlyPassManager::ForceInitRewardedPassQuests() {
    // A new cycle replaces each status, claimed or not. Without a target source the old statuses
    // stay and the error is logged, but the event is still raised.
    if (getNewTargetNum) {
        for (size_t i = 0; i < passQuestStatusList.size(); ++i) passQuestStatusList[i] = getNewTargetNum(static_cast<int32_t>(i));
    } else {
        KelvaranTools::LogError("ForceInitRewardedPassQuests: no target source; the pass quests keep their status");
    }
    DataEvent::Trigger(DataEventType::ModifyMonthlyPassQuestList);
}

void MonthlyPassManager::InitRewardedPassQuests(int32_t passedDays) {
    if (!getNewTargetNum) return;
    bool changed = false;
    for (size_t i = 0; i < passQuestStatusList.size(); ++i) {
        const mpz_class& status = passQuestStatusList[i];
        // Skips quests not yet claimed and those claimed in the current period. A daily quest
        // claimed on passed day 2 holds -3: on day 2 the period is 3 and it is skipped, on day 3
        // the period is 4 and it gets a new target.
        if (status >= 0 || mpz_class(-status) >= GetQuestPeriod(static_cast<int32_t>(i), passedDays)) continue;
        passQuestStatusList[i] = getNewTargetNum(static_cast<int32_t>(i));
        changed = true;
    }
    // This runs on each cycle check, so the event and the upload are kept for checks that renewed
    // something.
    if (!changed) return;
    DataEvent::Trigger(DataEventType::ModifyMonthlyPassQuestList);
    Live::SyncAndUpload();
}

bool MonthlyPassManager::CanClearPassQuest(const Quest& quest) const {
    if (quest.questID.empty() || quest.questID[0] != 'M') return false;
    // Ids that begin with "MP" can be cleared only while the premium pass is bought.
    if (quest.questID.size() > 1 && quest.questID[1] == 'P' && premiumPassIsPurchased != 1) return false;
    const int32_t idx = QuestListIndex::GetQuestIdx(quest.questID);
    if (idx < 0 || idx >= std::ssize(passQuestStatusList)) return false;
    const mpz_class& status = passQuestStatusList[static_cast<size_t>(idx)];
    // Only a positive status can be cleared, which shuts out claimed quests. With a target of 10,
    // progress 12 passes and progress 9 does not.
    return status > 0 && status <= QuestListIndex::GetCurrentQuestProgress(quest.questType);
}

// ---- badges and the mission window ----

void MonthlyPassManager::CheckNoti() {
    bool quest = false;
    // Reads the quest table rather than the view's rows, so the badge is right even before a view
    // is built. The first clearable quest settles it.
    if (KelvaranAssetManager::HasInstance())
        for (const auto& [id, entry] : KelvaranAssetManager::Instance().questDic())
            if (CanClearPassQuest(entry)) {
                quest = true;
                break;
            }
    auto show = [](const Engine::Handle<KelvaranNotification>& badge, bool on) {
        if (KelvaranNotification* noti = badge.Get()) {
            if (on)
                noti->Show(NotificationType::Normal);
            else
                noti->Hide();
        }
    };
    show(questTabNotiObj, quest);
    show(rewardTabNotiObj, IsRewardTabBadgeOn());
    // The popup's own notifications are updated after both tab badges have been set.
    if (MissionPopup* popup = missionPopup.Get()) {
        popup->UpdateTabNotification(MissionCategory::MonthlyPass);
        popup->UpdateNotification();
    }
}

void MonthlyPassManager::LinkMissionPopup(MissionPopup& popup) {
    missionPopup = &popup;
    rewardTabNotiObj = popup.monthlyPassRewardTabNotiObj;
    questTabNotiObj = popup.monthlyPassQuestTabNotiObj;
    // An existing view is kept; a new one is built only when the popup has its tab content object
    // at index 2.
    if (!view.Get() && popup.tabContentObjs[2].Get()) view = &MonthlyPassView::Build(popup);
    // Without clearing the flag, Initialization would return at once and leave the newly linked
    // badges, and a newly built view, without their setup.
    isInitialized = false;
    Initialization();
}

bool MonthlyPassManager::IsTabShown() const {
    const MissionPopup* popup = missionPopup.Get();
    return popup && popup->isOpen() && popup->currentFocusedTabType == MissionCategory::MonthlyPass;
}

void MonthlyPassManager::DisplayTab(MonthlyPassTabCategory category) {
    MonthlyPassView* shown = view.Get();
    if (shown) {
        // Rows and entries are held at the start of their animations before the time check, whose
        // answer may come later; the callback then plays those of the chosen tab.
        for (const auto& row : shown->questRows)
            if (MonthlyPassQuestListIndex* r = row.Get()) r->PauseAppearAnim();
        for (const auto* track : {&shown->normalEntries, &shown->premiumEntries})
            for (const auto& entry : *track)
                if (MonthlyPassEntry* e = entry.Get()) e->PauseAppearAnim();
        if (Engine::GameObject* background = shown->entriesBackgroundObj.Get())
            background->SetActive(category == MonthlyPassTabCategory::Rewards);
    }
    Engine::Handle<MonthlyPassManager> self(this);
    // The callback can run at once, inside the sync window, or after a server reply. All drawing
    // that depends on the cycle waits in it, because the check may have reset tickets, claims and
    // quests.
    CheckAndInitPassCycle([self, category](bool success) {
        MonthlyPassManager* pass = self.Get();
        if (!pass || !success) return;
        // Does nothing if the view is already filled; otherwise it makes up for a call that found
        // no view.
        pass->Initialization();
        MonthlyPassView* tab = pass->view.Get();
        if (category == MonthlyPassTabCategory::Quests) {
            pass->UpdatePassTicketProgress();
            pass->UpdateQuestRows();
            // Rows are sorted after their numbers and reward status have been refreshed.
            pass->ReOrderQuestIndices();
            pass->EnableRewardTabObjs(false);
            if (tab)
                for (const auto& row : tab->questRows)
                    if (MonthlyPassQuestListIndex* r = row.Get()) r->PlayAppearAnim();
        } else {
            pass->UpdateAllRewardedState();
            pass->UpdateUnlockObjs();
            pass->EnableRewardTabObjs(true);
            // Needs the pass index as the cycle check left it. Entry 0 may still show the
            // placeholder or the last cycle's hero, so it is set again below.
            pass->SetHeroReward(GetMonthlyPassHeroIdx(pass->currentMonthlyPassIdx));
            if (tab) {
                if (MonthlyPassEntry* first = tab->premiumEntries.empty() ? nullptr : tab->premiumEntries[0].Get())
                    first->SetEntry(0, 1, pass->premiumRewardList[0]);
                for (const auto* track : {&tab->normalEntries, &tab->premiumEntries})
                    for (const auto& entry : *track)
                        if (MonthlyPassEntry* e = entry.Get()) e->PlayAppearAnim();
            }
        }
        pass->UpdateRewardsRewardAllButton();
        pass->UpdateQuestsRewardAllButton();
    });
}

void MonthlyPassManager::OnWFEvent(const DataEvent& dataEvent) {
    // Data events are ignored while there is no save manager or its isAutoSaving is off.
    if (!SaveAndLoadManager::HasInstance() || !SaveAndLoadManager::Instance().isAutoSaving) return;
    std::vector<size_t> rows;
    // The numbers are positions in questRows, which Initialization ties to the order of the quest
    // id list. Changing that order means changing these cases too.
    switch (dataEvent.dataEventType) {
        case DataEventType::ModifyBestStage: rows = {0, 3}; break;
        case DataEventType::ModifySummonCount: rows = {1, 2, 4}; break;
        case DataEventType::ModifyOfflineRewardedCnt: rows = {5}; break;
        case DataEventType::ModifyDungeonLevels: rows = {6}; break;
        case DataEventType::ModifyMonthlyPassTickets:
            // Entries are redrawn only while the tab is in view, as DisplayTab refreshes them on
            // opening; the badges are checked either way.
            if (IsTabShown()) {
                UpdateAllRewardedState();
                UpdateRewardsRewardAllButton();
            }
            CheckNoti();
            return;
        default: return;
    }
    if (MonthlyPassView* shown = view.Get())
        for (size_t i : rows)
            if (i < shown->questRows.size())
                if (MonthlyPassQuestListIndex* row = shown->questRows[i].Get()) row->UpdateNumbersAndRewardingStatus();
    CheckNoti();
}

// ---- claims ----

void MonthlyPassManager::ClaimTrack(bool isPremium, bool withLevelsBeyond30) {
    const std::vector<Reward>& list = isPremium ? premiumRewardList : normalRewardList;
    const int32_t claimed = isPremium ? premiumRewarded : normalRewarded;
    const int32_t level = GetCurrentPassLevel();
    std::vector<Reward> rewards;
    int32_t next = claimed + 1;
    // Entry next needs level next + 1. With claimed index 4 and level 7, entries 5 and 6 are paid,
    // the loop stops at 7, and 6 is stored as the new claimed index.
    for (; next < kEntries && level >= next + 1; ++next) rewards.push_back(list[static_cast<size_t>(next)]);
    // Reached only when no regular entry is left to claim. With 30 entries all claimed (index 29)
    // and tickets for 32 full levels, 32 - 29 gives 3 times the extra reward.
    if (withLevelsBeyond30 && next > kEntries - 1) {
        // Entry 30's reward once for every level beyond the claimed ones.
        const int32_t levelsBeyond = passTickets / kTicketsPerLevel - (next - 1);
        if (levelsBeyond > 0) {
            // Works on a copy, so multiplying the count leaves the shared reward list unchanged.
            Reward beyond = list[static_cast<size_t>(kEntries)];
            beyond.rewardCount *= levelsBeyond;
            rewards.push_back(beyond);
        }
        // The stored index becomes level - 1, past the last entry, and the next claim subtracts it
        // when counting the levels beyond.
        next = level;
    }
    if (rewards.empty()) return;
    if (isPremium)
        SetPremiumRewarded(next - 1, true);
    else
        SetNormalRewarded(next - 1, true);
    // The claimed index is already stored here, ahead of the grant below, so the redraw and
    // whatever reacts to the reward see these entries as taken.
    UpdateRewardedState();
    UpdateRewardsRewardAllButton();
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::MonthlyPassReward, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
}

void MonthlyPassManager::OnClickRewardAllRewards() {
    std::vector<Reward> rewards;
    const int32_t level = GetCurrentPassLevel();
    // Adds a track's claimable entries to the shared list and returns its new claimed index, or
    // the old one if nothing was due. Unlike ClaimTrack it stops at the last entry and pays
    // nothing for levels beyond.
    auto take = [&](const std::vector<Reward>& list, int32_t claimed) {
        int32_t last = claimed;
        for (int32_t next = claimed + 1; next < kEntries && level >= next + 1; ++next) {
            rewards.push_back(list[static_cast<size_t>(next)]);
            last = next;
        }
        return last;
    };
    const int32_t normal = take(normalRewardList, normalRewarded);
    // Comparing first avoids an event when the track did not move.
    if (normal != normalRewarded) SetNormalRewarded(normal, true);
    if (premiumPassIsPurchased == 1) {
        const int32_t premium = take(premiumRewardList, premiumRewarded);
        if (premium != premiumRewarded) SetPremiumRewarded(premium, true);
    }
    UpdateRewardedState();
    UpdateRewardsRewardAllButton();
    CheckNoti();
    // Tested after the redraw, so buttons and badges are brought up to date even when nothing was
    // claimed.
    if (rewards.empty()) return;
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::MonthlyPassReward, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
}

// The second argument also pays the levels beyond the last entry, which the claim-all button
// leaves out.
void MonthlyPassManager::GetAllAvailableNormalRewards() { ClaimTrack(false, true); }

void MonthlyPassManager::GetAllAvailablePremiumRewards() {
    // A premium entry is paid only with the premium pass, whatever called.
    if (premiumPassIsPurchased != 1) return;
    ClaimTrack(true, true);
}

void MonthlyPassManager::OnClickBonusChestReward() {
    if (GetOpenableBonusChests() <= 0) return;
    // Checked before the count goes up, so a missing summon does not use up a chest.
    if (!doChestSummon) {
        KelvaranTools::LogError("Monthly pass: no chest summon linked; the bonus chest stays closed");
        return;
    }
    // One chest is opened per click, and it is counted before the summon starts.
    SetBonusRewarded(bonusRewarded + 1, true);
    doChestSummon(2);
    KelvaranAudioManager::Instance().PlayUiSound(kBonusChestSound);
    UpdateBonusUI();
    CheckNoti();
}

bool MonthlyPassManager::EndCycleIfOver(const std::string& serverTime, MonthlyPassTabCategory category) {
    const auto now = StoredTime::ReadKst(serverTime);
    // An unreadable time returns false just like a running cycle, so callers must test the time
    // themselves.
    if (!now || !IsCycleOver(*now)) return false;
    // Drops the pending delayed reset and clears the flag by hand. DisplayTab then fetches a new
    // time instead of reusing the kept one, which may date from before the end of the cycle.
    CancelInvoke();
    ResetServerSyncFlag();
    DisplayTab(category);
    Live::Toast("PERIOD_HAS_ENDED", false);
    // True tells the caller to give up its claim, as the statuses it was based on belong to the
    // ended cycle.
    return true;
}

void MonthlyPassManager::GrantQuestRewards(const std::vector<Reward>& rewards, const std::vector<std::string>& questIds) {
    QuestClaimGrant::GrantAndLog(rewards, ChangeSourceType::MonthlyPassQuest, "MonthlyPassQuest", questIds, false);
}

void MonthlyPassManager::OnClickRewardAllQuests() {
    UIManager::Instance().IsLoading(true, 0.0f);
    Engine::Handle<MonthlyPassManager> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        MonthlyPassManager* pass = self.Get();
        if (!pass) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        const auto now = StoredTime::ReadKst(serverTime);
        if (!success || !now) {
            Live::ShowNetworkCheck();
            return;
        }
        // Comes before any status is touched, so no quest of an ended cycle is paid.
        if (pass->EndCycleIfOver(serverTime, MonthlyPassTabCategory::Rewards)) return;
        MonthlyPassView* shown = pass->view.Get();
        if (!shown) return;
        const int32_t passedDays = pass->GetPassedDays(*now);
        std::vector<Reward> rewards;
        std::vector<std::string> ids;
        for (const auto& handle : shown->questRows) {
            MonthlyPassQuestListIndex* row = handle.Get();
            // Judged when the answer arrives, not at the click, so a quest claimed in between is
            // passed over.
            if (!row || !row->CanClear()) continue;
            // Marks the claim with the negated period: on passed day 3 a daily quest gets -4 and a
            // weekly one -1. InitRewardedPassQuests later compares this with the current period.
            pass->ModifyPassQuestStatus(row->questIdx, -pass->GetQuestPeriod(row->questIdx, passedDays), true);
            row->UpdateNumbersAndRewardingStatus();
            ids.push_back(std::to_string(row->questIdx));
            rewards.push_back(row->quest.reward);
        }
        pass->ReOrderQuestIndices();
        pass->UpdateQuestsRewardAllButton();
        pass->CheckNoti();
        // All rewards are granted in one call, once each quest has been marked as claimed.
        if (!rewards.empty()) pass->GrantQuestRewards(rewards, ids);
    });
}

void MonthlyPassManager::ClaimPassQuest(MonthlyPassQuestListIndex& claimed) {
    // The claim itself checks the reach and the premium pass: the row's button is not the only guard.
    if (!claimed.CanClear()) return;
    UIManager::Instance().IsLoading(true, 0.75f);
    Engine::Handle<MonthlyPassManager> self(this);
    // The row may be destroyed during the request as well, so it gets its own handle.
    Engine::Handle<MonthlyPassQuestListIndex> rowHandle(&claimed);
    Live::FetchServerTime([self, rowHandle](bool success, const std::string& serverTime) {
        MonthlyPassManager* pass = self.Get();
        MonthlyPassQuestListIndex* row = rowHandle.Get();
        // Placed before the checks, so the loading display is ended even if the manager or the row
        // is gone.
        UIManager::Instance().IsLoading(false, 0.75f);
        const auto now = StoredTime::ReadKst(serverTime);
        if (!pass || !row || !success || !now) return;
        if (pass->EndCycleIfOver(serverTime, MonthlyPassTabCategory::Quests)) return;
        // Checked again because the state may have changed during the request, for instance when
        // an earlier tap on the same row has been paid meanwhile.
        if (!row->CanClear()) return;
        pass->ModifyPassQuestStatus(row->questIdx, -pass->GetQuestPeriod(row->questIdx, pass->GetPassedDays(*now)), true);
        row->UpdateNumbersAndRewardingStatus();
        pass->ReOrderQuestIndices();
        pass->UpdateQuestsRewardAllButton();
        pass->CheckNoti();
        pass->GrantQuestRewards({row->quest.reward}, {std::to_string(row->questIdx)});
    });
}

void MonthlyPassManager::OnClickPurchaseButton() {
    // Both an unset provider and one that returns null make the click do nothing.
    if (MonthlyPassPurchasePopup* popup = monthlyPassPurchasePopup ? monthlyPassPurchasePopup() : nullptr) popup->OpenPopup();
}

// ---- display ----

void MonthlyPassManager::UpdatePassTicketProgress() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    // Tickets left over after the full levels. If a level took 100 tickets, 250 would show "50 /
    // 100" and a bar at 0.5.
    const int32_t inLevel = passTickets % kTicketsPerLevel;
    SetText(shown->levelText, std::to_string(GetCurrentPassLevel()));
    SetText(shown->ticketText, fmt::format("{} / {}", inLevel, kTicketsPerLevel));
    if (Engine::Image* fill = shown->ticketFillImage.Get())
        fill->transform().localScale.x = static_cast<float>(inLevel) / static_cast<float>(kTicketsPerLevel);
}

void MonthlyPassManager::UpdateRewardedState() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    const int32_t level = GetCurrentPassLevel();
    // Touches only entries at or below the current level; UpdateAllRewardedState covers the
    // others.
    for (const auto* track : {&shown->normalEntries, &shown->premiumEntries})
        for (const auto& entry : *track)
            if (MonthlyPassEntry* e = entry.Get(); e && level >= e->needLevel) e->SetRewardedState();
    const float fill = std::min(static_cast<float>(passTickets) / static_cast<float>(kFirstBonusChestTickets), 1.0f);
    if (Engine::Image* bar = shown->levelFillImage.Get()) bar->transform().localScale.y = fill;
    UpdateBonusUI();
    // Circle i is lit from i full levels on, so the first is lit even with no tickets.
    for (size_t i = 0; i < shown->levelCircles.size(); ++i)
        if (LevelCircle* circle = shown->levelCircles[i].Get())
            circle->SetCircleColor(passTickets / kTicketsPerLevel >= static_cast<int32_t>(i) ? COLOR_PRESET::KELVARAN_COLOR_FIRE[3]
                                                                                             : COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
    // Stays at 1 until the first full level, then falls as the bar fills, down to 0 at
    // kFirstBonusChestTickets.
    if (Engine::ScrollRect* scroll = shown->entriesScrollRect.Get())
        scroll->setVerticalNormalizedPosition(passTickets < kTicketsPerLevel ? 1.0f : std::clamp(1.0f - fill, 0.0f, 1.0f));
    UpdatePassTicketProgress();
}

void MonthlyPassManager::UpdateAllRewardedState() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    // Entries above the level need this pass too: after a new cycle the level drops, and
    // UpdateRewardedState alone would leave their old claimed marks standing.
    for (const auto* track : {&shown->normalEntries, &shown->premiumEntries})
        for (const auto& entry : *track)
            if (MonthlyPassEntry* e = entry.Get()) e->SetRewardedState();
    UpdateRewardedState();
}

void MonthlyPassManager::UpdateBonusUI() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    const int32_t open = GetOpenableBonusChests();
    SetText(shown->bonusCountText, open > 0 ? fmt::format("x{}", open) : std::string());
    if (Engine::GameObject* holder = shown->bonusCountHolderObj.Get()) holder->SetActive(open > 0);
    if (Engine::Button* chest = shown->bonusChestButton.Get()) chest->interactable = open > 0;
    // Progress toward the next chest, counted from one level before the first. With the first
    // chest at 3000 and 100 per level, 3050 tickets give 150 % 100 = 50, and anything below 2900
    // gives 0.
    const int32_t beyond = std::max(0, passTickets - (kFirstBonusChestTickets - kTicketsPerLevel)) % kTicketsPerLevel;
    if (Engine::Image* bar = shown->bonusFillImage.Get())
        bar->transform().localScale.x = std::min(static_cast<float>(beyond) / static_cast<float>(kTicketsPerLevel), 1.0f);
    SetText(shown->bonusFillText, fmt::format("{} / {}", beyond, kTicketsPerLevel));
}

void MonthlyPassManager::UpdateUnlockObjs() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    // Only premium entries own a lock, and a value other than 1 keeps it shown.
    for (const auto& entry : shown->premiumEntries)
        if (MonthlyPassEntry* e = entry.Get())
            if (Engine::GameObject* lock = e->lockedObj.Get()) lock->SetActive(premiumPassIsPurchased != 1);
}

void MonthlyPassManager::EnableRewardTabObjs(bool value) {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    const bool unsold = premiumPassIsPurchased != 1;
    // The purchase button is hidden on the quest tab and after the purchase, whereas the header's
    // button is merely disabled once the pass is bought.
    if (Engine::Button* buy = shown->purchaseButton.Get()) buy->gameObject().SetActive(value && unsold);
    // If the product is not found, the price text keeps its last value.
    if (const Product* product = KelvaranAssetManager::Instance().FindProduct(std::string(CORE_CONFIG::MONTHLY_PASS_PID)))
        SetText(shown->purchasePriceText, product->price.get_str());
    if (Engine::GameObject* header = shown->headerObj.Get()) header->SetActive(value);
    if (Engine::Button* headerBuy = shown->headerPurchaseButton.Get()) headerBuy->interactable = unsold;
}

void MonthlyPassManager::UpdateRewardsRewardAllButton() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    const int32_t reachable = std::min(kEntries, GetCurrentPassLevel());
    // The opposite of the track conditions in IsRewardTabBadgeOn, so the two must change together.
    // Bonus chests do not count here, since this button does not open them.
    const bool done = normalRewarded + 1 >= reachable && (premiumPassIsPurchased != 1 || premiumRewarded + 1 >= reachable);
    SetButton(shown->rewardAllButton, !done);
}

void MonthlyPassManager::UpdateQuestsRewardAllButton() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    // One clearable row is enough to show the button; with no rows it is hidden.
    const bool any = std::any_of(shown->questRows.begin(), shown->questRows.end(), [](const auto& row) {
        return row.Get() && row.Get()->CanClear();
    });
    SetButton(shown->rewardAllQuestsButton, any);
}

void MonthlyPassManager::UpdateQuestRows() {
    if (MonthlyPassView* shown = view.Get())
        for (const auto& row : shown->questRows)
            if (MonthlyPassQuestListIndex* r = row.Get()) r->UpdateNumbersAndRewardingStatus();
}

void MonthlyPassManager::ReOrderQuestIndices() {
    MonthlyPassView* shown = view.Get();
    if (!shown) return;
    // Sorting gets a separate list of the live rows. The view's questRows keeps its own order, on
    // which the row numbers in OnWFEvent depend.
    std::vector<QuestListIndex*> rows;
    for (const auto& row : shown->questRows)
        if (MonthlyPassQuestListIndex* r = row.Get()) rows.push_back(r);
    QuestListIndex::ReOrder(rows);
}

}  // namespace Kelvaran::Core
