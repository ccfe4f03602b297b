#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// The grade of a rune option's tier, F (below 20) to SSS (100).
enum class RuneOptionTierGrade : int32_t { F = 0, E = 1, D = 2, C = 3, B = 4, A = 5, S = 6, SS = 7, SSS = 8 };

inline constexpr std::array<std::string_view, 9> kRuneOptionTierGradeNames = {"F", "E", "D", "C", "B",
                                                                              "A", "S", "SS", "SSS"};
constexpr std::span<const std::string_view> EnumNameTable(RuneOptionTierGrade) { return kRuneOptionTierGradeNames; }

}  // namespace Kelvaran::Core
