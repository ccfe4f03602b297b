#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The eight languages; the value is also the index of its locale in the string tables.
enum class LanguageType : int32_t {
    en = 0,
    ko = 1,
    ja = 2,
    zhs = 3,
    zht = 4,
    fr = 5,
    de = 6,
    th = 7,
};

inline constexpr std::array<std::string_view, 8> kLanguageTypeNames = {
    "en", "ko", "ja", "zhs", "zht", "fr", "de", "th",
};

constexpr std::span<const std::string_view> EnumNameTable(LanguageType) { return kLanguageTypeNames; }

}  // namespace Kelvaran::Core
