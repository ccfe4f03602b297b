#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Kelvaran::Core {

// The named physics layers of the main scene; a layer's id is its position in this list.
// Combat gives characters these layers and tests collisions against them.
class SceneLayers {
public:
    static constexpr std::array<std::string_view, 11> kLayerNames = {
        "Default",
        "UI",
        "Player",
        "Enemy",
        "EnemyWithCollision",
        "ImpactOnTouchPlayer",
        "ImpactOnTouchEnemy",
        "ImpactOnTouchPlayerWithBlock",
        "ImpactOnTouchEnemyWithBlock",
        "PowerSave",
        "EnemySensor",  // the circles in which the party senses enemies
    };

    // The id of a layer by name; -1 (logged) for a name the scene does not define.
    static int32_t NameToLayer(std::string_view name);
};

}  // namespace Kelvaran::Core
