/*
 * Walks a nickname once by code point, gathering its length and its first and last characters,
 * then checks length before blanks.
 */
#include "platform/backend/NicknameRule.h"

#include "platform/Utf8Text.h"

#include <cstdint>

namespace Platform {

namespace {

bool IsControl(std::uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Besides spaces this covers the zero-width space U+200B and U+FEFF, which would be invisible at
// the ends of a name.
bool IsBlank(std::uint32_t code) {
    return code == 0x20 || code == 0xA0 || code == 0x3000 || (code >= 0x2000 && code <= 0x200B) || code == 0xFEFF;
}

}  // namespace

std::optional<std::string> NicknameRule::Check(std::string_view nickname) {
    int units = 0;
    std::size_t position = 0;
    std::optional<std::uint32_t> first;
    std::uint32_t last = 0;
    while (position < nickname.size()) {
        auto code = Utf8Text::NextCodePoint(nickname, position);
        if (!code) {
            return "the nickname is not valid UTF-8";
        }
        if (IsControl(*code)) {
            return "the nickname holds a control character";
        }
        if (!first) {
            first = code;
        }
        last = *code;
        // Code points above 0xFFFF take two UTF-16 units, so a single emoji such as U+1F600
        // already meets the minimum of 2.
        units += *code > 0xFFFF ? 2 : 1;
    }
    if (units < MinUnits || units > MaxUnits) {
        return "the nickname must be 2 to 12 characters long";
    }
    // The length check has already refused an empty name, so first holds a value here.
    if (IsBlank(*first) || IsBlank(last)) {
        return "the nickname may not begin or end with a blank";
    }
    return std::nullopt;
}

}  // namespace Platform
