/*
 * Names the three states of a reward button and ties the enum to its name table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class RewardButtonStatus : int32_t {
    NeedClear = 0,
    GetReward = 1,
    AlreadyRewarded = 2,
};

// Stands in value order: GetReward is 1, so its name is at index 1.
inline constexpr std::array<std::string_view, 3> kRewardButtonStatusNames = {"NeedClear", "GetReward", "AlreadyRewarded"};

constexpr std::span<const std::string_view> EnumNameTable(RewardButtonStatus) { return kRewardButtonStatusNames; }

}  // namespace Kelvaran::Core
