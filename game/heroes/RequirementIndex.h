#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

// One requirement of a collection entry: the collectible's icon and the level it must reach.
class RequirementIndex : public Engine::Component {
public:
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::Text> requirementText;

    // The icon over its level text.
    static constexpr Engine::Vector2 kSize{110, 140};
    static RequirementIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                   Engine::Vector2 offset = {});

    void SetRequirementIndex(const Reward& reward, const std::string& text);
    void SetRewardIcon(const Reward& reward);
    void SetText(const std::string& text, Engine::Color color);
};

}  // namespace Kelvaran::Core
