/*
 * Defines the sides of a fight and the names that go with them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The side a character fights on.
enum class CharacterTeamType : int32_t {
    Neutral = 0,
    Player = 1,
    Enemy = 2,
};

// Names stand in the order of the values, so position 2 must stay "Enemy".
inline constexpr std::array<std::string_view, 3> kCharacterTeamTypeNames = {"Neutral", "Player", "Enemy"};

constexpr std::span<const std::string_view> EnumNameTable(CharacterTeamType) { return kCharacterTeamTypeNames; }

}  // namespace Kelvaran::Core
