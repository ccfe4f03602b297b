#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/heroes/CharacterSelectIndex.h"
#include "game/heroes/HeroDetailPanel.h"
#include "game/heroes/PartyHeroIndex.h"
#include "game/heroes/SynergyFilterIcon.h"
#include "game/holdings/PropertyIcon.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The hero roster: a cell per hero, sorted and filtered (the filters, the sort order and owned-only
// kept per account in the settings store), the party row of three slots with the wings and soul
// weapons of their heroes, the join mode (a hero from its detail into a slot) and the slot-filling
// mode (an empty slot from the list), removing followers, upgrading every hero, and the hero detail
// with its levelling.
class CharacterSelectPopup : public KelvaranPopup {
public:
    static constexpr int32_t kElemFilterPositions = 11;
    static constexpr int32_t kClassFilterPositions = 9;
    static constexpr int32_t kPartySize = 3;
    static constexpr int32_t kPassiveTiers = 7;
    static constexpr int32_t kFilterSound = 17;
    static constexpr int32_t kSortSound = 20;
    static constexpr int32_t kUpgradeSound = 21;
    static constexpr int32_t kRemoveSound = 24;
    static constexpr int32_t kPortalSound = 25;
    static constexpr int32_t kSummonTutorialForBadge = 19;
    static constexpr double kLevelUpSyncDelay = 5.0;
    static constexpr double kMemorySyncDelay = 3.0;
    static constexpr int32_t kJoinDimmedOrder = 134;
    static constexpr int32_t kPartyRowOrder = 131;

    // Where party slot i's centre sits in the party row (and its wing's in the wings row), as fractions.
    static Engine::Vector2 PartySlotAnchor(int32_t slot) { return {0.2f + 0.3f * static_cast<float>(slot), 0.5f}; }
    // Where the centre of the soul weapon of party slot i's hero sits in the party row: right of the
    // slot's wing, in the wings row's band under the figures.
    static Engine::Vector2 PartySoulWeaponAnchor(int32_t slot) { return {PartySlotAnchor(slot).x + 0.1f, 0.19f}; }

    void OnCreate() override;
    void OnPopUIStack() override;
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;
    void ClosePopup(bool playSound) override;
    // Opens the roster, without its open animation when noAnim.
    virtual void OpenPopup(bool noAnim);
    void OpenPopup() override { OpenPopup(false); }
    void PlayOpenSound() override;
    void PlayCloseSound() override;

    // The cells by hero index (cell 0 holds no hero), in the list container.
    std::vector<Engine::Handle<CharacterSelectIndex>> characterSelectIndices;
    std::array<Engine::Handle<PartyHeroIndex>, kPartySize> partyHeroIndices;
    int32_t currentFocusedIndex = 0;
    int32_t heroDetailHeroIdx = 0;
    int32_t equipFromEquipHeroPos = 0;
    bool _isSortLevelAsc = false;
    bool _isOwnedOnly = false;
    // "All" until the sign-in restores the stored filters, so that the list is never empty before.
    std::vector<int32_t> _elemFilters = AllSelected(kElemFilterPositions);
    std::vector<int32_t> _classFilters = AllSelected(kClassFilterPositions);
    std::vector<Engine::Handle<SynergyFilterIcon>> _elemSynergyFilterIcons, _classSynergyFilterIcons;

    Engine::Handle<Engine::GameObject> listContainerObj, filteredObj, noHeroObj, filterPopupObj, filterButtonsObj,
        filterOtherButtonsObj, joinPartyDimmingObj, equipFromEquipObject, wingsWrapperObj;
    Engine::Handle<KelvaranNotification> mainNotification;
    Engine::Handle<Engine::Canvas> partyWrapperCanvas;
    Engine::Handle<Engine::Toggle> ownedOnlyToggle;
    Engine::Handle<Engine::Image> sortLevelIconImage;
    Engine::Handle<Engine::Text> sortLevelButtonText, heroesTotalLevelText;
    Engine::Handle<Engine::Button> upgradeAllButton;
    std::vector<Engine::Handle<Engine::Animator>> portalAnimators;
    // Wing slot i belongs to party slot i; slots 1 and 2 have covers while their slot is empty.
    std::array<Engine::Handle<Engine::GameObject>, kPartySize> wingDisabledObjs, wingAddButtonObjs;
    std::array<Engine::Handle<PropertyIcon>, kPartySize> wingPropertyIcons;
    Engine::Handle<HeroDetailPanel> heroDetail;
    // The list scrolls over the shown cells, which its grid lays out in rows of kListColumns.
    Engine::Handle<Engine::ScrollRect> listScrollRect;
    Engine::Handle<Engine::ContentSizeFitter> listFitter;

    // Back to a new visit's state: no focus, the filter icons drawn, every slot out of add mode.
    void Init();

    // Entry points of the slots, the cells, the damage meter and the screens around.
    void ActivateIndex(int32_t idx);
    void DisplayHeroDetail();
    // With isItemInfo the detail shows no buttons (a hero shown by another screen).
    void DisplayHeroDetail(int32_t heroIdx, bool isItemInfo);
    void CloseHeroDetail();
    bool isHeroDetailShown() const { return heroDetailHeroIdx > 0; }
    void UpdateHeroDetail(int32_t heroIdx);
    void UpdateHeroExpUI(int32_t heroIdx);
    void UpdateMemoryOfHeroUIs();
    void PlayLevelUpAnim();
    // The tier-passive list, shown while the finger rests on the badges.
    void OnPointerEnterPassiveInfo();
    void OnPointerExitPassiveInfo();

    // Levelling.
    void OnClickLevelUpButton();
    // As many levels as the hero's copies pay for; false when not even one.
    bool UpgradeOneHero(int32_t heroIdx, bool isSyncData);
    void OnClickUpgradeAllButton();
    void OnClickUseMemoryOfHero();
    void OnPointerUpUseMemoryOfHero();
    void OnClickLeaderButton();
    void ServerSync();

    // Party and modes.
    void OnClickJoinCharacterButton();
    void DisplayJoinPartyDimming(bool value);
    void OnClickHeroEquipAddButton(int32_t heroPos);
    void EnterEquipFromEquipMode();
    void ExitEquipFromEquipMode();
    void OnClickEquipFromEquipCloseButton();
    void OnClickRemoveHeroButton();
    void RemoveHero(int32_t joinedPos, int32_t heroIdx);
    void UpdatePartyHeroIndices();
    void EnableAllPartyHeroIndexAddGuides(bool interactable);
    void UpdateWingsWrapper(bool isWrapperOnOff);
    void OnClickWingButton(int32_t wingPos);
    void OnClickWingDisabledObj();
    void UpdatePlayerInfoViewSoulWeaponViewIcons();
    void PlayPortalAnim();

    // The list.
    // Heroes the roster lists at all: summon heroes, the current monthly pass's hero, and heroes
    // owned or with copies.
    bool IsVisibleCharacterIndex(int32_t heroIdx) const;
    bool IsCurrentlyEnabledCharacterIndex(int32_t heroIdx) const;
    // Owned first, party members first among them, then level (by the sort order), summon pool and
    // index; filtered cells hidden.
    void SortHeroes();
    void UpdateAllUpgradableObjs();
    void UpdateAllCharacterSelectIndexLevels();
    CharacterSelectIndex* GetCharacterSelectIndex(int32_t heroIdx) const;
    void SetHeroesTotalLevelText(const std::string& text);
    void OnClickHeroesTotalLevelButton();
    void OnClickSummonHeroButton();
    void UpdateUpgradeAllButtonStatus();
    bool isUpgradeAllButtonShown() const;
    void UpdateMainNotification();

    // Filters, sort and owned-only.
    void DisplayFilterPopup(bool value);
    void OnClickApplyFilterButton();
    void ResetAttributeFilters();
    // "1" and a "0" for each further position.
    static std::string GetElemFilterInitStr();
    static std::string GetClassFilterInitStr();
    // A filter text of exactly that many "0" / "1" characters.
    static bool IsValidFilterStr(std::string_view filterStr, int32_t positions);
    // One position on or off; the All position follows: on exactly when no other is on.
    void SetElemFilter(int32_t pos, bool value);
    void SetClassFilter(int32_t pos, bool value);
    // A text of another length or with other characters is logged and the initial text used.
    void SetElemFilter(std::string_view filterStr);
    void SetClassFilter(std::string_view filterStr);
    bool IsElemFilterSelected(int32_t position) const { return IsSelected(_elemFilters, position); }
    bool IsClassFilterSelected(int32_t position) const { return IsSelected(_classFilters, position); }
    std::string ElemFilterText() const { return FilterText(_elemFilters); }
    std::string ClassFilterText() const { return FilterText(_classFilters); }
    void SetSortLevel(bool isAsc);
    void OnClickSortLevelButton();
    void SetOwnedOnly(bool value);
    void OnClickOwnedOnlyToggle();

private:
    static constexpr int32_t kListColumns = 5;
    static constexpr float kCellSpacing = 12.0f;
    static constexpr float kListWidth = 960.0f, kListHeight = 840.0f;

    void BuildList(Engine::Transform& panel);
    // The shown cells in sibling order, row by row.
    void LayOutCells();
    void BuildPartyRow(Engine::Transform& panel);
    void BuildFilterPopup(Engine::Transform& panel);
    static bool IsSelected(const std::vector<int32_t>& filter, int32_t position);
    static std::vector<int32_t> AllSelected(int32_t positions) {
        std::vector<int32_t> filter(static_cast<size_t>(positions), 0);
        if (!filter.empty()) filter.front() = 1;
        return filter;
    }
    static std::string FilterText(const std::vector<int32_t>& filter);
    void SetFilter(std::vector<int32_t>& filter, std::vector<Engine::Handle<SynergyFilterIcon>>& icons, int32_t pos, bool value,
                   std::string_view suffix);
    void ApplyFilterText(std::vector<int32_t>& filter, std::vector<Engine::Handle<SynergyFilterIcon>>& icons,
                         std::string_view text, std::string_view suffix);
    void StoreSetting(std::string_view suffix, const std::string& text) const;
    void StoreSetting(std::string_view suffix, int32_t value) const;
    void SyncSoon(double delay);
};

}  // namespace Kelvaran::Core
