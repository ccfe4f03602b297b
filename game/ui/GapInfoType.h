/*
 * Lists the kinds of stat change and their text names, each name at the index of its enum value.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

enum class GapInfoType : int32_t { BattlePower = 0, MaxHealth = 1, SynergyPower = 2 };

inline constexpr std::array<std::string_view, 3> kGapInfoTypeNames = {"BattlePower", "MaxHealth", "SynergyPower"};
// The argument only picks the overload by its type; its value is not read.
constexpr std::span<const std::string_view> EnumNameTable(GapInfoType) { return kGapInfoTypeNames; }

}  // namespace Kelvaran::Core
