/*
 * Holds the arithmetic of a soul weapon: its modifiers, rarity score, upgrade cost and text form.
 * The constructor and ClampingSelf compute the rarity, which is a stored value in between, so code
 * that changes the tier, a grade or an option must have it recomputed; the level does not enter
 * it. Text is written by GetFlattenedString and read by ParseFlattenedString, which refuses bad
 * core fields but repairs most option faults. Repairs draw random values, so reading the same
 * faulty text twice can give two different weapons.
 */
#include "game/gear/SoulWeapon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/TextSplit.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {
constexpr int32_t kMaxGrade = 99;
constexpr int32_t kOptionTypeCount = static_cast<int32_t>(kItemOptionTypeNames.size());

struct Band {
    int32_t offset, low, high;
};
// Offset, low and high per tier, tier 1 first. With all grades and options at 99 the sum in
// GetRarity is 299 plus 100 per option, which lands exactly on the band's top: tier 3 gives 399 +
// 601 = 1000. A change to the option count or the grade limit therefore needs new bands.
constexpr std::array<Band, 6> kRarityBands = {{
    {1, 0, 300}, {301, 300, 600}, {601, 600, 1000}, {1001, 1000, 1500}, {1501, 1500, 2100}, {2101, 2100, 2800}}};

ItemOptionType OptionTypeOf(int32_t value) { return static_cast<ItemOptionType>(value); }

// The option fields (6 onward) as read, or nothing with the first fault logged.
std::optional<std::vector<ItemOption>> ReadCheckedOptions(const std::vector<std::string_view>& fields, int32_t tier,
                                                          bool& unreadable) {
    const size_t expected = 6 + static_cast<size_t>(SoulWeapon::GetSoulWeaponOptionCounts(tier));
    if (fields.size() != expected) {
        KelvaranTools::LogWarning("ITEM OPTION BUG (1): OPTION COUNT MISMATCH");
        return std::nullopt;
    }
    std::vector<ItemOption> options;
    for (size_t i = 6; i < fields.size(); ++i) {
        const auto pieces = SplitText(fields[i], '|');
        if (pieces.size() % 2 != 0) {
            KelvaranTools::LogWarning("ITEM OPTION BUG (2): ODD OPTION COUNT");
            return std::nullopt;
        }
        if (pieces.size() > 2) {
            KelvaranTools::LogWarning("ITEM OPTION BUG (3): MORE THAN 2 OPTION SPLITS");
            return std::nullopt;
        }
        auto type = KelvaranTools::ParseInt(pieces[0]);
        auto value = KelvaranTools::ParseInt(pieces[1]);
        if (!type || !value) {
            // The flag separates a pair that is not numeric, which makes the caller refuse the
            // whole text, from the other faults, which end in repaired options.
            unreadable = true;
            return std::nullopt;
        }
        if (*type >= 100 || *value >= 100) {
            KelvaranTools::LogWarning("ITEM OPTION BUG (4): OPTION VALUE OVER LIMIT");
            return std::nullopt;
        }
        if (*type < 0 || *type >= kOptionTypeCount) {
            // Types 24 to 99 name no option; the repair gives the weapon a real one.
            KelvaranTools::LogWarning(fmt::format("ITEM OPTION BUG (4): NO OPTION TYPE {}", *type));
            return std::nullopt;
        }
        // Values of 100 and more have already left above, so the clamp acts on negatives: -5
        // becomes 0.
        options.emplace_back(OptionTypeOf(*type), std::clamp(*value, 0, kMaxGrade));
    }
    return options;
}

std::vector<ItemOption> RandomOptions(int32_t count) {
    std::vector<ItemOption> options;
    for (int32_t i = 0; i < count; ++i) options.push_back(SoulWeapon::CreateNewItemOption(-1));
    return options;
}

// The tier's count of options: the first keeps `firstType` (when it names an option), the rest random.
std::vector<ItemOption> RepairedOptions(int32_t tier, std::optional<int32_t> firstType) {
    const int32_t count = SoulWeapon::GetSoulWeaponOptionCounts(tier);
    if (count == 0) return {};
    if (!firstType || *firstType < 1 || *firstType >= kOptionTypeCount) {
        KelvaranTools::LogWarning("Exception raised from RESOLVING ITEM OPTION BUG | the first option type is unreadable");
        KelvaranTools::LogWarning("Creating Item Options from scratch");
        return RandomOptions(count);
    }
    // Just the type of the first option survives a repair; its value and all later options are
    // drawn anew.
    std::vector<ItemOption> options{SoulWeapon::CreateNewItemOption(*firstType)};
    auto rest = RandomOptions(count - 1);
    options.insert(options.end(), rest.begin(), rest.end());
    return options;
}
}  // namespace

SoulWeapon::SoulWeapon(int32_t idx, int32_t tier, int32_t level, int32_t powerGrade, int32_t elemGrade,
                       int32_t classGrade, std::vector<ItemOption> itemOptions, bool isNew)
    : idx(idx),
      tier(tier),
      level(level),
      powerGrade(powerGrade),
      elemGrade(elemGrade),
      classGrade(classGrade),
      itemOptions(std::move(itemOptions)),
      isNew(isNew) {
    // The parameter of the same name has been moved from, so this-> is needed to score the options
    // actually stored.
    rarity = GetRarity(tier, powerGrade, elemGrade, classGrade, this->itemOptions);
}

namespace {
// Level 1 gives 1.0, level 11 gives 1.1 and level 101 gives 2.0; level 0 is treated like level 1.
double LevelFactor(int32_t level) { return 1.0 + 0.01 * std::max(0, level - 1); }

SpecBuff Multiply(BuffType type, int32_t enumIdx, double value) {
    return SpecBuff{type, enumIdx, 0, BigDecimal(value), SpecBuffCalcType::Multiply};
}

// Tier 3, grade 50, level 11: (0.1 + 0.1 + 0.025) x 1.1 = 0.2475.
double SynergyValue(int32_t tier, int32_t grade, int32_t level) {
    return (0.1 + 0.05 * (tier - 1) + 0.0005 * grade) * LevelFactor(level);
}
}  // namespace

// The tier and grade terms are four times those of SynergyValue: tier 3, grade 50, level 11 gives
// 0.9 x 1.1 = 0.99.
SpecBuff SoulWeapon::GetPowerSpecBuff() const {
    return Multiply(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier),
                    (0.4 + 0.2 * (tier - 1) + 0.002 * powerGrade) * LevelFactor(level));
}

SpecBuff SoulWeapon::GetElemSpecBuff() const {
    return Multiply(BuffType::SynergyAttribute, GetElemAttributeInt(), SynergyValue(tier, elemGrade, level));
}

SpecBuff SoulWeapon::GetClassSpecBuff() const {
    return Multiply(BuffType::SynergyAttribute, GetClassAttributeInt(), SynergyValue(tier, classGrade, level));
}

std::optional<SpecBuff> SoulWeapon::GetOptionSpecBuff(int32_t currentTier, int32_t currentLevel,
                                                      ItemOptionType optionType, int32_t optionGrade) {
    const auto o = static_cast<int32_t>(optionType);
    const double a = SynergyValue(currentTier, optionGrade, currentLevel);
    const double b = (0.2 + 0.1 * (currentTier - 1) + 0.001 * optionGrade) * LevelFactor(currentLevel);
    const auto player = [](PlayerOnlyBuff stat, double value) {
        return Multiply(BuffType::PlayerOnlyBuff, static_cast<int32_t>(stat), value);
    };
    switch (optionType) {
        case ItemOptionType::PowerMultiplier:
            return player(PlayerOnlyBuff::PowerMultiplier, a);
        case ItemOptionType::HealthMultiplier:
            return player(PlayerOnlyBuff::HealthMultiplier, a);
        case ItemOptionType::SpecialPowerMultiplier:
            return player(PlayerOnlyBuff::SpecialPowerMultiplier, b);
        case ItemOptionType::BasicSkillPowerMultiplier:
            return player(PlayerOnlyBuff::BasicSkillPowerMultiplier, b);
        case ItemOptionType::ActiveSkillPowerMultiplier:
            return player(PlayerOnlyBuff::ActiveSkillPowerMultiplier, b);
        default:
            // Option types from 1 to Knight share their numbers with SynergyAttribute, so the
            // number is passed on unchanged; reordering either enum would redirect these
            // modifiers.
            if (o >= 1 && o <= static_cast<int32_t>(ItemOptionType::Knight)) {
                return Multiply(BuffType::SynergyAttribute, o, a);
            }
            return std::nullopt;
    }
}

std::vector<SpecBuff> SoulWeapon::GetRealSpecBuffs() const {
    if (IsEmpty()) return {};
    std::vector<SpecBuff> buffs{GetPowerSpecBuff(), GetElemSpecBuff(), GetClassSpecBuff()};
    for (const auto& [type, value] : itemOptions) {
        // An option without a modifier is skipped, so positions past the first three need not
        // match itemOptions.
        if (auto buff = GetOptionSpecBuff(tier, level, type, value)) buffs.push_back(std::move(*buff));
    }
    return buffs;
}

SpecBuff SoulWeapon::GetPassiveSpecBuff() const {
    return Multiply(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier),
                    rarity * 0.01 * LevelFactor(level));
}

std::string SoulWeapon::GetSoulWeaponID() const { return fmt::format("SW_{:03d}", idx); }

// Kinds run in blocks of ten per class, with the element cycling inside a block: kind 37 is class
// 14, element 7. Both formulas need an idx of 1 or more.
int32_t SoulWeapon::GetClassAttributeInt() const { return (idx - 1) / 10 + 11; }

int32_t SoulWeapon::GetElemAttributeInt() const { return (idx - 1) % 10 + 1; }

bool SoulWeapon::CanEquip(int32_t characterElem, int32_t characterClass) const {
    if (characterClass != GetClassAttributeInt()) return false;
    return tier != CORE_CONFIG::SOUL_WEAPON_MAX_TIER || characterElem == GetElemAttributeInt();
}

int32_t SoulWeapon::GetSoulWeaponOptionCounts(int32_t tier) { return std::max(0, tier - 2); }

int32_t SoulWeapon::GetRarity(int32_t tier, int32_t powerGrade, int32_t elemGrade, int32_t classGrade,
                              const std::vector<ItemOption>& itemOptions) {
    if (tier < 1 || tier > static_cast<int32_t>(kRarityBands.size())) return 0;
    // Tier 3 with three grades of 50 and one option of 70: 150 + 2 + 71 = 223, plus the offset 601
    // = 824, inside 600 to 1000. The sum is 64-bit, so oversized grades cannot overflow it before
    // the clamp.
    int64_t x = int64_t{powerGrade} + elemGrade + classGrade + 2;
    for (const auto& option : itemOptions) x += int64_t{option.second} + 1;
    const Band& band = kRarityBands[static_cast<size_t>(tier - 1)];
    return static_cast<int32_t>(std::clamp<int64_t>(x + band.offset, band.low, band.high));
}

int64_t SoulWeapon::GetUpgradePrice(int32_t level, int32_t tier) {
    if (level <= 0) return 0;
    // Both truncations count: level 11 at tier 2 gives 248 first, then 248 x 2.297 = 569, where a
    // single truncation at the end would give 571. At tier 1 the price goes from 200 at level 10
    // to 248 at level 11, where the growing formula takes over.
    const double base = level <= 10 ? 10.0 * level + 100.0 : std::trunc(200.0 * std::pow(1.02, level));
    return static_cast<int64_t>(std::trunc(base * std::pow(static_cast<double>(tier), 1.2)));
}

int64_t SoulWeapon::GetDecompositionAmount() const {
    int64_t total = rarity;
    // Sums the steps below the current level: a tier 1 weapon at level 3 returns 110 + 120 plus
    // its rarity, and one at level 1 just its rarity.
    for (int32_t l = 1; l < level; ++l) total += GetUpgradePrice(l, tier);
    return total;
}

std::string SoulWeapon::GetFlattenedString() const {
    if (idx == 0) return "_";
    std::string text = fmt::format("{}/{}/{}/{}/{}/{}", idx, tier, level, powerGrade, elemGrade, classGrade);
    // The type is written as its number, so renumbering ItemOptionType would change the meaning of
    // texts already stored.
    for (const auto& [type, value] : itemOptions) text += fmt::format("/{}|{}", static_cast<int32_t>(type), value);
    return text;
}

std::optional<SoulWeapon> SoulWeapon::ParseFlattenedString(std::string_view text) {
    const auto refuse = [text](std::string_view why) {
        KelvaranTools::LogWarning(fmt::format("Soul weapon text \"{}\" refused: {}", text, why));
        return std::nullopt;
    };
    const auto fields = SplitText(text, '/');
    // The "_" of an empty weapon also ends here, so the caller has to recognise it first.
    if (fields.size() < 6) return refuse("fewer than six fields");
    std::array<int32_t, 6> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        auto number = KelvaranTools::ParseInt(fields[i]);
        if (!number) return refuse(fmt::format("field {} is no integer", i));
        numbers[i] = *number;
    }
    const auto [idx, tier, level, powerGrade, elemGrade, classGrade] = numbers;
    const auto inGrade = [](int32_t g) { return g >= 0 && g <= kMaxGrade; };
    if (idx < 1 || idx > CORE_CONFIG::HERO_CNT || tier < 1 || tier > CORE_CONFIG::SOUL_WEAPON_MAX_TIER || level < 1 ||
        level > CORE_CONFIG::SOUL_WEAPON_MAX_LEVEL || !inGrade(powerGrade) || !inGrade(elemGrade) ||
        !inGrade(classGrade)) {
        return refuse("a field is out of range");
    }
    std::vector<ItemOption> options;
    // Exactly six fields skip the option check: a tier 3 text without options yields a weapon with
    // none, until ClampingSelf fills them in.
    if (fields.size() > 6) {
        bool unreadable = false;
        auto checked = ReadCheckedOptions(fields, tier, unreadable);
        if (unreadable) return refuse("an option is no integer pair");
        if (checked) {
            options = std::move(*checked);
        } else {
            options = RepairedOptions(tier, KelvaranTools::ParseInt(SplitText(fields[6], '|')[0]));
        }
    }
    return SoulWeapon(idx, tier, level, powerGrade, elemGrade, classGrade, std::move(options), false);
}

void SoulWeapon::ClampingSelf() {
    const int32_t count = GetSoulWeaponOptionCounts(tier);
    // One bad option is enough to fail the whole set, and the repair then keeps at most the first
    // option's type.
    const bool fits = std::ssize(itemOptions) == count &&
                      std::all_of(itemOptions.begin(), itemOptions.end(), [](const ItemOption& o) {
                          return o.second >= 0 && o.second < 100 && Wrenfold::Tools::IsDefined(o.first);
                      });
    if (count > 0 && !fits) {
        if (itemOptions.empty()) {
            itemOptions = RandomOptions(count);
        } else {
            itemOptions = RepairedOptions(tier, static_cast<int32_t>(itemOptions.front().first));
        }
    }
    rarity = GetRarity(tier, powerGrade, elemGrade, classGrade, itemOptions);
}

ItemOption SoulWeapon::CreateNewItemOption(int32_t itemOptionIndex) {
    // The upper bound of Range is exclusive, so values end at 99. A number other than -1 is used
    // unchecked; RepairedOptions tests its range before calling.
    const int32_t type = itemOptionIndex == -1 ? Engine::Random::Range(1, kOptionTypeCount) : itemOptionIndex;
    const int32_t value = Engine::Random::Range(50, 100);
    return {OptionTypeOf(type), value};
}

}  // namespace Kelvaran::Core
