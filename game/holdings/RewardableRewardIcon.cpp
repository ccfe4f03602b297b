/*
 * Turns one claim status into two flags, for the claim button and the claimed mark, that are never
 * both set, and passes a click on to the action its owner stored.
 */
#include "game/holdings/RewardableRewardIcon.h"

namespace Kelvaran::Core {

void RewardableRewardIcon::SetRewardableStatus(RewardButtonStatus status) {
    switch (status) {
        case RewardButtonStatus::NeedClear:
            getRewardObj = false;
            alreadyRewardedObj = false;
            break;
        case RewardButtonStatus::GetReward:
            getRewardObj = true;
            alreadyRewardedObj = false;
            break;
        case RewardButtonStatus::AlreadyRewarded:
            getRewardObj = false;
            alreadyRewardedObj = true;
            break;
    }
}

void RewardableRewardIcon::SetGetRewardAction(std::function<void()> action) { _onClickGetRewardAction = std::move(action); }

void RewardableRewardIcon::OnClickGetReward() {
    // Calling an empty std::function throws, so a click before an action is set does nothing.
    if (_onClickGetRewardAction) _onClickGetRewardAction();
}

}  // namespace Kelvaran::Core
