/*
 * Turns a text into one texture and keeps it under a key made of what shapes the picture, so a
 * repeated request costs building that key and one lookup. Paint finds or makes the entry and
 * stamps it with the frame counter; Layout draws the laid lines onto a surface in memory and
 * uploads it; EndFrame advances the counter and drops stale entries. The pointer Paint returns
 * leads into the cache, so it must not be kept past an EndFrame that may drop its entry.
 */
#include "engine/window/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>


namespace Engine {

namespace {

constexpr int64_t kKeepFrames = 120;

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), layout_(fonts) {}

TextPainter::~TextPainter() {
    // The cache owns its textures. They were made by the renderer, so the painter has to go before
    // the renderer does.
    for (auto& [key, entry] : cache_)
        if (entry.painted.texture) SDL_DestroyTexture(entry.painted.texture);
}

const TextPainter::Painted* TextPainter::Paint(const std::string& text, const std::string& fontName, float pixelSize,
                                               float wrapWidth, TextAlignment alignment, Color color) {
    if (text.empty() || pixelSize < 1.0f) return nullptr;
    const int size = static_cast<int>(std::lround(pixelSize));
    const int wrap = wrapWidth > 0.0f ? static_cast<int>(std::floor(wrapWidth)) : 0;
    // Size and wrap enter the key as whole numbers, so sizes 23.6 and 24.4 both become 24 and
    // share a texture. Whatever else comes to affect the picture must be added here, or stale
    // textures are returned.
    std::string key = fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}", fontName, size, wrap, static_cast<int>(alignment),
                                  color.ToHexRGB(), text);
    auto found = cache_.find(key);
    // A layout that yields no texture is stored too, so the same text is not laid out again each
    // frame until its entry expires.
    if (found == cache_.end())
        found = cache_.emplace(std::move(key), Entry{Layout(text, fontName, static_cast<float>(size), static_cast<float>(wrap), alignment, color)})
                    .first;
    found->second.lastUsed = frame_;
    return found->second.painted.texture ? &found->second.painted : nullptr;
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // An entry last used at frame 10 is kept up to frame 130 and dropped at 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.painted.texture) SDL_DestroyTexture(it->second.painted.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

TextPainter::Painted TextPainter::Layout(const std::string& text, const std::string& fontName, float pixelSize,
                                         float wrapWidth, TextAlignment alignment, Color color) {
    const TextLayout::Laid laid = layout_.Lay(text, fontName, pixelSize, wrapWidth);
    if (laid.lines.empty()) return {};
    std::vector<SDL_Color> colors;
    for (const RichTextRun& run : laid.runs) {
        // A run without its own colour takes the text's colour at full alpha; the caller's alpha
        // does not reach the texture.
        const Color c = run.color.value_or(Color{color.r, color.g, color.b, 1.0f});
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        colors.push_back({byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
    const int widest = laid.width, total = laid.height;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, widest, total, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return {};
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    int y = 0;
    for (const TextLayout::Line& line : laid.lines) {
        int x = 0;
        // In a texture 100 wide, a line of 60 starts at 20 when centred, at 40 when set right and
        // at 0 otherwise.
        switch (alignment) {
            case TextAlignment::Top: case TextAlignment::Center: case TextAlignment::Bottom:
                x = (widest - line.width) / 2;
                break;
            case TextAlignment::TopRight: case TextAlignment::Right: case TextAlignment::BottomRight:
                x = widest - line.width;
                break;
            default: break;
        }
        for (const TextLayout::Segment& segment : line.segments) {
            if (segment.text.empty()) continue;
            TTF_Font* font = laid.fonts[segment.run];
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, segment.text.c_str(), colors[segment.run]);
            if (!drawn) continue;
            // Copied with its alpha: blending onto the clear canvas would darken the edges.
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
            // Puts segments of different fonts on one baseline: with a line ascent of 30, a font
            // whose ascent is 20 starts 10 pixels lower.
            SDL_Rect at{x, y + line.ascent - TTF_FontAscent(font), drawn->w, drawn->h};
            SDL_BlitSurface(drawn, nullptr, canvas, &at);
            SDL_FreeSurface(drawn);
            x += segment.width;
        }
        y += line.height;
    }
    Painted painted;
    painted.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    painted.width = widest;
    painted.height = total;
    SDL_FreeSurface(canvas);
    if (painted.texture) SDL_SetTextureBlendMode(painted.texture, SDL_BLENDMODE_BLEND);
    return painted;
}

}  // namespace Engine
