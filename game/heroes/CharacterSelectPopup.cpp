#include "game/heroes/CharacterSelectPopup.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/SettingsStore.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/GameConfiguration.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/HeroesUi.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SynergyNotices.h"
#include "game/holdings/UpgradeResultPopup.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

using namespace HeroesUi;
using Engine::UIFactory;

std::string InitFilter(int32_t positions) { return "1" + std::string(static_cast<size_t>(positions - 1), '0'); }

KelvaranPropertyManager& Holdings() { return KelvaranPropertyManager::Instance(); }
KelvaranPlayerManager& Party() { return KelvaranPlayerManager::Instance(); }
int32_t HeroLevel(int32_t heroIdx) { return Holdings().GetPropertyLevel(PropertyType::Hero, heroIdx); }
int32_t BestStage() { return Party().bestStage; }

int32_t PartyHeroAt(int32_t slot) {
    const auto& party = Party().joinedCharacterNameTypes;
    return party && slot >= 0 && slot < static_cast<int32_t>(party->size()) ? (*party)[static_cast<size_t>(slot)] : 0;
}

void BattlePowerGap(const BigDecimal& before) {
    UIManager::Instance().ShowGapInfo(before, KelvaranSpecManager::Instance().battlePower, GapInfoType::BattlePower, 0);
}

}  // namespace

// ---- building ----------------------------------------------------------------------------------

void CharacterSelectPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    Engine::Transform& panel = BuildFrame({1000.0f, 1700.0f});
    BuildList(panel);
    BuildPartyRow(panel);
    BuildFilterPopup(panel);
    Engine::Button& upgradeAll = UIFactory::MakeButton(panel, "UpgradeAllButton", {0.85f, 0.05f}, {220, 80}, {}, "",
                                                       [this] { OnClickUpgradeAllButton(); });
    labels.AddButtonLabel(upgradeAll, "UPGRADE_ALL");
    upgradeAllButton = &upgradeAll;
    labels.AddButtonLabel(UIFactory::MakeButton(panel, "SummonHeroButton", {0.15f, 0.05f}, {300, 80}, {}, "",
                                                [this] { OnClickSummonHeroButton(); }),
                          "SUMMON_HERO");
    Engine::Button& total = UIFactory::MakeButton(panel, "HeroesTotalLevelButton", {0.5f, 0.97f}, {720, 60}, {}, "",
                                                  [this] { OnClickHeroesTotalLevelButton(); });
    heroesTotalLevelText = &UIFactory::AddText(UIFactory::Stretched(total.transform(), "HeroesTotalLevelText"), "", 30);
    mainNotification = &KelvaranNotification::Build(panel, "MainNotification");
    mainNotification->SetNotiType(NotificationType::Normal);
    Engine::GameObject& dimming = UIFactory::Stretched(panel, "JoinPartyDimming");
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.7f});
    joinPartyDimmingObj = &dimming;
    dimming.SetActive(false);
    // Beside the list, not in it: other screens show a hero's detail while the roster is closed.
    heroDetail = &HeroDetailPanel::Build(transform(), *this);
    heroDetail->InitPassives();
    PopupCloseButton::Build(panel, {0.95f, 0.97f}, {80, 80}, {}, [this] { ClosePopup(true); });
}

void CharacterSelectPopup::BuildList(Engine::Transform& panel) {
    // Below the wings row (the party row's canvas lies over whatever reaches up into it), above the
    // bottom buttons and the slot-filling bar; what scrolls past its edge is hidden and out of reach.
    Engine::GameObject& list = UIFactory::Box(panel, "ListContainer", {0.5f, 0.23f}, {kListWidth, kListHeight});
    list.AddComponent<Engine::RectMask2D>();
    listContainerObj = &list;
    Engine::GameObject& content = UIFactory::Box(list.transform(), "ListContent", {0.5f, 1.0f}, {kListWidth, kListHeight});
    Engine::RectTransform::Of(content).pivot = {0.5f, 1.0f};
    // Rows of kListColumns cells, centred across the list; the content grows to hold them.
    Engine::LayoutGroup& grid = content.AddComponent<Engine::LayoutGroup>();
    grid.cellsPerRow = kListColumns;
    grid.spacing = kCellSpacing;
    const float side = (kListWidth - (kListColumns * CharacterSelectIndex::kSize.x + (kListColumns - 1) * kCellSpacing)) / 2.0f;
    grid.padding = Engine::LayoutPadding{side, side, 0.0f, 0.0f};
    Engine::ContentSizeFitter& fitter = content.AddComponent<Engine::ContentSizeFitter>();
    fitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    listFitter = &fitter;
    Engine::ScrollRect& scroll = list.AddComponent<Engine::ScrollRect>();
    scroll.content = &Engine::RectTransform::Of(content);
    listScrollRect = &scroll;
    for (int32_t i = 0; i <= CORE_CONFIG::HERO_CNT; ++i) {
        CharacterSelectIndex& cell = CharacterSelectIndex::Build(content.transform(), i, *this);
        if (i > 0) cell.SetCharacterSelectIndex(i);
        characterSelectIndices.emplace_back(&cell);
    }
    characterSelectIndices.front()->gameObject().SetActive(false);
    filteredObj = &UIFactory::Box(panel, "Filtered", {0.9f, 0.88f}, {40, 40});
    UIFactory::AddImage(*filteredObj, "FilteredMark", Engine::Color{1, 1, 1, 1}, false);
    noHeroObj = &UIFactory::Box(panel, "NoHero", {0.5f, 0.4f}, {600, 80});
    UIFactory::AddText(*noHeroObj, "", 30);
    labels.Add(*noHeroObj->GetComponent<Engine::Text>(), "NO_HERO");
    filteredObj->SetActive(false);
    noHeroObj->SetActive(false);
    Engine::GameObject& overlay = UIFactory::Box(panel, "EquipFromEquip", {0.5f, 0.05f}, {1000, 100});
    labels.AddButtonLabel(UIFactory::MakeButton(overlay.transform(), "CloseButton", {0.5f, 0.5f}, {300, 80}, {}, "",
                                                [this] { OnClickEquipFromEquipCloseButton(); }),
                          "CANCEL");
    equipFromEquipObject = &overlay;
    overlay.SetActive(false);
}

void CharacterSelectPopup::BuildPartyRow(Engine::Transform& panel) {
    Engine::GameObject& row = UIFactory::Box(panel, "PartyWrapper", {0.5f, 0.8f}, {1000, 420});
    // The row lies over the join dimming while a hero joins; otherwise it is drawn with the roster
    // (its list is clipped below it), so the hero detail and the popups opened over the roster
    // lie over it and take their taps.
    Engine::Canvas& canvas = row.AddComponent<Engine::Canvas>();
    canvas.overrideSorting = false;
    canvas.sortingOrder = kPartyRowOrder;
    partyWrapperCanvas = &canvas;
    Engine::GameObject& wings = UIFactory::Box(panel, "WingsWrapper", {0.5f, 0.66f}, {1000, 110});
    wingsWrapperObj = &wings;
    for (int32_t slot = 0; slot < kPartySize; ++slot) {
        const Engine::Vector2 anchor = PartySlotAnchor(slot);
        PartyHeroIndex& hero = PartyHeroIndex::Build(row.transform(), *this, slot, anchor);
        hero.SetPartyIdx(slot);
        if (Engine::Text* locked = hero.lockedText.Get()) locked->text = std::to_string(CORE_CONFIG::PARTY_OPEN_STAGE[static_cast<size_t>(slot)]);
        if (KelvaranNotification* badge = hero.kelvaranNotification.Get()) badge->SetNotiType(NotificationType::Normal);
        partyHeroIndices[static_cast<size_t>(slot)] = &hero;
        Engine::GameObject& portal = UIFactory::Box(row.transform(), fmt::format("Portal{}", slot), anchor, {220, 220});
        Engine::RectTransform::Of(portal).pivot = {0.5f, 0.5f};
        portalAnimators.emplace_back(&portal.AddComponent<Engine::Animator>());

        // Under its slot's column, centred on it as the column is.
        Engine::Button& wing = UIFactory::MakeButton(wings.transform(), fmt::format("WingSlot{}", slot), anchor, {100, 100}, {}, "",
                                                     [this, slot] { OnClickWingButton(slot); });
        Engine::RectTransform::Of(wing.gameObject()).pivot = {0.5f, 0.5f};
        wingPropertyIcons[static_cast<size_t>(slot)] = &PropertyIcon::Build(wing.transform(), "WingIcon", {0.5f, 0.5f}, {90, 90});
        Engine::GameObject& add = UIFactory::Box(wing.transform(), "AddButton", {0.5f, 0.5f}, {50, 50});
        UIFactory::AddImage(add, "icon_add_24x24", Engine::Color{1, 1, 1, 1}, false);
        wingAddButtonObjs[static_cast<size_t>(slot)] = &add;
        if (slot == 0) continue;
        Engine::Button& cover = IconButton::Build(wings.transform(), fmt::format("WingDisabled{}", slot), anchor, {100, 100}, {}, "SlotLocked",
                                                      [this] { OnClickWingDisabledObj(); });
        Engine::RectTransform::Of(cover.gameObject()).pivot = {0.5f, 0.5f};
        wingDisabledObjs[static_cast<size_t>(slot)] = &cover.gameObject();
    }
}

void CharacterSelectPopup::BuildFilterPopup(Engine::Transform& panel) {
    Engine::GameObject& others = UIFactory::Box(panel, "FilterOtherButtons", {0.9f, 0.92f}, {160, 80});
    labels.AddButtonLabel(UIFactory::MakeButton(others.transform(), "FilterButton", {0.5f, 0.5f}, {160, 80}, {}, "",
                                                [this] { DisplayFilterPopup(true); }),
                          "FILTER");
    filterOtherButtonsObj = &others;
    Engine::GameObject& popup = UIFactory::Box(panel, "FilterPopup", {0.5f, 0.5f}, {900, 900});
    UIFactory::AddImage(popup, "FilterPopupBackground");
    filterPopupObj = &popup;
    for (int32_t k = 0; k < kElemFilterPositions; ++k)
        _elemSynergyFilterIcons.emplace_back(&SynergyFilterIcon::Build(
            popup.transform(), fmt::format("ElemFilter{}", k), {0.06f + 0.088f * static_cast<float>(k), 0.8f}, *this));
    for (int32_t k = 0; k < kClassFilterPositions; ++k)
        _classSynergyFilterIcons.emplace_back(&SynergyFilterIcon::Build(
            popup.transform(), fmt::format("ClassFilter{}", k), {0.1f + 0.1f * static_cast<float>(k), 0.6f}, *this));
    Engine::Button& sort = UIFactory::MakeButton(popup.transform(), "SortLevelButton", {0.3f, 0.35f}, {300, 80}, {}, "",
                                                 [this] { OnClickSortLevelButton(); });
    sortLevelButtonText = &UIFactory::AddText(UIFactory::Box(sort.transform(), "Label", {0.6f, 0.5f}, {220, 70}), "", 28);
    sortLevelIconImage = &UIFactory::AddImage(UIFactory::Box(sort.transform(), "SortIcon", {0.12f, 0.5f}, {40, 40}), "sort_arrow",
                                              Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& owned = UIFactory::Box(popup.transform(), "OwnedOnlyToggle", {0.7f, 0.35f}, {300, 80});
    UIFactory::AddImage(owned, "toggle");
    ownedOnlyToggle = &owned.AddComponent<Engine::Toggle>();
    ownedOnlyToggle->onValueChanged.AddListener([this](bool) { OnClickOwnedOnlyToggle(); });
    Engine::GameObject& buttons = UIFactory::Box(popup.transform(), "FilterButtons", {0.5f, 0.1f}, {800, 100});
    labels.AddButtonLabel(UIFactory::MakeButton(buttons.transform(), "ApplyFilterButton", {0.5f, 0.5f}, {300, 90}, {}, "",
                                                [this] { OnClickApplyFilterButton(); }),
                          "APPLY");
    filterButtonsObj = &buttons;
    _elemFilters = AllSelected(static_cast<int32_t>(_elemSynergyFilterIcons.size()));
    _classFilters = AllSelected(static_cast<int32_t>(_classSynergyFilterIcons.size()));
    popup.SetActive(false);
    buttons.SetActive(false);
}

// ---- opening, closing, the back key ------------------------------------------------------------

void CharacterSelectPopup::OpenPopup(bool noAnim) {
    KelvaranPopup::OpenPopup(true, !noAnim);
    for (size_t h = 1; h < characterSelectIndices.size(); ++h) {
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) {
            cell->SetBackgroundColor(static_cast<int32_t>(h));
            cell->SetJoined(Party().JoinedCharacter(static_cast<int32_t>(h)));
        }
    }
    if (HeroDetailPanel* detail = heroDetail.Get())
        Write(detail->heroDetailMemoryOfHeroExpText,
              "+" + KelvaranTools::GetLocalizedString("General", "EXP_PLUS_N", CORE_CONFIG::MEMORY_OF_HERO_EXP_AMOUNT));
    UpdatePartyHeroIndices();
    UpdateAllUpgradableObjs();
    UpdateUpgradeAllButtonStatus();
    SortHeroes();
    PlayPortalAnim();
    UpdateWingsWrapper(false);
    UpdatePlayerInfoViewSoulWeaponViewIcons();
    ExitEquipFromEquipMode();
    HeroManager::Instance().UpdateHeroesTotalLevel();
}

void CharacterSelectPopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    UpdateMainNotification();
}

void CharacterSelectPopup::PlayOpenSound() { Sound(OPEN_SOUND); }

void CharacterSelectPopup::PlayCloseSound() { Sound(CLOSE_SOUND); }

// The back key closes the detail first, then the popup through its footer button.
void CharacterSelectPopup::OnPopUIStack() {
    if (isHeroDetailShown())
        CloseHeroDetail();
    else
        XPopupButton::CloseFromBackKey(XPopupType::Character, *this);
}

void CharacterSelectPopup::Init() {
    currentFocusedIndex = 0;
    for (size_t k = 0; k < _elemSynergyFilterIcons.size(); ++k)
        if (SynergyFilterIcon* icon = _elemSynergyFilterIcons[k].Get()) icon->SetSynergyFilterIcon(static_cast<int32_t>(k), true);
    for (size_t k = 0; k < _classSynergyFilterIcons.size(); ++k)
        if (SynergyFilterIcon* icon = _classSynergyFilterIcons[k].Get())
            icon->SetSynergyFilterIcon(k == 0 ? 0 : static_cast<int32_t>(k) + 10, false);
    if (Engine::Toggle* toggle = ownedOnlyToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    for (const auto& slot : partyHeroIndices)
        if (PartyHeroIndex* s = slot.Get()) s->EnableAddMode(false, false);
}

// ---- the list ----------------------------------------------------------------------------------

CharacterSelectIndex* CharacterSelectPopup::GetCharacterSelectIndex(int32_t heroIdx) const {
    if (heroIdx <= 0 || static_cast<size_t>(heroIdx) >= characterSelectIndices.size()) return nullptr;
    return characterSelectIndices[static_cast<size_t>(heroIdx)].Get();
}

void CharacterSelectPopup::UpdateAllUpgradableObjs() {
    for (size_t h = 1; h < characterSelectIndices.size(); ++h)
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) cell->UpdateUpgradableObj();
}

void CharacterSelectPopup::UpdateAllCharacterSelectIndexLevels() {
    for (size_t h = 1; h < characterSelectIndices.size(); ++h)
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) cell->UpdateLevelText();
}

bool CharacterSelectPopup::IsVisibleCharacterIndex(int32_t heroIdx) const {
    const CharacterSelectIndex* cell = GetCharacterSelectIndex(heroIdx);
    if (!cell) return false;
    return cell->isSummonTypeHero ||
           heroIdx == HeroesLinks::Current().MonthlyPassHeroIdx() ||
           HeroLevel(heroIdx) >= 1 || Holdings().GetPropertyAmount(PropertyType::Hero, heroIdx) > 0;
}

bool CharacterSelectPopup::IsCurrentlyEnabledCharacterIndex(int32_t heroIdx) const {
    const CharacterSelectIndex* cell = GetCharacterSelectIndex(heroIdx);
    return cell && cell->gameObject().activeSelf();
}

void CharacterSelectPopup::SortHeroes() {
    struct Key {
        int32_t owned, inParty, level, pool, hero;
        auto operator<=>(const Key&) const = default;
    };
    int32_t emptySlots = 0;
    for (int32_t slot = 0; slot < kPartySize; ++slot) emptySlots += PartyHeroAt(slot) == 0 ? 1 : 0;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    std::vector<Key> keys;
    int32_t ownedOutside = 0;
    for (size_t h = 1; h < characterSelectIndices.size(); ++h) {
        const auto hero = static_cast<int32_t>(h);
        const int32_t level = HeroLevel(hero);
        const bool inParty = Party().JoinedCharacter(hero);
        const int32_t pool = hero < assets.GetChampCount() ? assets.GetHeroPoolNumber(hero) : 0;
        keys.push_back({level > 0 ? -1 : 0, inParty ? -1 : 0, _isSortLevelAsc ? level : -level, pool, hero});
        ownedOutside += level > 0 && !inParty ? 1 : 0;
    }
    EnableAllPartyHeroIndexAddGuides(emptySlots > 0 && ownedOutside > 0);
    std::sort(keys.begin(), keys.end());
    int32_t shown = 0;
    for (size_t p = 0; p < keys.size(); ++p) {
        CharacterSelectIndex* cell = GetCharacterSelectIndex(keys[p].hero);
        if (!cell) continue;
        cell->transform().SetSiblingIndex(static_cast<int>(p) + 1);
        const bool visible = IsVisibleCharacterIndex(keys[p].hero) && (!_isOwnedOnly || keys[p].owned != 0) &&
                             (IsElemFilterSelected(0) || IsElemFilterSelected(static_cast<int32_t>(cell->elementalAttribute))) &&
                             (IsClassFilterSelected(0) || IsClassFilterSelected(static_cast<int32_t>(cell->classAttribute) - 10));
        cell->gameObject().SetActive(visible);
        shown += visible ? 1 : 0;
    }
    LayOutCells();
    Show(filteredObj, _isOwnedOnly || !IsElemFilterSelected(0) || !IsClassFilterSelected(0));
    Show(noHeroObj, shown == 0);
    if (currentFocusedIndex > 0 && !IsCurrentlyEnabledCharacterIndex(currentFocusedIndex)) CloseHeroDetail();
}

void CharacterSelectPopup::LayOutCells() {
    if (Engine::ContentSizeFitter* fitter = listFitter.Get()) fitter->SetLayoutVertical();
    // The content's height changed: the scroll position is clamped to it again.
    if (Engine::ScrollRect* scroll = listScrollRect.Get()) scroll->setVerticalNormalizedPosition(scroll->verticalNormalizedPosition());
}

void CharacterSelectPopup::SetHeroesTotalLevelText(const std::string& text) { Write(heroesTotalLevelText, text); }

void CharacterSelectPopup::OnClickHeroesTotalLevelButton() {
    if (InfoPopup* info = UIManager::SharedPopup(&UIManagerServices::infoPopup))
        info->ShowInfoPopup(General("HEROES_TOTAL_LEVEL_TITLE"), General("HEROES_TOTAL_LEVEL_COMMENT"), Engine::TextAlignment::Center);
}

void CharacterSelectPopup::OnClickSummonHeroButton() { HeroesLinks::Current().OpenSummonTab(SummonType::Hero); }

void CharacterSelectPopup::UpdateUpgradeAllButtonStatus() {
    ShowOwner(upgradeAllButton, Holdings().IsPropertyUpgradable(PropertyType::Hero));
    UpdateMainNotification();
}

bool CharacterSelectPopup::isUpgradeAllButtonShown() const { return IsShown(upgradeAllButton); }

void CharacterSelectPopup::UpdateMainNotification() {
    bool emptySlot = false;
    for (int32_t slot = 0; slot < kPartySize; ++slot) emptySlot = emptySlot || PartyHeroAt(slot) == 0;
    const bool on = isUpgradeAllButtonShown() ||
                    (emptySlot && HeroesLinks::Current().BasicTutorialCount() >= kSummonTutorialForBadge);
    if (KelvaranNotification* badge = mainNotification.Get()) badge->gameObject().SetActive(on);
}

// ---- filters, sort and owned-only ----------------------------------------------------------------

std::string CharacterSelectPopup::GetElemFilterInitStr() { return InitFilter(kElemFilterPositions); }

std::string CharacterSelectPopup::GetClassFilterInitStr() { return InitFilter(kClassFilterPositions); }

bool CharacterSelectPopup::IsValidFilterStr(std::string_view filterStr, int32_t positions) {
    return filterStr.size() == static_cast<size_t>(positions) &&
           std::all_of(filterStr.begin(), filterStr.end(), [](char c) { return c == '0' || c == '1'; });
}

bool CharacterSelectPopup::IsSelected(const std::vector<int32_t>& filter, int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < filter.size() && filter[static_cast<size_t>(position)] == 1;
}

std::string CharacterSelectPopup::FilterText(const std::vector<int32_t>& filter) {
    std::string text;
    for (int32_t entry : filter) text += entry == 1 ? '1' : '0';
    return text;
}

void CharacterSelectPopup::StoreSetting(std::string_view suffix, const std::string& text) const {
    if (Engine::SettingsStore* store = HeroesLinks::Current().settingsStore)
        store->SetString(GameConfiguration::AccountKey(HeroesLinks::Current().AccountKey(), suffix), text);
}

void CharacterSelectPopup::StoreSetting(std::string_view suffix, int32_t value) const {
    if (Engine::SettingsStore* store = HeroesLinks::Current().settingsStore)
        store->SetInt(GameConfiguration::AccountKey(HeroesLinks::Current().AccountKey(), suffix), value);
}

void CharacterSelectPopup::SetFilter(std::vector<int32_t>& filter, std::vector<Engine::Handle<SynergyFilterIcon>>& icons, int32_t pos,
                                     bool value, std::string_view suffix) {
    if (pos <= 0 || static_cast<size_t>(pos) >= filter.size()) return;
    filter[static_cast<size_t>(pos)] = value ? 1 : 0;
    if (SynergyFilterIcon* icon = icons[static_cast<size_t>(pos)].Get()) icon->SetSelected(value);
    const bool all = std::none_of(filter.begin() + 1, filter.end(), [](int32_t entry) { return entry == 1; });
    filter[0] = all ? 1 : 0;
    if (SynergyFilterIcon* icon = icons[0].Get()) icon->SetSelected(all);
    StoreSetting(suffix, FilterText(filter));
}

void CharacterSelectPopup::ApplyFilterText(std::vector<int32_t>& filter, std::vector<Engine::Handle<SynergyFilterIcon>>& icons,
                                           std::string_view text, std::string_view suffix) {
    std::string stored(text);
    if (!IsValidFilterStr(text, static_cast<int32_t>(filter.size()))) {
        KelvaranTools::LogWarning(fmt::format("Hero filter \"{}\" is damaged; all are shown", text));
        stored = InitFilter(static_cast<int32_t>(filter.size()));
    }
    for (size_t i = 0; i < filter.size(); ++i) {
        filter[i] = stored[i] == '1' ? 1 : 0;
        if (SynergyFilterIcon* icon = icons[i].Get()) icon->SetSelected(filter[i] == 1);
    }
    StoreSetting(suffix, stored);
}

void CharacterSelectPopup::SetElemFilter(int32_t pos, bool value) {
    SetFilter(_elemFilters, _elemSynergyFilterIcons, pos, value, GameConfiguration::SUFFIX_HERO_FILTER_ELEM);
}

void CharacterSelectPopup::SetClassFilter(int32_t pos, bool value) {
    SetFilter(_classFilters, _classSynergyFilterIcons, pos, value, GameConfiguration::SUFFIX_HERO_FILTER_CLASS);
}

void CharacterSelectPopup::SetElemFilter(std::string_view filterStr) {
    ApplyFilterText(_elemFilters, _elemSynergyFilterIcons, filterStr, GameConfiguration::SUFFIX_HERO_FILTER_ELEM);
}

void CharacterSelectPopup::SetClassFilter(std::string_view filterStr) {
    ApplyFilterText(_classFilters, _classSynergyFilterIcons, filterStr, GameConfiguration::SUFFIX_HERO_FILTER_CLASS);
}

void CharacterSelectPopup::SetSortLevel(bool isAsc) {
    _isSortLevelAsc = isAsc;
    StoreSetting(GameConfiguration::SUFFIX_HERO_FILTER_SORT_LEVEL, isAsc ? 1 : 0);
    if (Engine::Image* icon = sortLevelIconImage.Get()) icon->transform().localScale.y = isAsc ? 1.0f : -1.0f;
    Write(sortLevelButtonText, General(isAsc ? "LEVEL_ASC" : "LEVEL_DESC"));
}

void CharacterSelectPopup::OnClickSortLevelButton() {
    SetSortLevel(!_isSortLevelAsc);
    Sound(kSortSound);
}

void CharacterSelectPopup::SetOwnedOnly(bool value) {
    if (Engine::Toggle* toggle = ownedOnlyToggle.Get()) toggle->SetIsOnWithoutNotify(value);
    _isOwnedOnly = value;
    StoreSetting(GameConfiguration::SUFFIX_HERO_FILTER_OWNED_ONLY, value ? 1 : 0);
}

void CharacterSelectPopup::OnClickOwnedOnlyToggle() { SetOwnedOnly(!_isOwnedOnly); }

void CharacterSelectPopup::DisplayFilterPopup(bool value) {
    Show(filterPopupObj, value);
    Show(filterButtonsObj, value);
    Show(filterOtherButtonsObj, !value);
    if (value) Write(sortLevelButtonText, General(_isSortLevelAsc ? "LEVEL_ASC" : "LEVEL_DESC"));
    Sound(kFilterSound);
}

void CharacterSelectPopup::OnClickApplyFilterButton() {
    SortHeroes();
    DisplayFilterPopup(false);
}

void CharacterSelectPopup::ResetAttributeFilters() {
    SetElemFilter(GetElemFilterInitStr());
    SetClassFilter(GetClassFilterInitStr());
    SortHeroes();
}

// ---- the party row -----------------------------------------------------------------------------

void CharacterSelectPopup::UpdatePartyHeroIndices() {
    for (int32_t slot = 0; slot < kPartySize; ++slot) {
        PartyHeroIndex* index = partyHeroIndices[static_cast<size_t>(slot)].Get();
        if (!index) continue;
        const int32_t hero = PartyHeroAt(slot);
        if (hero > 0) {
            index->SetStatus(PartyHeroStatus::Normal);
            index->SetIndex(hero);
        } else {
            index->SetIndex(0);
            index->SetStatus(BestStage() < CORE_CONFIG::PARTY_OPEN_STAGE[static_cast<size_t>(slot)] ? PartyHeroStatus::Locked
                                                                                                  : PartyHeroStatus::Empty);
        }
    }
}

void CharacterSelectPopup::EnableAllPartyHeroIndexAddGuides(bool interactable) {
    for (const auto& slot : partyHeroIndices)
        if (PartyHeroIndex* s = slot.Get())
            if (Engine::Button* guide = s->addGuideButton.Get()) guide->interactable = interactable;
}

void CharacterSelectPopup::OnClickJoinCharacterButton() {
    if (KelvaranLevelManager::Instance().isPlayerBossAwayDoing) {
        Toast("CANNOT_USE_YET", ToastType::ERROR);
        return;
    }
    if (BestStage() < CORE_CONFIG::PARTY_OPEN_STAGE[1]) {
        if (PartyHeroIndex* leader = partyHeroIndices[0].Get()) leader->OnClickAddObj();
        return;
    }
    DisplayJoinPartyDimming(true);
}

void CharacterSelectPopup::DisplayJoinPartyDimming(bool value) {
    Show(joinPartyDimmingObj, value);
    if (Engine::Canvas* canvas = partyWrapperCanvas.Get()) {
        canvas->sortingOrder = value ? kJoinDimmedOrder : kPartyRowOrder;
        canvas->overrideSorting = value;
    }
    if (value) {
        CloseHeroDetail();
        Show(wingsWrapperObj, false);
        const int32_t self = Party().GetJoinedPos(currentFocusedIndex);
        for (int32_t slot = 0; slot < kPartySize; ++slot) {
            PartyHeroIndex* index = partyHeroIndices[static_cast<size_t>(slot)].Get();
            if (index && !IsShown(index->lockedObj)) index->EnableAddMode(true, slot == self);
        }
        return;
    }
    for (const auto& slot : partyHeroIndices)
        if (PartyHeroIndex* s = slot.Get()) s->EnableAddMode(false, false);
    UpdateWingsWrapper(true);
}

void CharacterSelectPopup::OnClickHeroEquipAddButton(int32_t heroPos) {
    equipFromEquipHeroPos = std::clamp(heroPos, 0, kPartySize - 1);
    EnterEquipFromEquipMode();
    Sound(OPEN_SOUND);
}

void CharacterSelectPopup::EnterEquipFromEquipMode() {
    Show(equipFromEquipObject, true);
    if (Engine::Button* button = upgradeAllButton.Get()) button->transform().localScale = {0, 0};
    for (size_t h = 1; h < characterSelectIndices.size(); ++h)
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) {
            const auto hero = static_cast<int32_t>(h);
            cell->EnterEquipMode(HeroLevel(hero) >= 1 && !Party().JoinedCharacter(hero));
        }
}

void CharacterSelectPopup::ExitEquipFromEquipMode() {
    Show(equipFromEquipObject, false);
    if (Engine::Button* button = upgradeAllButton.Get()) button->transform().localScale = {1, 1};
    for (size_t h = 1; h < characterSelectIndices.size(); ++h)
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) cell->ExitEquipMode();
}

void CharacterSelectPopup::OnClickEquipFromEquipCloseButton() {
    ExitEquipFromEquipMode();
    Sound(CLOSE_SOUND);
}

void CharacterSelectPopup::OnClickRemoveHeroButton() {
    const int32_t position = Party().GetJoinedPos(currentFocusedIndex);
    if (position == -1) return;
    if (position == 0) {
        Toast("LEADER_CANNOT_REMOVE_INFO", ToastType::ERROR);
        return;
    }
    const SynergyNotices notices(HeroManager::GetHeroAttributes(heroDetailHeroIdx));
    RemoveHero(position, currentFocusedIndex);
    Holdings().SetEquippedProperty(PropertyType::Wing, 0, position, false, true);
    UpdateWingsWrapper(false);
    UpdateHeroDetail(currentFocusedIndex);
    SortHeroes();
    CloseHeroDetail();
    PlayPortalAnim();
    Sound(kRemoveSound);
    notices.Show();
}

void CharacterSelectPopup::RemoveHero(int32_t joinedPos, int32_t heroIdx) {
    if (joinedPos < 0 || joinedPos >= kPartySize) return;
    if (PartyHeroIndex* slot = partyHeroIndices[static_cast<size_t>(joinedPos)].Get()) {
        slot->SetStatus(PartyHeroStatus::Empty);
        slot->SetIndex(0);
    }
    Party().SetCharacterNameType(0, joinedPos, true);
    if (CharacterSelectIndex* cell = GetCharacterSelectIndex(heroIdx)) cell->SetJoined(false);
    HeroesLinks::Current().SyncData();
    UpdatePlayerInfoViewSoulWeaponViewIcons();
}

void CharacterSelectPopup::UpdateWingsWrapper(bool isWrapperOnOff) {
    const bool unlocked = BestStage() >= CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0];
    Show(wingsWrapperObj, unlocked);
    if (!unlocked || isWrapperOnOff) return;
    const std::vector<int32_t>& wings = Holdings().equippedWings;
    for (int32_t slot = 0; slot < kPartySize; ++slot) {
        const auto s = static_cast<size_t>(slot);
        const bool holdsHero = PartyHeroAt(slot) > 0;
        const int32_t wing = holdsHero && s < wings.size() ? wings[s] : 0;
        if (PropertyIcon* icon = wingPropertyIcons[s].Get()) icon->SetIcon(PropertyType::Wing, wing, false, false);
        Show(wingDisabledObjs[s], !holdsHero);
        Show(wingAddButtonObjs[s], wing == 0);
    }
}

void CharacterSelectPopup::OnClickWingButton(int32_t wingPos) {
    if (wingPos < 0 || wingPos >= kPartySize) return;
    // By the property screen's footer button, so that the roster gives way to it.
    XPopupButton::OpenThroughFooter(XPopupType::Property);
    PropertyPopup* property = HeroesLinks::Find(&HeroesLinks::propertyPopup);
    if (!property || !property->isOpen()) return;
    property->ActivateTab(PropertyType::Wing);
    const std::vector<int32_t>& wings = Holdings().equippedWings;
    const size_t slot = static_cast<size_t>(wingPos);
    if (slot < wings.size() && wings[slot] > 0) property->DisplayPropertyInfo(PropertyType::Wing, wings[slot]);
}

void CharacterSelectPopup::OnClickWingDisabledObj() { Toast("WING_NO_HERO_INFO", ToastType::INFO); }

void CharacterSelectPopup::UpdatePlayerInfoViewSoulWeaponViewIcons() {
    HeroesLinks::Current().UpdateSoulWeaponViewIcons();
}

void CharacterSelectPopup::PlayPortalAnim() {
    for (const auto& portal : portalAnimators)
        if (Engine::Animator* animator = portal.Get()) animator->SetTrigger("Teleport");
    Sound(kPortalSound);
}

// ---- the hero detail ---------------------------------------------------------------------------

void CharacterSelectPopup::ActivateIndex(int32_t idx) {
    if (idx <= 0) return;
    currentFocusedIndex = idx;
    DisplayHeroDetail(idx, false);
}

void CharacterSelectPopup::DisplayHeroDetail() { DisplayHeroDetail(currentFocusedIndex, false); }

void CharacterSelectPopup::DisplayHeroDetail(int32_t heroIdx, bool isItemInfo) {
    HeroDetailPanel* detail = heroDetail.Get();
    if (!detail || heroIdx <= 0 || heroIdx > CORE_CONFIG::HERO_CNT) return;
    UIManager::Instance().PushToUIStack(*this);
    transform().SetAsLastSibling();
    heroDetailHeroIdx = heroIdx;
    Show(detail->heroDetailShadowHeroObj, KelvaranAssetManager::Instance().IsShadowHero(heroIdx));
    Show(detail->heroDetailPopupObj, true);
    Show(detail->heroDetailButtonsWrapper, !isItemInfo);
    ShowOwner(detail->heroDetailPopupBackgroundImage, !isItemInfo);
    if (!isItemInfo) UpdateMemoryOfHeroUIs();
    UpdateHeroDetail(heroIdx);
    if (Engine::TweenAnimation* open = detail->heroDetailOpenAnim.Get()) open->Restart();
    Sound(OPEN_SOUND);
}

void CharacterSelectPopup::CloseHeroDetail() {
    HeroDetailPanel* detail = heroDetail.Get();
    if (!detail || !detail->isShown()) {
        heroDetailHeroIdx = 0;
        return;
    }
    detail->HideLevelUpEffect();
    Show(detail->heroDetailPopupObj, false);
    heroDetailHeroIdx = 0;
    UIManager::Instance().RemoveFromUIStack(*this);
    Sound(CLOSE_SOUND);
}

void CharacterSelectPopup::UpdateHeroDetail(int32_t heroIdx) {
    if (HeroDetailPanel* detail = heroDetail.Get()) detail->Draw(heroIdx);
}

void CharacterSelectPopup::UpdateHeroExpUI(int32_t heroIdx) {
    if (HeroDetailPanel* detail = heroDetail.Get()) detail->DrawExp(heroIdx);
}

void CharacterSelectPopup::UpdateMemoryOfHeroUIs() {
    if (HeroDetailPanel* detail = heroDetail.Get()) detail->DrawMemory(currentFocusedIndex);
}

void CharacterSelectPopup::PlayLevelUpAnim() {
    if (HeroDetailPanel* detail = heroDetail.Get()) detail->PlayLevelUpAnim();
}

void CharacterSelectPopup::OnPointerEnterPassiveInfo() {
    if (HeroDetailPanel* detail = heroDetail.Get()) Show(detail->heroDetailPassiveInfoIndicesWrapper, true);
}

void CharacterSelectPopup::OnPointerExitPassiveInfo() {
    if (HeroDetailPanel* detail = heroDetail.Get()) Show(detail->heroDetailPassiveInfoIndicesWrapper, false);
}

// ---- levelling ---------------------------------------------------------------------------------

bool CharacterSelectPopup::UpgradeOneHero(int32_t heroIdx, bool isSyncData) {
    KelvaranPropertyManager& holdings = Holdings();
    const int32_t level = holdings.GetPropertyLevel(PropertyType::Hero, heroIdx);
    const int32_t copies = holdings.GetPropertyAmount(PropertyType::Hero, heroIdx);
    if (level >= CORE_CONFIG::MAX_HERO_LEVEL || copies < HeroManager::GetAmountToLevelUp(level)) return false;
    const auto [newLevel, spent] = KelvaranPropertyManager::GetHeroUpgradeInfo(level, copies);
    holdings.UsePropertyAmount(PropertyType::Hero, heroIdx, spent);
    holdings.SetPropertyLevel(PropertyType::Hero, heroIdx, newLevel, true, true);
    if (HeroDetailPanel* detail = heroDetail.Get(); detail && detail->isShown()) PlayLevelUpAnim();
    if (isSyncData) {
        HeroesLinks::Current().SyncData();
        SyncSoon(kLevelUpSyncDelay);
    }
    return true;
}

void CharacterSelectPopup::SyncSoon(double delay) {
    CancelInvoke();
    Invoke("ServerSync", delay, [this] { ServerSync(); });
}

void CharacterSelectPopup::ServerSync() { HeroesLinks::Current().UploadToServer(); }

void CharacterSelectPopup::OnClickLevelUpButton() {
    const int32_t hero = currentFocusedIndex;
    const BigDecimal power = KelvaranSpecManager::Instance().battlePower;
    const SynergyNotices notices(HeroManager::GetHeroAttributes(hero));
    if (!UpgradeOneHero(hero, true)) return;
    UpdateHeroDetail(hero);
    UpdateUpgradeAllButtonStatus();
    notices.Show();
    BattlePowerGap(power);
    HeroManager& heroes = HeroManager::Instance();
    heroes.UpdateHeroesTotalLevel();
    heroes.RecalculateTotalLevelsPerAttribute();
    heroes.RecalculateCountsPerAttribute();
    Sound(kUpgradeSound);
    Party().UpdateSpecialSkillTierPowerList();
    UpdateMemoryOfHeroUIs();
}

void CharacterSelectPopup::OnClickUpgradeAllButton() {
    HeroManager& heroes = HeroManager::Instance();
    const BigDecimal power = KelvaranSpecManager::Instance().battlePower;
    const int32_t totalBefore = heroes.heroesTotalLevel;
    std::vector<UpgradeResultPopup::UpgradeInfo> rows;
    for (size_t h = 1; h < characterSelectIndices.size(); ++h) {
        const auto hero = static_cast<int32_t>(h);
        const int32_t before = HeroLevel(hero);
        if (UpgradeOneHero(hero, false)) rows.emplace_back(hero, before, HeroLevel(hero));
    }
    if (rows.empty()) {
        Toast("NO_HEROES_TO_UPGRADE", ToastType::ERROR);
        return;
    }
    BattlePowerGap(power);
    UpdateUpgradeAllButtonStatus();
    heroes.UpdateHeroesTotalLevel();
    heroes.RecalculateCountsPerAttribute();
    heroes.RecalculateTotalLevelsPerAttribute();
    if (UpgradeResultPopup* result = HeroesLinks::Find(&HeroesLinks::upgradeResultPopup))
        result->StartUpgradeResultRoutine(PropertyType::Hero, BigDecimal(totalBefore), BigDecimal(heroes.heroesTotalLevel),
                                          std::move(rows));
    CancelInvoke();
    HeroesLinks::Current().SyncData();
    HeroesLinks::Current().UploadToServer();
    Sound(kUpgradeSound);
    Party().UpdateSpecialSkillTierPowerList();
}

void CharacterSelectPopup::OnClickUseMemoryOfHero() {
    const int32_t hero = currentFocusedIndex;
    if (hero <= 0) return;
    HeroManager& heroes = HeroManager::Instance();
    const ItemType item = HeroDetailPanel::MemoryItem(hero);
    const int32_t total = heroes.GetHeroCurrentTotalExp(hero);
    if (Holdings().GetItem(item) < 1 || total >= heroes.heroMaxExp) return;
    Holdings().UseItem(item, 1);
    Holdings().EarnPropertyAmount(PropertyType::Hero, hero, std::min(heroes.heroMaxExp - total, CORE_CONFIG::MEMORY_OF_HERO_EXP_AMOUNT),
                                  true);
    UpdateMemoryOfHeroUIs();
    UpdateHeroExpUI(hero);
    if (HeroDetailPanel* detail = heroDetail.Get())
        if (UpgradeFrameEffect* flash = detail->heroDetailMemoryOfHeroUseFrameEffect.Get()) flash->PlayFrameAnim();
    Sound(kUpgradeSound);
}

void CharacterSelectPopup::OnPointerUpUseMemoryOfHero() {
    HeroesLinks::Current().SyncData();
    SyncSoon(kMemorySyncDelay);
}

void CharacterSelectPopup::OnClickLeaderButton() { Toast("CANNOT_REMOVE_LEADER", ToastType::INFO); }

}  // namespace Kelvaran::Core
