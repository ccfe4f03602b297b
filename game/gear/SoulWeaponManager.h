#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/GearStatLinks.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/StatHubLink.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class SoulWeaponDetailPopup;
class SoulWeaponInventoryPopup;
class SoulWeaponSelectionPopup;

// The soul weapons held: one equip slot per hero number (81 slots, slot 0 belongs to no hero), the
// inventory, the lifetime summon count and the daily rerolls; the HUD soul-fire button and the
// soul-weapon badges. Setters store, and raise their data event when isTrigger is true.
class SoulWeaponManager : public Wrenfold::Tools::WFSingleton<SoulWeaponManager> {
public:
    int32_t soulWeaponSummonCount = 0;
    int32_t soulWeaponRerollCount = 0;
    int32_t soulWeaponAdRerollCount = 0;
    std::vector<SoulWeapon> equippedSoulWeapons = GetNewEmptySoulWeapons(CORE_CONFIG::MAX_SOUL_WEAPON_EQUIPPED);
    std::vector<SoulWeapon> inventorySoulWeapons;

    // The screens and neighbours the manager reaches; set by the scene's gear wiring.
    struct Services {
        SoulWeaponInventoryPopup* inventoryPopup = nullptr;
        SoulWeaponSelectionPopup* selectionPopup = nullptr;
        SoulWeaponDetailPopup* detailPopup = nullptr;
        StatHubLink statHub;
        GearStatLinks stats;
        // The party position (0 to 2) of a hero, -1 when it is not in the party; for hero 0 the
        // first empty party position (its empty slot clears that position's key).
        std::function<int32_t(int32_t heroIdx)> getJoinedPos;
        std::function<void(std::string_view key)> showErrorToast;
        // The soul powder a decomposition gave, in the rewards popup.
        std::function<void(int64_t soulPowder)> showSoulPowderReward;
        // Asks the question and runs the action on its confirm only.
        std::function<void(std::string_view key, std::function<void()> onConfirm)> askConfirm;
        std::function<void()> syncData;
        std::function<int32_t()> getFinishedBasicTutorials;
        // The soul-summon odds of a tier (1 to 6) at a summon level (1 to 31), from the odds table.
        std::function<float(int32_t summonLevel, int32_t tier)> getSoulSummonProb;
        // Enrols the summon-level conditional offer of that step and opens it.
        std::function<void(int32_t step)> enrollSummonLevelOffer;
        std::function<int32_t()> getBestStage;

        template <class F>
        void VisitLinks(F&& f) const {
            f("inventoryPopup", inventoryPopup);
            f("selectionPopup", selectionPopup);
            f("detailPopup", detailPopup);
            statHub.VisitLinks(f);
            stats.VisitLinks(f);
            f("getJoinedPos", getJoinedPos);
            f("showErrorToast", showErrorToast);
            f("showSoulPowderReward", showSoulPowderReward);
            f("askConfirm", askConfirm);
            f("syncData", syncData);
            f("getFinishedBasicTutorials", getFinishedBasicTutorials);
            f("getSoulSummonProb", getSoulSummonProb);
            f("enrollSummonLevelOffer", enrollSummonLevelOffer);
            f("getBestStage", getBestStage);
        }
    };
    Services services;

    // The HUD parts: the soul-fire button with its count badge, bounce and pointing hand, and the
    // dots of the inventory's HUD button and of its all-heroes button.
    Engine::Handle<Engine::GameObject> soulFireButtonWrapperObj;
    Engine::Handle<Engine::Image> soulFireButtonFillImage;
    Engine::Handle<Engine::GameObject> soulFireCountTextObj;
    Engine::Handle<Engine::Text> soulFireCountText;
    Engine::Handle<Engine::TweenAnimation> soulFireButtonAnim;
    Engine::Handle<Engine::GameObject> soulFireHandObj;
    Engine::Handle<KelvaranNotification> inventoryButtonNotification;
    Engine::Handle<KelvaranNotification> inventoryPopupViewAllHeroesNotification;

    template <class F>
    void VisitLinks(F&& f) const {
        f("soulFireButtonWrapperObj", soulFireButtonWrapperObj);
        f("soulFireButtonFillImage", soulFireButtonFillImage);
        f("soulFireCountTextObj", soulFireCountTextObj);
        f("soulFireCountText", soulFireCountText);
        f("soulFireButtonAnim", soulFireButtonAnim);
        f("soulFireHandObj", soulFireHandObj);
        f("inventoryButtonNotification", inventoryButtonNotification);
        f("inventoryPopupViewAllHeroesNotification", inventoryPopupViewAllHeroesNotification);
    }

    static constexpr std::string_view kPassiveKey = "SOUL_WEAPON_PASSIVE";
    static constexpr std::string_view kJoinedEffectKey = "EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_";
    static constexpr int32_t kSoulFireBadgeCap = 1000;
    static constexpr int32_t kSoulFireHandFirstStage = 10;

    void OnCreate() override;

    // The HUD soul-fire button under the HUD canvas; it shows once the soul-weapon tutorial is passed.
    void BuildHudButton(Engine::Transform& hud);
    // A flying soul-fire icon landed on the button: its bounce and the badge.
    void OnSoulFireIconLanded();

    // The passive total of every equipped weapon (party or not) as one PowerMultiplier modifier;
    // with isRealApplySpec registered under "SOUL_WEAPON_PASSIVE" (also when 0). The inventory's
    // total text shows it in any case.
    SpecBuff UpdatePassiveSpecs(bool isRealApplySpec);
    // The equip modifiers of hero equippedPos's weapon under "EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_"
    // and its party position; nothing for a hero outside the party, the key removed for no weapon.
    void ApplyJoinedHeroEquippedSoulWeaponSpec(int32_t equippedPos);
    void ApplyEquippedSoulWeaponSpec(int32_t equippedPos);
    void ApplyAllEquippedSpecBuffs();

    static std::vector<SoulWeapon> GetNewEmptySoulWeapons(int32_t count);
    // A list's text: the weapons' texts joined by ","; and its reader ("_" is an empty weapon).
    // The reader refuses the whole text (nothing) when one weapon in it is refused.
    static std::string JoinSoulWeaponList(const std::vector<SoulWeapon>& weapons);
    static std::optional<std::vector<SoulWeapon>> ParseSoulWeaponList(std::string_view text);

    // The inventory's texts joined by ","; the empty text for an empty inventory.
    std::string GetInventoryString() const;
    // The texts of all 81 slots joined by ",".
    std::string GetEquippedString() const;

    // Stores the slots, padded with empty weapons to 81 (a longer list is cut, with a log line), each
    // weapon repaired (ClampingSelf); raises ModifyEquippedSoulWeapons.
    void SetEquippedSoulWeapons(std::vector<SoulWeapon> list, bool isTrigger);
    // The backend's text form: split at ","; "_" is an empty slot; padded to 81; the weapons are
    // taken as read, unrepaired. A text with a weapon that is refused keeps the slots as they are
    // (false).
    bool SetEquippedSoulWeapons(std::string_view text, bool isTrigger);
    // Stores the inventory, each weapon repaired; raises ModifyInventorySoulWeapons.
    void SetInventorySoulWeapons(std::vector<SoulWeapon> list, bool isTrigger);
    // The backend's text form: a list when it holds ",", one weapon when it holds only "/", else
    // empty; the weapons are taken as read, unrepaired. A text with a weapon that is refused keeps
    // the inventory as it is (false).
    bool SetInventorySoulWeapons(std::string_view text, bool isTrigger);

    // The weapon on a hero (1 to 80); an empty one for any other number.
    SoulWeapon GetEquippedSoulWeapon(int32_t heroIdx) const;
    // Puts a weapon on a hero (1 to 80) and raises ModifyEquippedSoulWeapons; false for another number.
    bool SetEquippedSoulWeapon(int32_t heroIdx, SoulWeapon weapon, bool isTrigger);

    void SetSoulWeaponSummonCount(int32_t value, bool isTrigger);
    void SetSoulWeaponRerollCount(int32_t value, bool isTrigger);
    void SetSoulWeaponAdRerollCount(int32_t value, bool isTrigger);
    // Free rerolls back to 3, ad rerolls back to 2 (the daily routine), each with its event.
    void ResetSoulWeaponRerollCount();
    void ResetSoulWeaponAdRerollCount();
    // Spends one reroll (with its event); false, and nothing spent, when none is left.
    bool UseSoulWeaponRerollCount();
    bool UseSoulWeaponAdRerollCount();

    // The soul-fire badge text: nothing (hidden) at 0 or below, "999+" from 1000, else the count.
    static std::optional<std::string> GetSoulFireText(int32_t soulFireCount);
    // Fills a soul-fire badge (its object hidden when there is no text); the screens share it.
    static void UpdateSoulFireText(const Engine::Handle<Engine::GameObject>& textWrapper,
                                   const Engine::Handle<Engine::Text>& text);

    // The summon level of a summon count: the first level whose table count is above it, else 31.
    static int32_t GetSoulWeaponSummonLevel(int32_t summonCount);
    int32_t GetCurrentSummonLevel() const { return GetSoulWeaponSummonLevel(soulWeaponSummonCount); }
    // The summon level's gauge: the count within the level over the level's span ("MAX" and full at
    // the top level).
    struct SummonGauge {
        int32_t level = 1;
        std::string countText;
        float fill = 0.0f;
        bool isMax = false;
    };
    static SummonGauge GetSummonGauge(int32_t summonCount);
    // A tier drawn from the level's odds; tier 1 when the odds do not reach the draw.
    int32_t GetRandomTierBySummonLevel(int32_t soulWeaponSummonLevel) const;
    // A new level-1 weapon: the tier, its options (type 1 to 23, value 0 to 99), the kind, the grades.
    SoulWeapon GetNewRandomSoulWeapon(int32_t soulWeaponSummonLevel) const;
    // Adds summons; reaching level 10 or above enrols the offer of step level - 9, and past the top
    // level every further 1000 summons counts as one more level.
    void IncreaseSoulWeaponSummonCount(int32_t value);
    // Soul fire to spend and room in the inventory.
    bool CanSummonSoulWeapon() const;
    bool IsInventoryFull() const;
    // The HUD badge from the soul fire held, and the hand (soul fire, the unlock tutorial passed and
    // a best stage from 10 to 49); the button itself shows once the unlock tutorial is passed.
    void UpdateSoulFireText();
    // The dots: an owned hero with an empty slot for which the inventory holds a fitting weapon
    // (the HUD dot), and such a hero outside the party (the all-heroes dot).
    void UpdateNotifications();
    // The HUD soul-fire button: a summon when possible, else the inventory screen.
    void OnClickSoulFireButton();

    // A copy into the inventory; nothing for an empty weapon or a full inventory.
    void EarnSoulWeapon(const SoulWeapon& newSoulWeapon);
    // Inventory weapon mappedPos onto hero targetEquipPos; a replaced weapon goes back to the inventory.
    void EquipSoulWeaponFromInventory(int32_t mappedPos, int32_t targetEquipPos);
    // Hero equippedPos's weapon back into the inventory ("INVENTORY_IS_FULL" when there is no room).
    void UnEquipSoulWeaponFromEquip(int32_t equippedPos);
    // Decomposition into soul powder, after the question when the rarity warning holds.
    void DecompositionFromInventory(int32_t mappedPos);
    void DecompositionFromEquipped(int32_t equippedPos);
    void DecompositionFromInventoryInner(int32_t mappedPos);
    void DecompositionFromEquipInner(int32_t equippedPos);
    // Whether decomposing a weapon of that tier asks first, by the current summon level.
    bool IsAskDecompositionRarityWarning(int32_t tier) const;
    // One level up on the stored weapon (hero pos's, or inventory pos's); false when there is none.
    bool UpgradeSoulWeapon(bool isEquipped, int32_t pos, bool applySpec, bool isTrigger);
    // The stored weapon of a place: hero pos's when isEquipped, else inventory entry pos; nullptr
    // when the place holds none.
    SoulWeapon* GetStoredSoulWeapon(bool isEquipped, int32_t pos);

    void RemoveFromInventory(int32_t mappedPos, bool isTrigger);
    void RemoveFromEquip(int32_t equippedPos, bool isTrigger);
    // The bare move of inventory weapon mappedPos onto hero targetEquipPos (no rule tested).
    void EquipSoulWeapon(int32_t mappedPos, int32_t targetEquipPos, bool isTrigger);

private:
    bool IsInventoryIndex(int32_t pos) const { return pos >= 0 && pos < std::ssize(inventorySoulWeapons); }
    bool IsHeroIndex(int32_t pos) const { return pos >= 1 && pos < std::ssize(equippedSoulWeapons); }
    // The slots padded or cut to 81, or the inventory, stored as given; each raises its event.
    void StoreEquippedSoulWeapons(std::vector<SoulWeapon> list, bool isTrigger);
    void StoreInventorySoulWeapons(std::vector<SoulWeapon> list, bool isTrigger);
    // The inventory screen after a weapon moved to or from hero equippedPos.
    void RefreshInventoryAfterMove(int32_t equippedPos);
    void CloseDetailPopup(bool playSound);
};

}  // namespace Kelvaran::Core
