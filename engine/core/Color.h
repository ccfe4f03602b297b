#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A colour of four channels from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // From 0xRRGGBB and an alpha byte; each byte counts byte / 255.
    static constexpr Color FromRgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return Color(static_cast<float>((rgb >> 16) & 0xFFU) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFU) / 255.0f,
                     static_cast<float>(rgb & 0xFFU) / 255.0f, static_cast<float>(alpha) / 255.0f);
    }

    // Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#"; std::nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    // "RRGGBB" and "RRGGBBAA" in upper case, each channel rounded to the nearest byte.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Engine
