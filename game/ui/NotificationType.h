#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The two pictures of a badge: something to claim, or something to claim by watching an ad.
enum class NotificationType : int32_t {
    Normal = 0,
    Ad = 1,
};

inline constexpr std::array<std::string_view, 2> kNotificationTypeNames = {"Normal", "Ad"};
constexpr std::span<const std::string_view> EnumNameTable(NotificationType) { return kNotificationTypeNames; }

}  // namespace Kelvaran::Core
