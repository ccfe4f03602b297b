/*
 * Builds one reward cell of the monthly pass and keeps its look in step with MonthlyPassManager,
 * which holds the pass level and each track's last claimed index. SetEntry must give the cell its
 * number and level before SetRewardedState can judge it. A tap pays nothing here: it asks for
 * confirmation and then calls the manager's claim for the whole track, or shows a toast.
 */
#include "game/live/MonthlyPassEntry.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/live/LiveServices.h"
#include "game/live/MonthlyPassManager.h"

namespace Kelvaran::Core {

MonthlyPassEntry& MonthlyPassEntry::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                          bool isPremium) {
    using Engine::UIFactory;
    // The entry is its own button: its background takes the tap, and the reward shows on it.
    Engine::GameObject& object = UIFactory::Box(parent, name, anchor, {300, 130});
    UIFactory::AddImage(object, isPremium ? "PremiumEntryBackground" : "NormalEntryBackground");
    MonthlyPassEntry& entry = object.AddComponent<MonthlyPassEntry>();
    Engine::Button& button = object.AddComponent<Engine::Button>();
    // The listener keeps a plain reference to the entry, which works because both components sit
    // on the same object.
    button.onClick.AddListener([&entry] { entry.OnClickEntry(); });
    entry.rewardButton = &button;
    entry.isPremium = isPremium;
    // A tap on the reward claims it with the entry rather than showing what it is.
    entry.rewardIcon = &RewardIcon::BuildShowing(object.transform(), "RewardIcon", {0.5f, 0.5f}, {110, 110});
    Engine::GameObject& dimming = UIFactory::Box(object.transform(), "IconDimming", {0.5f, 0.5f}, {110, 110});
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.5f}, false);
    entry.iconDimmingObj = &dimming;
    Engine::GameObject& checked = UIFactory::Box(object.transform(), "Checked", {0.8f, 0.7f}, {60, 60});
    UIFactory::AddImage(checked, "CheckMark", Engine::Color{1, 1, 1, 1}, false);
    checked.SetActive(false);
    entry.checkedObj = &checked;
    // Normal entries leave lockedObj unset, so code that shows the lock must test the handle
    // first.
    if (isPremium) {
        Engine::GameObject& locked = UIFactory::Box(object.transform(), "Locked", {0.85f, 0.25f}, {50, 50});
        UIFactory::AddImage(locked, "LockIcon", Engine::Color{1, 1, 1, 1}, false);
        entry.lockedObj = &locked;
    }
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(Engine::Tweens::Scale(object.transform(), 1.0f, 0.2f));
    entry.appearAnimation = &anim;
    return entry;
}

int32_t MonthlyPassEntry::ClaimedIndex() const {
    const MonthlyPassManager& pass = MonthlyPassManager::Instance();
    return isPremium ? pass.premiumRewarded : pass.normalRewarded;
}

void MonthlyPassEntry::SetEntry(int32_t num, int32_t level, const Reward& reward) {
    entryNum = num;
    needLevel = level;
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(reward);
    SetRewardedState();
}

void MonthlyPassEntry::SetRewardedState() {
    const int32_t level = MonthlyPassManager::Instance().GetCurrentPassLevel();
    const bool reached = level >= needLevel;
    // Entry numbers start at 0 and levels at 1. With claimed index 4 and level 6, entry 5 (level
    // 6) is claimable, entry 4 is checked and entry 6 is only dimmed. The premium purchase is not
    // looked at here; OnClickEntry tests it on the tap.
    const bool claimable = reached && ClaimedIndex() < entryNum;
    if (Engine::Button* button = rewardButton.Get()) button->interactable = claimable;
    if (Engine::GameObject* mark = checkedObj.Get()) mark->SetActive(reached && !claimable);
    if (Engine::GameObject* dim = iconDimmingObj.Get()) dim->SetActive(!claimable);
}

void MonthlyPassEntry::OnClickEntry() {
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    // Asks whether the track has anything to claim, not whether this entry does: claimed index 4
    // needs at least level 6, since 4 + 1 < 6.
    const bool canClaim = ClaimedIndex() + 1 < pass.GetCurrentPassLevel();
    if (!isPremium) {
        if (canClaim) Live::AskConfirm("CONFIRM_REWARD_ALL_NORMAL", [] { MonthlyPassManager::Instance().GetAllAvailableNormalRewards(); });
        return;
    }
    if (pass.premiumPassIsPurchased != 1) {
        Live::Toast("NEED_PREMIUM_PASS_INFO", true);
        return;
    }
    if (canClaim)
        Live::AskConfirm("CONFIRM_REWARD_ALL_PREMIUM", [] { MonthlyPassManager::Instance().GetAllAvailablePremiumRewards(); });
    else
        Live::Toast("CANT_RECEIVE_YET", true);
}

void MonthlyPassEntry::PauseAppearAnim() {
    if (Engine::TweenAnimation* anim = appearAnimation.Get()) {
        // Rewinding before the pause holds the entry at the start of its tween until
        // PlayAppearAnim restarts it.
        anim->Rewind();
        anim->Pause();
    }
}

void MonthlyPassEntry::PlayAppearAnim() {
    if (Engine::TweenAnimation* anim = appearAnimation.Get()) anim->Restart();
}

}  // namespace Kelvaran::Core
