/*
 * Draws one hero's cell in the roster and passes its clicks on to the roster popup.
 * SetCharacterSelectIndex ties the cell to a hero, and the other updates read that hero's level,
 * tier and copies from the property manager whenever they are called. The remembered currentLevel
 * lets UpdateUpgradableObj skip rewriting the level label. In slot-filling mode an overlay covers
 * the cell, and its add button puts the hero into the roster's chosen party slot.
 */
#include "game/heroes/CharacterSelectIndex.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

namespace {
int32_t HeroLevel(int32_t heroIdx) { return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, heroIdx); }
// The tier is derived from the current level, so it can change only along with the level or the
// hero.
int32_t HeroTier(int32_t heroIdx) {
    return KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, heroIdx, HeroLevel(heroIdx));
}
// Keeps a tier usable as an index into the colour tables: 9 becomes 7 and -1 becomes 0.
size_t TierSlot(int32_t tier) { return static_cast<size_t>(std::clamp(tier, 0, 7)); }
}  // namespace

CharacterSelectIndex& CharacterSelectIndex::Build(Engine::Transform& parent, int32_t cellIdx, CharacterSelectPopup& roster) {
    using Engine::UIFactory;
    Engine::Button& button = UIFactory::MakeButton(parent, fmt::format("CharacterSelectIndex{}", cellIdx), {0.5f, 0.5f}, kSize,
                                                   {}, "", {});
    Engine::GameObject& cell = button.gameObject();
    CharacterSelectIndex& index = cell.AddComponent<CharacterSelectIndex>();
    index.roster = &roster;
    // Added after the button is made, since the callback needs the component that is placed on the
    // button's own object.
    button.onClick.AddListener([&index] { index.OnClickIndex(); });
    index.backgroundImage = cell.GetComponent<Engine::Image>();
    index.backgroundImage->spriteName = "HeroCellBackground";
    // The portrait hangs from the top, the level has the strip below it to itself.
    index.profileIconImage = &UIFactory::AddImage(UIFactory::Box(cell.transform(), "Portrait", {0.5f, 1.0f}, {160, 160}, {0, -8}), "",
                                                  Engine::Color{1, 1, 1, 1}, false);
    index.elementalIcon = &UIFactory::Box(cell.transform(), "ElementalIcon", {0.15f, 0.3f}, {44, 44}).AddComponent<SynergyIcon>();
    index.classIcon = &UIFactory::Box(cell.transform(), "ClassIcon", {0.85f, 0.3f}, {44, 44}).AddComponent<SynergyIcon>();
    index.levelText = &UIFactory::AddText(UIFactory::Box(cell.transform(), "LevelText", {0.5f, 0.0f}, {170, 40}, {0, 6}), "", 24);
    index.upgradableIconObj = &UIFactory::Box(cell.transform(), "Upgradable", {0.9f, 0.9f}, {40, 40});
    UIFactory::AddImage(*index.upgradableIconObj, "LevelUpMark", Engine::Color{1, 1, 1, 1}, false);
    index.equippedObj = &UIFactory::Box(cell.transform(), "Equipped", {0.1f, 0.9f}, {40, 40});
    UIFactory::AddImage(*index.equippedObj, "PartyMark", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& overlay = UIFactory::Stretched(cell.transform(), "EquipFromEquip");
    UIFactory::AddImage(overlay, "Dimming", Engine::Color{0, 0, 0, 0.5f});
    index.equipFromEquipObj = &overlay;
    index.equipFromEquipAddButtonObj = &UIFactory::MakeButton(overlay.transform(), "AddButton", {0.5f, 0.5f}, {100, 100}, {}, "",
                                                              [&index] { index.OnClickEquipFromEquipButton(); })
                                            .gameObject();
    index.upgradableIconObj->SetActive(false);
    index.equippedObj->SetActive(false);
    overlay.SetActive(false);
    return index;
}

void CharacterSelectIndex::OnClickEquipFromEquipButton() {
    if (!roster) return;
    // The target position belongs to the roster and is valid for the slot-filling mode, so it is
    // used before that mode is left.
    if (PartyHeroIndex* slot = roster->partyHeroIndices[static_cast<size_t>(roster->equipFromEquipHeroPos)].Get())
        slot->AddHeroInner(characterNameType, 0);
    // The mode ends even when the slot's handle is empty.
    roster->ExitEquipFromEquipMode();
}

void CharacterSelectIndex::EnterEquipMode(bool isAdd) {
    if (Engine::GameObject* overlay = equipFromEquipObj.Get()) overlay->SetActive(true);
    // With isAdd false the cell is dimmed but offers no button.
    if (Engine::GameObject* add = equipFromEquipAddButtonObj.Get()) add->SetActive(isAdd);
}

void CharacterSelectIndex::ExitEquipMode() {
    // The add button is a child of the overlay and goes with it; its own state is set again by the
    // next EnterEquipMode.
    if (Engine::GameObject* overlay = equipFromEquipObj.Get()) overlay->SetActive(false);
}

void CharacterSelectIndex::OnClickIndex() {
    if (roster) roster->ActivateIndex(characterNameType);
}

void CharacterSelectIndex::SetCharacterSelectIndex(int32_t heroIdx) {
    characterNameType = heroIdx;
    // The number is padded to three digits, so hero 7 uses "HR_007". It needs no table, which is
    // why it comes before the check below.
    if (Engine::Image* portrait = profileIconImage.Get()) portrait->spriteName = fmt::format("HR_{:03d}", heroIdx);
    // Before the tables are read the cell knows only its hero.
    if (!KelvaranAssetManager::HasInstance() || heroIdx >= KelvaranAssetManager::Instance().GetChampCount()) return;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const std::vector<SynergyAttribute>& attributes = assets.GetChampBasicStat(heroIdx).attributes;
    // The first attribute is taken as the element and the second as the class. A hero with fewer
    // leaves the cell's earlier value in place, which is All on a new cell.
    if (attributes.size() > 0) elementalAttribute = attributes[0];
    if (attributes.size() > 1) classAttribute = attributes[1];
    if (SynergyIcon* icon = elementalIcon.Get()) icon->SetSynergyIcon(elementalAttribute);
    if (SynergyIcon* icon = classIcon.Get()) icon->SetSynergyIcon(classAttribute);
    isSummonTypeHero = assets.GetHeroPoolNumber(heroIdx) > 0;
}

void CharacterSelectIndex::UpdateLevelText() {
    // Recorded even without a label, as UpdateUpgradableObj compares against it.
    currentLevel = HeroLevel(characterNameType);
    if (Engine::Text* label = levelText.Get()) {
        label->text = KelvaranTools::GetLocalizedString("General", "LEVEL_N", currentLevel);
        label->color = COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[TierSlot(HeroTier(characterNameType))];
    }
}

bool CharacterSelectIndex::isUpgradable() const {
    const int32_t level = HeroLevel(characterNameType);
    // At the top level the copies are not looked at. Below it an exact match is enough: if 20
    // copies are needed, 20 show the mark and 19 do not.
    return level != CORE_CONFIG::MAX_HERO_LEVEL &&
           KelvaranPropertyManager::Instance().GetPropertyAmount(PropertyType::Hero, characterNameType) >=
               HeroManager::GetAmountToLevelUp(level);
}

void CharacterSelectIndex::UpdateUpgradableObj() {
    // Comparing levels also covers the label's colour, because the tier follows from the level. A
    // new cell holds -1, so a level of 0 still gets written the first time.
    if (HeroLevel(characterNameType) != currentLevel) UpdateLevelText();
    if (Engine::GameObject* mark = upgradableIconObj.Get()) mark->SetActive(isUpgradable());
}

void CharacterSelectIndex::SetBackgroundColor(int32_t heroIdx) {
    // Uses the hero passed in, not characterNameType, so the caller must pass the cell's own hero.
    // UpdateLevelText does not come here; a tier change needs this call too.
    const int32_t tier = HeroTier(heroIdx);
    Engine::Image* portrait = profileIconImage.Get();
    Engine::Image* background = backgroundImage.Get();
    if (portrait) portrait->color = tier > 0 ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::ColorPresetGray;
    // Tier 3 gives a white portrait on entry 3 of the dark table; tier 0 gives a grey portrait on
    // entry 0 of the normal table.
    if (background)
        background->color = tier > 0 ? COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[TierSlot(tier)] : COLOR_PRESET::KELVARAN_COLOR_TIER[0];
}

void CharacterSelectIndex::SetJoined(bool value) {
    // The cell does not look up the party itself; the mark stays as last set until the caller
    // changes it.
    if (Engine::GameObject* mark = equippedObj.Get()) mark->SetActive(value);
}

}  // namespace Kelvaran::Core
