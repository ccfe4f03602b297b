/*
 * Lists the kinds of toast with their names; the name array is indexed by the enum's value, so
 * both keep one order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

enum class ToastType : int32_t { INFO = 0, ERROR = 1 };

inline constexpr std::array<std::string_view, 2> kToastTypeNames = {"INFO", "ERROR"};
constexpr std::span<const std::string_view> EnumNameTable(ToastType) { return kToastTypeNames; }

}  // namespace Kelvaran::Core
