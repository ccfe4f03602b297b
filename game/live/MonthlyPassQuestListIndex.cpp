/*
 * Lays out a monthly-pass quest's row and redraws it from the pass manager's state. The row holds
 * the bound quest but not its progress: StatusOf reads the quest's entry in the manager's
 * passQuestStatusList, where a negative value means claimed and other values are the measure at
 * which the quest is reached. SetIndex has to bind the quest before the texts are drawn, since the
 * premium and weekly marks come from its ID. Claims and the check for them are passed on to the
 * manager.
 */
#include "game/live/MonthlyPassQuestListIndex.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/live/MonthlyPassManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {
using std::chrono::days;

// An index outside the list gives -1, so such a row reads as claimed instead of reading past the
// end. The fallback is static because the result is a reference; a reference into the list should
// not be kept while the list changes.
const mpz_class& StatusOf(int32_t questIdx) {
    static const mpz_class none(-1);
    const auto& list = MonthlyPassManager::Instance().passQuestStatusList;
    return questIdx >= 0 && questIdx < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(questIdx)] : none;
}
}  // namespace

void MonthlyPassQuestListIndex::BuildWidgets() {
    using Engine::UIFactory;
    // Has to run first: the code below moves the comment and the claim button the row already has.
    QuestListIndex::BuildWidgets();
    Engine::Transform& root = transform();
    // The row's 150 in height from the bottom: the bar 37 to 71, the comment 74 to 114 and the
    // quest's kind 116 to 144 over it, from the comment's left edge (185), clear of the reward icon.
    // The claim button is lowered (28 to 108) so that the time left (112 to 140) stands over it.
    if (Engine::Text* comment = questCommentText.Get()) {
        Engine::RectTransform& rect = Engine::RectTransform::Of(comment->gameObject());
        rect.sizeDelta.y = 40.0f;
        // With anchor and pivot equal, the bottom edge lies at that fraction of the free height:
        // 74/110 of 150 - 40 gives 74. A change of the box's height therefore needs a new divisor.
        rect.anchorMin.y = rect.anchorMax.y = rect.pivot.y = 74.0f / 110.0f;
    }
    typeText = &UIFactory::AddText(UIFactory::Box(root, "TypeText", {0.37f, 116.0f / 122.0f}, {400, 28}), "", 20,
                                   Engine::TextAlignment::Left);
    constexpr Engine::Vector2 kButtonSize{200, 80};
    constexpr Engine::Vector2 kButtonAnchor{0.86f, 28.0f / 70.0f};
    if (Engine::Button* button = rewardButton.Get()) {
        Engine::RectTransform& rect = Engine::RectTransform::Of(button->gameObject());
        rect.sizeDelta = kButtonSize;
        rect.anchorMin = rect.anchorMax = rect.pivot = kButtonAnchor;
    }
    if (Engine::Text* label = rewardButtonText.Get()) Engine::RectTransform::Of(label->gameObject()).sizeDelta.y = 70.0f;
    timeText = &UIFactory::AddText(UIFactory::Box(root, "TimeText", {0.86f, 112.0f / 120.0f}, {200, 30}), "", 20);
    Engine::GameObject& focus = UIFactory::Stretched(root, "CanClearFocus");
    UIFactory::AddImage(focus, "QuestCanClearFocus", Engine::Color{1, 1, 1, 0.3f}, false);
    focus.SetActive(false);
    canClearFocusObj = &focus;
    // Over the claim button: a premium quest's claim waits for the premium pass. The button stays
    // readable under a shade, with the lock at its left edge.
    Engine::GameObject& cover = UIFactory::Box(root, "NeedPremiumPass", kButtonAnchor, kButtonSize);
    UIFactory::AddImage(cover, "Dimming", Engine::Color{0, 0, 0, 0.55f});
    UIFactory::AddImage(UIFactory::Box(cover.transform(), "Lock", {0.0f, 0.5f}, {50, 50}, {-10, 0}), "LockIcon",
                        Engine::Color{1, 1, 1, 1}, false);
    cover.SetActive(false);
    // The cover shares the button's anchor and size, so the two must be changed together. It stays
    // hidden until UpdateNumbersAndRewardingStatus decides on it.
    needPremiumPassObj = &cover;
}

void MonthlyPassQuestListIndex::SetIndex(const Quest& bound) {
    BindQuest(bound);
    // The second letter marks a premium quest and the third a weekly one, so an ID starting "MPW"
    // is both. The size check keeps shorter IDs out of the lookup.
    isPremiumQuest = quest.questID.size() > 1 && quest.questID[1] == 'P';
}

bool MonthlyPassQuestListIndex::IsWeekly() const { return quest.questID.size() > 2 && quest.questID[2] == 'W'; }

bool MonthlyPassQuestListIndex::CanClear() const { return MonthlyPassManager::Instance().CanClearPassQuest(quest); }

bool MonthlyPassQuestListIndex::IsCleared() const { return StatusOf(questIdx) < 0; }

void MonthlyPassQuestListIndex::UpdateNumbersAndRewardingStatus() {
    DrawComment();
    std::string type;
    if (isPremiumQuest) type = "[" + KelvaranTools::GetLocalizedString("General", "PREMIUM") + "] ";
    type += KelvaranTools::GetLocalizedString("General", IsWeekly() ? "QUEST_WEEKLY" : "QUEST_DAILY");
    SetText(typeText, type);
    const mpz_class& status = StatusOf(questIdx);
    const bool premiumLocked = isPremiumQuest && MonthlyPassManager::Instance().premiumPassIsPurchased == 0;
    // Claimed rows leave here, before the negative status could enter the arithmetic below. The
    // target stands on both sides of the count, whatever the measure is by now.
    if (status < 0) {
        if (Engine::GameObject* mark = clearedObj.Get()) mark->SetActive(true);
        SetText(questProgressText, quest.targetNum.get_str() + "/" + quest.targetNum.get_str());
        if (Engine::GameObject* focus = canClearFocusObj.Get()) focus->SetActive(false);
        if (Engine::GameObject* cover = needPremiumPassObj.Get()) cover->SetActive(false);
        SetSliderAndRewardButtonsStatus(RewardButtonStatus::AlreadyRewarded, 1.0f);
        return;
    }
    if (Engine::GameObject* mark = clearedObj.Get()) mark->SetActive(false);
    const mpz_class measure = GetCurrentQuestProgress(quest.questType);
    // status - targetNum is the measure at which the quest began. With target 10 and status 130 it
    // began at 120: a measure of 125 shows 5, one of 140 is capped at 130 and shows 10, and one of
    // 115 would give -5, which is raised to 0.
    mpz_class shown = std::min(measure, status) - (status - quest.targetNum);
    if (shown < 0) shown = 0;
    SetText(questProgressText, NumberFormat::Grouped(shown) + "/" + NumberFormat::Grouped(quest.targetNum));
    const bool reached = status <= measure;
    // A target of 0 would divide by zero, so its bar stays empty.
    const float scale = quest.targetNum > 0 ? static_cast<float>(shown.get_d() / quest.targetNum.get_d()) : 0.0f;
    SetSliderAndRewardButtonsStatus(reached ? RewardButtonStatus::GetReward : RewardButtonStatus::NeedClear, scale);
    if (Engine::GameObject* cover = needPremiumPassObj.Get()) cover->SetActive(premiumLocked);
    // A reached premium quest without the pass keeps its GetReward status under the cover, but
    // gets no highlight.
    if (Engine::GameObject* focus = canClearFocusObj.Get()) focus->SetActive(reached && !premiumLocked);
}

void MonthlyPassQuestListIndex::SetRemainingTime(std::chrono::nanoseconds passed) {
    if (StatusOf(questIdx) < 0) {
        SetText(timeText, "");
        return;
    }
    // Splits the time into whole days and the rest of the current one. At 9 days 5 hours a daily
    // quest has 24 - 5 = 19 hours left; a weekly one is 2 days 5 hours into its week, which leaves
    // 4 days 19 hours. Exactly on a boundary the full new period is shown.
    const auto passedDays = std::chrono::floor<days>(passed);
    const auto inDay = passed - passedDays;
    const std::chrono::nanoseconds left =
        IsWeekly() ? days{7} - (days{passedDays.count() % 7} + inDay) : std::chrono::nanoseconds(days{1}) - inDay;
    SetText(timeText, KelvaranTools::GetLocalizedRemainingTimeString(left));
}

void MonthlyPassQuestListIndex::OnClickRewardButton() { MonthlyPassManager::Instance().ClaimPassQuest(*this); }

}  // namespace Kelvaran::Core
