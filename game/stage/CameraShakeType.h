/*
 * Numbers the battle camera's shakes and gives each number its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// The battle camera's shakes; each but None names its preset.
enum class CameraShakeType : int32_t {
    None = 0,
    BossSpawn = 1,
    SmallExplosion = 2,
    MediumExplosion = 3,
    LargeExplosion = 4,
    Damaged = 5,
    CriticalDamaged = 6,
};

// Indexed by the enum's value, so both lists must keep the same order: 5 gives "Damaged".
inline constexpr std::array<std::string_view, 7> kCameraShakeTypeNames = {
    "None", "BossSpawn", "SmallExplosion", "MediumExplosion", "LargeExplosion", "Damaged", "CriticalDamaged"};

// The argument's value is unused; its type selects the overload.
constexpr std::span<const std::string_view> EnumNameTable(CameraShakeType) { return kCameraShakeTypeNames; }

}  // namespace Kelvaran::Core
