/*
 * Builds one slot column of the party roster and handles the clicks on it. The party list in
 * KelvaranPlayerManager and the equipped wings are the source of what a slot holds, and the slot
 * reads them back when it draws. Placing a hero therefore changes the party and the wings first
 * and redraws afterwards. SetStatus chooses which parts are visible, and EnableAddMode lays the
 * join mode over the status it stored.
 */
#include "game/heroes/PartyHeroIndex.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/HeroesUi.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/SynergyNotices.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/UIManager.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

using namespace HeroesUi;
using Engine::UIFactory;

KelvaranPlayerManager& Party() { return KelvaranPlayerManager::Instance(); }

// 0 stands for no hero, and is also the answer without a party list or for a slot out of range, so
// callers need only one test.
int32_t PartyHeroAt(int32_t slot) {
    const auto& party = Party().joinedCharacterNameTypes;
    return party && slot >= 0 && slot < static_cast<int32_t>(party->size()) ? (*party)[static_cast<size_t>(slot)] : 0;
}

int32_t WingOf(int32_t slot) {
    const std::vector<int32_t>& wings = KelvaranPropertyManager::Instance().equippedWings;
    return slot >= 0 && static_cast<size_t>(slot) < wings.size() ? wings[static_cast<size_t>(slot)] : 0;
}

// Keeps the order of first appearance, which sets the order of the attributes AddHeroInner hands
// to its notices.
void AddOnce(std::vector<SynergyAttribute>& list, SynergyAttribute attribute) {
    if (std::find(list.begin(), list.end(), attribute) == list.end()) list.push_back(attribute);
}

}  // namespace

PartyHeroIndex& PartyHeroIndex::Build(Engine::Transform& parent, CharacterSelectPopup& roster, int32_t slot, Engine::Vector2 anchor) {
    // A column 260 wide: the level on top, the remove control in the corner beside it, the figure
    // below them; the wing and soul-weapon row lies under the column's lower edge.
    constexpr Engine::Vector2 kColumn{260, 400}, kFigure{228, 228};
    constexpr float kTopStrip = 44;
    // The slot number only goes into the object's name. partyIdx stays 0, the leader's slot, until
    // SetPartyIdx is called, and the click handlers all work from partyIdx.
    Engine::GameObject& root = UIFactory::Box(parent, fmt::format("PartyHeroIndex{}", slot), anchor, kColumn);
    Engine::RectTransform::Of(root).pivot = {0.5f, 0.5f};  // centred on its anchor, like its wing below it
    PartyHeroIndex& index = root.AddComponent<PartyHeroIndex>();
    index.roster = &roster;
    const Engine::Vector2 figureAt{0, -kTopStrip};
    // The handlers hold a reference to the component, so it must live as long as its buttons; both
    // belong to the same root.
    Engine::Button& figure = UIFactory::MakeButton(root.transform(), "UICharacterButton", {0.5f, 1.0f}, kFigure, figureAt, "",
                                                   [&index] { index.OnClickUICharacter(); });
    index.uiCharacterButton = &figure;
    index.uiCharacter = &UICharacter::Build(figure.transform(), "UICharacter");
    // On the figure's lower corners.
    index.elemSynergyIcon = &UIFactory::Box(figure.transform(), "ElemSynergyIcon", {0.0f, 0.0f}, {56, 56}, {4, 4}).AddComponent<SynergyIcon>();
    index.classSynergyIcon = &UIFactory::Box(figure.transform(), "ClassSynergyIcon", {1.0f, 0.0f}, {56, 56}, {-4, 4}).AddComponent<SynergyIcon>();
    index.heroLevelText = &UIFactory::AddText(UIFactory::Box(root.transform(), "HeroLevelText", {0.5f, 1.0f}, {170, 36}, {0, -4}), "", 26);
    Engine::Button& guide = IconButton::Build(root.transform(), "AddGuide", {0.5f, 1.0f}, kFigure, figureAt, "Icon_Add",
                                              [&index] { index.OnClickAddGuide(); });
    index.addGuideButton = &guide;
    index.addGuideObj = &guide.gameObject();
    // Same place and size as the guide above. EnableAddMode shows at most one of the two.
    index.addButtonObj = &IconButton::Build(root.transform(), "AddButton", {0.5f, 1.0f}, kFigure, figureAt, "Icon_Add",
                                            [&index] { index.OnClickAddObj(); })
                              .gameObject();
    Engine::Button& remove = UIFactory::MakeButton(root.transform(), "RemoveButton", {1.0f, 1.0f}, {kTopStrip, kTopStrip}, {}, "",
                                                   [&index] { index.OnClickRemoveButton(); });
    index.removeButton = &remove;
    index.removeButtonObj = &remove.gameObject();
    Engine::Button& lock = UIFactory::MakeButton(root.transform(), "LockedObj", {0.5f, 0.5f}, kColumn, {}, "",
                                                 [&index] { index.OnClickLockedObj(); });
    index.lockedObj = &lock.gameObject();
    index.lockedText = &UIFactory::AddText(UIFactory::Box(lock.transform(), "LockedText", {0.5f, 0.4f}, {240, 50}), "", 30);
    // The badge of an empty slot sits on the rim of its round add guide, up and to the right.
    KelvaranNotification& badge = KelvaranNotification::Build(root.transform(), "Notification");
    Engine::RectTransform& badgeRect = Engine::RectTransform::Of(badge.gameObject());
    // The guide is taken as a circle of radius 114, and 0.7071 is the sine and cosine of 45
    // degrees, so the badge sits about 80.6 to the right of the centre and 80.6 above it.
    const float rim = kFigure.x * 0.5f * 0.7071f;
    badgeRect.anchorMin = badgeRect.anchorMax = {0.5f, 1.0f};
    badgeRect.pivot = {0.5f, 0.5f};
    // Measured from the top middle of the column: the figure's centre is at -44 - 114 = -158,
    // which puts the badge at about (80.6, -77.4).
    badgeRect.anchoredPosition = {rim, figureAt.y - kFigure.y * 0.5f + rim};
    index.kelvaranNotification = &badge;
    index.addButtonObj->SetActive(false);
    index.lockedObj->SetActive(false);
    return index;
}

void PartyHeroIndex::OnClickLockedObj() {
    // partyIdx indexes the stage table directly, so it has to be a slot that the table covers.
    UIManager::ShowLockedStageToast(CORE_CONFIG::PARTY_OPEN_STAGE[static_cast<size_t>(partyIdx)]);
}

void PartyHeroIndex::OnClickAddGuide() {
    if (roster) roster->OnClickHeroEquipAddButton(partyIdx);
}

void PartyHeroIndex::OnClickUICharacter() {
    const int32_t hero = PartyHeroAt(partyIdx);
    if (hero == 0 || !roster) return;
    // The filters may be hiding this hero in the roster, so they are reset before it is activated.
    if (!roster->IsCurrentlyEnabledCharacterIndex(hero)) roster->ResetAttributeFilters();
    roster->ActivateIndex(hero);
}

void PartyHeroIndex::OnClickAddObj() {
    if (roster) AddHeroInner(roster->currentFocusedIndex, PartyHeroAt(partyIdx));
}

void PartyHeroIndex::AddHeroInner(int32_t heroIdx, int32_t prevHeroIdx) {
    if (!roster || heroIdx <= 0) return;
    std::vector<SynergyAttribute> listed;
    if (prevHeroIdx != 0) {
        if (CharacterSelectIndex* cell = roster->GetCharacterSelectIndex(prevHeroIdx)) cell->SetJoined(false);
        const std::vector<SynergyAttribute> previous = HeroManager::GetHeroAttributes(prevHeroIdx);
        // Reversed, so a hero's last attribute comes first, and the replaced hero goes before the
        // new one. If a hero with 1 and 11 gives way to one with 1 and 13, the list becomes 11, 1,
        // 13, with the shared 1 listed once.
        for (auto it = previous.rbegin(); it != previous.rend(); ++it) AddOnce(listed, *it);
    }
    const std::vector<SynergyAttribute> incoming = HeroManager::GetHeroAttributes(heroIdx);
    for (auto it = incoming.rbegin(); it != incoming.rend(); ++it) AddOnce(listed, *it);
    // Built before the party changes and shown after it; OnClickRemoveButton keeps the same order
    // around its removal.
    const SynergyNotices notices(listed);

    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // -1 means the hero is not in the party yet. Asked before the join, because the old slot is
    // the one wanted here.
    const int32_t from = Party().GetJoinedPos(heroIdx);
    if (from != -1) {
        // The hero moves inside the party: its wing goes with it, its old slot stays empty.
        roster->RemoveHero(from, prevHeroIdx);
        // The wing is read and handed on before the next line empties the old slot; the other way
        // round there would be nothing left to move. A hero without a wing (0) passes none on.
        if (const int32_t wing = WingOf(from); wing > 0) holdings.SetEquippedProperty(PropertyType::Wing, wing, partyIdx, false, true);
        holdings.SetEquippedProperty(PropertyType::Wing, 0, from, false, true);
    }
    Party().JoinCharacter(heroIdx, partyIdx);
    notices.Show();
    SetStatus(PartyHeroStatus::Normal);
    // Has to follow both the wing move and the join: it draws the wing equipped in this slot, and
    // UpdateLevel inside it reads the hero from the party list.
    SetIndex(heroIdx);
    roster->DisplayJoinPartyDimming(false);
    roster->PlayPortalAnim();
    roster->SortHeroes();
    if (CharacterSelectIndex* cell = roster->GetCharacterSelectIndex(heroIdx)) cell->SetJoined(true);
    roster->CloseHeroDetail();
    roster->UpdateWingsWrapper(false);
    roster->UpdatePlayerInfoViewSoulWeaponViewIcons();
    Sound(kPlaceSound);
    // Last, once the party and the wings are in their new state.
    HeroesLinks::Current().SyncData();
}

void PartyHeroIndex::OnClickRemoveButton() {
    if (!roster || currentHeroIdx == 0) return;
    const SynergyNotices notices(HeroManager::GetHeroAttributes(currentHeroIdx));
    roster->RemoveHero(partyIdx, currentHeroIdx);
    roster->SortHeroes();
    roster->PlayPortalAnim();
    // Property 0 takes the wing off, so the next hero placed here does not inherit it.
    KelvaranPropertyManager::Instance().SetEquippedProperty(PropertyType::Wing, 0, partyIdx, false, true);
    roster->UpdateWingsWrapper(false);
    Sound(kRemoveSound);
    notices.Show();
}

void PartyHeroIndex::SetIndex(int32_t heroIdx) {
    currentHeroIdx = heroIdx;
    // For 0 only the index is stored and the old figure, level and icons stay as they are; hiding
    // them is left to SetStatus.
    if (heroIdx == 0) return;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    // The range test comes first, so the stat is never read for an index past the champ table;
    // such a hero counts as not flat.
    const bool flat = heroIdx < assets.GetChampCount() && assets.GetChampBasicStat(heroIdx).isWingFlatRun;
    if (UICharacter* figure = uiCharacter.Get()) {
        figure->SetCharacterGeneral(heroIdx, 0, false);
        figure->SetWing(WingOf(partyIdx), flat);
    }
    UpdateLevel();
    const std::vector<SynergyAttribute> attributes = HeroManager::GetHeroAttributes(heroIdx);
    // The first attribute feeds the element icon and the second the class icon. When one is
    // missing, its icon is left unchanged.
    if (SynergyIcon* icon = elemSynergyIcon.Get(); icon && attributes.size() > 0) icon->SetSynergyIcon(attributes[0]);
    if (SynergyIcon* icon = classSynergyIcon.Get(); icon && attributes.size() > 1) icon->SetSynergyIcon(attributes[1]);
}

void PartyHeroIndex::UpdateLevel() {
    // Reads the party list and not currentHeroIdx, so the text shows the hero who has really
    // joined.
    const int32_t hero = PartyHeroAt(partyIdx);
    if (hero == 0) return;
    const int32_t level = KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, hero);
    const int32_t tier = KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, hero, level);
    Write(heroLevelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", level));
    // The clamp keeps the index within the first eight colours: a tier of 9 would use entry 7.
    Paint(heroLevelText, COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[static_cast<size_t>(std::clamp(tier, 0, 7))]);
}

void PartyHeroIndex::SetStatus(PartyHeroStatus status) {
    currentStatus = status;
    const bool normal = status == PartyHeroStatus::Normal;
    ShowOwner(uiCharacterButton, normal);
    ShowOwner(elemSynergyIcon, normal);
    ShowOwner(classSynergyIcon, normal);
    ShowOwner(heroLevelText, normal);
    Show(addGuideObj, status == PartyHeroStatus::Empty);
    Show(lockedObj, status == PartyHeroStatus::Locked);
    // Slot 0 never offers removal, so the leader can be replaced but not taken out.
    Show(removeButtonObj, normal && partyIdx > 0);
    ShowOwner(kelvaranNotification, status == PartyHeroStatus::Empty);
    // Called after the badge has been switched, so the roster's own notification can follow the
    // new state.
    if (roster) roster->UpdateMainNotification();
}

void PartyHeroIndex::EnableAddMode(bool value, bool isSelf) {
    // Leaving join mode brings the guide back only for an empty slot, which is why SetStatus
    // stores the status.
    Show(addGuideObj, !value && currentStatus == PartyHeroStatus::Empty);
    Show(addButtonObj, value && !isSelf);
    if (UICharacter* figure = uiCharacter.Get()) figure->SetColor(value ? COLOR_PRESET::ColorPresetDarkGray : Engine::Color{1, 1, 1, 1});
    // The figure and remove buttons are blocked in join mode, so a click cannot select or remove a
    // hero while a slot is being chosen.
    if (Engine::Button* button = uiCharacterButton.Get()) button->interactable = !value;
    if (Engine::Button* button = removeButton.Get()) button->interactable = !value;
}

}  // namespace Kelvaran::Core
