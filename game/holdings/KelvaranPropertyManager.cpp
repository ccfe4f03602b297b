/*
 * Holds what the player owns: currencies, items, copies and levels of seven collectible kinds, and
 * what is equipped. Earn and Use methods work out a new amount and pass it to the matching Set
 * method, which checks it, stores it and then raises a data event if asked. Level and equip
 * changes also register modifiers in KelvaranSpecManager, under keys built from the kind plus a
 * slot, index or party position. Costs, specs, logging and popups come through HoldingsLinks,
 * whose hooks may be unset and are tested before use. Copy and level lists leave place 0 empty, so
 * index 0 can mean "none".
 */
#include "game/holdings/KelvaranPropertyManager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/common/CORE_CONFIG.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/MonetaryDataEvent.h"
#include "game/common/PropertyDataEvent.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EnumName;

namespace {

// Used both as the ceiling for counts and as the price when a cost is unknown.
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kMillion = 1'000'000;
// The place in this table is the PropertyType value, as it is in kPropertyCounts and the two spec
// prefix tables. The four have to keep the same order, or ids, sizes and modifiers would belong to
// different kinds.
constexpr std::array<std::string_view, 7> kIdPrefixes = {"SB_", "SA_", "EW_", "EA_", "RL_", "WG_", "HR_"};
// Counts the items themselves without the empty place 0, so a kind with 24 items has lists of 25
// places and 24 is its last valid index.
constexpr std::array<int32_t, 7> kPropertyCounts = {24, 24, 32, 26, 26, 24, 80};

// A PropertyType may have been cast from a number, so this has to pass before the kind is used as
// an index.
bool IsKind(PropertyType kind) {
    const auto k = static_cast<int32_t>(kind);
    return k >= 0 && k < KelvaranPropertyManager::kPropertyKindCount;
}

size_t KindIndex(PropertyType kind) { return static_cast<size_t>(kind); }

// Adds in 64 bits first, so the sum cannot wrap: 2,147,483,000 + 1,000 stops at 2,147,483,647.
// There is no lower limit; the callers pass positive amounts.
int32_t SaturatingAdd(int32_t held, int32_t amount) {
    return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(held) + amount, kInt32Max));
}

// Stops at the nearest end of the 64-bit range. The numbers go through text because mpz_class has
// no constructor for long long, and the two checks make sure stoll is given a value that fits.
int64_t SaturatingAdd64(int64_t held, const mpz_class& amount) {
    const mpz_class sum = mpz_class(std::to_string(held)) + amount;
    if (sum > mpz_class(std::to_string(std::numeric_limits<int64_t>::max()))) return std::numeric_limits<int64_t>::max();
    if (sum < mpz_class(std::to_string(std::numeric_limits<int64_t>::min()))) return std::numeric_limits<int64_t>::min();
    return std::stoll(sum.get_str());
}

// The two overloads let the SpendDown template log plain counts and big currency amounts alike.
std::string ToText(int32_t value) { return std::to_string(value); }
std::string ToText(const mpz_class& value) { return value.get_str(); }

// Takes what is held away, never below zero; an overspend is the caller's fault and is logged.
template <class T>
T SpendDown(const T& held, const T& amount, std::string_view what) {
    if (amount > held) {
        KelvaranTools::LogError(fmt::format("Spent more {} than held ({} of {}): the holding stops at 0", what,
                                            ToText(amount), ToText(held)));
        // Spending 5 of 3 ends here with 0, so a caller that needs the amount really taken has to
        // work it out from the difference.
        return T(0);
    }
    return held - amount;
}


DataEventType EquipEvent(PropertyType kind) {
    switch (kind) {
        case PropertyType::Weapon: return DataEventType::ModifyEquippedWeapon;
        case PropertyType::Armor: return DataEventType::ModifyEquippedArmor;
        case PropertyType::Relic: return DataEventType::ModifyEquippedRelics;
        // Stands for wings: SetEquippedProperty turns away the remaining kinds before it asks for
        // the event.
        default: return DataEventType::ModifyEquippedWings;
    }
}

// Without the hook the item simply has no modifiers; the key is then given an empty list.
std::vector<SpecBuff> SpecsOrEmpty(const std::function<std::vector<SpecBuff>(PropertyType, int32_t, int32_t)>& hook,
                                   PropertyType kind, int32_t idx, int32_t level) {
    return hook ? hook(kind, idx, level) : std::vector<SpecBuff>{};
}

}  // namespace

// Weapons and armour use their key as it stands, relics and wings add the slot number, and heroes
// add "_JOINED_" and the party position.
const std::array<std::string, 7> KelvaranPropertyManager::PROPERTY_EQUIP_SPEC_PREFIX = {
    "PROPERTY_BS_EQUIP",    "PROPERTY_AS_EQUIP",   "PROPERTY_WEAPON_EQUIP", "PROPERTY_ARMOR_EQUIP",
    "PROPERTY_RELIC_EQUIP", "PROPERTY_WING_EQUIP", "PROPERTY_HERO_EQUIP"};
// The bare key holds the total of a whole kind. Relics and wings add their index for effects of
// their own, heroes their index and "_TIER".
const std::array<std::string, 7> KelvaranPropertyManager::PROPERTY_PASSIVE_SPEC_PREFIX = {
    "PROPERTY_BS_PASSIVE",    "PROPERTY_AS_PASSIVE",   "PROPERTY_WEAPON_PASSIVE", "PROPERTY_ARMOR_PASSIVE",
    "PROPERTY_RELIC_PASSIVE", "PROPERTY_WING_PASSIVE", "PROPERTY_HERO_PASSIVE"};

namespace {
// One table shared by the static methods, created on first use. Place L holds the copies needed to
// get from level 0 to level L.
std::vector<int64_t>& PartialSums() {
    static std::vector<int64_t> table;
    return table;
}
}  // namespace

// Gives the lists their full size at once, so getters and setters work even before OnCreate runs.
KelvaranPropertyManager::KelvaranPropertyManager() { InitProperties(); }

void KelvaranPropertyManager::OnCreate() {
    WFSingleton::OnCreate();
    monetaryList.assign(kMonetaryCount, mpz_class(0));
    // The constructor has already filled both lists; without clearing them the loop would add a
    // second set of seven kinds.
    propertyList.clear();
    propertyLevelList.clear();
    for (int32_t k = 0; k < kPropertyKindCount; ++k) {
        propertyList.push_back(GetEmptyPropertyList(static_cast<PropertyType>(k)));
        propertyLevelList.push_back(GetEmptyPropertyList(static_cast<PropertyType>(k)));
    }
    itemList.assign(kItemCount, 0);
    equippedRelics = GetNewEquippedRelics();
    equippedWings = GetNewEquippedWings();
    RebuildUpgradeCountPartialSumTable();
}

void KelvaranPropertyManager::RebuildUpgradeCountPartialSumTable() {
    std::vector<int64_t>& table = PartialSums();
    table.clear();
    const auto& upgradeCount = HoldingsLinks::Current().upgradeCount;
    // The table stays empty without the hook, which upgradeCountPartialSumTable takes as a sign to
    // try again on its next call.
    if (!upgradeCount) return;
    // Sized for the highest maximum among the kinds, so one table serves them all and each reads
    // just the part up to its own maximum.
    const int32_t largest = *std::max_element(CORE_CONFIG::MAX_PROPERTY_LEVEL.begin(), CORE_CONFIG::MAX_PROPERTY_LEVEL.end());
    table.assign(static_cast<size_t>(largest) + 1, 0);
    for (int32_t level = 1; level <= largest; ++level) {
        // Each place adds the price of leaving the level below it: prices of 2, 3 and 5 for levels
        // 0, 1 and 2 give 0, 2, 5, 10. The sum is kept in 64 bits.
        table[static_cast<size_t>(level)] = table[static_cast<size_t>(level) - 1] + upgradeCount(level - 1, largest);
    }
}

const std::vector<int64_t>& KelvaranPropertyManager::upgradeCountPartialSumTable() {
    // The hook may be linked after OnCreate, so the table is built when first needed. The
    // reference returned is to the shared table, and a later rebuild changes what it shows.
    if (PartialSums().empty()) RebuildUpgradeCountPartialSumTable();
    return PartialSums();
}

bool KelvaranPropertyManager::IsValidItem(PropertyType kind, int32_t idx) const {
    // Setters use this check: index 0 is refused because it stands for no item, and the failure is
    // logged. Getters test the range themselves and stay silent.
    if (IsKind(kind) && idx >= 1 && idx < static_cast<int32_t>(propertyList[KindIndex(kind)].size())) return true;
    KelvaranTools::LogError(fmt::format("No collectible {} of kind {}", idx, static_cast<int32_t>(kind)));
    return false;
}

// --- honour -------------------------------------------------------------------------------------

int32_t KelvaranPropertyManager::GetCurrentHonorLevel() const {
    const int32_t medals = GetItem(ItemType::HonorMedal);
    // Returns the first level whose threshold is not yet reached, so the thresholds must rise. If
    // places 1 and 2 held 10 and 30, 9 medals would give level 1 and 10 medals level 2. Reaching
    // all 29 gives level 30.
    for (int32_t i = 1; i < 30; ++i) {
        if (medals < CORE_CONFIG::HONOR_LEVEL_COUNT[static_cast<size_t>(i)]) return i;
    }
    return 30;
}

int32_t KelvaranPropertyManager::GetHonorBoxMaxCount(int32_t honorBoxType, int32_t honorLevel) {
    // Each box type opens ten levels after the one before and then gains one place per level up to
    // 10. At honour level 14, type 1 may hold 10, type 2 may hold 4 and type 3 none.
    return std::min(10, std::max(0, honorLevel - 10 * honorBoxType + 10));
}

void KelvaranPropertyManager::RefillAllHonorBox() {
    const int32_t level = GetCurrentHonorLevel();
    for (int32_t box = 1; box <= 3; ++box) {
        // Box types 1 to 3 are used directly as ItemType values, so those items have to keep these
        // numbers.
        const auto type = static_cast<ItemType>(box);
        const int32_t cap = GetHonorBoxMaxCount(box, level);
        // Tops up and never takes away: a count already above the cap stays as it is.
        if (GetItem(type) < cap) SetItem(type, cap, true);
    }
}

// --- upgrades -----------------------------------------------------------------------------------

int32_t KelvaranPropertyManager::GetPropertyCount(PropertyType kind) {
    // Leaves place 0 out of the count, so loops over a kind run from 1 up to and including this
    // number. An unknown kind has no items, and such loops do nothing.
    return IsKind(kind) ? kPropertyCounts[KindIndex(kind)] : 0;
}

int32_t KelvaranPropertyManager::GetNextLevelCost(PropertyType kind, int32_t level) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    // Heroes pay with experience, the other kinds with copies. When the hook is unset the price is
    // the largest possible count, so that a missing price does not read as a free upgrade.
    if (kind == PropertyType::Hero) return links.heroLevelCost ? links.heroLevelCost(level) : kInt32Max;
    return links.upgradeCount ? links.upgradeCount(level, CORE_CONFIG::MaxPropertyLevel(kind)) : kInt32Max;
}

bool KelvaranPropertyManager::IsPropertyUpgradable(PropertyType kind, int32_t idx) const {
    // A plain query: an invalid kind or index is answered with false and not logged.
    if (!IsKind(kind) || idx < 1 || idx >= static_cast<int32_t>(propertyList[KindIndex(kind)].size())) return false;
    const int32_t level = GetPropertyLevel(kind, idx);
    // The maximum is tested first, so no price is asked for a level that has no next one.
    return level < CORE_CONFIG::MaxPropertyLevel(kind) && GetPropertyAmount(kind, idx) >= GetNextLevelCost(kind, level);
}

bool KelvaranPropertyManager::IsPropertyUpgradable(PropertyType kind) const {
    for (int32_t idx = 1; idx <= GetPropertyCount(kind); ++idx) {
        if (IsPropertyUpgradable(kind, idx)) return true;
    }
    return false;
}

// Works out how far the copies would reach and changes no holding; the caller applies the result.
// From level 1 with 10 copies and prices 3, 4 and 5, it pays 3 and 4, cannot pay 5 from the 3
// left, and returns level 3 with 7 used.
std::pair<int32_t, int32_t> KelvaranPropertyManager::GetUpgradeInfo(PropertyType kind, int32_t level, int32_t copies) {
    const int32_t maxLevel = CORE_CONFIG::MaxPropertyLevel(kind);
    int32_t used = 0;
    while (level < maxLevel) {
        const int32_t cost = GetNextLevelCost(kind, level);
        // A negative price ends the loop; paying it would add copies. Since a price is paid just
        // when the copies cover it, used never exceeds the copies passed in.
        if (cost < 0 || copies < cost) break;
        ++level;
        copies -= cost;
        used += cost;
    }
    return {level, used};
}

// The same loop with experience in place of copies; the kind passed makes GetNextLevelCost ask for
// hero prices.
std::pair<int32_t, int32_t> KelvaranPropertyManager::GetHeroUpgradeInfo(int32_t level, int32_t experience) {
    return GetUpgradeInfo(PropertyType::Hero, level, experience);
}

// Tells whether the copies held are enough to reach the maximum level. Heroes always get false, as
// they do not level by copies.
bool KelvaranPropertyManager::IsFullOfCountProperty(PropertyType kind, int32_t idx) const {
    if (kind == PropertyType::Hero || !IsKind(kind)) return false;
    const int32_t maxLevel = CORE_CONFIG::MaxPropertyLevel(kind);
    const int32_t level = GetPropertyLevel(kind, idx);
    if (level >= maxLevel) return true;
    const std::vector<int64_t>& table = upgradeCountPartialSumTable();
    // Without the full table the need cannot be worked out, so the item counts as not full.
    if (table.size() <= static_cast<size_t>(maxLevel)) return false;
    // Copies already spent plus copies held are compared with the whole need. With sums 0, 2, 5,
    // 10 and a maximum of 3, level 1 has spent 2, so 8 copies fill it and 7 do not.
    return GetPropertyAmount(kind, idx) + table[static_cast<size_t>(level)] >= table[static_cast<size_t>(maxLevel)];
}

// --- equipping ----------------------------------------------------------------------------------

int32_t KelvaranPropertyManager::IsEquippedRelic(int32_t relicIdx) const {
    // The result is a slot and not a yes or no: slot 0 is a valid hit, so callers have to test for
    // 0 or more. Asking for relic 0 finds the first empty slot.
    for (size_t slot = 0; slot < equippedRelics.size(); ++slot) {
        if (equippedRelics[slot] == relicIdx) return static_cast<int32_t>(slot);
    }
    return -1;
}

int32_t KelvaranPropertyManager::IsEquippedWing(int32_t wingIdx) const {
    // Follows the relic version, -1 for a wing that is not worn included.
    for (size_t slot = 0; slot < equippedWings.size(); ++slot) {
        if (equippedWings[slot] == wingIdx) return static_cast<int32_t>(slot);
    }
    return -1;
}

void KelvaranPropertyManager::ShowGaps(const BigDecimal& beforeBP, const BigDecimal& beforeHP) const {
    const HoldingsLinks& links = HoldingsLinks::Current();
    const KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    // The caller took its values before the change and the hub now holds the new ones. Comparing
    // them keeps a swap with no effect from showing a notice.
    if (BigDecimal::Compare(beforeBP, spec.battlePower) != 0 && links.showBattlePowerGap) {
        links.showBattlePowerGap(beforeBP, spec.battlePower);
    }
    const BigDecimal afterHP = spec.maxHealth();
    if (BigDecimal::Compare(beforeHP, afterHP) != 0 && links.showMaxHealthGap) links.showMaxHealthGap(beforeHP, afterHP);
}

// Puts an item on, or takes one off when idx is 0. Weapons and armour have a single place and
// ignore slot; relics and wings write into their slot lists. The order is fixed: measure, store,
// update the modifiers, raise the event, restore health, then show the difference.
void KelvaranPropertyManager::SetEquippedProperty(PropertyType kind, int32_t idx, int32_t slot, bool isShowBattleGap,
                                                  bool isTrigger) {
    if (kind != PropertyType::Weapon && kind != PropertyType::Armor && kind != PropertyType::Relic &&
        kind != PropertyType::Wing) {
        KelvaranTools::LogError(fmt::format("{} cannot be equipped here", EnumName(kind)));
        return;
    }
    // 0 is let through because it empties the place. The upper bound is inclusive, as the count
    // leaves out place 0.
    if (idx < 0 || idx > GetPropertyCount(kind)) {
        KelvaranTools::LogError(fmt::format("No {} {} to equip", EnumName(kind), idx));
        return;
    }
    const bool slotted = kind == PropertyType::Relic || kind == PropertyType::Wing;
    // Points at the wings for weapons and armour too, but is read just when slotted is true.
    std::vector<int32_t>* slots = kind == PropertyType::Relic ? &equippedRelics : &equippedWings;
    // IsEquippedRelic and IsEquippedWing give -1 for an item that is not worn, so their result can
    // be passed on here as it is.
    if (slotted && slot < 0) return;  // an item that is not equipped: nothing to remove
    if (slotted && slot >= static_cast<int32_t>(slots->size())) {
        KelvaranTools::LogError(fmt::format("No {} slot {}", EnumName(kind), slot));
        return;
    }

    HoldingsLinks& links = HoldingsLinks::Current();
    KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    // Both values are copied before a modifier changes; read later, they would already include the
    // new item and ShowGaps would find no difference.
    const BigDecimal beforeBP = spec.battlePower;
    const BigDecimal beforeHP = spec.maxHealth();
    // Stays empty without the hook, and then no health is restored below.
    const std::optional<double> healthRatio = links.playerHealthRatio ? links.playerHealthRatio() : std::nullopt;
    const DataEventType eventType = EquipEvent(kind);

    if (!slotted) {
        int32_t& equipped = kind == PropertyType::Weapon ? equippedWeapon : equippedArmor;
        const int32_t old = equipped;
        equipped = idx;
        // Runs after the new index is stored, so a popup that refreshes for the old item finds it
        // no longer equipped. An empty place had no item to refresh.
        if (old > 0 && links.refreshPopups) links.refreshPopups(eventType, GetPropertyIdByIdx(kind, old));
        // One key for the whole kind, so a new weapon writes to the entry the last one used
        // instead of adding a second.
        const std::string& key = PROPERTY_EQUIP_SPEC_PREFIX[KindIndex(kind)];
        if (idx > 0) {
            spec.AddBuff(key, SpecsOrEmpty(links.equipSpecs, kind, idx, GetPropertyLevel(kind, idx)));
        } else {
            spec.RemoveBuff(key);
        }
        // Taking an item off sends the id with index 0, for example "EW_000".
        if (isTrigger) DataEvent::Trigger(eventType, GetPropertyIdByIdx(kind, idx));
    } else {
        const int32_t old = (*slots)[static_cast<size_t>(slot)];
        (*slots)[static_cast<size_t>(slot)] = idx;
        // Slot and id travel in one text, such as "2/RL_005" for relic 5 in slot 2. A slot that
        // was empty is reported too, with index 000.
        if (links.refreshPopups) links.refreshPopups(eventType, fmt::format("{}/{}", slot, GetPropertyIdByIdx(kind, old)));
        // The slot number makes the key, as in "PROPERTY_RELIC_EQUIP2", so relics worn together
        // keep separate modifiers.
        const std::string key = PROPERTY_EQUIP_SPEC_PREFIX[KindIndex(kind)] + std::to_string(slot);
        if (idx > 0) {
            spec.AddBuff(key, SpecsOrEmpty(links.equipSpecs, kind, idx, GetPropertyLevel(kind, idx)));
        } else {
            spec.RemoveBuff(key);
        }
        if (isTrigger) DataEvent::Trigger(eventType, fmt::format("{}/{}", slot, GetPropertyIdByIdx(kind, idx)));
    }

    // Keeps the share of health and not the amount: a player at half health before changing armour
    // is set back to half of the new maximum. Weapons skip this step.
    if (kind != PropertyType::Weapon && healthRatio && links.restorePlayerHealthRatio) {
        links.restorePlayerHealthRatio(*healthRatio);
    }
    if (kind == PropertyType::Wing && links.showWing) links.showWing(slot, idx);
    if (isShowBattleGap) ShowGaps(beforeBP, beforeHP);
}

namespace {
// Fills slots from a list one place at a time. Surplus values are ignored, and slots beyond a
// shorter list keep what they held.
void CopyIntoSlots(std::vector<int32_t>& slots, const std::vector<int32_t>& values, int32_t largestIdx,
                   std::string_view what) {
    if (values.size() > slots.size()) {
        KelvaranTools::LogError(fmt::format("{} {} given for {} slots: the rest is ignored", values.size(), what, slots.size()));
    }
    for (size_t i = 0; i < slots.size() && i < values.size(); ++i) {
        if (values[i] < 0 || values[i] > largestIdx) {
            KelvaranTools::LogError(fmt::format("No {} {}: slot {} is left empty", what, values[i], i));
            // An index outside the kind empties that slot, while the others are still filled.
            slots[i] = 0;
        } else {
            slots[i] = values[i];
        }
    }
}
}  // namespace

// Stores the slots and raises one event for the lot. Unlike SetEquippedProperty it registers no
// modifiers and refreshes no popups.
void KelvaranPropertyManager::SetEquippedRelics(const std::vector<int32_t>& relics, bool isTrigger) {
    CopyIntoSlots(equippedRelics, relics, GetPropertyCount(PropertyType::Relic), "relics");
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyEquippedRelics, "All");
}

void KelvaranPropertyManager::SetEquippedWings(const std::vector<int32_t>& wings, bool isTrigger) {
    CopyIntoSlots(equippedWings, wings, GetPropertyCount(PropertyType::Wing), "wings");
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyEquippedWings, "All");
}

std::vector<int32_t> KelvaranPropertyManager::GetNewEquippedRelics() { return std::vector<int32_t>(kRelicSlots, 0); }
std::vector<int32_t> KelvaranPropertyManager::GetNewEquippedWings() { return std::vector<int32_t>(kWingSlots, 0); }

// --- currencies ---------------------------------------------------------------------------------

mpz_class KelvaranPropertyManager::GetMonetary(MonetaryType type) const {
    // A negative type turns into a huge number in this cast, so the single comparison below covers
    // both ends of the range.
    const auto idx = static_cast<size_t>(type);
    return idx < monetaryList.size() ? monetaryList[idx] : mpz_class(0);
}

void KelvaranPropertyManager::SetMonetary(MonetaryType type, mpz_class amount, bool isTrigger) {
    const auto idx = static_cast<size_t>(type);
    if (idx >= monetaryList.size()) {
        KelvaranTools::LogError(fmt::format("No currency {}", static_cast<int32_t>(type)));
        return;
    }
    // A negative balance is logged and stored as 0, so readers can count on amounts of 0 or more.
    if (amount < 0) {
        KelvaranTools::LogError(fmt::format("{} of {} refused: kept at 0", EnumName(type), amount.get_str()));
        amount = 0;
    }
    // The amount was taken by value and is moved in, so it must not be read after this line; the
    // code below reads the list instead.
    monetaryList[idx] = std::move(amount);
    if (type == MonetaryType::Gold || type == MonetaryType::Diamond) {
        const size_t hud = type == MonetaryType::Gold ? 0 : 1;
        // The short text is kept even when no label is linked, so it is at hand whenever one needs
        // it.
        mainMonetaryTexts[hud] = KelvaranTools::GetCompressedStr(monetaryList[idx]);
        if (Engine::Text* text = mainMonetaryTextWidgets[hud].Get()) text->text = mainMonetaryTexts[hud];
    }
    // Sent after the store and the label update, so a listener reads the new amount.
    if (isTrigger) MonetaryDataEvent::Trigger(MonetaryDataEventType::ModifyMonetary, std::to_string(idx));
}

// Adds to a currency and keeps the records that go with it: a lifetime total for diamonds and dark
// cubes, and a log entry for each currency but gold when its hook is set.
void KelvaranPropertyManager::EarnMonetary(MonetaryType type, const mpz_class& amount, ChangeSourceType source) {
    // Zero and negative amounts are dropped, so earning can never lower a balance or a lifetime
    // total.
    if (amount <= 0) return;
    HoldingsLinks& links = HoldingsLinks::Current();
    const mpz_class before = GetMonetary(type);
    const std::string sourceName(EnumName(source));
    switch (type) {
        case MonetaryType::Gold:
            SetMonetary(type, before + amount, true);
            return;
        case MonetaryType::Diamond:
            // Raised before SetMonetary sends its event, so a listener sees the total and the
            // balance agree.
            totalEarnedDiamond = SaturatingAdd64(totalEarnedDiamond, amount);
            SetMonetary(type, before + amount, true);
            if (links.logDiamond) {
                links.logDiamond(sourceName, before, amount, GetMonetary(type), totalEarnedDiamond, usedDiamond,
                                 diamondAbusingScore);
            }
            return;
        case MonetaryType::DarkCube: {
            const int64_t oldTotal = totalEarnedDarkCube;
            totalEarnedDarkCube = SaturatingAdd64(totalEarnedDarkCube, amount);
            SetMonetary(type, before + amount, true);
            // Dark cubes dropped by stage enemies are added but not logged.
            if (source != ChangeSourceType::StageEnemy && links.logCurrencyChanged) {
                links.logCurrencyChanged(RewardType::DarkCube, sourceName, before, amount, GetMonetary(type));
            }
            // Looks for a whole million crossed by this one gain. From 1,900,000 a gain of
            // 1,200,000 reaches 3,100,000, the count goes from 1 to 3, and a single offer is
            // enrolled for step 3.
            const int64_t oldMillions = oldTotal / kMillion;
            const int64_t newMillions = totalEarnedDarkCube / kMillion;
            if (newMillions > oldMillions && links.enrollEventTokenOffer) {
                const auto step = static_cast<int32_t>(std::min<int64_t>(newMillions, kInt32Max));
                auto enroll = [step](bool success, std::string serverTime) {
                    // The answer may come later, so the hooks are fetched and tested anew instead
                    // of being captured; just the step is stored in the callback.
                    HoldingsLinks& current = HoldingsLinks::Current();
                    // When the request fails, the last known server time is used, or an empty text
                    // if there is none.
                    if (!success) serverTime = current.lastServerTime ? current.lastServerTime() : std::string();
                    if (current.enrollEventTokenOffer) current.enrollEventTokenOffer(step, serverTime);
                };
                if (links.getServerTime) {
                    links.getServerTime(enroll);
                } else {
                    // With no way to ask for the time, the same callback runs as if the request
                    // had failed, so the offer is still enrolled.
                    enroll(false, {});
                }
            }
            return;
        }
        default:
            SetMonetary(type, before + amount, true);
            if (links.logCurrencyChanged) {
                // Reward values lie 16 above currency values, so currency 5 is logged as reward
                // 21. Both enums have to keep this distance.
                links.logCurrencyChanged(static_cast<RewardType>(static_cast<int32_t>(type) + 16), sourceName, before,
                                         amount, GetMonetary(type));
            }
            return;
    }
}

// Takes away at most what is held. Diamonds also count towards usedDiamond, and gold is changed
// without a log entry.
void KelvaranPropertyManager::UseMonetary(MonetaryType type, const mpz_class& amount, ChangeSourceType source) {
    if (amount <= 0) return;
    HoldingsLinks& links = HoldingsLinks::Current();
    const mpz_class before = GetMonetary(type);
    const mpz_class after = SpendDown(before, amount, EnumName(type));
    // This may be less than was asked: spending 50 of 30 leaves 0 and counts 30. The used total
    // and the logs take this figure, so they match the balance.
    const mpz_class spent = before - after;
    const std::string sourceName(EnumName(source));
    if (type == MonetaryType::Diamond) usedDiamond = SaturatingAdd64(usedDiamond, spent);
    SetMonetary(type, after, true);
    if (type == MonetaryType::Gold) return;
    if (type == MonetaryType::Diamond) {
        if (links.logDiamond) {
            // Spending is logged as a negative amount, earning as a positive one, through the same
            // hook.
            links.logDiamond(sourceName, before, -spent, after, totalEarnedDiamond, usedDiamond, diamondAbusingScore);
        }
        return;
    }
    if (links.logCurrencyChanged) {
        links.logCurrencyChanged(static_cast<RewardType>(static_cast<int32_t>(type) + 16), sourceName, before, -spent, after);
    }
}

// Checks the books: diamonds earned should equal diamonds held plus diamonds used. With 1,000
// earned, 300 held and 600 used the score is 100; 0 means the records agree.
void KelvaranPropertyManager::ReCalculateDiamondAbusingScore() {
    // Adding to 0 brings the big balance down to the 64-bit range.
    const int64_t held = SaturatingAdd64(0, GetMonetary(MonetaryType::Diamond));
    const int64_t score = SaturatingAdd64(totalEarnedDiamond, -(mpz_class(std::to_string(held)) + mpz_class(std::to_string(usedDiamond))));
    SetDiamondAbusingScore(score);
}

void KelvaranPropertyManager::SetDiamondAbusingScore(int64_t value) {
    // Logs just the step from 0 to another value. Further changes are stored silently until the
    // score has returned to 0.
    const bool firstMismatch = diamondAbusingScore == 0 && value != 0;
    diamondAbusingScore = value;
    if (!firstMismatch) return;
    if (auto& log = HoldingsLinks::Current().logAbuse) {
        log(RewardType::Diamond, GetMonetary(MonetaryType::Diamond).get_str(), std::to_string(totalEarnedDiamond),
            std::to_string(usedDiamond), std::to_string(diamondAbusingScore));
    }
}

// These three setters replace the stored totals as they are, with no event, no log entry and no
// new score.
void KelvaranPropertyManager::SetTotalEarnedDarkCube(int64_t value) { totalEarnedDarkCube = value; }
void KelvaranPropertyManager::SetTotalEarnedDiamond(int64_t value) { totalEarnedDiamond = value; }
void KelvaranPropertyManager::SetUsedDiamond(int64_t value) { usedDiamond = value; }

// --- items --------------------------------------------------------------------------------------

int32_t KelvaranPropertyManager::GetItem(ItemType type) const {
    const auto idx = static_cast<size_t>(type);
    // An unknown item reads as 0, as if none were held.
    return idx < itemList.size() ? itemList[idx] : 0;
}

void KelvaranPropertyManager::SetItem(ItemType type, int32_t count, bool isTrigger) {
    const auto idx = static_cast<size_t>(type);
    if (idx >= static_cast<size_t>(kItemCount)) {
        KelvaranTools::LogError(fmt::format("No item {}", static_cast<int32_t>(type)));
        return;
    }
    if (count < 0) {
        KelvaranTools::LogError(fmt::format("{} count {} refused: kept at 0", EnumName(type), count));
        count = 0;
    }
    // The index was checked against kItemCount and not against the list, so a shorter list has to
    // grow before the write.
    if (itemList.size() < static_cast<size_t>(kItemCount)) itemList.resize(kItemCount, 0);
    itemList[idx] = count;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyItem, std::to_string(idx));
}

// Replaces the whole list. Unlike the copies list, a short one is filled up with zeros, so items
// it leaves out end at 0.
void KelvaranPropertyManager::SetItem(std::vector<int32_t> items, bool isTrigger) {
    if (items.size() > static_cast<size_t>(kItemCount)) {
        KelvaranTools::LogError(fmt::format("{} item counts given for {} items: the rest is ignored", items.size(), kItemCount));
        items.resize(kItemCount);
    }
    items.resize(kItemCount, 0);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] < 0) {
            KelvaranTools::LogError(fmt::format("Item {} count {} refused: kept at 0", i, items[i]));
            items[i] = 0;
        }
    }
    // The full list is in place before the first event below, so a listener for one item can read
    // the others too.
    itemList = std::move(items);
    if (!isTrigger) return;
    for (size_t i = 0; i < itemList.size(); ++i) DataEvent::Trigger(DataEventType::ModifyItem, std::to_string(i));
}

// The count stops at the largest int32 value instead of wrapping round to a negative one.
void KelvaranPropertyManager::EarnItem(ItemType type, int32_t count) {
    if (count <= 0) return;
    SetItem(type, SaturatingAdd(GetItem(type), count), true);
    // The soul fire text has its own hook, called after the new count is stored.
    if (type == ItemType::SoulFire) {
        if (auto& update = HoldingsLinks::Current().updateSoulFireText) update();
    }
}

void KelvaranPropertyManager::UseItem(ItemType type, int32_t count) {
    if (count <= 0) return;
    // Using more than is held is logged by SpendDown and leaves 0.
    SetItem(type, SpendDown(GetItem(type), count, EnumName(type)), true);
    if (type == ItemType::SoulFire) {
        if (auto& update = HoldingsLinks::Current().updateSoulFireText) update();
    }
}

// --- copies -------------------------------------------------------------------------------------

int32_t KelvaranPropertyManager::GetPropertyAmount(PropertyType kind, int32_t idx) const {
    if (!IsKind(kind) || idx < 0 || idx >= static_cast<int32_t>(propertyList[KindIndex(kind)].size())) return 0;
    return propertyList[KindIndex(kind)][static_cast<size_t>(idx)];
}

// An id with an unknown prefix becomes weapon 0, whose place is the unused one at the front of the
// list.
int32_t KelvaranPropertyManager::GetPropertyAmount(std::string_view propertyId) const {
    const auto [kind, idx] = GetPropertyTypeAndIdx(propertyId);
    return GetPropertyAmount(kind, idx);
}

void KelvaranPropertyManager::SetPropertyAmount(PropertyType kind, int32_t idx, int32_t copies, bool isTrigger) {
    if (!IsValidItem(kind, idx)) return;
    if (copies < 0) {
        KelvaranTools::LogError(fmt::format("{} copies of {} refused: kept at 0", copies, GetPropertyIdByIdx(kind, idx)));
        copies = 0;
    }
    propertyList[KindIndex(kind)][static_cast<size_t>(idx)] = copies;
    // The event names kind and index but not the amount; listeners read it back from here.
    if (isTrigger) PropertyDataEvent::Trigger(PropertyDataEventType::ModifyProperty, kind, idx);
}

// The place in the list is the item's index, and place 0 is skipped. Items beyond a shorter list
// keep their copies.
void KelvaranPropertyManager::SetPropertyAmount(PropertyType kind, const std::vector<int32_t>& copies, bool isTrigger) {
    if (!IsKind(kind)) return;
    const auto size = static_cast<int32_t>(propertyList[KindIndex(kind)].size());
    if (static_cast<int32_t>(copies.size()) > size) {
        KelvaranTools::LogError(fmt::format("{} copy counts given for {} {}: the rest is ignored", copies.size(),
                                            size - 1, EnumName(kind)));
    }
    for (int32_t idx = 1; idx < static_cast<int32_t>(copies.size()) && idx < size; ++idx) {
        SetPropertyAmount(kind, idx, copies[static_cast<size_t>(idx)], isTrigger);
    }
}

void KelvaranPropertyManager::EarnPropertyAmount(PropertyType kind, int32_t idx, int32_t copies, bool isTrigger) {
    if (copies <= 0) return;
    // A wrong index reads as 0 copies and is then refused and logged by SetPropertyAmount.
    SetPropertyAmount(kind, idx, SaturatingAdd(GetPropertyAmount(kind, idx), copies), isTrigger);
}

void KelvaranPropertyManager::UsePropertyAmount(PropertyType kind, int32_t idx, int32_t copies) {
    if (copies <= 0) return;
    SetPropertyAmount(kind, idx, SpendDown(GetPropertyAmount(kind, idx), copies, GetPropertyIdByIdx(kind, idx)), true);
}

// --- levels -------------------------------------------------------------------------------------

int32_t KelvaranPropertyManager::GetPropertyLevel(PropertyType kind, int32_t idx) const {
    // An item that does not exist reads as level 0, the same as one not owned yet.
    if (!IsKind(kind) || idx < 0 || idx >= static_cast<int32_t>(propertyLevelList[KindIndex(kind)].size())) return 0;
    return propertyLevelList[KindIndex(kind)][static_cast<size_t>(idx)];
}

int32_t KelvaranPropertyManager::GetPropertyLevel(std::string_view propertyId) const {
    const auto [kind, idx] = GetPropertyTypeAndIdx(propertyId);
    return GetPropertyLevel(kind, idx);
}

int64_t KelvaranPropertyManager::GetPropertyTotalLevel(PropertyType kind) const {
    if (!IsKind(kind)) return 0;
    const auto& levels = propertyLevelList[KindIndex(kind)];
    // Summed in 64 bits, starting at place 1 because place 0 belongs to no item.
    int64_t total = 0;
    for (size_t i = 1; i < levels.size(); ++i) total += levels[i];
    return total;
}

const std::vector<int32_t>& KelvaranPropertyManager::GetPropertyLevelList(PropertyType kind) const {
    // Gives an unknown kind something lasting to refer to, as the method returns a reference. A
    // real list still includes the unused place 0.
    static const std::vector<int32_t> empty;
    return IsKind(kind) ? propertyLevelList[KindIndex(kind)] : empty;
}

// Leaves out heroes not owned, shadow heroes and those whose experience has reached the maximum. A
// test whose hook is unset is skipped, and the hero stays in.
std::vector<int32_t> KelvaranPropertyManager::GetExpEarnableHeroList() const {
    const HoldingsLinks& links = HoldingsLinks::Current();
    std::vector<int32_t> heroes;
    for (int32_t idx = 1; idx <= GetPropertyCount(PropertyType::Hero); ++idx) {
        if (GetPropertyLevel(PropertyType::Hero, idx) <= 0) continue;
        if (links.isShadowHero && links.isShadowHero(idx)) continue;
        if (links.heroTotalExp && links.heroMaxExp && links.heroTotalExp(idx) >= links.heroMaxExp()) continue;
        heroes.push_back(idx);
    }
    return heroes;
}

// Sets a flag once each hero with a pool number of 1 or more is owned; heroes below that are not
// asked for. Once set, the flag saves the walk through the list, and InitProperties clears it.
void KelvaranPropertyManager::SetHaveAllHeroesBySummon() {
    if (haveAllHeroesBySummon) return;
    const auto& poolOf = HoldingsLinks::Current().heroPoolNumber;
    if (!poolOf) return;
    for (int32_t idx = 1; idx <= GetPropertyCount(PropertyType::Hero); ++idx) {
        if (poolOf(idx) >= 1 && GetPropertyLevel(PropertyType::Hero, idx) <= 0) return;
    }
    haveAllHeroesBySummon = true;
}

// Registers again the modifiers that depend on this item's level: the total for the kind, the
// item's own effects and, if it is in use, its equip effects.
void KelvaranPropertyManager::RegisterLevelSpecs(PropertyType kind, int32_t idx, int32_t level) {
    HoldingsLinks& links = HoldingsLinks::Current();
    KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    const std::string& passiveKey = PROPERTY_PASSIVE_SPEC_PREFIX[KindIndex(kind)];
    // No level is passed to this hook, so SetPropertyLevel has to store the new one before calling
    // this method.
    if (links.totalPassiveSpecs) spec.AddBuff(passiveKey, links.totalPassiveSpecs(kind));
    switch (kind) {
        case PropertyType::Weapon:
        case PropertyType::Armor: {
            const int32_t equipped = kind == PropertyType::Weapon ? equippedWeapon : equippedArmor;
            if (equipped == idx) {
                // Writes the same key as SetEquippedProperty, so the equipped item's entry moves
                // to the new level without being put on again.
                spec.AddBuff(PROPERTY_EQUIP_SPEC_PREFIX[KindIndex(kind)], SpecsOrEmpty(links.equipSpecs, kind, idx, level));
            }
            break;
        }
        case PropertyType::Relic:
        case PropertyType::Wing: {
            // Held by index, as in "PROPERTY_RELIC_PASSIVE5", because these effects apply whether
            // or not the item is worn. The equip entry below goes by slot.
            spec.AddBuff(passiveKey + std::to_string(idx), SpecsOrEmpty(links.ownSpecs, kind, idx, level));
            const int32_t slot = kind == PropertyType::Relic ? IsEquippedRelic(idx) : IsEquippedWing(idx);
            if (slot >= 0) {
                spec.AddBuff(PROPERTY_EQUIP_SPEC_PREFIX[KindIndex(kind)] + std::to_string(slot),
                             SpecsOrEmpty(links.equipSpecs, kind, idx, level));
            }
            break;
        }
        case PropertyType::Hero: {
            if (links.heroPassiveSpecs) {
                spec.AddBuff(passiveKey + std::to_string(idx) + "_TIER", links.heroPassiveSpecs(idx, level));
            }
            // Without the hook the hero counts as not in the party, and just the passive entries
            // are updated.
            const int32_t position = links.partyPosition ? links.partyPosition(idx) : -1;
            if (position >= 0) {
                if (links.partyHeroLevelChanged) links.partyHeroLevelChanged(position, idx, level);
                UpdateJoinedHeroAttributePower(position, idx, level);
            }
            break;
        }
        // Skills have no entry beyond the kind's total.
        default:
            break;
    }
}

void KelvaranPropertyManager::SetPropertyLevel(PropertyType kind, int32_t idx, int32_t level, bool applySpec,
                                               bool isTrigger) {
    if (!IsValidItem(kind, idx)) return;
    const int32_t maxLevel = CORE_CONFIG::MaxPropertyLevel(kind);
    if (level < 0 || level > maxLevel) {
        KelvaranTools::LogError(fmt::format("Level {} of {} is outside 0 to {}: clamped", level,
                                            GetPropertyIdByIdx(kind, idx), maxLevel));
        // The level is brought into range and still stored, so a wrong level does not stop the
        // update.
        level = std::clamp(level, 0, maxLevel);
    }
    propertyLevelList[KindIndex(kind)][static_cast<size_t>(idx)] = level;
    // Needs the level stored on the line above. Level 0 means not owned, so it registers nothing.
    if (level > 0 && applySpec) RegisterLevelSpecs(kind, idx, level);
    if (isTrigger) PropertyDataEvent::Trigger(PropertyDataEventType::ModifyPropertyLevel, kind, idx);
}

void KelvaranPropertyManager::SetPropertyLevel(PropertyType kind, const std::vector<int32_t>& levels, bool isTrigger) {
    if (!IsKind(kind)) return;
    // Starts from zeros, so an item the list leaves out ends at level 0, while the copies list
    // keeps such items as they were.
    propertyLevelList[KindIndex(kind)] = GetEmptyPropertyList(kind);
    const auto size = static_cast<int32_t>(propertyLevelList[KindIndex(kind)].size());
    if (static_cast<int32_t>(levels.size()) > size) {
        KelvaranTools::LogError(fmt::format("{} levels given for {} {}: the rest is ignored", levels.size(), size - 1,
                                            EnumName(kind)));
    }
    for (int32_t idx = 1; idx < static_cast<int32_t>(levels.size()) && idx < size; ++idx) {
        // Each level goes through the single version, which clamps it and registers its modifiers.
        SetPropertyLevel(kind, idx, levels[static_cast<size_t>(idx)], true, isTrigger);
    }
}

// The key goes by party position and not by hero, as in "PROPERTY_HERO_EQUIP_JOINED_2", so a hero
// taking over a position writes to the same entry.
void KelvaranPropertyManager::UpdateJoinedHeroAttributePower(int32_t position, int32_t heroIdx, int32_t heroLevel) {
    const auto& specs = HoldingsLinks::Current().heroAttributeSpecs;
    KelvaranSpecManager::Instance().AddBuff(PROPERTY_EQUIP_SPEC_PREFIX[6] + "_JOINED_" + std::to_string(position),
                                            specs ? specs(heroIdx, heroLevel) : std::vector<SpecBuff>{});
}

// Has to build exactly the key used above, or the entry would stay in the hub.
void KelvaranPropertyManager::RemoveJoinedHeroAttributePower(int32_t position) {
    KelvaranSpecManager::Instance().RemoveBuff(PROPERTY_EQUIP_SPEC_PREFIX[6] + "_JOINED_" + std::to_string(position));
}

// Resets currencies, copies and levels on each call, but fills items and equipped slots just when
// they are empty, so a later call keeps those.
void KelvaranPropertyManager::InitProperties() {
    monetaryList.assign(kMonetaryCount, mpz_class(0));
    mainMonetaryTexts = {"0", "0"};
    haveAllHeroesBySummon = false;
    propertyList.clear();
    propertyLevelList.clear();
    for (int32_t k = 0; k < kPropertyKindCount; ++k) {
        propertyList.push_back(GetEmptyPropertyList(static_cast<PropertyType>(k)));
        propertyLevelList.push_back(GetEmptyPropertyList(static_cast<PropertyType>(k)));
    }
    if (itemList.empty()) itemList.assign(kItemCount, 0);
    if (equippedRelics.empty()) equippedRelics = GetNewEquippedRelics();
    if (equippedWings.empty()) equippedWings = GetNewEquippedWings();
}

int32_t KelvaranPropertyManager::GetPropertyShowCnt(PropertyType kind) const {
    // The last item of the default range acts as the key: once it reaches the required level, the
    // further items of that kind are shown.
    const bool opened = GetPropertyLevel(kind, CORE_CONFIG::EQUIP_DEFAULT_KINDS) >= CORE_CONFIG::TRANS_EQUIP_SHOW_EQUIP_LEVEL;
    switch (kind) {
        case PropertyType::Weapon: return opened ? CORE_CONFIG::WEAPON_MAX_KINDS : CORE_CONFIG::EQUIP_DEFAULT_KINDS;
        case PropertyType::Armor: return opened ? CORE_CONFIG::ARMOR_MAX_KINDS : CORE_CONFIG::EQUIP_DEFAULT_KINDS;
        case PropertyType::Relic: return opened ? CORE_CONFIG::RELIC_MAX_KINDS : CORE_CONFIG::EQUIP_DEFAULT_KINDS;
        // Wings, skills and heroes keep the default number whatever their level.
        default: return CORE_CONFIG::EQUIP_DEFAULT_KINDS;
    }
}

// --- identifiers and tiers ----------------------------------------------------------------------

RewardType KelvaranPropertyManager::GetRewardType(PropertyType kind) {
    switch (kind) {
        case PropertyType::BasicSkill: return RewardType::SkillBasic;
        case PropertyType::ActiveSkill: return RewardType::SkillActive;
        case PropertyType::Weapon: return RewardType::EquipWeapon;
        case PropertyType::Armor: return RewardType::EquipArmor;
        case PropertyType::Relic: return RewardType::Relic;
        case PropertyType::Wing: return RewardType::Wing;
        case PropertyType::Hero: return RewardType::Hero;
    }
    // Reached just by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new kind is not handled.
    return RewardType::Etc;
}

std::string KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType kind, int32_t idx) {
    if (!IsKind(kind)) return {};
    // Relic 5 becomes "RL_005". The number is padded to three digits and never cut.
    return fmt::format("{}{:03}", kIdPrefixes[KindIndex(kind)], idx);
}

// Reads the number after the first underscore, or the whole text if there is none: "WG_012" and
// "12" both give 12. An empty id gives 0 without a log entry, other unreadable ones are logged.
int32_t KelvaranPropertyManager::GetPropertyIdx(std::string_view propertyId) {
    if (propertyId.empty()) return 0;
    const size_t underscore = propertyId.find('_');
    const std::string_view number = underscore == std::string_view::npos ? propertyId : propertyId.substr(underscore + 1);
    if (auto idx = KelvaranTools::ParseInt(number)) return *idx;
    KelvaranTools::LogError(fmt::format("Collectible id \"{}\" has no index: read as 0", propertyId));
    return 0;
}

// Compares just the two letters before the underscore, and an unknown prefix counts as a weapon.
PropertyType KelvaranPropertyManager::GetPropertyType(std::string_view propertyId) {
    const std::string_view head = propertyId.substr(0, 2);
    for (size_t k = 0; k < kIdPrefixes.size(); ++k) {
        if (kIdPrefixes[k].substr(0, 2) == head) return static_cast<PropertyType>(k);
    }
    return PropertyType::Weapon;
}

std::pair<PropertyType, int32_t> KelvaranPropertyManager::GetPropertyTypeAndIdx(std::string_view propertyId) {
    const std::string_view head = propertyId.substr(0, 2);
    for (size_t k = 0; k < kIdPrefixes.size(); ++k) {
        if (propertyId.size() >= 2 && kIdPrefixes[k].substr(0, 2) == head) {
            return {static_cast<PropertyType>(k), GetPropertyIdx(propertyId)};
        }
    }
    // An unknown prefix drops the number as well: "XX_005" gives weapon 0, while GetPropertyType
    // and GetPropertyIdx called one by one would give weapon 5.
    return {PropertyType::Weapon, 0};
}

std::vector<int32_t> KelvaranPropertyManager::GetEmptyPropertyList(PropertyType kind) {
    // The extra place is the unused 0, which lets an item's index be used directly as its
    // position.
    return std::vector<int32_t>(static_cast<size_t>(GetPropertyCount(kind)) + 1, 0);
}

int32_t KelvaranPropertyManager::GetPropertyTier(PropertyType kind, int32_t idx, int32_t level) {
    // Relics and wings share these steps; from23 is the tier for index 23 and above.
    auto relicLike = [idx](int32_t from23) {
        if (idx <= 0) return 0;
        if (idx <= 8) return 1;
        if (idx <= 16) return 2;
        if (idx <= 18) return 3;
        if (idx <= 20) return 4;
        if (idx <= 22) return 5;
        return from23;
    };
    switch (kind) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill: {
            const auto& tier = HoldingsLinks::Current().skillTier;
            // Skills take their tier from the hook, and without it they have tier 0.
            return tier ? tier(kind, idx) : 0;
        }
        case PropertyType::Weapon:
        case PropertyType::Armor:
            if (idx <= 0) return 0;
            // Four items to a tier: 1 to 4 give 1, 5 gives 2 and 24 gives 6. Later items are tier
            // 7.
            return idx <= 24 ? (idx - 1) / 4 + 1 : 7;
        // Relics 23 and 24 are tier 6, and from 25 on tier 7. Wings end at 24, so they stop at
        // tier 6.
        case PropertyType::Relic: return idx >= 25 ? 7 : relicLike(6);
        case PropertyType::Wing: return relicLike(6);
        // Only heroes change tier with their level: 1 to 9 give tier 1, 10 gives 2 and 25 gives 3.
        // A hero at level 0 has no tier.
        case PropertyType::Hero: return level <= 0 ? 0 : (level + 10) / 10;
    }
    return 0;
}

int32_t KelvaranPropertyManager::GetNeedLevelForHeroTier(int32_t tier) {
    if (tier <= 0) return 0;
    if (tier == 1) return 1;
    // The lowest level at which GetPropertyTier gives this tier: 10 for tier 2, 20 for tier 3.
    // Tier 1 is handled above, since the formula would give 0, the level of a hero not owned.
    return 10 * tier - 10;
}

}  // namespace Kelvaran::Core
