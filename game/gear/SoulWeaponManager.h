#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/CORE_CONFIG.h"
#include "game/gear/SoulWeapon.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The soul weapons held: one equip slot per hero number (81 slots, slot 0 belongs to no hero), the
// inventory, the lifetime summon count and the daily rerolls. Setters store, and raise their data
// event when isTrigger is true.
class SoulWeaponManager : public Wrenfold::Tools::WFSingleton<SoulWeaponManager> {
public:
    int32_t soulWeaponSummonCount = 0;
    int32_t soulWeaponRerollCount = 0;
    int32_t soulWeaponAdRerollCount = 0;
    std::vector<SoulWeapon> equippedSoulWeapons = GetNewEmptySoulWeapons(CORE_CONFIG::MAX_SOUL_WEAPON_EQUIPPED);
    std::vector<SoulWeapon> inventorySoulWeapons;

    // The party position (0 to 2) of a hero, -1 when it is not in the party; for hero 0 the first
    // empty party position (its empty slot clears that position's key). Set by the player
    // manager's owner.
    std::function<int32_t(int32_t heroIdx)> getJoinedPos;

    static constexpr std::string_view kPassiveKey = "SOUL_WEAPON_PASSIVE";
    static constexpr std::string_view kJoinedEffectKey = "EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_";

    void OnCreate() override;

    // The passive total of every equipped weapon (party or not) as one PowerMultiplier modifier;
    // with isRealApplySpec registered under "SOUL_WEAPON_PASSIVE" (also when 0).
    SpecBuff UpdatePassiveSpecs(bool isRealApplySpec);
    // The equip modifiers of hero equippedPos's weapon under "EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_"
    // and its party position; nothing for a hero outside the party, the key removed for no weapon.
    void ApplyJoinedHeroEquippedSoulWeaponSpec(int32_t equippedPos);
    void ApplyEquippedSoulWeaponSpec(int32_t equippedPos);
    void ApplyAllEquippedSpecBuffs();

    static std::vector<SoulWeapon> GetNewEmptySoulWeapons(int32_t count);
    // A list's text: the weapons' texts joined by ","; and its reader ("_" or a text that does not
    // read is an empty weapon).
    static std::string JoinSoulWeaponList(const std::vector<SoulWeapon>& weapons);
    static std::vector<SoulWeapon> ParseSoulWeaponList(std::string_view text);

    // The inventory's texts joined by ","; the empty text for an empty inventory.
    std::string GetInventoryString() const;
    // The texts of all 81 slots joined by ",".
    std::string GetEquippedString() const;

    // Stores the slots, padded with empty weapons to 81 (a longer list is cut, with a log line), each
    // weapon repaired (ClampingSelf); raises ModifyEquippedSoulWeapons.
    void SetEquippedSoulWeapons(std::vector<SoulWeapon> list, bool isTrigger);
    // The text form: split at ","; "_" is an empty slot; padded to 81.
    void SetEquippedSoulWeapons(std::string_view text, bool isTrigger);
    // Stores the inventory, each weapon repaired; raises ModifyInventorySoulWeapons.
    void SetInventorySoulWeapons(std::vector<SoulWeapon> list, bool isTrigger);
    // The text form: a list when it holds ",", one weapon when it holds only "/", else empty.
    void SetInventorySoulWeapons(std::string_view text, bool isTrigger);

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
};

}  // namespace Kelvaran::Core
