#include "platform/backend/NicknameRule.h"

#include <cstdint>

namespace Platform {

namespace {

// The next code point of valid UTF-8 (shortest form, no surrogates), or empty.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& position) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(position);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || position + length > text.size()) {
        return std::nullopt;
    }
    std::uint32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(position + i);
        if ((next >> 6) != 0x2) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    position += length;
    return code;
}

bool IsControl(std::uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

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
        auto code = NextCodePoint(nickname, position);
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
        units += *code > 0xFFFF ? 2 : 1;
    }
    if (units < MinUnits || units > MaxUnits) {
        return "the nickname must be 2 to 12 characters long";
    }
    if (IsBlank(*first) || IsBlank(last)) {
        return "the nickname may not begin or end with a blank";
    }
    return std::nullopt;
}

}  // namespace Platform
