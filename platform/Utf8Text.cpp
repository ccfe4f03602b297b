#include "platform/Utf8Text.h"

namespace Platform {

std::optional<std::uint32_t> Utf8Text::NextCodePoint(std::string_view text, std::size_t& position)
{
    if (position >= text.size()) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(position);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size() - position) return std::nullopt;
    std::uint32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(position + i);
        if ((next >> 6) != 0x2) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    position += length;
    return code;
}

bool Utf8Text::IsValid(std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        // Plain ASCII runs need no decoding.
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            ++position;
            continue;
        }
        if (!NextCodePoint(text, position)) return false;
    }
    return true;
}

bool Utf8Text::AllValid(std::initializer_list<std::string_view> texts)
{
    for (std::string_view text : texts)
        if (!IsValid(text)) return false;
    return true;
}

}  // namespace Platform
