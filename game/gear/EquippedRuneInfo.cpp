/*
 * Turns one equip slot's record into comma-separated text and back; the rune manager joins these
 * texts with "/". Writing pads the options to the full number, while reading accepts fewer. The
 * reader fills a local record and returns it after the last check, so a bad field never yields a
 * half-read slot.
 */
#include "game/gear/EquippedRuneInfo.h"

#include <utility>

#include "game/common/CORE_CONFIG.h"
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/common/TextSplit.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

EquippedRuneInfo::EquippedRuneInfo()
    : runeOptions(static_cast<size_t>(CORE_CONFIG::MAX_RUNE_OPTIONS), ItemOption{ItemOptionType::None, 0}) {}

EquippedRuneInfo::EquippedRuneInfo(int32_t runeIdx, int32_t runeLevel, std::vector<ItemOption> runeOptions)
    : runeIdx(runeIdx), runeLevel(runeLevel), runeOptions(std::move(runeOptions)) {}

std::string EquippedRuneInfo::GetFlattenedString() const {
    std::vector<std::string> fields{std::to_string(runeIdx), std::to_string(runeLevel)};
    for (int32_t i = 0; i < CORE_CONFIG::MAX_RUNE_OPTIONS; ++i) {
        // A record holding a short option list is padded with (None, 0), which keeps the field
        // count fixed; options past the maximum are left out.
        const ItemOption option =
            i < static_cast<int32_t>(runeOptions.size()) ? runeOptions[static_cast<size_t>(i)] : ItemOption{};
        fields.push_back(std::to_string(static_cast<int32_t>(option.first)));
        fields.push_back(std::to_string(option.second));
    }
    return fmt::format("{}", fmt::join(fields, ","));
}

std::optional<EquippedRuneInfo> EquippedRuneInfo::ParseFlattenedString(std::string_view text) {
    const auto fields = SplitText(text, ',');
    // Options come in pairs after index and level, so the count must be even. The upper bound also
    // keeps the option loop below inside the list sized by the default constructor.
    if (fields.size() < 2 || fields.size() % 2 != 0 ||
        fields.size() > 2 + 2 * static_cast<size_t>(CORE_CONFIG::MAX_RUNE_OPTIONS)) {
        return std::nullopt;
    }
    std::vector<int32_t> numbers;
    for (std::string_view field : fields) {
        auto number = KelvaranTools::ParseInt(field);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    EquippedRuneInfo info;
    info.runeIdx = numbers[0];
    info.runeLevel = numbers[1];
    if (info.runeIdx < 0 || info.runeIdx > CORE_CONFIG::MAX_RUNE_KINDS) return std::nullopt;
    if (info.runeLevel < 0 || info.runeLevel > CORE_CONFIG::EQUIPPED_RUNE_MAX_LEVEL) return std::nullopt;
    // "5,10,2,30" gives kind 5 at level 10 with option 0 as (Iron, 30); options 1 and 2 keep
    // (None, 0).
    for (size_t i = 2, option = 0; i < numbers.size(); i += 2, ++option) {
        auto type = Wrenfold::Tools::EnumFromInt<ItemOptionType>(numbers[i]);
        const int32_t tier = numbers[i + 1];
        if (!type || tier < 0 || tier > CORE_CONFIG::MAX_RUNE_OPTION_TIER) return std::nullopt;
        info.runeOptions[option] = {*type, tier};
    }
    return info;
}

}  // namespace Kelvaran::Core
