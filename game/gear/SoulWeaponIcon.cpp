/*
 * Keeps a copy of one soul weapon and derives from it the sprite name and the frame colour of its
 * tier.
 */
#include "game/gear/SoulWeaponIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/gear/GearUi.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

void SoulWeaponIcon::SetIcon(const SoulWeapon& weapon) {
    soulWeapon = weapon;
    // An empty weapon is stored, but name, colour and sprite stay as they were.
    if (weapon.IsEmpty()) return;
    iconName = weapon.GetSoulWeaponID();
    frameColor = GearUi::TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER, weapon.tier);
    if (Engine::Image* image = gameObject().GetComponent<Engine::Image>()) image->spriteName = iconName;
}

void SoulWeaponIcon::ClearIcon() {
    soulWeapon = SoulWeapon{};
    iconName.clear();
}

}  // namespace Kelvaran::Core
