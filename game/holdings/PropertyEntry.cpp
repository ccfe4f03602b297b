/*
 * Builds, wires and redraws one cell of the property lists. MakeFrame creates the child boxes
 * under fixed names, BindWidgets finds them again by those names and hooks up the buttons, and
 * InitPropertyEntry ties the cell to one item. UpdatePropertyEntry can then run as often as
 * needed: it reads the level, the copies and the equipped state afresh from
 * KelvaranPropertyManager and the derived kind. Taps are passed to the popup pointer, which the
 * builder of the list sets after Build; while it is null, a cell still equips and removes but
 * shows no detail.
 */
#include "game/holdings/PropertyEntry.h"

#include <algorithm>

#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

// The popup's list repeats this height as kCellHeight and steps its rows by 250, so a taller cell
// here needs both of those changed with it.
constexpr Engine::Vector2 kCellSize{200, 240};

// When the formatter yields no value, the plain digits are used, so the caller gets text either
// way.
std::string Thousands(int64_t value) { return NumberFormat::Format(value, "#,0").value_or(std::to_string(value)); }

void Sound(int32_t index) {
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(index);
}

}  // namespace

// The child names are a contract with BindWidgets, which follows each one without a null check;
// rename a box in both places or binding breaks.
Engine::GameObject& PropertyEntry::MakeFrame(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                             Engine::Vector2 offset) {
    using Engine::UIFactory;
    // The whole cell is a button with an empty callback, because the component that handles the
    // tap does not exist yet; BindWidgets adds the listener.
    Engine::Button& cell = UIFactory::MakeButton(parent, name, anchor, kCellSize, offset, "", {});
    Engine::GameObject& root = cell.gameObject();
    UIFactory::AddImage(UIFactory::Box(root.transform(), "TierBackground", {0.5f, 0.6f}, {180, 180}), "kelvaran_square",
                        Engine::Color{1, 1, 1, 1}, false);
    PropertyIcon::Build(root.transform(), "PropertyIcon", {0.5f, 0.6f}, {160, 160});
    // Along the top: the equipped mark, the level and the equip or remove button, side by side.
    Engine::Text& level = UIFactory::AddText(UIFactory::Box(root.transform(), "LevelText", {0.5f, 1.0f}, {96, 36}, {0, -8}), "", 26);
    level.autoSizing = true;
    Engine::GameObject& gauge = UIFactory::Box(root.transform(), "CopiesGauge", {0.5f, 0.12f}, {190, 30});
    UIFactory::AddImage(gauge, "gauge", Engine::Color{1, 1, 1, 1}, false);
    // The copies text is a sibling of the gauge, not its child, so the horizontal scaling that
    // shows the fill does not squash the letters.
    UIFactory::AddText(UIFactory::Box(root.transform(), "CopiesText", {0.5f, 0.12f}, {190, 30}), "", 22);
    Engine::GameObject& equipped = UIFactory::Box(root.transform(), "EquippedObj", {0.0f, 1.0f}, {40, 40}, {6, -6});
    UIFactory::AddImage(equipped, "icon_equipped", Engine::Color{1, 1, 1, 1}, false);
    // Equip and remove share one place in the corner. UpdatePropertyEntry shows the first only
    // when the item is not equipped and the second only when it is, so they do not overlap.
    IconButton::Build(root.transform(), "EquipButton", {1.0f, 1.0f}, {44, 44}, {-6, -6}, "Icon_Add", {});
    IconButton::Build(root.transform(), "RemoveButton", {1.0f, 1.0f}, {44, 44}, {-6, -6}, "x-close-red", {});
    Engine::GameObject& dimming = UIFactory::Box(root.transform(), "DimmingObj", {0.5f, 0.5f}, kCellSize);
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.5f}, false);
    Engine::GameObject& focus = UIFactory::Box(root.transform(), "FocusObj", {0.5f, 0.5f}, kCellSize);
    UIFactory::AddImage(focus, "focus_frame", Engine::Color{1, 1, 1, 1}, false);
    focus.SetActive(false);
    return root;
}

// Runs once, from Build, after MakeFrame has made the children; a second run would add each click
// listener again.
void PropertyEntry::BindWidgets() {
    Engine::Transform& root = transform();
    auto child = [&root](const char* name) -> Engine::GameObject& { return root.Find(name)->gameObject(); };
    tierBackground = child("TierBackground").GetComponent<Engine::Image>();
    propertyIcon = child("PropertyIcon").GetComponent<PropertyIcon>();
    levelText = child("LevelText").GetComponent<Engine::Text>();
    copiesText = child("CopiesText").GetComponent<Engine::Text>();
    copiesGauge = child("CopiesGauge").GetComponent<Engine::Image>();
    equippedObjs = {&child("EquippedObj")};
    equipButtonObj = &child("EquipButton");
    removeButtonObj = &child("RemoveButton");
    dimmingObj = &child("DimmingObj");
    focusObj = &child("FocusObj");
    gameObject().GetComponent<Engine::Button>()->onClick.AddListener([this] { OnClickPropertyEntry(); });
    child("EquipButton").GetComponent<Engine::Button>()->onClick.AddListener([this] { OnClickEquipButton(); });
    child("RemoveButton").GetComponent<Engine::Button>()->onClick.AddListener([this] { OnClickRemoveButton(); });
}

std::string PropertyEntry::propertyId() const { return KelvaranPropertyManager::GetPropertyIdByIdx(_propertyType, _propertyIdx); }

void PropertyEntry::SetFocused(bool value) {
    if (Engine::GameObject* focus = focusObj.Get()) focus->SetActive(value);
}

// A second tap on the cell whose detail is open closes it, since DisplayPropertyInfo works as a
// toggle.
void PropertyEntry::OnClickPropertyEntry() {
    Sound(kTapSound);
    if (popup) popup->DisplayPropertyInfo(_propertyType, _propertyIdx);
}

void PropertyEntry::OnClickEquipButton() {
    Sound(kEquipSound);
    // The kind's step comes before the refresh, which reads the equipped state again for the whole
    // list.
    Equip();
    if (popup) popup->RefreshAfterEquipChange(_propertyType);
}

void PropertyEntry::OnClickRemoveButton() {
    Sound(kRemoveSound);
    Remove();
    if (popup) popup->RefreshAfterEquipChange(_propertyType);
}

void PropertyEntry::InitPropertyEntry(PropertyType propertyType, int32_t propertyIdx) {
    _propertyType = propertyType;
    _propertyIdx = propertyIdx;
    // The level stays 0 until UpdatePropertyEntry reads the real one.
    _currentLevel = 0;
    if (PropertyIcon* icon = propertyIcon.Get()) icon->SetIcon(propertyType, propertyIdx, true, false);
    if (Engine::Image* background = tierBackground.Get()) {
        const int32_t tier = KelvaranPropertyManager::GetPropertyTier(propertyType, propertyIdx, 0);
        // The clamp keeps the table index within 0 to 7, so a tier of 9 takes the colour of 7.
        background->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[static_cast<size_t>(std::clamp(tier, 0, 7))];
    }
}

void PropertyEntry::UpdatePropertyEntry() {
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const int32_t held = holdings.GetPropertyAmount(_propertyType, _propertyIdx);
    _currentLevel = holdings.GetPropertyLevel(_propertyType, _propertyIdx);
    if (Engine::Text* text = levelText.Get()) text->text = KelvaranTools::GetLocalizedString("General", "LEVEL_N", _currentLevel);
    const int32_t max = Kelvaran::CORE_CONFIG::MaxPropertyLevel(_propertyType);
    // These values stand for an item at its highest level; the branch below replaces them while a
    // level is left to gain.
    Engine::Color gaugeColour = COLOR_PRESET::KELVARAN_COLOR_CYAN[1];
    std::string copies = "MAX";
    gaugeFill = 1.0f;
    if (_currentLevel < max) {
        const int32_t needed = KelvaranPropertyManager::GetNextLevelCost(_propertyType, _currentLevel);
        copies = Thousands(held) + " / " + Thousands(needed);
        // With 3 copies held and 4 needed the fill is 0.75; 10 of 4 is capped at 1. A cost of 0 or
        // less counts as full, which avoids the division.
        gaugeFill = needed <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(held) / static_cast<float>(needed));
        gaugeColour = held < needed ? COLOR_PRESET::KELVARAN_COLOR_WATER[2] : COLOR_PRESET::KELVARAN_COLOR_POISON[1];
    }
    if (Engine::Text* text = copiesText.Get()) text->text = copies;
    if (Engine::Image* gauge = copiesGauge.Get()) {
        gauge->color = gaugeColour;
        gauge->gameObject().transform().localScale.x = gaugeFill;
    }
    const bool equipped = IsEquipped();
    for (auto& marker : equippedObjs) {
        if (Engine::GameObject* object = marker.Get()) object->SetActive(equipped);
    }
    // An item at level 0 is not owned yet: it gets no equip button and is dimmed.
    if (Engine::GameObject* equip = equipButtonObj.Get()) equip->SetActive(!equipped && _currentLevel > 0);
    if (Engine::GameObject* remove = removeButtonObj.Get()) remove->SetActive(equipped);
    if (Engine::GameObject* dimming = dimmingObj.Get()) dimming->SetActive(_currentLevel == 0);
}

}  // namespace Kelvaran::Core
