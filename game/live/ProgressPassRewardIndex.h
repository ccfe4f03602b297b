#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardButtonStatus.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

class ProgressPassManager;

// One goal of a section: the free and the pass step with their claim marks; the pass side is
// locked while the section's pass is not bought.
class ProgressPassRewardIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Text> goalText;
    Engine::Handle<RewardIcon> freeRewardIcon;
    Engine::Handle<RewardIcon> passRewardIcon;
    Engine::Handle<Engine::GameObject> canRewardFreeObj;
    Engine::Handle<Engine::GameObject> canRewardPassObj;
    Engine::Handle<Engine::GameObject> rewardedFreeObj;
    Engine::Handle<Engine::GameObject> rewardedPassObj;
    Engine::Handle<Engine::GameObject> rewardedAllObj;
    Engine::Handle<Engine::GameObject> lockedObj;
    Engine::Handle<Engine::TweenAnimation> anim;
    ProgressPassManager* manager = nullptr;
    int32_t currentCategory = 0;
    int32_t goal = 0;

    static ProgressPassRewardIndex& Build(Engine::Transform& parent, int32_t position, ProgressPassManager& manager);

    void SetIndex(int32_t category, int32_t sectionNumber, int32_t innerIdx);
    void SetRewardable(bool isFree, RewardButtonStatus status);
    void PlayAnim();
    // Either claimable step pays everything claimable in the category.
    void OnClickGetReward();
    // "NEED_SECTION_PASS", then the section pass's purchase.
    void OnClickLockedObj();
};

}  // namespace Kelvaran::Core
