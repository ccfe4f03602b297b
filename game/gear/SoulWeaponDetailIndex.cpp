/*
 * Builds and fills the description panel of one soul weapon. Build puts the component on a new box
 * and BuildWidgets fills its handles; SetIndex then copies a weapon, writes the texts and icons,
 * and ends in UpdateIndex for the modifier lines. The weapon is held by value, so a change to the
 * caller's weapon shows only once this copy is renewed. The rarity button goes through links,
 * which all panels share.
 */
#include "game/gear/SoulWeaponDetailIndex.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/GearUi.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/InfoPopup.h"

namespace Kelvaran::Core {

using GearUi::TierColor;

SoulWeaponDetailIndex& SoulWeaponDetailIndex::Build(Engine::Transform& parent, const std::string& name,
                                                    Engine::Vector2 anchor, Engine::Vector2 size) {
    Engine::GameObject& root = Engine::UIFactory::Box(parent, name, anchor, size);
    SoulWeaponDetailIndex& index = root.AddComponent<SoulWeaponDetailIndex>();
    index.BuildWidgets(root, size);
    return index;
}

void SoulWeaponDetailIndex::BuildWidgets(Engine::GameObject& root, Engine::Vector2 size) {
    using Engine::UIFactory;
    SoulWeaponDetailIndex& index = *this;
    UIFactory::AddImage(root, "soul_weapon_frame", Engine::Color{1, 1, 1, 1}, false);
    auto text = [&](const char* textName, Engine::Vector2 at, Engine::Vector2 box, float font) {
        Engine::GameObject& obj = UIFactory::Box(root.transform(), textName, at, box);
        return Engine::Handle<Engine::Text>(&UIFactory::AddText(obj, "", font, Engine::TextAlignment::Left));
    };
    Engine::GameObject& icon = UIFactory::Box(root.transform(), "SoulWeaponIcon", {0.2f, 0.75f}, {160, 160});
    UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false);
    index.soulWeaponIcon = &icon.AddComponent<SoulWeaponIcon>();
    index.titleText = text("TitleText", {0.6f, 0.9f}, {size.x * 0.55f, 60}, 38);
    index.tierText = text("TierText", {0.6f, 0.8f}, {size.x * 0.55f, 50}, 30);
    index.rarityText = text("RarityText", {0.6f, 0.7f}, {size.x * 0.3f, 50}, 30);
    UIFactory::MakeButton(root.transform(), "RarityButton", {0.85f, 0.7f}, {60, 60}, {}, "?",
                          [&index] { index.OnClickRarity(); });
    index.joinSpecText = text("JoinSpecText", {0.5f, 0.35f}, {size.x * 0.9f, size.y * 0.35f}, 28);
    index.passiveSpecText = text("PassiveSpecText", {0.5f, 0.1f}, {size.x * 0.9f, 50}, 28);
    auto synergyIcon = [&](const char* iconName, float x) {
        Engine::GameObject& obj = UIFactory::Box(root.transform(), iconName, {x, 0.58f}, {60, 60});
        UIFactory::AddImage(obj, "", Engine::Color{1, 1, 1, 1}, false);
        return Engine::Handle<SynergyIcon>(&obj.AddComponent<SynergyIcon>());
    };
    // Element, "&" and class sit side by side at 0.55, 0.65 and 0.75. SetIndex shows or hides the
    // first two together, while the class icon keeps its place.
    index.conditionSynergyIconElem = synergyIcon("ConditionElem", 0.55f);
    Engine::GameObject& andMark = UIFactory::Box(root.transform(), "ConditionAnd", {0.65f, 0.58f}, {40, 40});
    UIFactory::AddText(andMark, "&", 30);
    index.conditionAndObj = &andMark;
    index.conditionSynergyIconClass = synergyIcon("ConditionClass", 0.75f);
}

std::string SoulWeaponDetailIndex::GetSoulWeaponTitle(const SoulWeapon& weapon) {
    std::string title = KelvaranTools::GetLocalizedString("General", weapon.GetSoulWeaponID());
    // An empty result is taken as a missing name: kind 7 asks for "SW_007" and otherwise falls
    // back to the general soul-weapon word followed by 7.
    if (title.empty()) title = KelvaranTools::GetLocalizedString("General", "SOUL_WEAPON") + " " + std::to_string(weapon.idx);
    return title;
}

void SoulWeaponDetailIndex::OnClickRarity() {
    // The links are static, so until they are set the button does nothing on any panel.
    if (!links.infoPopup) return;
    links.infoPopup->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "RARITY"),
                             KelvaranTools::GetLocalizedString("General", "RARITY_INFO"), Engine::TextAlignment::Center);
}

void SoulWeaponDetailIndex::SetIndex(const SoulWeapon& newSoulWeapon) {
    soulWeapon = newSoulWeapon;
    // The copy is replaced before this return, so the widgets go on showing the previous weapon
    // while soulWeapon is already empty.
    if (soulWeapon.IsEmpty()) return;
    if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) icon->SetIcon(soulWeapon);
    if (Engine::Text* t = titleText.Get()) t->text = GetSoulWeaponTitle(soulWeapon);
    if (Engine::Text* t = tierText.Get()) {
        t->text = KelvaranTools::GetLocalizedString("General", "TIER_" + std::to_string(soulWeapon.tier));
        t->color = TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT, soulWeapon.tier);
    }
    if (Engine::Text* t = rarityText.Get()) t->text = std::to_string(soulWeapon.rarity);
    if (SynergyIcon* icon = conditionSynergyIconClass.Get()) {
        icon->SetSynergyIcon(static_cast<SynergyAttribute>(soulWeapon.GetClassAttributeInt()));
    }
    // Mirrors CanEquip: the class is required at every tier, the element just at the highest, so
    // the two rules must change together.
    const bool needsElement = soulWeapon.tier == CORE_CONFIG::SOUL_WEAPON_MAX_TIER;
    if (SynergyIcon* icon = conditionSynergyIconElem.Get()) {
        icon->SetSynergyIcon(static_cast<SynergyAttribute>(soulWeapon.GetElemAttributeInt()));
        icon->gameObject().SetActive(needsElement);
    }
    if (Engine::GameObject* andMark = conditionAndObj.Get()) andMark->SetActive(needsElement);
    UpdateIndex();
}

// Title, tier, rarity and wear conditions do not depend on the level and are left alone here. With
// an empty weapon both modifier texts are cleared.
void SoulWeaponDetailIndex::UpdateIndex() {
    std::string join;
    for (const SpecBuff& buff : soulWeapon.GetRealSpecBuffs()) {
        // The break goes before each line but the first, so no empty line trails. A tier 4 weapon
        // whose two options both give a modifier fills five lines.
        if (!join.empty()) join += "\n";
        join += KelvaranSpecManager::GetSpecString(buff);
    }
    if (Engine::Text* t = joinSpecText.Get()) t->text = join;
    if (Engine::Text* t = passiveSpecText.Get()) {
        // GetPassiveSpecBuff does not test for an empty weapon, unlike GetRealSpecBuffs, hence the
        // check here.
        t->text = soulWeapon.IsEmpty() ? std::string() : KelvaranSpecManager::GetSpecString(soulWeapon.GetPassiveSpecBuff());
    }
}

}  // namespace Kelvaran::Core
