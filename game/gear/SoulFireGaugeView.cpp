#include "game/gear/SoulFireGaugeView.h"

#include "game/frame/ItemType.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

void SoulFireGaugeView::UpdateSoulFireText() {
    soulFireCountText = SoulWeaponManager::GetSoulFireText(KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire));
}

void SoulFireGaugeView::UpdateSoulFireGauge() {
    const SoulWeaponManager::SummonGauge gauge =
        SoulWeaponManager::GetSummonGauge(SoulWeaponManager::Instance().soulWeaponSummonCount);
    summonLevelText = KelvaranTools::GetLocalizedString("General", "LEVEL_N", gauge.level);
    summonCountText = gauge.countText;
    summonGaugeFill = gauge.fill;
    isSummonGaugeMax = gauge.isMax;
    UpdateSoulFireText();
}

}  // namespace Kelvaran::Core
