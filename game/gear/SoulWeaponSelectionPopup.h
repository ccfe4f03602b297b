#pragma once

#include <optional>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Transform.h"
#include "game/gear/SoulWeapon.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The pending choices of a soul-fire summon, kept across sessions. (The choice widgets come with
// the summon screens.)
class SoulWeaponSelectionPopup : public KelvaranPopup {
public:
    static SoulWeaponSelectionPopup& Build(Engine::Transform& parent);

    // The summon level, its gauge and the soul-fire badge (nothing: hidden).
    std::string summonLevelText;
    std::string summonCountText;
    float summonGaugeFill = 0.0f;
    bool isSummonGaugeMax = false;
    std::optional<std::string> soulFireCountText;
    void UpdateSoulFireText();
    void UpdateSoulFireGauge();

    std::vector<SoulWeapon> currentSoulWeaponSelections = std::vector<SoulWeapon>(3);

    // Stores the choices; raises ModifyCurrentSelectionsSoulWeapons.
    void SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger);
    // The text form: split at "," and read each weapon ("_" is an empty place).
    void SetCurrentSelections(std::string_view text, bool isTrigger);
    // The choices' texts joined by ",".
    std::string GetCurrentSelectionsString() const;
};

}  // namespace Kelvaran::Core
