/*
 * Numbers the main popups and lists their names by value, so index 3 is "Mission" because Mission
 * = 3; both orders must change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The five main popups of the footer buttons.
enum class XPopupType : int32_t {
    Growth = 0,
    Property = 1,
    Character = 2,
    Mission = 3,
    Shop = 4,
};

inline constexpr std::array<std::string_view, 5> kXPopupTypeNames = {
    "Growth", "Property", "Character", "Mission", "Shop",
};

constexpr std::span<const std::string_view> EnumNameTable(XPopupType) { return kXPopupTypeNames; }

}  // namespace Kelvaran::Core
