#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Platform {

// Checks of UTF-8 text arriving from outside. JSON carries only valid UTF-8, so text that is not
// (a stray byte, an overlong form, a surrogate) is refused where it enters, before it is stored
// and later breaks every answer or file that would hold it.
class Utf8Text {
public:
    // The code point at `position`, which moves past it; nothing (and `position` unchanged) when
    // the bytes there are not the shortest form of a code point up to U+10FFFF, surrogates excluded.
    static std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& position);

    static bool IsValid(std::string_view text);
    static bool AllValid(std::initializer_list<std::string_view> texts);
};

}  // namespace Platform
