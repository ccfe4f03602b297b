#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// How the account signed in; mirrored in the settings store under "LoginType".
enum class LoginType : int32_t {
    None = 0,
    Guest = 1,
    Google = 2,
    Apple = 3,
};

inline constexpr std::array<std::string_view, 4> kLoginTypeNames = {"None", "Guest", "Google", "Apple"};

constexpr std::span<const std::string_view> EnumNameTable(LoginType) { return kLoginTypeNames; }

}  // namespace Kelvaran::Core
