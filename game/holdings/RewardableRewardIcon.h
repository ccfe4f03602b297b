#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/holdings/RewardButtonStatus.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

// A reward icon with a claim button and a claimed mark (quest rows, milestones, passes, events).
class RewardableRewardIcon : public Engine::Component {
public:
    RewardIcon* rewardIcon = nullptr;
    bool getRewardObj = false;
    bool alreadyRewardedObj = false;

    void SetRewardableStatus(RewardButtonStatus status);
    void SetGetRewardAction(std::function<void()> action);
    void OnClickGetReward();

private:
    std::function<void()> _onClickGetRewardAction;
};

}  // namespace Kelvaran::Core
