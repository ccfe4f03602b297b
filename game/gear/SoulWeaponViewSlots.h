#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/gear/SoulWeaponViewSlot.h"

namespace Kelvaran::Core {

// The soul-weapon icons a screen shows beside the party's three portraits (the property screen's
// player information): hidden until the soul-weapon tutorial is passed, then one per party hero.
class SoulWeaponViewSlots : public Engine::Component {
public:
    static constexpr int32_t kPartySize = 3;
    std::array<Engine::Handle<SoulWeaponViewSlot>, kPartySize> soulWeaponViewSlots;

    // A slot on each portrait, in party order.
    static SoulWeaponViewSlots& Build(Engine::GameObject& host, const std::array<Engine::Transform*, kPartySize>& portraits);

    // Hidden while the finished tutorials are 21 or fewer; else slot i hidden for an empty party
    // position, cleared for a hero without a weapon, else showing that hero's weapon.
    void UpdatePlayerInfoViewSoulWeaponViewIcons();
};

}  // namespace Kelvaran::Core
