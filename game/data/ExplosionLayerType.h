/*
 * Numbers the explosion sorting layers and pairs those numbers with names through EnumNameTable.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Sorting layer of an explosion.
enum class ExplosionLayerType : int32_t {
    Normal = 0,
    BackExplosion = 1,
    FrontExplosion = 2,
};

// The position is the enum number, so BackExplosion (1) finds entry 1; keep both orders alike.
inline constexpr std::array<std::string_view, 3> kExplosionLayerTypeNames = {
    "Normal",
    "BackExplosion",
    "FrontExplosion",
};

constexpr std::span<const std::string_view> EnumNameTable(ExplosionLayerType) { return kExplosionLayerTypeNames; }

}  // namespace Kelvaran::Core
