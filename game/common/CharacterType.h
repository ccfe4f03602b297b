/*
 * Numbers the character kinds from 0 without gaps, so each value indexes its own name in
 * kCharacterTypeNames; EnemyBoss, 3, reads entry 3 of the five.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Kinds of character on the field.
enum class CharacterType : int32_t {
    Default = 0,
    Object = 1,
    Enemy = 2,
    EnemyBoss = 3,
    Player = 4,
};

inline constexpr std::array<std::string_view, 5> kCharacterTypeNames = {
    "Default", "Object", "Enemy", "EnemyBoss", "Player",
};

constexpr std::span<const std::string_view> EnumNameTable(CharacterType) { return kCharacterTypeNames; }

}  // namespace Kelvaran::Core
