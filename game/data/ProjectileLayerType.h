#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Sorting layer of a bullet.
enum class ProjectileLayerType : int32_t {
    Normal = 0,
    Ground = 1,
    BackProjectile = 2,
    FrontProjectile = 3,
};

inline constexpr std::array<std::string_view, 4> kProjectileLayerTypeNames = {
    "Normal",
    "Ground",
    "BackProjectile",
    "FrontProjectile",
};

constexpr std::span<const std::string_view> EnumNameTable(ProjectileLayerType) { return kProjectileLayerTypeNames; }

}  // namespace Kelvaran::Core
