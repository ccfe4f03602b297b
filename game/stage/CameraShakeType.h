#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// The battle camera's shake presets.
enum class CameraShakeType : int32_t {
    BossSpawn = 0,
    SmallExplosion = 1,
    MediumExplosion = 2,
    LargeExplosion = 3,
    Damaged = 4,
    CriticalDamaged = 5,
};

inline constexpr std::array<std::string_view, 6> kCameraShakeTypeNames = {
    "BossSpawn", "SmallExplosion", "MediumExplosion", "LargeExplosion", "Damaged", "CriticalDamaged"};

constexpr std::span<const std::string_view> EnumNameTable(CameraShakeType) { return kCameraShakeTypeNames; }

}  // namespace Kelvaran::Core
