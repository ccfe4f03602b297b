#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "game/frame/PropertyType.h"
#include "game/holdings/Reward.h"

namespace Kelvaran::Core {

// The widget that shows one reward: a plain icon with its amount, or for a collectible its property
// icon. A tap opens the reward's information.
class RewardIcon : public Engine::Component {
public:
    Reward currentReward;
    bool isEmpty = false;
    bool rewardIconWrapperObj = true;  // the plain icon's frame
    bool propertyIconShown = false;
    std::string rewardIconImage;  // the icon's name in the asset registry
    PropertyType propertyType = PropertyType::Weapon;
    int32_t propertyIdx = 0;
    std::string rewardAmountText;

    virtual void OnClickRewardIcon();
    virtual void SetRewardIcon(const Reward& reward);

    // The plain icon's name of a reward; empty for the collectible kinds, which show a property icon.
    static std::string GetRewardIconName(const Reward& reward);
};

}  // namespace Kelvaran::Core
