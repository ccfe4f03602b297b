/*
 * Holds a popup row's reward and animation state; setting a reward counts up animationPlays and
 * clears the completed flag a skip had set.
 */
#include "game/holdings/RewardInfoIndex.h"

namespace Kelvaran::Core {

void RewardInfoIndex::SetRewardInfoIndex(const Reward& value) {
    reward = value;
    ResetAnimationSpeed();
}

void RewardInfoIndex::SpeedUpAnimation() { animationCompleted = true; }

void RewardInfoIndex::ResetAnimationSpeed() {
    ++animationPlays;
    animationCompleted = false;
}

}  // namespace Kelvaran::Core
