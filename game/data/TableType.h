#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The six backend player tables, in the order of their updates in a transaction.
enum class TableType : int32_t {
    Shop = 0,
    PlayerInfoProgress = 1,
    PlayerInfoLevels = 2,
    PlayerInfoIdle = 3,
    PlayerInfoEtc = 4,
    Metadata = 5,
};

inline constexpr std::array<std::string_view, 6> kTableTypeNames = {
    "Shop", "PlayerInfoProgress", "PlayerInfoLevels", "PlayerInfoIdle", "PlayerInfoEtc", "Metadata",
};

constexpr std::span<const std::string_view> EnumNameTable(TableType) { return kTableTypeNames; }

inline constexpr size_t kTableCount = kTableTypeNames.size();

}  // namespace Kelvaran::Core
