#include "engine/window/WindowPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

std::unique_ptr<WindowPixels> WindowPixels::For(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return nullptr;
    switch (surface->format->format) {
        case SDL_PIXELFORMAT_RGB888: case SDL_PIXELFORMAT_ARGB8888:
            return std::unique_ptr<WindowPixels>(new WindowPixels(renderer, SDL_PIXELFORMAT_ARGB8888));
        case SDL_PIXELFORMAT_BGR888: case SDL_PIXELFORMAT_ABGR8888:
            return std::unique_ptr<WindowPixels>(new WindowPixels(renderer, SDL_PIXELFORMAT_ABGR8888));
        default: return nullptr;
    }
}

uint32_t WindowPixels::Blend(uint32_t source, uint32_t destination, uint32_t alpha) {
    if (alpha == 0) return destination;
    if (alpha == 255) return source;
    // Two channels at a time, each product below 2^16; the top byte blends as if fully opaque.
    const uint32_t rest = 255 - alpha, s = source | 0xFF000000u;
    const uint32_t low = (((s & 0xFF00FFu) * alpha >> 8) & 0xFF00FFu) + (((destination & 0xFF00FFu) * rest >> 8) & 0xFF00FFu);
    const uint32_t high = ((((s >> 8) & 0xFF00FFu) * alpha >> 8) & 0xFF00FFu) +
                          ((((destination >> 8) & 0xFF00FFu) * rest >> 8) & 0xFF00FFu);
    return low | (high << 8);
}

void WindowPixels::Copy(const SDL_Surface& pixels, const SDL_Rect& part, int x, int y, bool opaque, uint8_t fade) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!target) return;
    SDL_Rect area{0, 0, target->w, target->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return;
    }
    const SDL_Rect wanted{x, y, part.w, part.h};
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&area, &wanted, &drawn)) return;
    SDL_RenderFlush(renderer_);
    const int fromX = part.x + drawn.x - x, fromY = part.y + drawn.y - y;
    uint8_t faded[256];
    for (int a = 0; a < 256; ++a) faded[a] = static_cast<uint8_t>((a * fade + 127) / 255);
    for (int row = 0; row < drawn.h; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels.pixels) +
                                                            (fromY + row) * pixels.pitch) + fromX;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + (drawn.y + row) * target->pitch) +
                    drawn.x;
        if (opaque && fade == 255) {
            std::memcpy(out, in, static_cast<size_t>(drawn.w) * 4);
            continue;
        }
        for (int i = 0; i < drawn.w; ++i) out[i] = Blend(in[i], out[i], faded[in[i] >> 24]);
    }
}

}  // namespace Engine
