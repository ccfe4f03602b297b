/*
 * Builds the soul-weapon window and runs it: a grid of the stored weapons, the party's equip
 * slots, a list of heroes, and the powder and summon controls. The manager's inventory is the
 * source, and the grid is a sorted view of it in which a cell carries the stored index of its
 * weapon, so a change of the inventory has to be followed by UpdateInventorySlots before cells are
 * used again. Equipping, picking and disassembling are modes, each marked by its dimming overlay
 * being active; entering one raises the parts that stay usable above that overlay. OpenPopup
 * refreshes the views and ends modes left on.
 */
#include "game/gear/SoulWeaponInventoryPopup.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/ItemType.h"
#include "game/common/PropertyType.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/MotionRoutines.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/SliderPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using GearUi::PlayUiSound;
using GearUi::SetShown;
using GearUi::SetText;

constexpr int kEquipSound = 0;
constexpr int kGridColumns = 9;
constexpr float kCellSize = 90.0f;
constexpr float kCellSpacing = 16.0f;
// Height of a hero's row in the all-heroes list, not of a line of grid cells.
constexpr float kRowHeight = 120.0f;
constexpr Engine::Vector2 kPanelSize{1000, 1700};

SoulWeaponManager& Weapons() { return SoulWeaponManager::Instance(); }

int32_t SoulPowderHeld() { return KelvaranPropertyManager::Instance().GetItem(ItemType::SoulPowder); }

// A hero counts as owned from level 1; level 0 is a hero not yet gained.
bool IsOwned(int32_t heroIdx) { return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, heroIdx) > 0; }

// The cast picks one of mpz_class's integer constructors; a long long, which int64_t is on some
// platforms, would make the call ambiguous.
std::string Letters(int64_t amount) { return KelvaranTools::GetCompressedStr(mpz_class(static_cast<long>(amount))); }

Engine::Handle<Engine::Text> TextBox(Engine::Transform& parent, const char* name, Engine::Vector2 anchor,
                                     Engine::Vector2 size, float font) {
    // The text starts empty and is written later through the returned handle by the update
    // methods.
    return &UIFactory::AddText(UIFactory::Box(parent, name, anchor, size), "", font);
}

Engine::Handle<SynergyIcon> SynergyIconBox(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    Engine::GameObject& obj = UIFactory::Box(parent, name, anchor, {40, 40});
    UIFactory::AddImage(obj, "", Engine::Color{1, 1, 1, 1}, false);
    return &obj.AddComponent<SynergyIcon>();
}

// Attributes count from 1 here. Zero or less, such as the -1 used for a place without a hero,
// hides the icon and is never cast to the enum.
void ShowSynergy(const Engine::Handle<SynergyIcon>& icon, int32_t attribute) {
    SynergyIcon* widget = icon.Get();
    if (!widget) return;
    widget->gameObject().SetActive(attribute > 0);
    if (attribute > 0) widget->SetSynergyIcon(static_cast<SynergyAttribute>(attribute));
}

void AskConfirm(std::string_view key, std::function<void()> onConfirm) {
    // Without a shared confirm popup nothing is asked and onConfirm does not run, so callers must
    // not count on the action having happened.
    if (ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup)) {
        confirm->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", key), std::move(onConfirm), {}, false,
                                  false, Engine::TextAlignment::Center);
    }
}

// The inventory's indices in the grid's order: rarity, then level, highest first; then kind,
// lowest first; then arrival.
std::vector<int32_t> SortedInventoryIndices() {
    const std::vector<SoulWeapon>& inventory = Weapons().inventorySoulWeapons;
    std::vector<int32_t> order(inventory.size());
    // Numbers are sorted instead of weapons, so the inventory keeps its stored order and a number
    // can be handed back to the manager as an index.
    std::iota(order.begin(), order.end(), 0);
    // Only a stable sort keeps arrival order among equals. With weapons 0 (rarity 2, level 5), 1
    // (rarity 3, level 1) and 2 (the same as 0, same idx) the result is 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        const SoulWeapon& x = inventory[static_cast<size_t>(a)];
        const SoulWeapon& y = inventory[static_cast<size_t>(b)];
        if (x.rarity != y.rarity) return x.rarity > y.rarity;
        if (x.level != y.level) return x.level > y.level;
        return x.idx < y.idx;
    });
    return order;
}

}  // namespace

// ---- building ----

SoulWeaponInventoryPopup& SoulWeaponInventoryPopup::Build(Engine::Transform& parent) {
    // The overlays are built before the party and the grid and so come earlier among the panel's
    // children; the modes therefore have to raise them with BringToFront on entry. The button
    // callbacks hold a plain reference to the popup, which must live as long as its buttons.
    Engine::GameObject& host = UIFactory::Stretched(parent, "SoulWeaponInventoryPopup");
    SoulWeaponInventoryPopup& popup = host.AddComponent<SoulWeaponInventoryPopup>();
    Engine::Transform& panel = popup.BuildFrame(kPanelSize);
    popup.BuildTop(panel);
    popup.BuildOverlays(panel);
    popup.BuildParty(panel);
    popup.BuildGrid(panel);
    popup.BuildAllHeroesView(panel);
    popup.BuildDisassembleBar(panel);
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    return popup;
}

void SoulWeaponInventoryPopup::BuildTop(Engine::Transform& panel) {
    SoulWeaponInventoryPopup& popup = *this;
    soulWeaponSummonLevelText = TextBox(panel, "SummonLevelText", {0.15f, 0.978f}, {240, 46}, 30);
    const GearUi::Gauge gauge = GearUi::BuildGauge(panel, "SummonGauge", {0.5f, 0.978f}, {380, 30});
    soulWeaponSummonGaugeFillImage = &gauge.fill;
    soulWeaponSummonCountText = TextBox(gauge.box.transform(), "SummonCountText", {0.5f, 0.5f}, {380, 30}, 22);

    totalEquipPassiveText = TextBox(panel, "TotalEquipPassiveText", {0.5f, 0.75f}, {900, 40}, 26);

    // The soul-powder panel.
    constexpr Engine::Vector2 kPowderAt{0.06f, 0.716f}, kPowderIcon{56, 56};
    // The amount is 0 because the powder held is shown by the separate text built next, which
    // UpdateSoulPowderUI fills.
    RewardIcon::Build(panel, "SoulPowderInfoIcon", kPowderAt, kPowderIcon).SetRewardIcon(Reward(RewardType::SoulPowder, 0));
    soulPowderDisplayingCountText = GearUi::CountBesideIcon(panel, "SoulPowderText", kPowderAt, kPowderIcon, {180, 44}, 28);
    Engine::Image& powderFill = GearUi::BuildGauge(panel, "SoulPowderGauge", {0.45f, 0.716f}, {260, 26}).fill;
    powderFill.color = COLOR_PRESET::KELVARAN_COLOR_DARK[3];  // the powder's own violet
    soulPowderGaugeFillImage = &powderFill;
    // Arrow and exchange button share one handler but differ when there is too little powder:
    // UpdateSoulPowderUI switches the arrow off, while the exchange button is merely darkened and
    // still takes clicks, which then lead to the info popup.
    Engine::Button& arrow = UIFactory::MakeButton(panel, "ExchangeArrowButton", {0.63f, 0.716f}, {60, 60}, {}, ">",
                                                  [&popup] { popup.OnClickExchangeSoulPowderButton(); });
    exchangeArrowButton = &arrow;
    Engine::Button& exchange = UIFactory::MakeButton(panel, "ExchangeSoulPowderButton", {0.76f, 0.716f}, {120, 70}, {}, "",
                                                     [&popup] { popup.OnClickExchangeSoulPowderButton(); });
    UIFactory::AddImage(UIFactory::Box(exchange.transform(), "SoulFireIcon", {0.5f, 0.5f}, {50, 50}), "Item_SoulFire",
                        Engine::Color{1, 1, 1, 1}, false);
    soulPowderExchangeButton = &exchange;
    Engine::GameObject& badge = UIFactory::Box(exchange.transform(), "ExchangeCount", {0.9f, 0.9f}, {60, 34});
    soulPowderExchangeCountText = &UIFactory::AddText(badge, "", 22);
    // The badge is kept apart from its text so that it can be hidden as a whole when no exchange
    // is possible.
    soulPowderExchangeCountTextWrapperObj = &badge;
    UIFactory::MakeButton(panel, "SoulPowderInfoButton", {0.92f, 0.716f}, {70, 70}, {}, "?",
                          [&popup] { popup.OnClickSoulPowderInfoButton(); });

    // The summon, disassemble and all-heroes buttons.
    Engine::Button& summon = UIFactory::MakeButton(panel, "SoulFireButton", {0.17f, 0.667f}, {230, 80}, {}, "",
                                                   [&popup] { popup.OnClickSoulFireButton(); });
    labels.AddButtonLabel(summon, "SUMMON");
    Engine::GameObject& fire = UIFactory::Box(summon.transform(), "SoulFireCount", {0.92f, 0.9f}, {70, 36});
    soulWeaponSoulFireCountText = &UIFactory::AddText(fire, "", 22);
    soulFireCountTextObj = &fire;
    labels.AddButtonLabel(UIFactory::MakeButton(panel, "DisassembleButton", {0.5f, 0.667f}, {230, 80}, {}, "",
                                                [&popup] { popup.OnClickDisassembleButton(); }),
                          "DECOMPOSITION");
    Engine::Button& viewAll = UIFactory::MakeButton(panel, "ViewAllHeroesButton", {0.83f, 0.667f}, {230, 80}, {}, "",
                                                    [&popup] { popup.OnClickViewAllHeroesButton(); });
    labels.AddButtonLabel(viewAll, "VIEW_ALL_HEROES");
    KelvaranNotification& dot = KelvaranNotification::Build(viewAll.transform(), "Notification");
    dot.SetNotiType(NotificationType::Normal);
    viewAllHeroesNotification = &dot;
    inventoryOccupiedCountText = TextBox(panel, "InventoryOccupiedCountText", {0.5f, 0.626f}, {300, 36}, 24);
}

void SoulWeaponInventoryPopup::BuildOverlays(Engine::Transform& panel) {
    SoulWeaponInventoryPopup& popup = *this;
    // The dimming is itself a button as large as the panel, so a click beside the raised parts
    // leaves the mode. It starts inactive, since its active flag is what isEquipMode reads.
    Engine::Button& equipDimming = UIFactory::MakeButton(panel, "EquipModeDimming", {0.5f, 0.5f}, kPanelSize, {}, "",
                                                         [&popup] { popup.OnClickEquipModeCloseDimming(); });
    if (Engine::Image* image = equipDimming.gameObject().GetComponent<Engine::Image>()) image->color = Engine::Color{0, 0, 0, 0.7f};
    equipDimming.gameObject().SetActive(false);
    equipModeWrapperObj = &equipDimming.gameObject();

    Engine::Button& pickDimming = UIFactory::MakeButton(panel, "InventoryEquipModeDimming", {0.5f, 0.5f}, kPanelSize, {},
                                                        "", [&popup] { popup.OnClickInventoryEquipModeCloseDimming(); });
    if (Engine::Image* image = pickDimming.gameObject().GetComponent<Engine::Image>()) image->color = Engine::Color{0, 0, 0, 0.7f};
    // The target hero's figure and icons are children of this dimming, so they appear and vanish
    // with it and need no switching of their own.
    Engine::Transform& pick = pickDimming.transform();
    inventoryEquipUICharacter = &UICharacter::Build(UIFactory::Box(pick, "TargetHero", {0.5f, 0.8f}, {220, 220}).transform(),
                                                    "UICharacter");
    inventoryEquipElemSynergyIcon = SynergyIconBox(pick, "TargetElemIcon", {0.4f, 0.7f});
    inventoryEquipClassSynergyIcon = SynergyIconBox(pick, "TargetClassIcon", {0.6f, 0.7f});
    pickDimming.gameObject().SetActive(false);
    inventoryEquipModeWrapperObj = &pickDimming.gameObject();
}

void SoulWeaponInventoryPopup::BuildParty(Engine::Transform& panel) {
    SoulWeaponInventoryPopup& popup = *this;
    Engine::GameObject& party = UIFactory::Box(panel, "PartyWrapper", {0.5f, 0.921f}, {960, 300});
    // Hero figures and slots share one wrapper, so EnterEquipMode can lift the whole party over
    // the dimming in one step.
    partyWrapperObj = &party;
    // A column per party slot: the hero at the top, its soul weapon's slot at the bottom, clear of the
    // hero's feet (the figure is drawn taller than its background) and the hero's head clear of the
    // summon level above the row.
    for (int32_t pos = 0; pos < kPartySize; ++pos) {
        const float x = UIFactory::RowOffset(static_cast<size_t>(pos), kPartySize, 320).x;
        // pos is captured by value: the loop variable is gone by the time of a click. The hero is
        // looked up from the position then, so a changed party needs no new callbacks.
        Engine::Button& figure = IconButton::Build(party.transform(), fmt::format("PartyHero{}", pos), {0.5f, 1.0f}, {200, 160},
                                                   {x, -30}, "HeroPortraitBackground", [&popup, pos] { popup.OnClickUICharacter(pos); });
        playerInfoViewUICharacters[static_cast<size_t>(pos)] = &UICharacter::Build(figure.transform(), "UICharacter");
        playerInfoViewUICharactersSynergyIconsElem[static_cast<size_t>(pos)] =
            SynergyIconBox(figure.transform(), "ElemIcon", {0.1f, 0.9f});
        playerInfoViewUICharactersSynergyIconsClass[static_cast<size_t>(pos)] =
            SynergyIconBox(figure.transform(), "ClassIcon", {0.9f, 0.9f});
        SoulWeaponEquipSlot& slot = SoulWeaponEquipSlot::Build(party.transform(), fmt::format("JoinedHeroEquipSlot{}", pos),
                                                               {0.5f, 0.0f}, {90, 90}, {x, 0});
        slot.inventoryPopup = &popup;
        joinedHeroEquipSlots[static_cast<size_t>(pos)] = &slot;
    }
}

void SoulWeaponInventoryPopup::BuildGrid(Engine::Transform& panel) {
    // Below the inventory count, down to just above the footer (which covers the panel's lowest 70);
    // the cells lie in lines of kGridColumns, the last lines reached by scrolling.
    constexpr Engine::Vector2 kGridView{960, 960};
    constexpr float kGridBottom = 76.0f;
    // Nine cells of 90 and eight gaps of 16 make 810 + 128 = 938, which leaves 22 of the view's
    // 960. A change of columns, cell size or spacing has to keep this sum within the view.
    constexpr float kLineWidth = kGridColumns * kCellSize + (kGridColumns - 1) * kCellSpacing;
    Engine::GameObject& content = Engine::ScrollList::Build(panel, "InventorySlotsWrapper", {0.5f, 0.0f}, kGridView, kCellSpacing,
                                                            Engine::ScrollList::Centred(kGridView.x, kLineWidth, kCellSpacing),
                                                            kGridColumns);
    scrollRect = Engine::ScrollList::ViewOf(content);
    Engine::RectTransform::Of(scrollRect->gameObject()).anchoredPosition.y = kGridBottom;
    inventorySlotsWrapper = &content;
    // The cells are made once and then filled or cleared by UpdateInventorySlots. The index set
    // here is the cell's fixed place in the grid; the index of the weapon it shows comes later
    // through SetSlot and changes with the sorting.
    for (int32_t i = 0; i < kCellCount; ++i) {
        SoulWeaponInventorySlot& cell = SoulWeaponInventorySlot::Build(content.transform(), fmt::format("InventorySlot{}", i),
                                                                       {0.5f, 0.5f}, {kCellSize, kCellSize}, *this);
        cell.SetInventoryViewIdx(i);
        cell.ClearSlot();
        inventorySlots.emplace_back(&cell);
    }
}

void SoulWeaponInventoryPopup::BuildAllHeroesView(Engine::Transform& panel) {
    SoulWeaponInventoryPopup& popup = *this;
    // Over the whole panel down to the footer (which covers the panel's lowest 70), so that its own close
    // button stands in the place of the panel's.
    constexpr float kFooterCover = 70.0f;
    Engine::GameObject& view = UIFactory::Box(panel, "ViewAllHeroes", {0.5f, 0.0f}, {kPanelSize.x, kPanelSize.y - kFooterCover}, {0, kFooterCover});
    UIFactory::AddImage(view, "PopupFrame");
    viewAllHeroesWrapper = &view;
    // Every hero a row, the rows past the box reached by scrolling; the list stands on the box's foot and
    // its top keeps a gap below the close button (80 tall, 20 in from the box's top).
    constexpr Engine::Vector2 kHeroListView{940, 1470};
    // The box is 1700 - 70 = 1630 high and the list ends at 30 + 1470 = 1500, so 130 stay free at
    // the top. The close button takes 20 + 80 = 100 of them, leaving a gap of 30.
    constexpr float kHeroListBottom = 30.0f;
    constexpr float kHeroRowWidth = 920.0f;
    Engine::GameObject& rows = Engine::ScrollList::Build(view.transform(), "SoulWeaponHeroIndicesWrapper", {0.5f, 0.0f}, kHeroListView, 6.0f,
                                                         Engine::ScrollList::Centred(kHeroListView.x, kHeroRowWidth));
    if (Engine::ScrollRect* list = Engine::ScrollList::ViewOf(rows))
        Engine::RectTransform::Of(list->gameObject()).anchoredPosition.y = kHeroListBottom;
    soulWeaponHeroIndicesWrapper = &rows;
    // Heroes are numbered from 1 and a row is stored under its hero's own number, so entry 0 gets
    // no row and loops over the rows start at 1. Rows are built for heroes not owned too;
    // SortHeroes hides those.
    for (int32_t hero = 1; hero <= kHeroCount; ++hero) {
        SoulWeaponHeroIndex& row = SoulWeaponHeroIndex::Build(rows.transform(), fmt::format("SoulWeaponHeroIndex{}", hero),
                                                              {0.5f, 1.0f}, {kHeroRowWidth, kRowHeight});
        if (SoulWeaponEquipSlot* slot = row.soulWeaponEquipSlot.Get()) slot->inventoryPopup = &popup;
        row.inventoryPopup = &popup;
        soulWeaponHeroIndices[static_cast<size_t>(hero)] = &row;
    }
    Engine::Button& close = PopupCloseButton::Build(view.transform(), {1.0f, 1.0f}, {80, 80}, {-20, -20},
                                                    [&popup] { popup.OnClickViewAllHeroesCloseButton(); });
    // The new name tells this button from the panel's own close button, which comes from the same
    // builder.
    close.gameObject().setName("ViewAllHeroesCloseButton");
    view.SetActive(false);
}

void SoulWeaponInventoryPopup::BuildDisassembleBar(Engine::Transform& panel) {
    SoulWeaponInventoryPopup& popup = *this;
    Engine::Button& dimming = UIFactory::MakeButton(panel, "DisassembleDimming", {0.5f, 0.5f}, kPanelSize, {}, "",
                                                    [&popup] { popup.OnClickDisassembleExitDimming(); });
    if (Engine::Image* image = dimming.gameObject().GetComponent<Engine::Image>()) image->color = Engine::Color{0, 0, 0, 0.7f};
    dimming.gameObject().SetActive(false);
    disassembleDimmingObj = &dimming.gameObject();

    // Over the party and the soul-powder row, clear of the buttons' row below them (its top 1160 above
    // the panel's foot).
    constexpr Engine::Vector2 kBarSize{960, 340};
    constexpr float kBarFoot = 1180.0f;
    Engine::GameObject& bar = UIFactory::Box(panel, "DisassembleToggleButtonsWrapper", {0.5f, 0.0f}, kBarSize, {0, kBarFoot});
    UIFactory::AddImage(bar, "PopupFrame");
    disassembleToggleButtonsWrapper = &bar;
    // The toggles in two rows from the bar's top (all tiers and the three lowest, then the three
    // highest), each wide enough for the longest tier name; the confirm row along the bar's foot.
    constexpr Engine::Vector2 kToggleSize{224, 80};
    // Four toggles at this pitch span 3 * 232 + 224 = 920, within the bar's width of 960.
    constexpr float kTogglePitch = 232.0f, kBarMargin = 24.0f, kRowGap = 12.0f;
    constexpr int32_t kFirstRowToggles = 4;
    constexpr float kFirstRowY = kBarSize.y / 2 - kBarMargin - kToggleSize.y / 2;
    constexpr float kSecondRowY = kFirstRowY - kToggleSize.y - kRowGap;
    constexpr float kConfirmRowY = -kBarSize.y / 2 + kBarMargin + 45.0f;
    // Toggle 0 stands for all tiers, the others for the tier of their number. With a kTierCount of
    // 6, tier 5 goes to the second row at place 5 - 4 = 1 of 6 + 1 - 4 = 3, the middle.
    for (int32_t tier = 0; tier <= kTierCount; ++tier) {
        const bool firstRow = tier < kFirstRowToggles;
        const auto place = static_cast<size_t>(firstRow ? tier : tier - kFirstRowToggles);
        const auto count = static_cast<size_t>(firstRow ? kFirstRowToggles : kTierCount + 1 - kFirstRowToggles);
        const Engine::Vector2 offset{UIFactory::RowOffset(place, count, kTogglePitch).x, firstRow ? kFirstRowY : kSecondRowY};
        DisassembleToggleButton& toggle = DisassembleToggleButton::Build(bar.transform(), fmt::format("DisassembleToggle{}", tier),
                                                                         {0.5f, 0.5f}, kToggleSize, popup, offset);
        toggle.SetTier(tier);
        popup.labels.AddButtonLabel(*toggle.button.Get(), tier == 0 ? "ALL" : "TIER_" + std::to_string(tier));
        disassembleToggleButtons[static_cast<size_t>(tier)] = &toggle;
    }
    constexpr Engine::Vector2 kAmountIconAt{0.25f, 0.5f}, kAmountIcon{56, 56};
    RewardIcon::Build(bar.transform(), "DisassembleSoulPowderIcon", kAmountIconAt, kAmountIcon, {0, kConfirmRowY})
        .SetRewardIcon(Reward(RewardType::SoulPowder, 0));
    // Filled by ReCalculateDisassembleInfo with the powder that the present selection would give.
    disassembleSoulPowderAmountText = GearUi::CountBesideIcon(bar.transform(), "DisassembleSoulPowderAmountText", kAmountIconAt,
                                                              kAmountIcon, {220, 44}, 30, {0, kConfirmRowY});
    Engine::Button& confirm = UIFactory::MakeButton(bar.transform(), "DisassembleConfirmButton", {0.75f, 0.5f}, {280, 90},
                                                    {0, kConfirmRowY}, "", [&popup] { popup.OnClickConfirmDisassembleButton(); });
    labels.AddButtonLabel(confirm, "DECOMPOSITION");
    disassembleConfirmButton = &confirm;
    bar.SetActive(false);
}

// Each part becomes the last child in turn, so the last one listed ends up frontmost. The order
// counts among children of one parent. Nothing restores the former order when a mode ends, which
// is why each mode lists every part it needs in front. Null parts are skipped, so callers may pass
// an expired handle's result.
void SoulWeaponInventoryPopup::BringToFront(std::initializer_list<Engine::GameObject*> parts) {
    for (Engine::GameObject* part : parts) {
        if (part) part->transform().SetAsLastSibling();
    }
}

// ---- opening, closing, the back key ----

void SoulWeaponInventoryPopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    // The slots are refreshed before ExitEquipMode, which decides by IsFilled whether a slot gets
    // its add button.
    UpdateEquipSlots();
    UpdateInventorySlots();
    UpdateSoulFireGauge();
    UpdateAllPlayerInfoViewHeroes();
    UpdateSoulPowderUI();
    ExitEquipMode();
    Weapons().UpdatePassiveSpecs(false);
    // Has to come after ExitEquipMode, which turns the add button on for every unfilled slot, even
    // at a party place without a hero; this pass turns it off again there.
    UpdateAllJoinedHeroEquipSlotAddButtonStatus();
    ExitDisassembleMode();
    SetShown(equipModeWrapperObj, false);
    ExitInventoryEquipMode();
    SetShown(viewAllHeroesWrapper, false);
    MoveScrollTo(1.0f);
}

void SoulWeaponInventoryPopup::ClosePopup(bool playSound) {
    // A second close stops here, so the marks are not cleared and the callback is not run twice.
    if (!isOpen()) return;
    KelvaranPopup::ClosePopup(playSound);
    // Closing counts as having seen the weapons, so none of them is marked new at the next opening
    // unless it arrives in between.
    TurnOffAllInventorySlotNotifications();
    if (services.updateOpenScreenViewSlots) services.updateOpenScreenViewSlots();
}

void SoulWeaponInventoryPopup::OnPopUIStack() {
    // One press undoes one layer: the disassemble mode first, then the all-heroes view, and the
    // popup itself when neither is on.
    if (isDisassembleMode()) {
        ExitDisassembleMode();
    } else if (isViewAllHeroesOpen()) {
        OnClickViewAllHeroesCloseButton();
    } else {
        ClosePopup();
    }
}

// The mode is the overlay's own active flag and there is no second variable to keep in step;
// showing or hiding the overlay switches the mode. The three tests below work the same way, and a
// missing overlay reads as off.
bool SoulWeaponInventoryPopup::isDisassembleMode() const {
    const Engine::GameObject* dimming = disassembleDimmingObj.Get();
    return dimming && dimming->activeSelf();
}

bool SoulWeaponInventoryPopup::isViewAllHeroesOpen() const {
    const Engine::GameObject* view = viewAllHeroesWrapper.Get();
    return view && view->activeSelf();
}

bool SoulWeaponInventoryPopup::isEquipMode() const {
    const Engine::GameObject* overlay = equipModeWrapperObj.Get();
    return overlay && overlay->activeSelf();
}

bool SoulWeaponInventoryPopup::isInventoryEquipMode() const {
    const Engine::GameObject* overlay = inventoryEquipModeWrapperObj.Get();
    return overlay && overlay->activeSelf();
}

// ---- the grid and the party ----

void SoulWeaponInventoryPopup::UpdateInventorySlots() {
    // Cell i shows the weapon that comes i-th in the sorted order. Cells past the end of the
    // inventory are cleared, as leftovers of a longer list would still answer IsFilled and offer
    // an outdated index.
    const std::vector<SoulWeapon>& inventory = Weapons().inventorySoulWeapons;
    const std::vector<int32_t> order = SortedInventoryIndices();
    for (size_t i = 0; i < inventorySlots.size(); ++i) {
        SoulWeaponInventorySlot* cell = inventorySlots[i].Get();
        if (!cell) continue;
        const bool shows = i < order.size() && !inventory[static_cast<size_t>(order[i])].IsEmpty();
        if (shows) {
            // The stored index goes along with the weapon: if weapon 7 sorts first, cell 0 shows
            // it and maps to 7. Equipping and disassembling find the weapon again by that index.
            cell->SetSlot(inventory[static_cast<size_t>(order[i])], order[i]);
        } else {
            cell->ClearSlot();
        }
    }
    // The count is the length of the stored list, not the number of filled cells.
    SetText(inventoryOccupiedCountText, fmt::format("{} / {}", inventory.size(), kCellCount));
    KelvaranTools::Log("SoulWeaponsInventory : " + Weapons().GetInventoryString());
}

int32_t SoulWeaponInventoryPopup::JoinedHeroAt(int32_t position) const {
    // Zero stands for no hero and is returned when the callback is not set, the position is out of
    // range, or the party is shorter than its places. With a party of {4, 9}, position 1 gives 9
    // and position 2 gives 0.
    if (!services.getJoinedHeroes) return 0;
    const std::vector<int32_t> party = services.getJoinedHeroes();
    return position >= 0 && position < std::ssize(party) ? party[static_cast<size_t>(position)] : 0;
}

void SoulWeaponInventoryPopup::UpdateEquipSlots() {
    for (int32_t pos = 0; pos < kPartySize; ++pos) UpdateOneEquipSlot(pos);
}

void SoulWeaponInventoryPopup::UpdateOneEquipSlot(int32_t heroJoinedPos) {
    if (heroJoinedPos < 0 || heroJoinedPos >= kPartySize) return;
    SoulWeaponEquipSlot* slot = joinedHeroEquipSlots[static_cast<size_t>(heroJoinedPos)].Get();
    if (!slot) return;
    const int32_t hero = JoinedHeroAt(heroJoinedPos);
    // A place without a hero is hidden and also emptied, so that later checks of IsFilled do not
    // find the weapon of a hero who has left the party.
    if (hero <= 0) {
        slot->gameObject().SetActive(false);
        slot->ClearSlot();
        slot->EnableInventoryAddButton(false);
        return;
    }
    slot->gameObject().SetActive(true);
    const auto [elem, cls] = services.getHeroSynergy ? services.getHeroSynergy(hero) : std::pair{-1, -1};
    // The slot keeps both attributes, and EnterEquipMode compares weapons with these copies. After
    // a change of the party this refresh has to run first, or fitting is judged for the previous
    // hero.
    slot->SetHeroSynergy(elem, cls);
    // The slot's position is the hero's number, not the place in the party.
    slot->SetSlotPos(hero);
    const SoulWeapon weapon = Weapons().GetEquippedSoulWeapon(hero);
    if (weapon.IsEmpty()) {
        slot->ClearSlot();
        slot->EnableInventoryAddButton(true);
    } else {
        slot->SetSlot(weapon);
    }
    // A refreshed slot always leaves the equip mode, so a slot updated while the mode is on loses
    // its marking.
    slot->ExitEquipMode();
}

void SoulWeaponInventoryPopup::UpdateAllPlayerInfoViewHeroes() {
    for (int32_t pos = 0; pos < kPartySize; ++pos) SetPlayerInfoViewHero(pos, JoinedHeroAt(pos));
}

void SoulWeaponInventoryPopup::SetPlayerInfoViewHero(int32_t heroPos, int32_t nameTypeIdx) {
    if (heroPos < 0 || heroPos >= kPartySize) return;
    const size_t pos = static_cast<size_t>(heroPos);
    if (UICharacter* figure = playerInfoViewUICharacters[pos].Get()) {
        // The wing is asked for by party place, the figure is set by hero number. An empty place
        // has neither, and gets 0 for both.
        const int32_t wing = services.getEquippedWing && nameTypeIdx > 0 ? services.getEquippedWing(heroPos) : 0;
        figure->SetCharacterGeneral(nameTypeIdx, wing, false);
    }
    const auto [elem, cls] = nameTypeIdx > 0 && services.getHeroSynergy ? services.getHeroSynergy(nameTypeIdx) : std::pair{-1, -1};
    ShowSynergy(playerInfoViewUICharactersSynergyIconsElem[pos], nameTypeIdx > 0 ? elem : -1);
    ShowSynergy(playerInfoViewUICharactersSynergyIconsClass[pos], nameTypeIdx > 0 ? cls : -1);
}

void SoulWeaponInventoryPopup::OnClickUICharacter(int32_t pos) {
    const int32_t hero = JoinedHeroAt(pos);
    // An empty place gives hero 0 and the click does nothing.
    if (hero > 0 && services.openHeroInfo) services.openHeroInfo(hero);
}

void SoulWeaponInventoryPopup::UpdateAllJoinedHeroEquipSlotAddButtonStatus() {
    for (int32_t pos = 0; pos < kPartySize; ++pos) {
        SoulWeaponEquipSlot* slot = joinedHeroEquipSlots[static_cast<size_t>(pos)].Get();
        // The add button needs a hero to receive a weapon and a slot with none in it.
        if (slot) slot->EnableInventoryAddButton(JoinedHeroAt(pos) > 0 && !slot->IsFilled());
    }
}

void SoulWeaponInventoryPopup::UpdateViewAllHeroEquipSlotAddButtonStatus() {
    for (int32_t hero = 1; hero <= kHeroCount; ++hero) {
        SoulWeaponHeroIndex* row = soulWeaponHeroIndices[static_cast<size_t>(hero)].Get();
        // Hidden rows are passed over, so SortHeroes, which decides the visible rows, has to run
        // before this.
        if (!row || !row->gameObject().activeSelf()) continue;
        if (SoulWeaponEquipSlot* slot = row->soulWeaponEquipSlot.Get()) slot->EnableInventoryAddButton(!slot->IsFilled());
    }
}

void SoulWeaponInventoryPopup::UpdateAllHeroEquipSlotInventoryAddButtonStatus() {
    UpdateAllJoinedHeroEquipSlotAddButtonStatus();
    UpdateViewAllHeroEquipSlotAddButtonStatus();
}

void SoulWeaponInventoryPopup::MoveScrollTo(float position) {
    // A scroll still running is stopped first; two routines would otherwise move the same list
    // towards different positions.
    if (_scrollRoutine) StopRoutine(_scrollRoutine);
    _scrollRoutine = StartRoutine(KelvaranTools::ScrollRoutine(scrollRect, position));
}

// ---- the all-heroes view ----

bool SoulWeaponInventoryPopup::IsVisibleHero(int32_t heroIdx) const { return IsOwned(heroIdx); }

// Orders the rows by ownership, then party membership, then level from the highest, then pool
// number and hero number from the lowest. Hero 3 at level 5 outside the party, hero 7 at level 2
// inside it and hero 1 at level 0 come out as 7, 3, 1.
void SoulWeaponInventoryPopup::SortHeroes() {
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const SoulWeaponManager& weapons = Weapons();
    std::vector<int32_t> heroes(kHeroCount);
    std::iota(heroes.begin(), heroes.end(), 1);
    auto inParty = [&](int32_t hero) { return weapons.services.getJoinedPos && weapons.services.getJoinedPos(hero) >= 0; };
    // Without the callback each hero has pool number 0, and the tie passes on to the hero number.
    auto pool = [&](int32_t hero) { return services.getHeroPoolNumber ? services.getHeroPoolNumber(hero) : 0; };
    std::stable_sort(heroes.begin(), heroes.end(), [&](int32_t a, int32_t b) {
        const int32_t levelA = holdings.GetPropertyLevel(PropertyType::Hero, a);
        const int32_t levelB = holdings.GetPropertyLevel(PropertyType::Hero, b);
        if ((levelA > 0) != (levelB > 0)) return levelA > 0;
        if (inParty(a) != inParty(b)) return inParty(a);
        if (levelA != levelB) return levelA > levelB;
        if (pool(a) != pool(b)) return pool(a) < pool(b);
        return a < b;
    });
    for (size_t order = 0; order < heroes.size(); ++order) {
        const int32_t hero = heroes[order];
        SoulWeaponHeroIndex* row = soulWeaponHeroIndices[static_cast<size_t>(hero)].Get();
        if (!row) continue;
        // Indices are given out upwards from 0, so placing a row does not move those already
        // placed. Heroes not owned sort last, and their hidden rows lie behind the visible ones.
        row->transform().SetSiblingIndex(static_cast<int>(order));
        row->gameObject().SetActive(IsVisibleHero(hero));
        row->SetBackgroundColor(hero);
    }
    if (Engine::GameObject* wrapper = soulWeaponHeroIndicesWrapper.Get()) {
        // The column is laid out at once, so the rows stand in their new order before
        // OnClickViewAllHeroesButton scrolls the list.
        if (auto* column = wrapper->GetComponent<Engine::LayoutGroup>()) column->SetLayoutVertical();
    }
}

void SoulWeaponInventoryPopup::OnClickViewAllHeroesButton() {
    // Sorting comes first because it activates the rows that the add-button pass then visits.
    SortHeroes();
    UpdateViewAllHeroEquipSlotAddButtonStatus();
    SetShown(viewAllHeroesWrapper, true);
    if (Engine::GameObject* wrapper = soulWeaponHeroIndicesWrapper.Get())
        if (Engine::ScrollRect* list = Engine::ScrollList::ViewOf(*wrapper)) Engine::ScrollList::MoveTo(*list, 1.0f);
    // The view has to cover whatever an earlier mode raised, so it is brought to the front at each
    // opening.
    BringToFront({viewAllHeroesWrapper.Get()});
    PlayUiSound(OPEN_SOUND);
}

void SoulWeaponInventoryPopup::OnClickViewAllHeroesCloseButton() {
    SetShown(viewAllHeroesWrapper, false);
    PlayUiSound(CLOSE_SOUND);
}

// Brings the rows up to date with the equipped weapons. Opening the view does not call this
// itself: it sorts the rows and sets their add buttons from what the slots already hold.
void SoulWeaponInventoryPopup::UpdateAllSoulWeaponHeroIndices() {
    const SoulWeaponManager& weapons = Weapons();
    for (int32_t hero = 1; hero <= kHeroCount; ++hero) {
        SoulWeaponHeroIndex* row = soulWeaponHeroIndices[static_cast<size_t>(hero)].Get();
        if (!row) continue;
        // A row is set up for its hero once; later calls find the number in place and refresh the
        // weapon alone.
        if (row->characterNameType != hero) row->SetIndex(hero);
        SoulWeaponEquipSlot* slot = row->soulWeaponEquipSlot.Get();
        if (!slot) continue;
        const SoulWeapon weapon = weapons.GetEquippedSoulWeapon(hero);
        slot->SetSlot(weapon);
        // The button is turned on for an empty slot here; for a filled one this method leaves it
        // to SetSlot.
        if (weapon.IsEmpty()) slot->EnableInventoryAddButton(true);
    }
}

bool SoulWeaponInventoryPopup::HeroRowOffersInventoryWeapon(int32_t heroIdx) const {
    // Turns away 0 and other numbers without a row before they are used as an index.
    if (heroIdx < 1 || heroIdx > kHeroCount) return false;
    const SoulWeaponHeroIndex* row = soulWeaponHeroIndices[static_cast<size_t>(heroIdx)].Get();
    const SoulWeaponEquipSlot* slot = row ? row->soulWeaponEquipSlot.Get() : nullptr;
    // The answer is read from the row's slot as it stands, so it is as recent as the last update
    // of that row. An equipped weapon, a hidden add button or one that is not on each make it
    // false.
    return slot && !slot->IsFilled() && slot->isInventoryAddButtonShown() && slot->isInventoryAddButtonOn;
}

void SoulWeaponInventoryPopup::TurnOffAllInventorySlotNotifications() {
    // Taken by reference, since a copy would leave the stored weapon marked as new. The cells are
    // handled separately below, because changing the stored weapons does not redraw them.
    for (SoulWeapon& weapon : Weapons().inventorySoulWeapons) weapon.SetIsNew(false);
    for (auto& handle : inventorySlots) {
        if (SoulWeaponInventorySlot* cell = handle.Get(); cell && cell->IsFilled()) cell->EnableNotification(false);
    }
}

void SoulWeaponInventoryPopup::UpdateTotalEquipPassiveText(const SpecBuff& specBuff) {
    SetText(totalEquipPassiveText,
            KelvaranTools::GetLocalizedString("General", "TOTAL_EQUIP_PASSIVE") + " : " + KelvaranSpecManager::GetSpecString(specBuff));
}

// ---- fitting and the two equip modes ----

bool SoulWeaponInventoryPopup::CanEquipSoulWeapon(const SoulWeapon& soulWeapon, int32_t heroElemIdx, int32_t heroClassIdx) {
    // An empty weapon fits nobody; both the other overload and the two equip modes rely on that
    // test being made here.
    return !soulWeapon.IsEmpty() && soulWeapon.CanEquip(heroElemIdx, heroClassIdx);
}

bool SoulWeaponInventoryPopup::HasAtLeastOneSoulWeapon(int32_t elemSynergyInt, int32_t classSynergyInt) const {
    const std::vector<SoulWeapon>& inventory = Weapons().inventorySoulWeapons;
    // An empty inventory gives false, as any_of does for an empty range.
    return std::any_of(inventory.begin(), inventory.end(), [&](const SoulWeapon& weapon) {
        return CanEquipSoulWeapon(weapon, elemSynergyInt, classSynergyInt);
    });
}

bool SoulWeaponInventoryPopup::CanEquipSoulWeapon(const SoulWeapon& soulWeapon) const {
    // Without the synergy callback there is nothing to compare the weapon with, so it counts as
    // fitting nobody.
    if (soulWeapon.IsEmpty() || !services.getHeroSynergy) return false;
    for (int32_t pos = 0; pos < kPartySize; ++pos) {
        const int32_t hero = JoinedHeroAt(pos);
        if (hero <= 0) continue;
        const auto [elem, cls] = services.getHeroSynergy(hero);
        if (CanEquipSoulWeapon(soulWeapon, elem, cls)) return true;
    }
    // Reached when no party hero fits. Any owned hero is enough, because EnterEquipMode can offer
    // the all-heroes list as well.
    for (int32_t hero = 1; hero <= kHeroCount; ++hero) {
        if (!IsOwned(hero)) continue;
        const auto [elem, cls] = services.getHeroSynergy(hero);
        if (CanEquipSoulWeapon(soulWeapon, elem, cls)) return true;
    }
    return false;
}

// Offers one weapon to the heroes: party slots and rows are told whether they fit, and a click on
// one of them is left to the slot. Returns false, without showing the overlay, when neither the
// party nor an owned hero can take the weapon.
bool SoulWeaponInventoryPopup::EnterEquipMode(const SoulWeapon& soulWeapon) {
    bool partyFits = false;
    for (int32_t pos = 0; pos < kPartySize; ++pos) {
        SoulWeaponEquipSlot* slot = joinedHeroEquipSlots[static_cast<size_t>(pos)].Get();
        if (!slot) continue;
        const int32_t hero = JoinedHeroAt(pos);
        const bool fits = hero > 0 && CanEquipSoulWeapon(soulWeapon, slot->heroElemInt, slot->heroClassInt);
        // The result is gathered without leaving the loop, since each slot still has to be told
        // its own answer and lose its add button.
        partyFits = partyFits || fits;
        slot->EnterEquipMode(fits);
        slot->EnableInventoryAddButton(false);
    }
    bool anyFits = partyFits;
    for (int32_t hero = 1; hero <= kHeroCount; ++hero) {
        SoulWeaponHeroIndex* row = soulWeaponHeroIndices[static_cast<size_t>(hero)].Get();
        // Heroes not owned are left out, so a fit among them alone does not open the mode.
        if (!row || !IsOwned(hero)) continue;
        const bool fits = CanEquipSoulWeapon(soulWeapon, Wrenfold::Tools::ToInt(row->elementalAttribute),
                                             Wrenfold::Tools::ToInt(row->classAttribute));
        anyFits = anyFits || fits;
        row->EnterEquipMode(fits);
        if (SoulWeaponEquipSlot* slot = row->soulWeaponEquipSlot.Get()) slot->EnableInventoryAddButton(false);
    }
    if (!anyFits) return false;
    SetShown(equipModeWrapperObj, true);
    // The party is raised after the dimming and so lies over it; in the other order the dimming
    // would cover the slots.
    BringToFront({equipModeWrapperObj.Get(), partyWrapperObj.Get()});
    // When the weapon fits somebody, but nobody in the party, the list opens by itself. If the one
    // fitting hero is number 12 outside the party, partyFits is false and anyFits true, and the
    // user sees hero 12's row instead of a party without a choice.
    if (!partyFits) {
        SortHeroes();
        SetShown(viewAllHeroesWrapper, true);
        BringToFront({viewAllHeroesWrapper.Get()});
    }
    PlayUiSound(OPEN_SOUND);
    return true;
}

void SoulWeaponInventoryPopup::OnClickEquipModeCloseDimming() {
    ExitEquipMode();
    // Leaving by the dimming returns to the weapon's detail popup; ExitEquipMode on its own, as in
    // OpenPopup, does not.
    if (SoulWeaponDetailPopup* detail = services.detailPopup) detail->OpenPopup();
}

void SoulWeaponInventoryPopup::ExitEquipMode() {
    // Ends the marking of slots and rows but leaves the all-heroes view as it is; OpenPopup hides
    // that separately.
    SetShown(equipModeWrapperObj, false);
    for (auto& handle : joinedHeroEquipSlots) {
        if (SoulWeaponEquipSlot* slot = handle.Get()) {
            slot->ExitEquipMode();
            slot->EnableInventoryAddButton(!slot->IsFilled());
        }
    }
    for (int32_t hero = 1; hero <= kHeroCount; ++hero) {
        SoulWeaponHeroIndex* row = soulWeaponHeroIndices[static_cast<size_t>(hero)].Get();
        if (!row || !row->gameObject().activeSelf()) continue;
        row->ExitEquipMode();
        if (SoulWeaponEquipSlot* slot = row->soulWeaponEquipSlot.Get()) slot->EnableInventoryAddButton(!slot->IsFilled());
    }
}

// Looks for a weapon for one hero, the reverse of EnterEquipMode. No fitting weapon gives false,
// exactly one is equipped at once without showing the mode, and several open the overlay for a
// pick. True therefore does not mean that the mode is on.
bool SoulWeaponInventoryPopup::EnterInventoryEquipMode(int32_t heroIdx, int32_t elemSynergyInt, int32_t classSynergyInt) {
    // Cleared before anything else, so that the two early returns leave no earlier hero as the
    // target.
    inventoryEquipTargetEquipPos = -1;
    const std::vector<SoulWeapon>& inventory = Weapons().inventorySoulWeapons;
    int32_t fitting = 0;
    int32_t last = -1;
    for (int32_t idx : SortedInventoryIndices()) {
        const SoulWeapon& weapon = inventory[static_cast<size_t>(idx)];
        // Stopping here assumes that the sort puts empty weapons behind all others.
        if (weapon.IsEmpty()) break;
        if (CanEquipSoulWeapon(weapon, elemSynergyInt, classSynergyInt)) {
            ++fitting;
            // A stored index, not a grid place, and meaningful when exactly one weapon fits. If
            // that is stored weapon 4, the manager is called with 4 whatever cell shows it.
            last = idx;
        }
    }
    if (fitting == 0) return false;
    if (fitting == 1) {
        Weapons().EquipSoulWeaponFromInventory(last, heroIdx);
        PlayUiSound(kEquipSound);
        return true;
    }
    SetShown(inventoryEquipModeWrapperObj, true);
    PlayUiSound(OPEN_SOUND);
    // A hero outside the party has position -1 and is drawn without a wing, since wings are asked
    // for by party place.
    const int32_t partyPos = Weapons().services.getJoinedPos ? Weapons().services.getJoinedPos(heroIdx) : -1;
    if (UICharacter* figure = inventoryEquipUICharacter.Get()) {
        const int32_t wing = partyPos >= 0 && services.getEquippedWing ? services.getEquippedWing(partyPos) : 0;
        figure->SetCharacterGeneral(heroIdx, wing, false);
    }
    ShowSynergy(inventoryEquipElemSynergyIcon, elemSynergyInt);
    ShowSynergy(inventoryEquipClassSynergyIcon, classSynergyInt);
    // Holds the hero's number in spite of its name, and -1 while no pick is awaited.
    // EquipPickedSoulWeapon passes it to the manager.
    inventoryEquipTargetEquipPos = heroIdx;
    for (auto& handle : inventorySlots) {
        SoulWeaponInventorySlot* cell = handle.Get();
        if (!cell || !cell->IsFilled()) continue;
        // Judged by the weapon that the cell shows, so the grid must be up to date with the
        // inventory when the mode starts.
        cell->EnterInventoryEquipAddMode(CanEquipSoulWeapon(cell->shownSoulWeapon(), elemSynergyInt, classSynergyInt));
    }
    Engine::GameObject* grid = scrollRect ? &scrollRect->gameObject() : nullptr;
    // The grid goes over the dimming and can be clicked and scrolled; the rest of the panel stays
    // beneath it.
    BringToFront({inventoryEquipModeWrapperObj.Get(), grid});
    return true;
}

void SoulWeaponInventoryPopup::EquipPickedSoulWeapon(int32_t mappedIdx) {
    const int32_t hero = inventoryEquipTargetEquipPos;
    // With no target set, as outside the mode, a pick is ignored.
    if (hero < 1) return;
    // mappedIdx is an index into the stored inventory, as UpdateInventorySlots gave it to the
    // cell, not the cell's place in the grid.
    Weapons().EquipSoulWeaponFromInventory(mappedIdx, hero);
    ExitInventoryEquipMode();
    PlayUiSound(kEquipSound);
}

void SoulWeaponInventoryPopup::OnClickInventoryEquipModeCloseDimming() {
    ExitInventoryEquipMode();
    PlayUiSound(CLOSE_SOUND);
}

void SoulWeaponInventoryPopup::ExitInventoryEquipMode() {
    SetShown(inventoryEquipModeWrapperObj, false);
    for (auto& handle : inventorySlots) {
        if (SoulWeaponInventorySlot* cell = handle.Get()) cell->ExitInventoryEquipAddMode();
    }
    // Forgetting the target makes a late pick harmless, as EquipPickedSoulWeapon returns when the
    // number is below 1.
    inventoryEquipTargetEquipPos = -1;
}

// ---- the disassemble mode ----

int32_t SoulWeaponInventoryPopup::SlotTier(const SoulWeaponInventorySlot& cell) const {
    // The tier is used as an index into the counts by tier, so it is held within 0 to kTierCount:
    // -1 counts as 0, and a tier above the highest counts as the highest.
    return std::clamp(cell.shownSoulWeapon().tier, 0, kTierCount);
}

void SoulWeaponInventoryPopup::OnClickDisassembleButton() {
    // The mode is not entered with nothing to take apart; a message is shown where the callback is
    // set.
    if (Weapons().inventorySoulWeapons.empty()) {
        if (services.showErrorToast) services.showErrorToast("INVENTORY_IS_EMPTY");
        return;
    }
    EnterDisassembleMode();
    PlayUiSound(OPEN_SOUND);
}

void SoulWeaponInventoryPopup::OnClickDisassembleExitDimming() {
    ExitDisassembleMode();
    PlayUiSound(CLOSE_SOUND);
}

void SoulWeaponInventoryPopup::EnterDisassembleMode() {
    SetShown(disassembleDimmingObj, true);
    SetShown(disassembleToggleButtonsWrapper, true);
    Engine::GameObject* grid = scrollRect ? &scrollRect->gameObject() : nullptr;
    // The grid lies over the dimming so that cells can be chosen, and the toggle bar over both.
    BringToFront({disassembleDimmingObj.Get(), grid, disassembleToggleButtonsWrapper.Get()});
    // The totals by tier have to be counted before the selection is cleared and recalculated,
    // because the toggles compare the two counts.
    InitDisassembleMode();
    UnSelectAllForDisassemble(0);
    ReCalculateDisassembleInfo();
}

void SoulWeaponInventoryPopup::InitDisassembleMode() {
    _disassembleTotalCountByTier.fill(0);
    for (auto& handle : inventorySlots) {
        SoulWeaponInventorySlot* cell = handle.Get();
        if (!cell) continue;
        // Totals are taken from the filled cells once, on entry. They hold as long as the
        // inventory does not change during the mode.
        if (cell->IsFilled()) {
            ++_disassembleTotalCountByTier[static_cast<size_t>(SlotTier(*cell))];
            cell->EnterDisassembleMode();
        } else {
            cell->ExitDisassembleMode();
        }
    }
    for (int32_t tier = 1; tier <= kTierCount; ++tier) {
        DisassembleToggleButton* toggle = disassembleToggleButtons[static_cast<size_t>(tier)].Get();
        if (!toggle) continue;
        // A tier without weapons gets a disabled toggle, as there is nothing for it to select.
        if (_disassembleTotalCountByTier[static_cast<size_t>(tier)] > 0) {
            toggle->SetButtonEnabled();
        } else {
            toggle->SetButtonDisabled();
        }
    }
    // Toggle 0 is enabled without a count, since OnClickDisassembleButton has already turned away
    // an empty inventory.
    if (DisassembleToggleButton* all = disassembleToggleButtons[0].Get()) all->SetButtonEnabled();
}

// Also called when the mode is off, as in OpenPopup, so it must stay harmless then. The counts are
// left alone; the next entry starts them afresh.
void SoulWeaponInventoryPopup::ExitDisassembleMode() {
    SetShown(disassembleDimmingObj, false);
    SetShown(disassembleToggleButtonsWrapper, false);
    ExitAllSlotsDisassembleMode();
}

void SoulWeaponInventoryPopup::ExitAllSlotsDisassembleMode() {
    for (auto& handle : inventorySlots) {
        if (SoulWeaponInventorySlot* cell = handle.Get()) cell->ExitDisassembleMode();
    }
}

void SoulWeaponInventoryPopup::SelectAllForDisassemble(int32_t tier) {
    for (auto& handle : inventorySlots) {
        SoulWeaponInventorySlot* cell = handle.Get();
        if (!cell) continue;
        if (!cell->IsFilled()) {
            cell->SetDisassembleSelected(false);
        } else if (tier == 0 || SlotTier(*cell) == tier) {
            cell->SetDisassembleSelected(true);
        }
    }
    ReCalculateDisassembleInfo();
}

void SoulWeaponInventoryPopup::UnSelectAllForDisassemble(int32_t tier) {
    for (auto& handle : inventorySlots) {
        SoulWeaponInventorySlot* cell = handle.Get();
        if (!cell) continue;
        // Mirrors the selection: with tier 0 all cells are cleared, otherwise those of the tier,
        // and unfilled cells in either case.
        if (!cell->IsFilled() || tier == 0 || SlotTier(*cell) == tier) cell->SetDisassembleSelected(false);
    }
    ReCalculateDisassembleInfo();
}

// Counts the whole selection anew from the cells instead of adjusting the old sums, so it has to
// be called after each change of the selection. Two selected cells of tier 3 worth 10 and 15 give
// a count of 2 for tier 3 and an amount of 25.
void SoulWeaponInventoryPopup::ReCalculateDisassembleInfo() {
    _disassembleSelectedCountByTier.fill(0);
    disassembleSoulPowderAmount = 0;
    for (auto& handle : inventorySlots) {
        SoulWeaponInventorySlot* cell = handle.Get();
        if (!cell || !cell->IsFilled() || !cell->isDisassembleSelected()) continue;
        ++_disassembleSelectedCountByTier[static_cast<size_t>(SlotTier(*cell))];
        disassembleSoulPowderAmount += cell->shownSoulWeapon().GetDecompositionAmount();
    }
    SetText(disassembleSoulPowderAmountText, Letters(disassembleSoulPowderAmount));
    UpdateAllDisassembleToggleButtonStatus();
    // With nothing selected the amount is 0 and the confirm button is off.
    if (Engine::Button* confirm = disassembleConfirmButton.Get()) confirm->interactable = disassembleSoulPowderAmount > 0;
}

void SoulWeaponInventoryPopup::UpdateAllDisassembleToggleButtonStatus() {
    bool everyTier = true;
    for (int32_t tier = 1; tier <= kTierCount; ++tier) {
        // A tier without weapons compares 0 with 0 and counts as fully selected, so it does not
        // hold back the toggle for all tiers. With totals of 2 and 0 in tiers 1 and 2 and both
        // weapons of tier 1 selected, each of the two tiers passes.
        const bool all = _disassembleSelectedCountByTier[static_cast<size_t>(tier)] ==
                         _disassembleTotalCountByTier[static_cast<size_t>(tier)];
        everyTier = everyTier && all;
        if (DisassembleToggleButton* toggle = disassembleToggleButtons[static_cast<size_t>(tier)].Get()) {
            if (all) {
                toggle->SetButtonAllSelected();
            } else {
                toggle->SetButtonAtLeastOneNonSelected();
            }
        }
    }
    if (DisassembleToggleButton* toggle = disassembleToggleButtons[0].Get()) {
        if (everyTier) {
            toggle->SetButtonAllSelected();
        } else {
            toggle->SetButtonAtLeastOneNonSelected();
        }
    }
}

void SoulWeaponInventoryPopup::OnClickConfirmDisassembleButton() {
    // The highest tier in the selection decides for the whole lot whether to ask first: tiers 2, 5
    // and 3 are judged as 5.
    int32_t highest = 0;
    for (auto& handle : inventorySlots) {
        const SoulWeaponInventorySlot* cell = handle.Get();
        if (cell && cell->IsFilled() && cell->isDisassembleSelected()) highest = std::max(highest, SlotTier(*cell));
    }
    if (Weapons().IsAskDecompositionRarityWarning(highest)) {
        AskConfirm("ASK_DECOMP_SOUL_WEAPON_WARNING_MANY", [this] { DisassembleInnerRoutine(); });
        return;
    }
    DisassembleInnerRoutine();
}

void SoulWeaponInventoryPopup::DisassembleInnerRoutine() {
    SoulWeaponManager& weapons = Weapons();
    int64_t sum = 0;
    // The weapons that stay are copied out, because the whole inventory is replaced below. They
    // are gathered in the grid's order, which becomes the new stored order.
    std::vector<SoulWeapon> kept;
    for (auto& handle : inventorySlots) {
        const SoulWeaponInventorySlot* cell = handle.Get();
        // The sorted grid has its filled cells in front, so the first unfilled one ends the list.
        if (!cell || !cell->IsFilled()) break;
        // The amount is taken from the stored weapon rather than from the one the cell shows, so
        // the gain matches what is removed.
        const SoulWeapon* stored = weapons.GetStoredSoulWeapon(false, cell->mappedIdx);
        if (!stored) continue;
        if (cell->isDisassembleSelected()) {
            sum += stored->GetDecompositionAmount();
        } else {
            kept.push_back(*stored);
        }
    }
    // Nothing selected, or nothing of worth: the inventory is untouched and the mode stays on.
    if (sum <= 0) return;
    // Read before the powder is granted, since the log takes the amount before, the gain and the
    // amount after.
    const int64_t before = SoulPowderHeld();
    weapons.SetInventorySoulWeapons(std::move(kept), true);
    if (services.grantAndShowSoulPowder) services.grantAndShowSoulPowder(Reward(RewardType::SoulPowder, mpz_class(static_cast<long>(sum))));
    if (services.sendSoulPowderChangedLog) services.sendSoulPowderChangedLog(before, sum, SoulPowderHeld());
    // The new inventory has other indices than the cells still hold, so the grid is mapped again
    // before the mode ends and the cells are used normally.
    UpdateInventorySlots();
    UpdateSoulPowderUI();
    ExitDisassembleMode();
    UpdateAllSoulWeaponHeroIndices();
    weapons.UpdateNotifications();
}

// ---- soul powder, soul fire ----

void SoulWeaponInventoryPopup::UpdateSoulPowderUI() {
    // The gauge shows the remainder towards the next exchange, the badge the whole exchanges. At a
    // price of 100, 250 powder give a gauge of 0.5 and a badge of 2, while exactly 200 give an
    // empty gauge and the same badge.
    const int32_t powder = SoulPowderHeld();
    SetText(soulPowderDisplayingCountText, Letters(powder));
    if (Engine::Image* fill = soulPowderGaugeFillImage.Get()) {
        fill->setFillAmount(static_cast<float>(powder % kPowderPerSoulFire) / static_cast<float>(kPowderPerSoulFire));
    }
    const bool exchangeable = powder >= kPowderPerSoulFire;
    SetShown(soulPowderExchangeCountTextWrapperObj, exchangeable);
    if (exchangeable) SetText(soulPowderExchangeCountText, std::to_string(powder / kPowderPerSoulFire));
    if (Engine::Button* button = soulPowderExchangeButton.Get()) {
        if (Engine::Image* image = button->gameObject().GetComponent<Engine::Image>()) {
            // The button is darkened but stays clickable, so that a press can explain the exchange
            // when powder is short.
            image->color = exchangeable ? Engine::Color{1, 1, 1, 1} : COLOR_PRESET::KELVARAN_DARK_GRAY;
        }
    }
    if (Engine::Button* arrow = exchangeArrowButton.Get()) arrow->interactable = exchangeable;
}

void SoulWeaponInventoryPopup::OnClickExchangeSoulPowderButton() {
    // Whole exchanges, rounded down; with none possible the click shows the info text instead.
    const int32_t exchanges = SoulPowderHeld() / kPowderPerSoulFire;
    if (exchanges <= 0) {
        OnClickSoulPowderInfoButton();
        return;
    }
    // The question may be answered after this popup is gone, so the callback holds a handle and
    // checks it rather than using a bare pointer.
    Engine::Handle<SoulWeaponInventoryPopup> self(this);
    AskConfirm("ASK_EXCHANGE_SOUL_POWDER", [self, exchanges] {
        SoulWeaponInventoryPopup* inventory = self.Get();
        if (!inventory) return;
        // A single possible exchange is carried out directly. With more, the slider opens to
        // choose how many; the exact number is then checked against the powder held by
        // ExchangeSoulPowderInnerRoutine.
        if (exchanges == 1) {
            inventory->ExchangeSoulPowderInnerRoutine(1);
        } else if (inventory->services.openExchangeSlider) {
            inventory->services.openExchangeSlider();
        }
    });
}

void SoulWeaponInventoryPopup::OnClickSoulPowderInfoButton() {
    if (InfoPopup* info = UIManager::SharedPopup(&UIManagerServices::infoPopup)) {
        info->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "SOUL_POWDER"),
                            KelvaranTools::GetLocalizedString("General", "EXCHANGE_SOUL_POWDER_INFO_COMMENT",
                                                              std::to_string(kPowderPerSoulFire)),
                            Engine::TextAlignment::Center);
    }
}

bool SoulWeaponInventoryPopup::ExchangeSoulPowderInnerRoutine(int32_t currentExchangeCount) {
    if (currentExchangeCount <= 0) return false;
    // Multiplied in 64 bits, as a large count could exceed 32: at a price of 100, a count of
    // 30000000 makes 3000000000, above the int32_t limit of 2147483647.
    const int64_t price = int64_t{kPowderPerSoulFire} * currentExchangeCount;
    // The price is compared with the powder held now, not at the time of asking. Passing this test
    // also means that the price fits the int32_t cast below. A false return changes nothing.
    if (SoulPowderHeld() < price) return false;
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    holdings.UseItem(ItemType::SoulPowder, static_cast<int32_t>(price));
    holdings.EarnItem(ItemType::SoulFire, currentExchangeCount);
    if (services.showRewards) services.showRewards(Reward(RewardType::SoulFire, currentExchangeCount));
    // Both holdings have changed, so the powder row and the soul-fire display are each refreshed.
    UpdateSoulPowderUI();
    UpdateSoulFireGauge();
    return true;
}

void SoulWeaponInventoryPopup::OnClickSoulFireButton() {
    SoulWeaponManager& weapons = Weapons();
    if (weapons.CanSummonSoulWeapon()) {
        SoulWeaponSelectionPopup* selection = services.selectionPopup;
        // With the selection popup already open, closing this one is enough to return to it;
        // otherwise a new selection is started.
        if (selection && selection->isOpen()) {
            ClosePopup();
        } else if (selection) {
            selection->StartSelection();
        }
        return;
    }
    // A full inventory is named first, even if soul fire is short as well; any other refusal is
    // reported as missing soul fire.
    if (services.showErrorToast) services.showErrorToast(weapons.IsInventoryFull() ? "INVENTORY_IS_FULL" : "NOT_ENOUGH_SOUL_FIRE");
}

}  // namespace Kelvaran::Core
