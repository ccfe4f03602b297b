#include "game/gear/SoulWeaponSelectionPopup.h"

#include <utility>

#include "engine/UIFactory.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/frame/ItemType.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

SoulWeaponSelectionPopup& SoulWeaponSelectionPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "SoulWeaponSelectionPopup");
    SoulWeaponSelectionPopup& popup = host.AddComponent<SoulWeaponSelectionPopup>();
    popup.BuildFrame({1000, 1400});
    return popup;
}

void SoulWeaponSelectionPopup::SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger) {
    currentSoulWeaponSelections = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCurrentSelectionsSoulWeapons);
}

void SoulWeaponSelectionPopup::SetCurrentSelections(std::string_view text, bool isTrigger) {
    SetCurrentSelections(SoulWeaponManager::ParseSoulWeaponList(text), isTrigger);
}

std::string SoulWeaponSelectionPopup::GetCurrentSelectionsString() const {
    return SoulWeaponManager::JoinSoulWeaponList(currentSoulWeaponSelections);
}

void SoulWeaponSelectionPopup::UpdateSoulFireText() {
    soulFireCountText = SoulWeaponManager::GetSoulFireText(KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire));
}

void SoulWeaponSelectionPopup::UpdateSoulFireGauge() {
    const SoulWeaponManager::SummonGauge gauge =
        SoulWeaponManager::GetSummonGauge(SoulWeaponManager::Instance().soulWeaponSummonCount);
    summonLevelText = KelvaranTools::GetLocalizedString("General", "LEVEL_N", gauge.level);
    summonCountText = gauge.countText;
    summonGaugeFill = gauge.fill;
    isSummonGaugeMax = gauge.isMax;
    UpdateSoulFireText();
}

}  // namespace Kelvaran::Core
