/*
 * Runs the repeatable quests: the inherited list holds how many multiples of its target each quest
 * has paid, and RepeatableQuestRule compares that count with the live measure. Rows are built
 * lazily inside the mission popup, bound once, and redrawn when the tab is shown, after a claim,
 * or on certain data events. A click on a row or on the reward-all button leads to one
 * confirmation and then one claim over the whole list. Counts are raised before the redraw and the
 * grant, so both work from the new state.
 */
#include "game/quests/RepeatableQuestManager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestClaimGrant.h"
#include "game/quests/QuestLinks.h"
#include "game/quests/RepeatableQuestListIndex.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

namespace {
// Indexes both the popup's tab contents and its tab badges, so the two arrays must keep the same
// order.
constexpr size_t kRepeatableTab = 2;
}  // namespace

// The count is of multiples already paid: target 100 with count 2 gives 300.
mpz_class RepeatableQuestRule::NextTarget(const mpz_class& target, const mpz_class& count) {
    return target * (count + 1);
}

// A maximum of 0 or less sets no end here. With target 100, maximum 250 and count 2 the next
// target is 300, so the quest has ended although 250 is not a multiple.
bool RepeatableQuestRule::IsAtEnd(const mpz_class& target, const mpz_class& max, const mpz_class& count) {
    return max > 0 && NextTarget(target, count) > max;
}

bool RepeatableQuestRule::IsClaimable(const mpz_class& target, const mpz_class& max, const mpz_class& count,
                                      const mpz_class& measure) {
    const mpz_class next = NextTarget(target, count);
    // The next > 0 test keeps a quest with a zero target from being claimable at any measure.
    return next > 0 && next <= measure && !IsAtEnd(target, max, count);
}

// Whole multiples reached but not yet paid, counted up to the maximum. Target 100, maximum 500,
// count 2 and measure 730: reached is 500, rest is 300, and 3 are payable. The early return for a
// target of 0 or less also keeps the division from dividing by zero.
mpz_class RepeatableQuestRule::PayableCount(const mpz_class& target, const mpz_class& max, const mpz_class& count,
                                            const mpz_class& measure) {
    if (target <= 0 || IsAtEnd(target, max, count)) return 0;
    const mpz_class reached = max != -1 && measure > max ? max : measure;
    const mpz_class rest = reached - count * target;
    // Also catches a negative rest, when the measure lies below what was already paid.
    if (rest < target) return 0;
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), rest.get_mpz_t(), target.get_mpz_t());
    return whole;
}

// The fill value 0 means no multiple paid yet, so a quest missing from the given list starts from
// its first target.
RepeatableQuestManager::RepeatableQuestManager()
    : QuestProgressList(DataEventType::ModifyRepeatableQuestList, 0,
                        [] { return CORE_CONFIG::QUEST_REPEATABLE_CNT; }) {}

void RepeatableQuestManager::OnCreate() {
    WFSingleton<RepeatableQuestManager>::OnCreate();
    EventRegister::WFEventStartListening<DataEvent>(this);
}

void RepeatableQuestManager::OnDestroy() { EventRegister::WFEventStopListening<DataEvent>(this); }

void RepeatableQuestManager::BuildRows(Engine::Transform& parent, int32_t rowCount) {
    using Engine::UIFactory;
    Engine::GameObject& wrapper = QuestListIndex::MakeList(parent, "RepeatableQuestList");
    questListIndicesWrapperObj = &wrapper;
    _questListIndices.clear();
    // New rows are unbound, so the next Initialization must bind them again.
    _isInitialized = false;
    // May build more rows than there are quests; Initialization hides the spare ones.
    const int32_t rows = std::max(rowCount, kMinimumRows);
    for (int32_t i = 0; i < rows; ++i) {
        RepeatableQuestListIndex& row = QuestListIndex::BuildRow<RepeatableQuestListIndex>(
            wrapper.transform(), fmt::format("RepeatableQuestListIndex{}", i), i);
        row.manager = this;
        _questListIndices.emplace_back(&row);
    }
    rewardAllButton = &UIFactory::MakeButton(parent, "RewardAllButton", {0.8f, 0.02f}, {260, 100}, {},
                                             KelvaranTools::GetLocalizedString("General", "GET_REWARD"),
                                             [this] { OnClickRewardButton(); });
}

// Does nothing until the popup and its tab content exist, so it can be called again later. A
// non-null list implies a non-null popup, which the label line relies on.
void RepeatableQuestManager::EnsureRows() {
    if (questListIndicesWrapperObj.Get()) return;
    MissionPopup* popup = QuestLinks::FindMissionPopup();
    Engine::GameObject* list = popup ? popup->questInnerTabContentObjs[kRepeatableTab].Get() : nullptr;
    if (!list) return;
    BuildRows(list->transform(), static_cast<int32_t>(questProgressList.size()));
    // Worded again with the screen's fixed texts when the language changes.
    if (Engine::Button* button = rewardAllButton.Get()) popup->labels.AddButtonLabel(*button, "GET_REWARD");
}

void RepeatableQuestManager::Initialization() {
    EnsureRows();
    if (_isInitialized || _questListIndices.empty()) return;
    _isInitialized = true;
    for (size_t i = 0; i < _questListIndices.size(); ++i) {
        RepeatableQuestListIndex* row = _questListIndices[i].Get();
        if (!row) continue;
        // The bound is tested first so that spare rows are hidden without FindQuest logging a
        // missing quest for them.
        const Quest* quest = i < questProgressList.size() ? FindQuest(static_cast<int32_t>(i)) : nullptr;
        row->gameObject().SetActive(quest != nullptr);
        if (!quest) continue;
        row->SetIndex(*quest);
        row->IsUpdateNumbersAndRewardingStatus();
    }
    ReOrderQuestIndices();
}

const Quest* RepeatableQuestManager::FindQuest(int32_t questIdx) const {
    const std::string id = QuestListIndex::GetQuestId("QSR_", questIdx);
    const Quest* quest = KelvaranAssetManager::HasInstance() ? KelvaranAssetManager::Instance().FindQuest(id) : nullptr;
    if (!quest) KelvaranTools::LogError(fmt::format("Quests: the quest table has no {}", id));
    return quest;
}

mpz_class RepeatableQuestManager::GetMeasure(int32_t questIdx) const {
    const Quest* quest = FindQuest(questIdx);
    return quest ? QuestListIndex::GetCurrentQuestProgress(quest->questType) : mpz_class(0);
}

mpz_class RepeatableQuestManager::GetCount(int32_t questIdx) const {
    if (questIdx < 0 || questIdx >= std::ssize(questProgressList)) return 0;
    return questProgressList[static_cast<size_t>(questIdx)];
}

bool RepeatableQuestManager::CanClearQuest(int32_t questIdx) const {
    if (questIdx < 0 || questIdx >= std::ssize(questProgressList)) return false;
    const Quest* quest = FindQuest(questIdx);
    return quest && RepeatableQuestRule::IsClaimable(quest->targetNum, quest->maxNum, GetCount(questIdx),
                                                     QuestListIndex::GetCurrentQuestProgress(quest->questType));
}

// An index outside the list reads as count 0 here, and UpdateQuestProgress then logs and ignores
// it.
void RepeatableQuestManager::IncreaseQuest(int32_t questIdx, const mpz_class& num) {
    UpdateQuestProgress(questIdx, GetCount(questIdx) + num, true);
}

void RepeatableQuestManager::DisplayTab() {
    // Must come first: it builds and binds the rows that the following steps redraw and animate.
    Initialization();
    UpdateQuestUI(true);
    CheckAndShowNoti();
    for (const auto& handle : _questListIndices)
        if (RepeatableQuestListIndex* row = handle.Get()) row->PlayAppearAnim();
}

void RepeatableQuestManager::UpdateQuestUI(bool isReorder) {
    for (const auto& handle : _questListIndices)
        if (RepeatableQuestListIndex* row = handle.Get()) row->IsUpdateNumbersAndRewardingStatus();
    if (isReorder) ReOrderQuestIndices();
}

void RepeatableQuestManager::ReOrderQuestIndices() {
    std::vector<QuestListIndex*> rows;
    for (const auto& handle : _questListIndices) rows.push_back(handle.Get());
    QuestListIndex::ReOrder(rows);
}

void RepeatableQuestManager::CheckAndShowNoti() {
    MissionPopup* popup = QuestLinks::FindMissionPopup();
    if (!notiObj.Get() && popup) notiObj = popup->questInnerTabNotiObjs[kRepeatableTab];
    bool any = false;
    // Asks the stored counts, not the rows, so the badge is right even before any row is built.
    // Stops at the first claimable quest.
    for (int32_t i = 0; i < std::ssize(questProgressList) && !any; ++i) any = CanClearQuest(i);
    if (KelvaranNotification* badge = notiObj.Get()) {
        if (any)
            badge->Show(NotificationType::Normal);
        else
            badge->Hide();
    }
    if (Engine::Button* button = rewardAllButton.Get()) {
        button->gameObject().SetActive(any);
        button->interactable = any;
    }
    if (popup) {
        popup->UpdateTabNotification(MissionCategory::Quest);
        popup->UpdateNotification();
    }
}

void RepeatableQuestManager::OnClickRewardButton() {
    ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
    if (!confirm) {
        KelvaranTools::LogError("Repeatable quests: no confirmation popup; the reward-all is not offered");
        return;
    }
    // The popup may be answered after this manager is gone, so the callback goes through a handle
    // and does nothing when it is null.
    Engine::Handle<RepeatableQuestManager> self(this);
    confirm->ShowConfirmPopup(
        KelvaranTools::GetLocalizedString("General", "CONFIRM_REWARD_ALL"),
        [self] {
            if (RepeatableQuestManager* manager = self.Get()) manager->OnClickRewardAllButton();
        },
        {}, false, false, Engine::TextAlignment::Center);
}

// Pays all reached multiples of each quest in one pass. With target 10, count 0 and measure 350, k
// is 35: the reward is multiplied by 35 and the count becomes 35, so a second call at the same
// measure pays nothing for that quest.
void RepeatableQuestManager::OnClickRewardAllButton() {
    std::vector<std::string> ids;
    std::vector<Reward> paid;
    for (int32_t i = 0; i < std::ssize(questProgressList); ++i) {
        const Quest* quest = FindQuest(i);
        if (!quest) continue;
        const mpz_class k = RepeatableQuestRule::PayableCount(
            quest->targetNum, quest->maxNum, GetCount(i), QuestListIndex::GetCurrentQuestProgress(quest->questType));
        if (k < 1) continue;
        ids.push_back(std::to_string(i));
        paid.emplace_back(quest->reward.rewardType, quest->reward.rewardCount * k, quest->reward.extraInfo);
        // One list event for the whole claim, below.
        questProgressList[static_cast<size_t>(i)] += k;
    }
    // Nothing was changed in this case, so no event is raised and nothing is granted.
    if (ids.empty()) {
        if (UIManager::HasInstance())
            UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NO_REWARD"), ToastType::ERROR);
        return;
    }
    const std::vector<Reward> rewards = QuestClaimGrant::MergeByKind(paid);
    // Needs the raised counts, so that paid rows lose their claimable state and sort below those
    // still claimable.
    UpdateQuestUI(true);
    CheckAndShowNoti();
    DataEvent::Trigger(DataEventType::ModifyRepeatableQuestList);
    // Runs after the counts are stored, so a claim started from within the grant would not pay the
    // same multiples again.
    QuestClaimGrant::GrantAndLog(rewards, ChangeSourceType::RepeatableQuest, "RepeatableQuest", ids, false);
}

void RepeatableQuestManager::OnWFEvent(const DataEvent& dataEvent) {
    const DataEventType type = dataEvent.dataEventType;
    // The manager's own list event is not among these, so the trigger in a claim does not lead
    // back to a redraw here.
    if (type != DataEventType::ModifyBestStage && type != DataEventType::ModifyAdWatched &&
        type != DataEventType::ModifyDungeonLevels)
        return;
    if (!QuestLinks::IsAutoSaving()) return;
    bool becameClaimable = false;
    // With |= the call runs for each live row; a short-circuiting || would leave the rows after
    // the first newly claimable one undrawn.
    for (const auto& handle : _questListIndices)
        if (RepeatableQuestListIndex* row = handle.Get()) becameClaimable |= row->IsUpdateNumbersAndRewardingStatus();
    // Rows change places only when one has just become claimable; otherwise they are redrawn where
    // they stand.
    if (becameClaimable) ReOrderQuestIndices();
    CheckAndShowNoti();
}

}  // namespace Kelvaran::Core
