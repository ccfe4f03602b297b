/*
 * Converts colours between hex text and float channels. FromHex drops one leading "#", checks the
 * length before it reads digit pairs, and gives no colour at all if one digit is bad.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    return std::nullopt;
}

// Clamping comes first, so channels outside 0 to 1 still give two hex digits; 0.5 becomes 127.5,
// rounded to 128, "80".
unsigned ToByte(float channel) { return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 1, so six digits, which fill three channels, give an opaque colour.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        auto high = HexDigit(text[2 * i]);
        auto low = HexDigit(text[2 * i + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        // "80" gives 8 * 16 + 0 = 128, stored as 128 / 255 = 0.502.
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHexRGB() const { return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }

std::string Color::ToHexRGBA() const { return ToHexRGB() + fmt::format("{:02X}", ToByte(a)); }

}  // namespace Engine
