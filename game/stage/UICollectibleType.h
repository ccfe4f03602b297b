#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// What a flying reward icon shows, and what its arrival plays.
enum class UICollectibleType : int32_t {
    Gold = 0,
    Diamond = 1,
    TraitPoint = 2,
    FarmingChest = 3,
    Icon = 4,
    SoulFire = 5,
    DarkCube = 6,
};

inline constexpr std::array<std::string_view, 7> kUICollectibleTypeNames = {
    "Gold", "Diamond", "TraitPoint", "FarmingChest", "Icon", "SoulFire", "DarkCube"};

constexpr std::span<const std::string_view> EnumNameTable(UICollectibleType) { return kUICollectibleTypeNames; }

}  // namespace Kelvaran::Core
