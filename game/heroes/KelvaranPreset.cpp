/*
 * Converts hero loadouts to and from text, checks them and counts their synergy attributes.
 * FromString splits the text and parses the numbers, then hands over to Checked, which also serves
 * lists read from elsewhere, so both ways in obey the same shape and range rules. The plain
 * constructor checks nothing, which is why the readers guard their indices.
 */
#include "game/heroes/KelvaranPreset.h"

#include <algorithm>
#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

// Returns at least one part and keeps empty ones: "1,,2" gives "1", "" and "2". The parts are
// views into the text, so the text must outlive them. The separator must not be empty, or the
// search would match at the same place forever.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

// Digits count only in ASCII, letters and marks in any script. Both separators and the space fall
// outside, so an accepted name cannot be mistaken for the start of a list.
bool IsLetterMarkOrDigit(UChar32 c) {
    if (c >= '0' && c <= '9') return true;
    const auto mask = U_GET_GC_MASK(c);
    return (mask & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

}  // namespace

KelvaranPreset::KelvaranPreset() {
    for (int32_t size : kListSizes) presetValues.emplace_back(size, 0);
}

KelvaranPreset::KelvaranPreset(std::string presetName, std::vector<std::vector<int32_t>> presetValues)
    : presetName(std::move(presetName)), presetValues(std::move(presetValues)) {}

bool KelvaranPreset::IsEmpty() const {
    // The leader is the first value of the first list, and hero 0 means no hero. The size tests
    // come first because a preset built from given lists may have none.
    return presetValues.empty() || presetValues.front().empty() || presetValues.front().front() == 0;
}

// Heroes 4, 0 and 2 under the name "A" begin the text as "A/4,0,2", and the other lists follow in
// KelvaranPresetType order. FromString relies on that order, as the text carries no list names.
std::string KelvaranPreset::GetPresetString() const {
    std::string text = presetName;
    for (const auto& list : presetValues) {
        text += kListSeparator;
        text += fmt::format("{}", fmt::join(list, kValueSeparator));
    }
    return text;
}

int32_t KelvaranPreset::MaxValue(KelvaranPresetType type) {
    switch (type) {
        case KelvaranPresetType::Hero:
            return CORE_CONFIG::HERO_CNT;
        case KelvaranPresetType::Wing:
            return CORE_CONFIG::WING_MAX_KINDS;
        case KelvaranPresetType::Relic:
            return CORE_CONFIG::RELIC_MAX_KINDS;
        // Both skill lists share this limit.
        default:
            return CORE_CONFIG::SKILL_MAX_KINDS;
    }
}

bool KelvaranPreset::IsValidName(std::string_view name) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // Moves i past one whole code point and yields a negative value for malformed UTF-8, which
        // the next line turns into a refusal.
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !IsLetterMarkOrDigit(c)) return false;
    }
    return true;
}

std::optional<KelvaranPreset> KelvaranPreset::FromString(std::string_view text) {
    // Part 0 is the name and exists even for an empty text. A text without separators yields no
    // lists and is refused by Checked for their number.
    const auto parts = Split(text, kListSeparator);
    std::vector<std::vector<int32_t>> lists;
    for (size_t part = 1; part < parts.size(); ++part) {
        std::vector<int32_t> values;
        for (std::string_view piece : Split(parts[part], kValueSeparator)) {
            const auto value = KelvaranTools::ParseInt(piece);
            if (!value) {
                KelvaranTools::LogError(fmt::format("Preset text \"{}\": \"{}\" is no number", text, piece));
                return std::nullopt;
            }
            values.push_back(*value);
        }
        lists.push_back(std::move(values));
    }
    return Checked(std::string(parts[0]), std::move(lists), fmt::format("Preset text \"{}\"", text));
}

std::optional<KelvaranPreset> KelvaranPreset::Checked(std::string presetName, std::vector<std::vector<int32_t>> presetValues,
                                                      std::string_view origin) {
    // The number of lists is settled first, since the loop below indexes presetValues by type.
    if (presetValues.size() != kListSizes.size()) {
        KelvaranTools::LogError(fmt::format("{}: {} lists, not {}", origin, presetValues.size(), kListSizes.size()));
        return std::nullopt;
    }
    if (!IsValidName(presetName)) {
        KelvaranTools::LogError(fmt::format("{}: the name breaks the name rule", origin));
        return std::nullopt;
    }
    for (size_t type = 0; type < kListSizes.size(); ++type) {
        const std::vector<int32_t>& values = presetValues[type];
        if (values.size() != static_cast<size_t>(kListSizes[type])) {
            KelvaranTools::LogError(
                fmt::format("{}: list {} holds {} values, not {}", origin, type, values.size(), kListSizes[type]));
            return std::nullopt;
        }
        const int32_t maxValue = MaxValue(static_cast<KelvaranPresetType>(type));
        for (int32_t value : values) {
            // Zero is allowed and marks an empty slot; the upper bound is inclusive.
            if (value < 0 || value > maxValue) {
                KelvaranTools::LogError(fmt::format("{}: {} is not a value of list {}", origin, value, type));
                return std::nullopt;
            }
        }
    }
    return KelvaranPreset(std::move(presetName), std::move(presetValues));
}

int32_t KelvaranPreset::Value(KelvaranPresetType type, size_t position) const {
    const auto list = static_cast<size_t>(type);
    if (list >= presetValues.size() || position >= presetValues[list].size()) return 0;
    return presetValues[list][position];
}

std::vector<std::pair<int32_t, int32_t>> KelvaranPreset::GetSortedSynergyList() const {
    if (IsEmpty()) return {};
    // Indexed by attribute value. Entry 0 stays unused, so value 0 is never counted.
    std::vector<int32_t> counts(static_cast<size_t>(KelvaranSynergyManager::kAttributeCount), 0);
    const auto count = [&counts](const std::vector<SynergyAttribute>& attributes) {
        for (SynergyAttribute attribute : attributes) {
            const auto a = static_cast<size_t>(attribute);
            if (a > 0 && a < counts.size()) ++counts[a];
        }
    };
    count(HeroManager::GetHeroAttributes(presetValues[static_cast<size_t>(KelvaranPresetType::Hero)][0]));
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    for (auto [type, skillType] : {std::pair{KelvaranPresetType::BasicSkill, SkillType::BasicSkill},
                                   std::pair{KelvaranPresetType::ActiveSkill, SkillType::ActiveSkill}}) {
        const auto list = static_cast<size_t>(type);
        // A preset built from given lists may hold fewer than five, so a missing dock adds
        // nothing.
        if (list >= presetValues.size()) continue;
        for (int32_t idx : presetValues[list])
            if (idx > 0 && idx < assets.GetIdleSkillCount(skillType)) count(assets.GetIdleSkillInfo(skillType, idx).attributes);
    }
    std::vector<std::pair<int32_t, int32_t>> pairs;
    // The negated attribute settles ties. Attribute 1 once and attributes 3 and 5 twice each sort
    // as (1, -1), (2, -5), (2, -3), so the last pair has the highest count and, among equals, the
    // lowest attribute value.
    for (size_t a = 1; a < counts.size(); ++a)
        if (counts[a] > 0) pairs.emplace_back(counts[a], -static_cast<int32_t>(a));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace Kelvaran::Core
