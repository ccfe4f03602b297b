#pragma once

#include <cstdint>

#include "game/common/Reward.h"

namespace Kelvaran::Core {

// One row of the rewards popup: the reward it shows and the state of its appear animations.
class RewardInfoIndex {
public:
    Reward reward;
    bool shown = false;
    // Restarted every time the row is set; completed at once by a skip.
    int32_t animationPlays = 0;
    bool animationCompleted = false;

    // Sets the row's reward and restarts and plays its animations.
    void SetRewardInfoIndex(const Reward& value);
    void SpeedUpAnimation();
    void ResetAnimationSpeed();
};

}  // namespace Kelvaran::Core
