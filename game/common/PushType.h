#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// Kinds of local notification; the game schedules only the offline reward.
enum class PushType : int32_t {
    Test = 0,
    OfflineReward = 1,
};

inline constexpr std::array<std::string_view, 2> kPushTypeNames = {"Test", "OfflineReward"};

constexpr std::span<const std::string_view> EnumNameTable(PushType) { return kPushTypeNames; }

}  // namespace Kelvaran::Core
