/*
 * Builds one row of the stage guide and keeps its look in step with the player's progress. Build
 * creates the widgets and stores handles to them, and the other methods reach them through those
 * handles, skipping a widget whose handle is empty. InitIndex comes first because it clears the
 * unlock list; once that list is filled, InitBackgroundType and SetIndex read it. UpdateStatus and
 * UpdateLadderFill then apply progress, and a tap on a claimable row asks the owning popup to
 * claim everything.
 */
#include "game/live/SpireLifeGuideIndex.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/live/LiveServices.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

SpireLifeGuideIndex& SpireLifeGuideIndex::Build(Engine::Transform& parent, const std::string& name, bool firstStep) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, 1.0f}, {900, kRowHeight});
    SpireLifeGuideIndex& step = row.AddComponent<SpireLifeGuideIndex>();
    step.backgroundImage = &UIFactory::AddImage(row, "GuideStepBackground", Engine::Color{1, 1, 1, 1}, false);
    // Without a bar the fill handle stays empty, which UpdateLadderFill accepts.
    if (!firstStep) {
        // From the bottom of the dot above (drawn over that row, which comes first) to this dot's
        // middle, under this dot; the fill grows down from the step above.
        constexpr float kLength = kRowHeight + kRowSpacing - kDotDiameter / 2.0f;
        // The length is 150 + 8 - 55 = 103. The left edge is 35 + (110 - 12) / 2 = 84, so the
        // 12-wide bar is centred on x = 90, the middle of the dot.
        Engine::GameObject& bar = UIFactory::Box(row.transform(), "LadderBar", {0.0f, 0.5f}, {kBarWidth, kLength},
                                                 {kDotLeft + (kDotDiameter - kBarWidth) / 2.0f, 0});
        // With the pivot on its bottom edge the bar rises from the row's middle; a centred pivot
        // would push half of it below the dot.
        Engine::RectTransform::Of(bar).pivot = Engine::Vector2{0.0f, 0.0f};
        UIFactory::AddImage(bar, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[0], false);
        Engine::GameObject& fill = UIFactory::Box(bar.transform(), "Fill", {0.5f, 1.0f}, {kBarWidth, kLength});
        step.ladderFillImage = &UIFactory::AddImage(fill, "SliderFill", Engine::Color{1, 1, 1, 1}, false);
    }
    // Left to right, each box by its left edge: the stage's dot, what the stage opens, its reward.
    step.levelCircle = &LevelCircle::Build(row.transform(), "LevelCircle", {0.0f, 0.5f}, kDotDiameter, {kDotLeft, 0});
    Engine::GameObject& unlock = UIFactory::Box(row.transform(), "UnlockTextBackground", {0.0f, 0.5f}, {450, 130}, {170, 0});
    UIFactory::AddImage(unlock, "UnlockTextBackground", Engine::Color{1, 1, 1, 1}, false);
    step.unlockTextBackgroundObj = &unlock;
    // Kept off the background's rim.
    step.unlockCommentText = &UIFactory::AddText(UIFactory::Box(unlock.transform(), "UnlockCommentText", {0.5f, 0.5f}, {420, 120}), "",
                                                 24, Engine::TextAlignment::Left);
    // Same place and size as the unlock box, so both overlap until InitBackgroundType leaves just
    // one active.
    Engine::GameObject& rewardBackground = UIFactory::Box(row.transform(), "RewardBackground", {0.0f, 0.5f}, {450, 130}, {170, 0});
    step.rewardBackgroundObj = &rewardBackground;
    // The step's reward on its claim button: the icon shows, the button takes the tap.
    Engine::Button& get = IconButton::Build(row.transform(), "GetRewardButton", {0.0f, 0.5f}, {130, 130}, {640, 0},
                                            "RewardIconBackground", [&step] { step.OnClickIndex(); });
    step.getRewardButton = &get;
    // This is the claim button's own image, so the tint set in InitIndex colours the button
    // itself.
    step.rewardInfoIndexBackgroundImage = get.gameObject().GetComponent<Engine::Image>();
    Engine::GameObject& iconBackground = get.gameObject();
    step.rewardIcon = &RewardIcon::BuildShowing(iconBackground.transform(), "RewardIcon", {0.5f, 0.5f}, {110, 110});
    // Built after the icon so that it lies over it.
    Engine::GameObject& dimming = UIFactory::Box(iconBackground.transform(), "IconDimming", {0.5f, 0.5f}, {110, 110});
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.5f}, false);
    step.iconDimmingObj = &dimming;
    // In the corner the badge leaves free, above the reward's amount.
    Engine::GameObject& locked = UIFactory::Box(iconBackground.transform(), "Locked", {0.0f, 1.0f}, {44, 44}, {4, -4});
    UIFactory::AddImage(locked, "LockIcon", Engine::Color{1, 1, 1, 1}, false);
    step.lockedObj = &locked;
    Engine::GameObject& received = UIFactory::Box(iconBackground.transform(), "Received", {0.5f, 0.5f}, {80, 80});
    UIFactory::AddImage(received, "CheckMark", Engine::Color{1, 1, 1, 1}, false);
    // Hidden to match the initial NotYet status, in which the lock and the dimming show.
    received.SetActive(false);
    step.receivedObj = &received;
    step.notification = &KelvaranNotification::Build(iconBackground.transform(), "Notification");
    return step;
}

void SpireLifeGuideIndex::InitIndex(int32_t stage, const Reward& stepReward, bool isPremiumIndex) {
    reward = stepReward;
    needStage = stage;
    isPremium = isPremiumIndex;
    if (LevelCircle* circle = levelCircle.Get()) circle->SetLevelText(stage);
    if (Engine::Image* image = rewardInfoIndexBackgroundImage.Get())
        image->color = isPremium ? COLOR_PRESET::KELVARAN_COLOR_FIRE[2] : COLOR_PRESET::KELVARAN_COLOR_SOUL[3];
    // Drops entries from an earlier use of the row, so unlocks have to be added after this call.
    unlockInfos.clear();
    if (KelvaranNotification* badge = notification.Get()) badge->SetNotiType(NotificationType::Normal);
}

void SpireLifeGuideIndex::InitBackgroundType() {
    const bool unlocks = !unlockInfos.empty();
    if (Engine::GameObject* obj = unlockTextBackgroundObj.Get()) obj->SetActive(unlocks);
    if (Engine::GameObject* obj = rewardBackgroundObj.Get()) obj->SetActive(!unlocks);
}

// The text key carries the enum's name, as in "UNLOCK_INFO_Wing", so renaming an entry in the name
// table also changes the key looked up.
std::string SpireLifeGuideIndex::GetUnlockInfoStr(ContentsUnlockType unlockType, std::string_view extraInfo) {
    const std::string key = "UNLOCK_INFO_" + std::string(Wrenfold::Tools::EnumName(unlockType));
    switch (unlockType) {
        case ContentsUnlockType::Wing:
        case ContentsUnlockType::AutoGrowth:
        case ContentsUnlockType::Rune:
            return KelvaranTools::GetLocalizedString("General", key);
        // Here the extra info is part of a key, not display text: it is localized through
        // "BATTLE_TYPE_" first, and the result is passed as the argument of the outer text.
        case ContentsUnlockType::Dungeon:
            return KelvaranTools::GetLocalizedString(
                "General", key, KelvaranTools::GetLocalizedString("General", "BATTLE_TYPE_" + std::string(extraInfo)));
        // Relic and the two skill slot types pass their extra info to the text unchanged.
        default:
            return KelvaranTools::GetLocalizedString("General", key, std::string(extraInfo));
    }
}

void SpireLifeGuideIndex::SetIndex() {
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(reward);
    std::string comment;
    for (const auto& [type, extra] : unlockInfos) {
        // The break goes only between entries, so one unlock gives a single line and an empty list
        // clears the text.
        if (!comment.empty()) comment += "\n";
        comment += GetUnlockInfoStr(type, extra);
    }
    if (Engine::Text* text = unlockCommentText.Get()) text->text = comment;
}

// The two inputs are independent: isReached picks only the background and text colours, while
// status drives the button and the overlays. CanGetReward shows neither lock nor check mark.
void SpireLifeGuideIndex::UpdateStatus(RewardedStatus status, bool isReached) {
    rewardedStatus = status;
    if (Engine::Button* button = getRewardButton.Get()) button->interactable = status == RewardedStatus::CanGetReward;
    if (Engine::Image* image = backgroundImage.Get())
        image->color = isReached ? COLOR_PRESET::KELVARAN_COLOR_BLACK[2] : COLOR_PRESET::KELVARAN_COLOR_BLACK[1];
    if (Engine::Text* text = unlockCommentText.Get())
        text->color = isReached ? COLOR_PRESET::KELVARAN_COLOR_FIRE[4]
                                : COLOR_PRESET::GetColorWithAlpha(COLOR_PRESET::KELVARAN_WHITE, 0.5f);
    const bool notYet = status == RewardedStatus::NotYet;
    if (Engine::GameObject* obj = lockedObj.Get()) obj->SetActive(notYet);
    if (Engine::GameObject* obj = iconDimmingObj.Get()) obj->SetActive(notYet);
    if (Engine::GameObject* obj = receivedObj.Get()) obj->SetActive(status == RewardedStatus::AlreadyRewarded);
}

float SpireLifeGuideIndex::LadderFill(int32_t bestStage, int32_t needStage) {
    // Counts from the previous step's stage. For needStage 15 and bestStage 12 this is 12 - (15 -
    // 5) = 2, a fill of 0.4; bestStage 3 gives -7, clamped to 0, and 30 gives 20, clamped to 1.
    const int32_t climbed = bestStage - (needStage - kStagesPerStep);
    // The casts come before the division, since integer division would drop the partial steps.
    return std::clamp(static_cast<float>(climbed) / static_cast<float>(kStagesPerStep), 0.0f, 1.0f);
}

void SpireLifeGuideIndex::UpdateLadderFill(int32_t bestStage) {
    if (Engine::Image* fill = ladderFillImage.Get()) fill->transform().localScale.y = LadderFill(bestStage, needStage);
}

void SpireLifeGuideIndex::OnClickIndex() {
    if (rewardedStatus != RewardedStatus::CanGetReward || !popup) return;
    // The answer may come after the popup is gone, so the callback holds a handle and tests it
    // again instead of keeping the raw pointer.
    Engine::Handle<SpireLifeGuidePopup> guide(popup);
    Live::AskConfirm("CONFIRM_REWARD_ALL", [guide] {
        if (SpireLifeGuidePopup* p = guide.Get()) p->GetAllRewards();
    });
}

}  // namespace Kelvaran::Core
