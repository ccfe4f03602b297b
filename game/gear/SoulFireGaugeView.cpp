/*
 * Shows the progress of the soul-fire summon: SoulWeaponManager works out the gauge values from
 * its summon count, and this class copies them into the widgets.
 */
#include "game/gear/SoulFireGaugeView.h"

#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

void SoulFireGaugeView::UpdateSoulFireText() {
    SoulWeaponManager::UpdateSoulFireText(soulFireCountTextObj, soulWeaponSoulFireCountText);
}

void SoulFireGaugeView::UpdateSoulFireGauge() {
    const SoulWeaponManager::SummonGauge gauge =
        SoulWeaponManager::GetSummonGauge(SoulWeaponManager::Instance().soulWeaponSummonCount);
    GearUi::SetText(soulWeaponSummonLevelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", gauge.level));
    GearUi::SetText(soulWeaponSummonCountText, gauge.countText);
    if (Engine::Image* fill = soulWeaponSummonGaugeFillImage.Get()) {
        fill->setFillAmount(gauge.fill);
        fill->color = gauge.isMax ? COLOR_PRESET::KELVARAN_COLOR_POISON[2] : COLOR_PRESET::KELVARAN_COLOR_CYAN[2];
    }
    // A full refresh ends with the badge, so callers need no second call; UpdateSoulFireText alone
    // suffices when just the held amount changed.
    UpdateSoulFireText();
}

}  // namespace Kelvaran::Core
