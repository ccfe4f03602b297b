/*
 * Builds and updates one goal row of the progress pass tab, with a free and a pass reward side by
 * side. Build creates the widgets with their marks hidden, SetIndex then binds the row to a goal,
 * and SetRewardable sets the marks for one side at a time. Clicks go back to the manager, which
 * does the claiming and purchasing.
 */
#include "game/live/ProgressPassRewardIndex.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/live/ProgressPassManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/UIManager.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {
// Starts hidden, so a new row shows no claim mark until SetRewardable turns one on.
Engine::GameObject& Mark(Engine::Transform& parent, const char* name, const char* sprite) {
    Engine::GameObject& mark = Engine::UIFactory::Stretched(parent, name);
    Engine::UIFactory::AddImage(mark, sprite, Engine::Color{1, 1, 1, 1}, false);
    mark.SetActive(false);
    return mark;
}
}  // namespace

ProgressPassRewardIndex& ProgressPassRewardIndex::Build(Engine::Transform& parent, int32_t position,
                                                        ProgressPassManager& manager) {
    using Engine::UIFactory;
    // Rows are 130 high and placed 140 apart, leaving a gap of 10: position 0 sits at -70,
    // position 1 at -210.
    Engine::GameObject& object = UIFactory::Box(parent, fmt::format("ProgressPassRewardIndex{}", position), {0.5f, 1.0f},
                                                {600, 130}, {0.0f, -70.0f - 140.0f * static_cast<float>(position)});
    UIFactory::AddImage(object, "GoalBackground", Engine::Color{1, 1, 1, 1}, false);
    ProgressPassRewardIndex& row = object.AddComponent<ProgressPassRewardIndex>();
    row.manager = &manager;
    // Across the row's 600: the goal (15 to 255, on two lines where a language words it longer), the
    // free reward (290 to 400) and the pass's (440 to 550); a box is pinned at its anchor point, so an
    // icon's left edge L lies at the anchor L / (600 - 110).
    row.goalText = &UIFactory::AddText(UIFactory::Box(object.transform(), "GoalText", {0.0f, 0.5f}, {240, 110}, {15, 0}), "", 24);
    row.goalText->autoSizing = true;
    // Builds one reward side and stores its widgets in the handles passed in, so both sides share
    // the same structure. The click handlers capture the component that row refers to, not a local
    // copy, so they still reach it after Build returns.
    auto side = [&](const char* name, float x, Engine::Handle<RewardIcon>& icon, Engine::Handle<Engine::GameObject>& can,
                    Engine::Handle<Engine::GameObject>& done) {
        RewardIcon& built = RewardIcon::Build(object.transform(), name, {x, 0.5f}, {110, 110});
        icon = &built;
        Engine::Button& claim = IconButton::Build(built.transform(), "CanReward", {0.5f, 0.5f}, {110, 110}, {}, "CanRewardFrame",
                                                      [&row] { row.OnClickGetReward(); });
        claim.gameObject().SetActive(false);
        can = &claim.gameObject();
        done = &Mark(built.transform(), "Rewarded", "CheckMark");
    };
    side("FreeRewardIcon", 290.0f / 490.0f, row.freeRewardIcon, row.canRewardFreeObj, row.rewardedFreeObj);
    side("PassRewardIcon", 440.0f / 490.0f, row.passRewardIcon, row.canRewardPassObj, row.rewardedPassObj);
    if (RewardIcon* pass = row.passRewardIcon.Get()) {
        Engine::Button& locked = IconButton::Build(pass->transform(), "Locked", {0.5f, 0.5f}, {110, 110}, {}, "SlotLocked",
                                                       [&row] { row.OnClickLockedObj(); });
        locked.gameObject().SetActive(false);
        row.lockedObj = &locked.gameObject();
    }
    row.rewardedAllObj = &Mark(object.transform(), "RewardedAll", "QuestCleared");
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(Engine::Tweens::Scale(object.transform(), 1.0f, 0.2f));
    row.anim = &anim;
    return row;
}

// Sets the texts, amounts and lock but not the claim marks, so a row bound to another goal also
// needs SetRewardable for both sides. Goal 1 of category 0 takes the singular wording, and goal 2
// onwards the plural.
void ProgressPassRewardIndex::SetIndex(int32_t category, int32_t sectionNumber, int32_t innerIdx) {
    currentCategory = category;
    goal = ProgressPassManager::GetGoal(category, sectionNumber, innerIdx);
    const char* key = category == 0 ? (goal < 2 ? "GOAL_LOGIN_SINGLE" : "GOAL_LOGIN") : category == 1 ? "GOAL_STAGE" : "GOAL_HLEVEL";
    if (Engine::Text* text = goalText.Get()) text->text = KelvaranTools::GetLocalizedString("General", key, goal);
    if (RewardIcon* icon = freeRewardIcon.Get())
        icon->SetRewardIcon(Reward(RewardType::Diamond, ProgressPassManager::GetFreeRewardAmount(category)));
    if (RewardIcon* icon = passRewardIcon.Get())
        icon->SetRewardIcon(Reward(RewardType::Diamond, ProgressPassManager::GetPassRewardAmount(category, sectionNumber)));
    if (Engine::GameObject* locked = lockedObj.Get())
        locked->SetActive(!ProgressPassManager::IsPassPurchased(category, sectionNumber));
}

// NeedClear hides both marks of the side. The row-wide mark is worked out from the two done marks
// after this side's has been updated, so it is right once both sides are set, in either order. It
// reads activeSelf, so a hidden parent does not affect it.
void ProgressPassRewardIndex::SetRewardable(bool isFree, RewardButtonStatus status) {
    Engine::GameObject* can = (isFree ? canRewardFreeObj : canRewardPassObj).Get();
    Engine::GameObject* done = (isFree ? rewardedFreeObj : rewardedPassObj).Get();
    if (done) done->SetActive(status == RewardButtonStatus::AlreadyRewarded);
    if (can) can->SetActive(status == RewardButtonStatus::GetReward);
    const Engine::GameObject* freeDone = rewardedFreeObj.Get();
    const Engine::GameObject* passDone = rewardedPassObj.Get();
    if (Engine::GameObject* all = rewardedAllObj.Get())
        all->SetActive(freeDone && passDone && freeDone->activeSelf() && passDone->activeSelf());
}

void ProgressPassRewardIndex::PlayAnim() {
    if (Engine::TweenAnimation* tween = anim.Get()) tween->Restart();
}

// Uses the category from the last SetIndex, so the row must be bound before a click can claim the
// right one.
void ProgressPassRewardIndex::OnClickGetReward() {
    if (manager) manager->OnClickRewardAllButton(currentCategory);
}

// The manager picks the product from its own activated category and focused section, not from this
// row, so the row has to belong to the section on display.
void ProgressPassRewardIndex::OnClickLockedObj() {
    if (UIManager::HasInstance())
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NEED_SECTION_PASS"), ToastType::ERROR);
    if (manager) manager->OnClickPurchasePassButton();
}

}  // namespace Kelvaran::Core
