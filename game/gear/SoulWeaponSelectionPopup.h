#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/gear/SoulWeapon.h"

namespace Kelvaran::Core {

// The pending choices of a soul-fire summon, kept across sessions. (State of the selection popup;
// its widgets come with the popup base.)
class SoulWeaponSelectionPopup : public Engine::Component {
public:
    std::vector<SoulWeapon> currentSoulWeaponSelections = std::vector<SoulWeapon>(3);

    // Stores the choices; raises ModifyCurrentSelectionsSoulWeapons.
    void SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger);
    // The text form: split at "," and read each weapon ("_" is an empty place).
    void SetCurrentSelections(std::string_view text, bool isTrigger);
    // The choices' texts joined by ",".
    std::string GetCurrentSelectionsString() const;
};

}  // namespace Kelvaran::Core
