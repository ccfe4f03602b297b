#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The three tabs of the mission window.
enum class MissionCategory : int32_t {
    Quest = 0,
    ProgressPass = 1,
    MonthlyPass = 2,
};

inline constexpr std::array<std::string_view, 3> kMissionCategoryNames = {"Quest", "ProgressPass", "MonthlyPass"};

constexpr std::span<const std::string_view> EnumNameTable(MissionCategory) { return kMissionCategoryNames; }

// The server time asked of the backend: the callback gets success and the time text.
using ServerTimeFetch = std::function<void(std::function<void(bool, const std::string&)>)>;

}  // namespace Kelvaran::Core
