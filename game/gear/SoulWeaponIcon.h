#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/gear/SoulWeapon.h"

namespace Kelvaran::Core {

// A soul weapon's picture in the frame of its tier.
class SoulWeaponIcon : public Engine::Component {
public:
    SoulWeapon soulWeapon;
    std::string iconName;  // "SW_" and three digits; empty when cleared
    Engine::Color frameColor{1.0f, 1.0f, 1.0f, 1.0f};

    void SetIcon(const SoulWeapon& weapon);
    void ClearIcon();
};

}  // namespace Kelvaran::Core
