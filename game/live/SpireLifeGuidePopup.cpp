#include "game/live/SpireLifeGuidePopup.h"

#include <algorithm>
#include <map>

#include "engine/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/holdings/RewardManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

SpireLifeGuidePopup& SpireLifeGuidePopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "SpireLifeGuidePopup");
    SpireLifeGuidePopup& popup = host.AddComponent<SpireLifeGuidePopup>();
    popup.BuildFrame({1000, 1600});
    return popup;
}

void SpireLifeGuidePopup::SetGuidePassPurchased(int32_t value, bool isTrigger) {
    guidePassPurchased = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassPurchased);
}

void SpireLifeGuidePopup::SetGuidePassNormalRewarded(int32_t value, bool isTrigger) {
    guidePassNormalRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassNormalRewarded);
}

void SpireLifeGuidePopup::SetGuidePassPremiumRewarded(int32_t value, bool isTrigger) {
    guidePassPremiumRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassPremiumRewarded);
}

void SpireLifeGuidePopup::ActivateGuidePass() {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "GUIDE_PASS_ACTIVATED"),
                                    ToastType::INFO);
    SetGuidePassPurchased(1, true);
    OpenPopup();
}

std::pair<Reward, bool> SpireLifeGuidePopup::GetSpireLifeGuideReward(int32_t idx) {
    if (idx < 0 || idx >= kStepCount) return {Reward(), false};
    const GuideStep& step = kSteps[static_cast<size_t>(idx)];
    return {Reward(step.type, step.count, step.extra), step.isPremium};
}

std::vector<Reward> SpireLifeGuidePopup::GetAllGuidePassPremiumRewardsList() {
    std::vector<Reward> heroes;
    std::vector<Reward> sums;
    for (const GuideStep& step : kSteps) {
        if (!step.isPremium) continue;
        if (step.type == RewardType::Hero) {
            heroes.emplace_back(step.type, step.count, step.extra);
            continue;
        }
        auto same = std::find_if(sums.begin(), sums.end(), [&](const Reward& r) { return r.rewardType == step.type; });
        if (same == sums.end())
            sums.emplace_back(step.type, step.count);
        else
            same->rewardCount += step.count;
    }
    heroes.insert(heroes.end(), sums.begin(), sums.end());
    return heroes;
}

RewardedStatus SpireLifeGuidePopup::GetStepStatus(int32_t idx) const {
    const int32_t reach = std::min(KelvaranPlayerManager::Instance().bestStage, Kelvaran::CORE_CONFIG::GUIDE_PASS_LAST_STAGE);
    if (idx < 0 || idx >= kStepCount || idx >= reach / 5) return RewardedStatus::NotYet;
    const bool premium = kSteps[static_cast<size_t>(idx)].isPremium;
    if (premium && guidePassPurchased <= 0) return RewardedStatus::NotYet;
    const int32_t claimed = premium ? guidePassPremiumRewarded : guidePassNormalRewarded;
    return idx > claimed ? RewardedStatus::CanGetReward : RewardedStatus::AlreadyRewarded;
}

void SpireLifeGuidePopup::RefreshAndUpdateNoti() {
    bool any = false;
    for (int32_t i = 0; i < kStepCount && !any; ++i) any = GetStepStatus(i) == RewardedStatus::CanGetReward;
    isNotificationOn = any;
    if (onNotificationChanged) onNotificationChanged(any);
}

std::vector<Reward> SpireLifeGuidePopup::GetAllRewards() {
    std::vector<Reward> rewards;
    int32_t premiumMark = guidePassPremiumRewarded;
    int32_t normalMark = guidePassNormalRewarded;
    for (int32_t i = 0; i < kStepCount; ++i) {
        if (GetStepStatus(i) != RewardedStatus::CanGetReward) continue;
        rewards.push_back(GetSpireLifeGuideReward(i).first);
        (kSteps[static_cast<size_t>(i)].isPremium ? premiumMark : normalMark) = i;
    }
    if (rewards.empty()) return rewards;
    if (premiumMark != guidePassPremiumRewarded) SetGuidePassPremiumRewarded(premiumMark, true);
    if (normalMark != guidePassNormalRewarded) SetGuidePassNormalRewarded(normalMark, true);
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::SpireLifeGuide, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
    RefreshAndUpdateNoti();
    return rewards;
}

}  // namespace Kelvaran::Core
