/*
 * Keeps the unequipped rune counts and the equip slots, converts both to and from their stored
 * texts, and works out merges, upgrade prices and stat modifiers. Counts and slots are separate:
 * equipping or removing a rune leaves the counts alone, so the caller moves the copy. Slot setters
 * change the stored record without touching the stat hub; apart from UpgradeEquippedRune with
 * applySpec, the caller follows up with ApplyRuneSpec or ApplyAllRuneSpec. Events tell listeners
 * about stored changes and are held back with isTrigger false, which lets a batch of changes end
 * in one event.
 */
#include "game/gear/KelvaranRuneManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/common/CORE_CONFIG.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/common/TextSplit.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {
constexpr int32_t kTierCount = CORE_CONFIG::MAX_RUNE_TIER_BY_MERGE;
constexpr int32_t kPerTier = CORE_CONFIG::RUNE_KINDS_PER_TIER;

void RaiseCounts(bool isTrigger) {
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRuneCounts);
}
void RaiseSlots(bool isTrigger) {
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyEquippedRunes);
}
// Kind 0 means an empty slot and is refused here, which also keeps entry 0 of the counts out of
// reach of the single-kind calls.
bool IsRuneIdx(int32_t runeIdx) { return runeIdx >= 1 && runeIdx <= CORE_CONFIG::MAX_RUNE_KINDS; }
}  // namespace

void KelvaranRuneManager::OnCreate() { WFSingleton<KelvaranRuneManager>::OnCreate(); }

std::string KelvaranRuneManager::GetRuneID(int32_t runeIdx) { return fmt::format("RN_{:03d}", runeIdx); }

// Kinds run tier by tier, six to a tier: kind 12 is tier 2, type 6, and kind 13 is tier 3, type 1.
// The subtraction makes the sixth kind stay in its own tier. No range check is made here.
int32_t KelvaranRuneManager::GetRuneTier(int32_t runeIdx) { return (runeIdx - 1) / kPerTier + 1; }

int32_t KelvaranRuneManager::GetRuneTypeInt(int32_t runeIdx) { return (runeIdx - 1) % kPerTier + 1; }

// The prefix test comes first, so substr(3) starts within the text. The number of digits is not
// checked, but the value must be an existing kind.
std::optional<int32_t> KelvaranRuneManager::ParseRuneID(std::string_view runeId) {
    if (!runeId.starts_with("RN_")) return std::nullopt;
    auto idx = KelvaranTools::ParseInt(runeId.substr(3));
    if (!idx || !IsRuneIdx(*idx)) return std::nullopt;
    return idx;
}

std::optional<int32_t> KelvaranRuneManager::GetRuneTier(std::string_view runeId) {
    auto idx = ParseRuneID(runeId);
    if (!idx) return std::nullopt;
    return GetRuneTier(*idx);
}

std::string KelvaranRuneManager::GetRuneSpecKey(int32_t pos) { return fmt::format("EQUIPPED_RUNE_{:03d}", pos); }

// One entry more than there are kinds, so that a kind number is its own index.
std::vector<int32_t> KelvaranRuneManager::GetNewRuneCounts() { return std::vector<int32_t>(kRuneCountsLength, 0); }

std::vector<EquippedRuneInfo> KelvaranRuneManager::GetNewEquippedRunes() {
    return std::vector<EquippedRuneInfo>(static_cast<size_t>(CORE_CONFIG::MAX_RUNE_SLOT));
}

void KelvaranRuneManager::SetRuneCounts(std::vector<int32_t> counts, bool isTrigger) {
    if (counts.size() != static_cast<size_t>(kRuneCountsLength)) {
        KelvaranTools::LogWarning(
            fmt::format("Rune counts of length {} made {} long", counts.size(), kRuneCountsLength));
        counts.resize(static_cast<size_t>(kRuneCountsLength), 0);
    }
    // Follows the resize, which guarantees that entry 0 exists even for an empty vector.
    counts[0] = 0;
    runeCounts = std::move(counts);
    RaiseCounts(isTrigger);
}

void KelvaranRuneManager::SetRuneCount(int32_t runeIdx, int32_t count, bool isTrigger) {
    if (!IsRuneIdx(runeIdx)) {
        KelvaranTools::LogError(fmt::format("SetRuneCount: no rune kind {}", runeIdx));
        return;
    }
    runeCounts[static_cast<size_t>(runeIdx)] = count;
    RaiseCounts(isTrigger);
}

// An unknown kind reads as 0 and is then logged and dropped by SetRuneCount, without an event.
void KelvaranRuneManager::EarnRuneCount(int32_t runeIdx, int32_t amount, bool isTrigger) {
    SetRuneCount(runeIdx, GetRuneCount(runeIdx) + amount, isTrigger);
}

void KelvaranRuneManager::UseRuneCount(int32_t runeIdx, int32_t amount, bool isTrigger) {
    SetRuneCount(runeIdx, GetRuneCount(runeIdx) - amount, isTrigger);
}

int32_t KelvaranRuneManager::GetRuneCount(int32_t runeIdx) const {
    return IsRuneIdx(runeIdx) ? runeCounts[static_cast<size_t>(runeIdx)] : 0;
}

bool KelvaranRuneManager::CanMergeAtLeastOne() const {
    // Stops at the last kind that has a tier above it; copies of the top tier cannot merge,
    // however many are held.
    for (int32_t idx = 1; idx <= CORE_CONFIG::LAST_MERGE_RUNE_IDX; ++idx) {
        if (GetRuneCount(idx) >= CORE_CONFIG::NEED_RUNES_FOR_MERGE) return true;
    }
    return false;
}

// The tier serves as a gate only: the result's kind comes from runeIdx, so both arguments must
// describe the same rune. With 9 copies of kind 2 and mergeCount 2, 8 are taken, 1 stays, and kind
// 8 gains 2.
void KelvaranRuneManager::MergeOneRune(int32_t tier, int32_t runeIdx, int32_t mergeCount, bool isTrigger) {
    const int32_t needed = CORE_CONFIG::NEED_RUNES_FOR_MERGE * mergeCount;
    // The LAST_MERGE_RUNE_IDX bound keeps runeIdx + kPerTier inside the counts. A mergeCount of 0
    // also leaves here, which MergeAllPossibleRunes relies on for kinds with too few copies.
    if (tier >= kTierCount || !IsRuneIdx(runeIdx) || runeIdx > CORE_CONFIG::LAST_MERGE_RUNE_IDX || mergeCount <= 0 ||
        GetRuneCount(runeIdx) < needed) {
        return;
    }
    runeCounts[static_cast<size_t>(runeIdx)] -= needed;
    runeCounts[static_cast<size_t>(runeIdx + kPerTier)] += mergeCount;
    RaiseCounts(isTrigger);
}

void KelvaranRuneManager::MergeAllPossibleRunes() {
    // Tiers must go upwards, because a count is read when its tier is reached and then includes
    // the copies just made. 16 copies of kind 1 become 4 of kind 7, and these become 1 of kind 13.
    for (int32_t tier = 1; tier < kTierCount; ++tier) {
        for (int32_t type = 1; type <= kPerTier; ++type) {
            const int32_t idx = kPerTier * (tier - 1) + type;
            MergeOneRune(tier, idx, GetRuneCount(idx) / CORE_CONFIG::NEED_RUNES_FOR_MERGE, false);
        }
    }
    // Raised once for the whole run, even when nothing could be merged.
    RaiseCounts(true);
}

int32_t KelvaranRuneManager::GetEquippedRunePos(int32_t runeIdx) const {
    // Empty slots hold index 0, so without this a search for 0 would report an empty slot as an
    // equipped rune.
    if (runeIdx <= 0) return -1;
    for (size_t pos = 0; pos < equippedRuneInfos.size(); ++pos) {
        if (equippedRuneInfos[pos].runeIdx == runeIdx) return static_cast<int32_t>(pos);
    }
    return -1;
}

EquippedRuneInfo KelvaranRuneManager::GetEquippedRuneInfo(int32_t runeIdx) const {
    const int32_t pos = GetEquippedRunePos(runeIdx);
    return pos < 0 ? EquippedRuneInfo{} : equippedRuneInfos[static_cast<size_t>(pos)];
}

bool KelvaranRuneManager::IsEquippedRune(int32_t runeIdx) const { return GetEquippedRunePos(runeIdx) >= 0; }

bool KelvaranRuneManager::IsSlot(int32_t pos, std::string_view operation) const {
    if (pos >= 0 && pos < static_cast<int32_t>(equippedRuneInfos.size())) return true;
    KelvaranTools::LogError(fmt::format("{}: no rune slot {}", operation, pos));
    return false;
}

// Overwrites whatever the slot held; the former rune is neither returned nor counted. RemoveRune
// goes through here as well and so shares the slot check and the event.
void KelvaranRuneManager::EquipRune(int32_t pos, EquippedRuneInfo info, bool isTrigger) {
    if (!IsSlot(pos, "EquipRune")) return;
    equippedRuneInfos[static_cast<size_t>(pos)] = std::move(info);
    RaiseSlots(isTrigger);
}

void KelvaranRuneManager::RemoveRune(int32_t pos, bool isTrigger) { EquipRune(pos, EquippedRuneInfo{}, isTrigger); }

void KelvaranRuneManager::ChangeRuneOption(int32_t pos, int32_t optionPos, ItemOption option, bool isTrigger) {
    if (!IsSlot(pos, "ChangeRuneOption")) return;
    auto& options = equippedRuneInfos[static_cast<size_t>(pos)].runeOptions;
    if (optionPos < 0 || optionPos >= CORE_CONFIG::MAX_RUNE_OPTIONS) {
        KelvaranTools::LogError(fmt::format("ChangeRuneOption: no option {}", optionPos));
        return;
    }
    // A record can be stored with fewer options than the maximum, so the list is filled up before
    // optionPos is used as an index.
    if (options.size() < static_cast<size_t>(CORE_CONFIG::MAX_RUNE_OPTIONS)) {
        options.resize(static_cast<size_t>(CORE_CONFIG::MAX_RUNE_OPTIONS), ItemOption{ItemOptionType::None, 0});
    }
    options[static_cast<size_t>(optionPos)] = option;
    RaiseSlots(isTrigger);
}

void KelvaranRuneManager::UpgradeEquippedRune(int32_t pos, bool applySpec) {
    if (!IsSlot(pos, "UpgradeEquippedRune")) return;
    auto& info = equippedRuneInfos[static_cast<size_t>(pos)];
    // An empty slot must stay at level 0, so it is left unchanged and its modifiers are not
    // reapplied.
    if (info.IsEmpty()) return;
    ++info.runeLevel;
    if (applySpec) ApplyRuneSpec(pos);
}

void KelvaranRuneManager::SetEquippedRunes(std::vector<EquippedRuneInfo> infos, bool isTrigger) {
    const auto slots = static_cast<size_t>(CORE_CONFIG::MAX_RUNE_SLOT);
    if (infos.size() != slots) {
        KelvaranTools::LogWarning(fmt::format("Equipped runes of {} slots made {} slots", infos.size(), slots));
        infos.resize(slots);
    }
    equippedRuneInfos = std::move(infos);
    RaiseSlots(isTrigger);
}

std::string KelvaranRuneManager::GetConvertedAllEquippedRuneString() const {
    std::vector<std::string> parts;
    for (const auto& info : equippedRuneInfos) parts.push_back(info.GetFlattenedString());
    return fmt::format("{}", fmt::join(parts, "/"));
}

bool KelvaranRuneManager::SetAllEquippedRuneInfoByString(std::string_view text, bool isTrigger) {
    auto parts = SplitText(text, '/');
    const auto slots = static_cast<size_t>(CORE_CONFIG::MAX_RUNE_SLOT);
    if (parts.size() > slots) {
        KelvaranTools::LogWarning(
            fmt::format("Equipped runes text has {} parts; the parts after the sixth are ignored", parts.size()));
        parts.resize(slots);
    }
    // Read into a separate list that replaces the slots after the last part has parsed, so a
    // failure halfway leaves the held slots whole. Slots the text has no part for come out empty:
    // a text of two parts clears slots 2 to 5.
    std::vector<EquippedRuneInfo> parsed = GetNewEquippedRunes();
    for (size_t i = 0; i < parts.size(); ++i) {
        auto info = EquippedRuneInfo::ParseFlattenedString(parts[i]);
        if (!info) {
            KelvaranTools::LogError(
                fmt::format("Error : EquippedRunes: slot {} \"{}\" does not read; the slots are kept", i, parts[i]));
            return false;
        }
        parsed[i] = std::move(*info);
    }
    equippedRuneInfos = std::move(parsed);
    RaiseSlots(isTrigger);
    return true;
}

std::string KelvaranRuneManager::GetRuneCountsString() const {
    std::vector<std::string> parts;
    for (int32_t count : runeCounts) parts.push_back(std::to_string(count));
    return fmt::format("{}", fmt::join(parts, "/"));
}

// The number of parts is not checked here; SetRuneCounts brings a list of another length to the
// right one.
std::optional<std::vector<int32_t>> KelvaranRuneManager::ParseRuneCountsString(std::string_view text) {
    std::vector<int32_t> counts;
    for (std::string_view part : SplitText(text, '/')) {
        auto count = KelvaranTools::ParseInt(part);
        if (!count) return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

// The list always starts with one copy of the rune. At level 3 the powder is 1100 + 1200 = 2300;
// at level 1 it is 0 and no powder entry is added.
std::vector<Reward> KelvaranRuneManager::GetRuneDecompositionRewardList(int32_t runeIdx, int32_t level) {
    std::vector<Reward> rewards{Reward(RewardType::Rune, 1, GetRuneID(runeIdx))};
    mpz_class powder = GetUpgradePriceUntilLevel(level);
    if (powder > 0) rewards.emplace_back(RewardType::RunePowder, std::move(powder));
    return rewards;
}

std::vector<Reward> KelvaranRuneManager::GetRuneDecompositionRewards(int32_t runeIdx, int32_t level) {
    std::vector<Reward> rewards = GetRuneDecompositionRewardList(runeIdx, level);
    // Without a grant nothing may be shown or reported as paid, so the answer is an empty list.
    // The popup, in contrast, is optional.
    if (!links.grantRewards) {
        KelvaranTools::LogError(fmt::format("Rune {} not returned: no reward grant is linked", GetRuneID(runeIdx)));
        return {};
    }
    links.grantRewards(rewards, ChangeSourceType::DisassembleRune);
    if (links.showRewards) links.showRewards(rewards);
    return rewards;
}

namespace {
struct RuneTypeStat {
    PlayerOnlyBuff stat;
    double c1, c2, c3;
};
// Indexed by rune type minus 1, so the order of the rows decides which stat a type raises. c1
// scales with level times tier, c2 with the tier alone, and c3 is a fixed part.
constexpr std::array<RuneTypeStat, 6> kRuneTypeStats = {{
    {PlayerOnlyBuff::PowerMultiplier, 0.01, 0.1, 0.2},
    {PlayerOnlyBuff::HealthMultiplier, 0.01, 0.1, 0.2},
    {PlayerOnlyBuff::SpecialPowerMultiplier, 0.01, 0.1, 0.2},
    {PlayerOnlyBuff::BasicSkillPowerMultiplier, 0.01, 0.1, 0.2},
    {PlayerOnlyBuff::ActiveSkillPowerMultiplier, 0.01, 0.1, 0.2},
    {PlayerOnlyBuff::GoldEarningMultiplier, 0.005, 0.05, 0.1},
}};

// 1.1 for every 20 steps, and 1.2 more at 100.
double StepFactor(int32_t value) {
    // The integer division makes the factor rise in jumps: 39 still gives 1.1, while 40 gives
    // 1.21. At 100 it is 1.1^5 x 1.2, about 1.93.
    return std::pow(1.1, value / 20) * (value == 100 ? 1.2 : 1.0);
}

SpecBuff MultiplyBuff(BuffType type, int32_t enumIdx, BigDecimal value) {
    return SpecBuff{type, enumIdx, 0, std::move(value), SpecBuffCalcType::Multiply};
}
}  // namespace

SpecBuff KelvaranRuneManager::GetRuneBaseSpecByLevel(int32_t runeIdx, int32_t level) {
    // Kind 0 works out as type 0, which would index before the table; the clamp turns it into type
    // 1.
    const int32_t type = std::clamp(GetRuneTypeInt(runeIdx), 1, kPerTier);
    const RuneTypeStat& stat = kRuneTypeStats[static_cast<size_t>(type - 1)];
    const double tier = GetRuneTier(runeIdx);
    // Kind 13 (tier 3, type 1) at level 20 gives 0.01 x 20 x 3 + (0.1 x 3 + 0.2) = 1.1, and the
    // step factor of 1.1 makes it 1.21.
    const double v = stat.c1 * level * tier + (stat.c2 * tier + stat.c3);
    return MultiplyBuff(BuffType::PlayerOnlyBuff, static_cast<int32_t>(stat.stat),
                        BigDecimal(v) * BigDecimal(StepFactor(level)));
}

SpecBuff KelvaranRuneManager::GetRuneOptionSpecBuff(ItemOptionType optionType, int32_t optionTier) {
    const auto o = static_cast<int32_t>(optionType);
    // Must come before the switch, whose default branch takes any remaining number for a synergy
    // attribute.
    if (o <= 0 || o > static_cast<int32_t>(ItemOptionType::ActiveSkillPowerMultiplier)) return SpecBuff{};
    BuffType family = BuffType::PlayerOnlyBuff;
    int32_t enumIdx = 0;
    double a = 0.01;
    switch (optionType) {
        case ItemOptionType::PowerMultiplier:
            enumIdx = static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier);
            break;
        case ItemOptionType::HealthMultiplier:
            enumIdx = static_cast<int32_t>(PlayerOnlyBuff::HealthMultiplier);
            break;
        case ItemOptionType::SpecialPowerMultiplier:
            enumIdx = static_cast<int32_t>(PlayerOnlyBuff::SpecialPowerMultiplier);
            a = 0.015;
            break;
        case ItemOptionType::BasicSkillPowerMultiplier:
            enumIdx = static_cast<int32_t>(PlayerOnlyBuff::BasicSkillPowerMultiplier);
            a = 0.015;
            break;
        case ItemOptionType::ActiveSkillPowerMultiplier:
            enumIdx = static_cast<int32_t>(PlayerOnlyBuff::ActiveSkillPowerMultiplier);
            a = 0.015;
            break;
        default:  // elements and classes raise the synergy stat of the same number
            family = BuffType::SynergyAttribute;
            enumIdx = o;
            break;
    }
    // PowerMultiplier at tier 50 gives 0.01 x 50 x 1.21 = 0.605; the options with 0.015 give half
    // as much again.
    return MultiplyBuff(family, enumIdx, BigDecimal(a * optionTier) * BigDecimal(StepFactor(optionTier)));
}

std::vector<SpecBuff> KelvaranRuneManager::GetEquippedRuneSpecBuffs(int32_t pos) const {
    if (pos < 0 || pos >= std::ssize(equippedRuneInfos)) return {};
    const EquippedRuneInfo& info = equippedRuneInfos[static_cast<size_t>(pos)];
    if (info.IsEmpty()) return {};
    // The base modifier comes first and is present for any filled slot, even one without options.
    std::vector<SpecBuff> buffs{GetRuneBaseSpecByLevel(info.runeIdx, info.runeLevel)};
    for (const auto& [type, tier] : info.runeOptions) {
        if (type != ItemOptionType::None && tier != 0) buffs.push_back(GetRuneOptionSpecBuff(type, tier));
    }
    return buffs;
}

void KelvaranRuneManager::ApplyRuneSpec(int32_t pos) { links.statHub.Apply(GetRuneSpecKey(pos), GetEquippedRuneSpecBuffs(pos)); }

void KelvaranRuneManager::ApplyAllRuneSpec() {
    // Empty slots are visited too, so that modifiers left from a removed rune are dropped.
    for (int32_t pos = 0; pos < CORE_CONFIG::MAX_RUNE_SLOT; ++pos) ApplyRuneSpec(pos);
}

bool KelvaranRuneManager::IsRuneSlotUnlocked(int32_t pos, int32_t bestStage) {
    const auto& stages = CORE_CONFIG::RUNE_SLOT_UNLOCK_STAGE;
    // A slot opens on reaching its stage exactly; a position outside the table counts as locked.
    return pos >= 0 && pos < std::ssize(stages) && bestStage >= stages[static_cast<size_t>(pos)];
}

mpz_class KelvaranRuneManager::GetUpgradePrice(int32_t level) {
    // The two formulas meet at level 10 with a price of 2000; level 11 then costs 2000 x 1.02^11,
    // cut to 2486.
    if (level <= 10) return mpz_class(1000 + 100 * level);
    return mpz_class(std::trunc(2000.0 * std::pow(1.02, level)));
}

mpz_class KelvaranRuneManager::GetUpgradePriceUntilLevel(int32_t level) {
    mpz_class total = 0;
    // The target level's own price is left out, since it pays for the step beyond it. Level 1 or
    // lower gives 0.
    for (int32_t l = 1; l < level; ++l) total += GetUpgradePrice(l);
    return total;
}

}  // namespace Kelvaran::Core
