#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gear/ItemOptionType.h"

namespace Kelvaran::Core {

// The rune in one equip slot: kind 1 to 36 (0 = empty slot), level 1 to 100 (0 when empty) and three
// options (type, tier 0 to 100).
struct EquippedRuneInfo {
    int32_t runeIdx = 0;
    int32_t runeLevel = 0;
    std::vector<ItemOption> runeOptions;

    // The empty slot: index 0, level 0, three options (None, 0).
    EquippedRuneInfo();
    // Stored as given.
    EquippedRuneInfo(int32_t runeIdx, int32_t runeLevel, std::vector<ItemOption> runeOptions);

    bool IsEmpty() const { return runeIdx <= 0; }

    // Eight integers joined by ",": index, level, then type and tier of options 0, 1 and 2.
    std::string GetFlattenedString() const;
    // Reads one slot text. Index 0 to 36, level 0 to 100, at most three options of type 0 to 23
    // and tier 0 to 100; missing options are (None, 0). Anything else gives nothing.
    static std::optional<EquippedRuneInfo> ParseFlattenedString(std::string_view text);

    friend bool operator==(const EquippedRuneInfo&, const EquippedRuneInfo&) = default;
};

}  // namespace Kelvaran::Core
