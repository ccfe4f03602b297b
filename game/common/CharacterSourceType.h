#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Where a hero comes from; the character table's "SOURCE_TYPE" (read in any letter case).
enum class CharacterSourceType : int32_t {
    NoneType = 0,
    Starting = 1,
    Progress = 2,
    Summon = 3,
    MonthlyPass = 4,
    Event = 5,
};

inline constexpr std::array<std::string_view, 6> kCharacterSourceTypeNames = {
    "NoneType", "Starting", "Progress", "Summon", "MonthlyPass", "Event",
};

constexpr std::span<const std::string_view> EnumNameTable(CharacterSourceType) { return kCharacterSourceTypeNames; }

}  // namespace Kelvaran::Core
