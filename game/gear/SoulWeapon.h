#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gear/ItemOptionType.h"
#include "game/common/SpecBuff.h"

namespace Kelvaran::Core {

// One soul weapon: kind 1 to 80 (0 = no weapon), tier 1 to 6, level 1 to 1000, three grades 0 to 99
// and max(0, tier - 2) options (type, value 0 to 99). A value: lists hold copies.
struct SoulWeapon {
    int32_t rarity = 0;
    int32_t idx = 0;
    int32_t tier = 0;
    int32_t level = 0;
    int32_t powerGrade = 0;
    int32_t elemGrade = 0;
    int32_t classGrade = 0;
    std::vector<ItemOption> itemOptions;
    bool isNew = false;

    SoulWeapon() = default;
    // Stores the values and computes the rarity.
    SoulWeapon(int32_t idx, int32_t tier, int32_t level, int32_t powerGrade, int32_t elemGrade, int32_t classGrade,
               std::vector<ItemOption> itemOptions, bool isNew);

    bool IsEmpty() const { return idx <= 0; }

    // "SW_" and three digits.
    std::string GetSoulWeaponID() const;
    // The SynergyAttribute class (11 to 18) and element (1 to 10) of the kind.
    int32_t GetClassAttributeInt() const;
    int32_t GetElemAttributeInt() const;
    // Fits a hero of that class; tier 6 also needs the hero's element.
    bool CanEquip(int32_t characterElem, int32_t characterClass) const;

    // The equip modifiers (Multiply, value in double precision) with T = tier and the level factor
    // m = 1 + 0.01 x (level - 1): power (PlayerOnlyBuff PowerMultiplier), element and class
    // (SynergyAttribute of the kind's element and class).
    SpecBuff GetPowerSpecBuff() const;
    SpecBuff GetElemSpecBuff() const;
    SpecBuff GetClassSpecBuff() const;
    // One option's modifier; nothing for a type outside 1 to 23.
    static std::optional<SpecBuff> GetOptionSpecBuff(int32_t currentTier, int32_t currentLevel,
                                                     ItemOptionType optionType, int32_t optionGrade);
    // Power, element, class, then one per option in order; empty for no weapon.
    std::vector<SpecBuff> GetRealSpecBuffs() const;
    // The weapon's share of the passive total: PowerMultiplier of rarity x 0.01 x m.
    SpecBuff GetPassiveSpecBuff() const;

    // Soul powder from `level` to `level` + 1 at that tier; 0 at level 0. Held in 64 bits, so the
    // far levels do not overflow.
    static int64_t GetUpgradePrice(int32_t level, int32_t tier);
    // Everything paid to reach the current level, plus the rarity.
    int64_t GetDecompositionAmount() const;

    // "_" for no weapon; else idx/tier/level/powerGrade/elemGrade/classGrade then "/type|value" per
    // option. The rarity and the new mark are not written.
    std::string GetFlattenedString() const;
    // Reads one weapon text (not "_"). A text that does not read, or whose kind, tier, level or
    // grades are out of range, is refused with a log line naming it: the caller keeps what it held
    // rather than store a lost weapon as empty. Faulty option fields are logged and repaired (see
    // ClampingSelf and CreateNewItemOption).
    static std::optional<SoulWeapon> ParseFlattenedString(std::string_view text);

    // Repairs the options against the tier (loaded lists) and recomputes the rarity.
    void ClampingSelf();
    // A new option of that type (-1: a random type 1 to 23) with a random value 50 to 99.
    static ItemOption CreateNewItemOption(int32_t itemOptionIndex);
    void SetIsNew(bool value) { isNew = value; }

    // Options a tier carries: max(0, tier - 2).
    static int32_t GetSoulWeaponOptionCounts(int32_t tier);
    // The rarity score: grades and option values summed into the tier's band; 0 outside tiers 1 to 6.
    static int32_t GetRarity(int32_t tier, int32_t powerGrade, int32_t elemGrade, int32_t classGrade,
                             const std::vector<ItemOption>& itemOptions);

    friend bool operator==(const SoulWeapon&, const SoulWeapon&) = default;
};

}  // namespace Kelvaran::Core
