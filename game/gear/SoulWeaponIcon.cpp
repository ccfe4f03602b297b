#include "game/gear/SoulWeaponIcon.h"

#include <algorithm>

#include "game/tools/COLOR_PRESET.h"

namespace Kelvaran::Core {

void SoulWeaponIcon::SetIcon(const SoulWeapon& weapon) {
    soulWeapon = weapon;
    if (weapon.IsEmpty()) return;
    iconName = weapon.GetSoulWeaponID();
    const auto& palette = COLOR_PRESET::KELVARAN_COLOR_TIER;
    frameColor = palette[static_cast<size_t>(std::clamp<int32_t>(weapon.tier, 0, static_cast<int32_t>(palette.size()) - 1))];
}

void SoulWeaponIcon::ClearIcon() {
    soulWeapon = SoulWeapon{};
    iconName.clear();
}

}  // namespace Kelvaran::Core
