#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PropertyType.h"
#include "game/holdings/PropertyIcon.h"
#include "game/common/Reward.h"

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
    // The widgets the state is drawn into, when the icon was built with them.
    Engine::Handle<Engine::GameObject> rewardIconWrapperWidget;
    Engine::Handle<Engine::Image> rewardIconImageWidget;
    Engine::Handle<Engine::Text> rewardAmountLabel;
    // The dark band the amount is written on, so that it reads on a light picture too.
    Engine::Handle<Engine::GameObject> rewardAmountBand;
    Engine::Handle<PropertyIcon> propertyIcon;

    // A tappable reward icon in a box under `parent`: the plain icon with its amount, and the property
    // icon of a collectible.
    static RewardIcon& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                             Engine::Vector2 size, Engine::Vector2 offset = {});
    // An icon that only shows a reward inside a control of its own: the control's tap goes through it.
    static RewardIcon& BuildShowing(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                    Engine::Vector2 size, Engine::Vector2 offset = {});

    virtual void OnClickRewardIcon();
    // A reward of no amount shows its kind without an amount.
    virtual void SetRewardIcon(const Reward& reward);

    // The plain icon's name of a reward; empty for the collectible kinds, which show a property icon.
    static std::string GetRewardIconName(const Reward& reward);
};

}  // namespace Kelvaran::Core
