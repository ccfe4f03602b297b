#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/DisassembleToggleButton.h"
#include "game/gear/SoulFireGaugeView.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponEquipSlot.h"
#include "game/gear/SoulWeaponHeroIndex.h"
#include "game/gear/SoulWeaponInventorySlot.h"
#include "game/holdings/SynergyIcon.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

class SoulWeaponDetailPopup;
class SoulWeaponSelectionPopup;

// The home of soul weapons: the party heroes' weapons, the inventory grid sorted by rarity, the
// soul-fire summon with its level gauge, the soul powder and its exchange into soul fire, the total
// passive bonus, and every owned hero's slot. Weapons are equipped by picking a hero for a weapon
// or a weapon for a hero, and decomposed many at once in the disassemble mode.
class SoulWeaponInventoryPopup : public KelvaranPopup, public SoulFireGaugeView {
public:
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;

    static constexpr int32_t kCellCount = CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY;
    static constexpr int32_t kPartySize = 3;
    static constexpr int32_t kHeroCount = CORE_CONFIG::HERO_CNT;
    static constexpr int32_t kTierCount = CORE_CONFIG::SOUL_WEAPON_MAX_TIER;
    static constexpr int32_t kPowderPerSoulFire = CORE_CONFIG::SOUL_POWDER_FOR_ONE_SOUL_FIRE;

    // Neighbours the screen reaches; set by the scene's gear wiring.
    struct Services {
        SoulWeaponDetailPopup* detailPopup = nullptr;
        SoulWeaponSelectionPopup* selectionPopup = nullptr;
        // A hero's element (1 to 10) and class (11 to 18); -1 each when the hero is not known.
        std::function<std::pair<int32_t, int32_t>(int32_t heroIdx)> getHeroSynergy;
        // The heroes at the party positions (0: empty) and the wing at each position.
        std::function<std::vector<int32_t>()> getJoinedHeroes;
        std::function<int32_t(int32_t position)> getEquippedWing;
        std::function<int32_t(int32_t heroIdx)> getHeroPoolNumber;
        std::function<void(int32_t heroIdx)> openHeroInfo;
        // Grants soul powder (change source DisassembleSoulWeapon, with an upload) and shows it.
        std::function<void(const Reward& reward)> grantAndShowSoulPowder;
        std::function<void(const Reward& reward)> showRewards;
        std::function<void(int64_t before, int64_t change, int64_t after)> sendSoulPowderChangedLog;
        std::function<void()> openExchangeSlider;
        // The weapon icons beside the party heroes on the property or hero screen, whichever is open.
        std::function<void()> updateOpenScreenViewSlots;
        std::function<void(std::string_view key)> showErrorToast;

        template <class F>
        void VisitLinks(F&& f) const {
            f("detailPopup", detailPopup);
            f("selectionPopup", selectionPopup);
            f("getHeroSynergy", getHeroSynergy);
            f("getJoinedHeroes", getJoinedHeroes);
            f("getEquippedWing", getEquippedWing);
            f("getHeroPoolNumber", getHeroPoolNumber);
            f("openHeroInfo", openHeroInfo);
            f("grantAndShowSoulPowder", grantAndShowSoulPowder);
            f("showRewards", showRewards);
            f("sendSoulPowderChangedLog", sendSoulPowderChangedLog);
            f("openExchangeSlider", openExchangeSlider);
            f("updateOpenScreenViewSlots", updateOpenScreenViewSlots);
            f("showErrorToast", showErrorToast);
        }
    };
    Services services;

    Engine::Handle<Engine::Text> inventoryOccupiedCountText;
    // The party's figures with their element and class.
    std::array<Engine::Handle<UICharacter>, kPartySize> playerInfoViewUICharacters;
    std::array<Engine::Handle<SynergyIcon>, kPartySize> playerInfoViewUICharactersSynergyIconsElem;
    std::array<Engine::Handle<SynergyIcon>, kPartySize> playerInfoViewUICharactersSynergyIconsClass;
    std::array<Engine::Handle<SoulWeaponEquipSlot>, kPartySize> joinedHeroEquipSlots;
    Engine::Handle<Engine::GameObject> partyWrapperObj;
    // The grid, in view order.
    Engine::Handle<Engine::ScrollRect> scrollRect;
    Engine::Handle<Engine::GameObject> inventorySlotsWrapper;
    std::vector<Engine::Handle<SoulWeaponInventorySlot>> inventorySlots;
    // The hero-picking mode's overlay, and the weapon-picking mode's with its hero.
    Engine::Handle<Engine::GameObject> equipModeWrapperObj;
    Engine::Handle<Engine::GameObject> inventoryEquipModeWrapperObj;
    Engine::Handle<UICharacter> inventoryEquipUICharacter;
    Engine::Handle<SynergyIcon> inventoryEquipElemSynergyIcon;
    Engine::Handle<SynergyIcon> inventoryEquipClassSynergyIcon;
    int32_t inventoryEquipTargetEquipPos = -1;
    // The soul-powder panel.
    Engine::Handle<Engine::Text> soulPowderDisplayingCountText;
    Engine::Handle<Engine::Image> soulPowderGaugeFillImage;
    Engine::Handle<Engine::GameObject> soulPowderExchangeCountTextWrapperObj;
    Engine::Handle<Engine::Text> soulPowderExchangeCountText;
    Engine::Handle<Engine::Button> soulPowderExchangeButton;
    Engine::Handle<Engine::Button> exchangeArrowButton;
    // The all-heroes view: row i shows hero i (row 0 shows none).
    Engine::Handle<Engine::GameObject> soulWeaponHeroIndicesWrapper;
    Engine::Handle<Engine::GameObject> viewAllHeroesWrapper;
    std::array<Engine::Handle<SoulWeaponHeroIndex>, kHeroCount + 1> soulWeaponHeroIndices;
    Engine::Handle<Engine::Text> totalEquipPassiveText;
    // The dot on the all-heroes button; the soul-weapon manager shows it.
    Engine::Handle<KelvaranNotification> viewAllHeroesNotification;
    // The disassemble mode.
    Engine::Handle<Engine::GameObject> disassembleDimmingObj;
    Engine::Handle<Engine::GameObject> disassembleToggleButtonsWrapper;
    Engine::Handle<Engine::Text> disassembleSoulPowderAmountText;
    Engine::Handle<Engine::Button> disassembleConfirmButton;
    std::array<Engine::Handle<DisassembleToggleButton>, kTierCount + 1> disassembleToggleButtons;
    int64_t disassembleSoulPowderAmount = 0;

    static SoulWeaponInventoryPopup& Build(Engine::Transform& parent);

    void OpenPopup(bool playSound, bool playAnim) override;
    void ClosePopup(bool playSound) override;
    void OnPopUIStack() override;

    void UpdateTotalEquipPassiveText(const SpecBuff& specBuff);
    // Disassemble mode.
    void UpdateAllDisassembleToggleButtonStatus();
    void ReCalculateDisassembleInfo();
    void OnClickDisassembleButton();
    void OnClickDisassembleExitDimming();
    void EnterDisassembleMode();
    void ExitDisassembleMode();
    void InitDisassembleMode();
    void ExitAllSlotsDisassembleMode();
    // Tier 0: every filled cell; 1 to 6: the cells of that tier (the others keep their marks).
    void SelectAllForDisassemble(int32_t tier);
    void UnSelectAllForDisassemble(int32_t tier);
    void OnClickConfirmDisassembleButton();
    // Decomposes the selected weapons: their soul powder in one grant, the rest kept in view order.
    void DisassembleInnerRoutine();
    // The all-heroes view.
    bool IsVisibleHero(int32_t heroIdx) const;
    void OnClickViewAllHeroesButton();
    void OnClickViewAllHeroesCloseButton();
    void UpdateAllSoulWeaponHeroIndices();
    void TurnOffAllInventorySlotNotifications();
    void OnClickUICharacter(int32_t pos);
    // Soul powder and its exchange into soul fire (3000 each).
    void UpdateSoulPowderUI();
    void OnClickExchangeSoulPowderButton();
    void OnClickSoulPowderInfoButton();
    // Spends 3000 x count soul powder for count soul fire and shows it; refused (false) for a count
    // of 0 or less or when the powder held is short.
    bool ExchangeSoulPowderInnerRoutine(int32_t currentExchangeCount);
    // Fitting: some party or owned hero fits the weapon; some weapon fits a hero.
    bool CanEquipSoulWeapon(const SoulWeapon& soulWeapon) const;
    static bool CanEquipSoulWeapon(const SoulWeapon& soulWeapon, int32_t heroElemIdx, int32_t heroClassIdx);
    bool HasAtLeastOneSoulWeapon(int32_t elemSynergyInt, int32_t classSynergyInt) const;
    // Hero-picking mode for an inventory weapon; false when no hero fits it.
    bool EnterEquipMode(const SoulWeapon& soulWeapon);
    void OnClickEquipModeCloseDimming();
    void ExitEquipMode();
    // Weapon-picking mode for a hero; false when no weapon fits. One fitting weapon is equipped at once.
    bool EnterInventoryEquipMode(int32_t heroIdx, int32_t elemSynergyInt, int32_t classSynergyInt);
    void OnClickInventoryEquipModeCloseDimming();
    void ExitInventoryEquipMode();
    // A pick button of the weapon-picking mode: that inventory weapon onto the target hero.
    void EquipPickedSoulWeapon(int32_t mappedIdx);
    void OnClickSoulFireButton();
    // The grid by rarity, level, kind and arrival.
    void UpdateInventorySlots();
    void UpdateOneEquipSlot(int32_t heroJoinedPos);
    // Heroes 1 to 80 in the all-heroes view's order: owned first, party members first, higher level,
    // lower summon pool, lower index.
    void SortHeroes();
    void UpdateEquipSlots();
    void UpdateAllPlayerInfoViewHeroes();
    void SetPlayerInfoViewHero(int32_t heroPos, int32_t nameTypeIdx);
    void MoveScrollTo(float position);
    void UpdateAllHeroEquipSlotInventoryAddButtonStatus();
    void UpdateAllJoinedHeroEquipSlotAddButtonStatus();
    void UpdateViewAllHeroEquipSlotAddButtonStatus();

    // The hero at a party position, 0 when it is empty.
    int32_t JoinedHeroAt(int32_t position) const;
    // Whether hero heroIdx's row offers an inventory weapon for its empty slot (the soul-weapon dots).
    bool HeroRowOffersInventoryWeapon(int32_t heroIdx) const;
    bool isDisassembleMode() const;
    bool isViewAllHeroesOpen() const;
    bool isEquipMode() const;
    bool isInventoryEquipMode() const;

private:
    void BuildTop(Engine::Transform& panel);
    void BuildParty(Engine::Transform& panel);
    void BuildGrid(Engine::Transform& panel);
    void BuildOverlays(Engine::Transform& panel);
    void BuildAllHeroesView(Engine::Transform& panel);
    void BuildDisassembleBar(Engine::Transform& panel);
    // Lays the given parts over everything else, in that order (a mode's layer and what it leaves open).
    static void BringToFront(std::initializer_list<Engine::GameObject*> parts);
    int32_t SlotTier(const SoulWeaponInventorySlot& cell) const;

    std::array<int32_t, kTierCount + 1> _disassembleSelectedCountByTier{};
    std::array<int32_t, kTierCount + 1> _disassembleTotalCountByTier{};
    Engine::RoutineId _scrollRoutine = 0;
};

}  // namespace Kelvaran::Core
