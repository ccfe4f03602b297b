/*
 * Fills one row with a hero's portrait, element, class and weapon slot, and passes equip mode on
 * to that slot. SetIndex gets the element and class through inventoryPopup, so that pointer must
 * be set before it is called. SetBackgroundColor is a separate step that colours the portrait and
 * its tile by the hero's tier. EnableAddButton and ExitEquipMode keep the row's dimming and the
 * slot's state in step.
 */
#include "game/gear/SoulWeaponHeroIndex.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/PropertyType.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

SoulWeaponHeroIndex& SoulWeaponHeroIndex::Build(Engine::Transform& parent, const std::string& name,
                                                Engine::Vector2 anchor, Engine::Vector2 size) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size);
    UIFactory::AddImage(root, "hero_row_frame", Engine::Color{1, 1, 1, 1}, false);
    SoulWeaponHeroIndex& index = root.AddComponent<SoulWeaponHeroIndex>();
    // The portrait is a square of 80 percent of the row height: a row 150 high gives 120 by 120.
    const Engine::Vector2 profileSize{size.y * 0.8f, size.y * 0.8f};
    // The portrait at the left edge, the hero's element above its class just right of it.
    constexpr float kMargin = 24.0f, kIcon = 40.0f;
    index.backgroundImage = &UIFactory::AddImage(
        UIFactory::Box(root.transform(), "TierBackground", {0.0f, 0.5f}, profileSize, {kMargin, 0}), "kelvaran_square",
        Engine::Color{1, 1, 1, 1}, false);
    Engine::Button& profile = UIFactory::MakeButton(root.transform(), "ProfileIcon", {0.0f, 0.5f}, profileSize, {kMargin, 0}, "",
                                                    [&index] { index.OnClickProfileIcon(); });
    index.profileImage = profile.gameObject().GetComponent<Engine::Image>();
    // The factor up is 1 or -1 and moves the icon 22 units from the middle. The two centres are
    // thus 44 apart, which leaves a gap of 4 between icons 40 high. With a portrait 120 wide the
    // horizontal offset is 36 + 120 = 156.
    auto synergy = [&](const char* iconName, float up) {
        Engine::GameObject& obj = UIFactory::Box(root.transform(), iconName, {0.0f, 0.5f}, {kIcon, kIcon},
                                                 {kMargin * 1.5f + profileSize.x, up * (kIcon * 0.5f + 2.0f)});
        UIFactory::AddImage(obj, "", Engine::Color{1, 1, 1, 1}, false);
        return Engine::Handle<SynergyIcon>(&obj.AddComponent<SynergyIcon>());
    };
    index.elementalIcon = synergy("ElementalIcon", 1.0f);
    index.classIcon = synergy("ClassIcon", -1.0f);
    index.soulWeaponEquipSlot = &SoulWeaponEquipSlot::Build(root.transform(), "SoulWeaponEquipSlot", {0.75f, 0.5f},
                                                            {size.y * 0.8f, size.y * 0.8f});
    Engine::GameObject& dimming = UIFactory::Stretched(root.transform(), "AddDimming");
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.5f}, false);
    dimming.SetActive(false);
    index.addDimmingObj = &dimming;
    return index;
}

void SoulWeaponHeroIndex::SetIndex(int32_t heroIdx) {
    characterNameType = heroIdx;
    profileIconName = fmt::format("HR_{:03}", heroIdx);
    if (Engine::Image* profile = profileImage.Get()) profile->spriteName = profileIconName;
    const auto& synergyOf = inventoryPopup ? inventoryPopup->services.getHeroSynergy : nullptr;
    // Without a hero link both values are -1, which the slot treats as an unknown hero.
    const auto [elem, cls] = synergyOf ? synergyOf(heroIdx) : std::pair{-1, -1};
    // The icons need a valid attribute, so -1 is raised to 0 for them. The slot below gets the raw
    // values: with -1 it keeps its inventory add button hidden, which a clamped 0 would not do.
    elementalAttribute = static_cast<SynergyAttribute>(std::max(0, elem));
    classAttribute = static_cast<SynergyAttribute>(std::max(0, cls));
    if (SynergyIcon* icon = elementalIcon.Get()) icon->SetSynergyIcon(elementalAttribute);
    if (SynergyIcon* icon = classIcon.Get()) icon->SetSynergyIcon(classAttribute);
    if (SoulWeaponEquipSlot* slot = soulWeaponEquipSlot.Get()) {
        slot->SetSlotPos(heroIdx);
        slot->SetHeroSynergy(elem, cls);
    }
}

// Tier 0 gets a grey portrait on the first tier colour; other tiers keep the portrait's own
// colours on a tile from the dark palette. The colours are also kept in fields, so they are set
// even when an image is missing.
void SoulWeaponHeroIndex::SetBackgroundColor(int32_t heroIdx) {
    const int32_t level = KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, heroIdx);
    const int32_t tier = KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, heroIdx, level);
    if (tier != 0) {
        const auto& palette = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK;
        profileColor = Engine::Color{1, 1, 1, 1};
        backgroundColor = GearUi::TierColor(palette, std::max(1, tier));
    } else {
        profileColor = COLOR_PRESET::ColorPresetGray;
        backgroundColor = COLOR_PRESET::KELVARAN_COLOR_TIER[0];
    }
    if (Engine::Image* profile = profileImage.Get()) profile->color = profileColor;
    if (Engine::Image* background = backgroundImage.Get()) background->color = backgroundColor;
}

// Uses the hero from the last SetIndex call, and does nothing when the screen or its link is not
// set.
void SoulWeaponHeroIndex::OnClickProfileIcon() {
    if (inventoryPopup && inventoryPopup->services.openHeroInfo) inventoryPopup->services.openHeroInfo(characterNameType);
}

// The row is dimmed when the hero cannot take the weapon. The slot enters equip mode either way,
// and with false it shows its own dimming but no add button.
void SoulWeaponHeroIndex::EnableAddButton(bool value) {
    if (Engine::GameObject* dim = addDimmingObj.Get()) dim->SetActive(!value);
    if (SoulWeaponEquipSlot* slot = soulWeaponEquipSlot.Get()) slot->EnterEquipMode(value);
}

// Clears the dimming of both row and slot, whichever value equip mode was entered with.
void SoulWeaponHeroIndex::ExitEquipMode() {
    if (Engine::GameObject* dim = addDimmingObj.Get()) dim->SetActive(false);
    if (SoulWeaponEquipSlot* slot = soulWeaponEquipSlot.Get()) slot->ExitEquipMode();
}

}  // namespace Kelvaran::Core
