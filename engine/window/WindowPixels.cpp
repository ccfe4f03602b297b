/*
 * Writes pictures straight into the 32-bit pixels of a software renderer's window. For accepts
 * only surfaces whose layout the blending can handle, BeginFrame hands the surface and its colour
 * to backdrop_, and Copy clips, flushes the renderer's queue, tells backdrop_ what it will touch,
 * then copies or blends row by row. The surface is fetched again on each call because SDL
 * invalidates it when the window is resized. Blend and BlendFour must agree to the bit, since one
 * row can pass through both.
 */
#include "engine/window/WindowPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

#ifdef __SSE2__
// Four pixels as Blend does each, their alphas first faded: sixteen-bit lanes, so every product
// and share is exact.
__m128i BlendFour(__m128i source, __m128i destination, __m128i fade) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    __m128i alpha = _mm_srli_epi32(source, 24);
    // x / 255 = (x + 1 + (x >> 8)) >> 8 for every x up to 255 * 255 + 127.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(alpha, fade), _mm_set1_epi32(127));
    // The added 127 and 1 sit in the low lane of each pixel, so the high lane stays zero. Alpha
    // 128 with fade 128 gives 16384 + 127 = 16511, then (16511 + 1 + 64) >> 8 = 64. The largest
    // sum, 65407, still fits sixteen bits.
    alpha = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi32(1)), _mm_srli_epi16(product, 8)), 8);
    // Copies each alpha into both halves of its pixel, so that unpacking gives one alpha for each
    // of the four channel lanes.
    const __m128i doubled = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i alphaLow = _mm_unpacklo_epi32(doubled, doubled), alphaHigh = _mm_unpackhi_epi32(doubled, doubled);
    const __m128i opaqueTop = _mm_or_si128(source, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    // Each share is shifted down before the sum, as in Blend; adding first would sometimes come
    // out one higher.
    auto half = [&](__m128i s, __m128i d, __m128i a) {
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
    };
    __m128i blended = _mm_packus_epi16(
        half(_mm_unpacklo_epi8(opaqueTop, zero), _mm_unpacklo_epi8(destination, zero), alphaLow),
        half(_mm_unpackhi_epi8(opaqueTop, zero), _mm_unpackhi_epi8(destination, zero), alphaHigh));
    // The shares alone lose a step at both ends: 255 * 255 >> 8 is 254. So full alpha takes the
    // source itself and zero alpha keeps the destination.
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)), clear = _mm_cmpeq_epi32(alpha, zero);
    blended = _mm_or_si128(_mm_andnot_si128(opaque, blended), _mm_and_si128(opaque, source));
    return _mm_or_si128(_mm_andnot_si128(clear, blended), _mm_and_si128(clear, destination));
}
#endif

// One row of pixels blended over the window's.
void BlendRow(const uint32_t* in, uint32_t* out, int count, uint32_t fade) {
    // Shared by both loops: of 10 pixels the first takes 0 to 7 and the second 8 and 9, or all ten
    // without SSE2.
    int i = 0;
#ifdef __SSE2__
    const __m128i fadeLanes = _mm_set1_epi32(fade);
    for (; i + 4 <= count; i += 4) {
        // Unaligned access, as a clipped row can start at any pixel.
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Nothing to blend where all four are clear (most of a sprite's corners).
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(source, 24), _mm_setzero_si128())) == 0xFFFF) continue;
        auto* at = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(at, BlendFour(source, _mm_loadu_si128(at), fadeLanes));
    }
#endif
    // The alpha faded as a tint rounds.
    for (; i < count; ++i) out[i] = WindowPixels::Blend(in[i], out[i], ((in[i] >> 24) * fade + 127) / 255);
}

}  // namespace

std::unique_ptr<WindowPixels> WindowPixels::For(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return nullptr;
    switch (surface->format->format) {
        case SDL_PIXELFORMAT_RGB888: case SDL_PIXELFORMAT_ARGB8888:
            // The constructor is private, so std::make_unique could not reach it. The format with
            // alpha keeps the colour bytes where the window has them, which lets Copy move opaque
            // rows unchanged.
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
    // The mask leaves eight empty bits above each channel, so a product cannot spill into its
    // neighbour. With alpha 128, source 200 over destination 100 gives 100 + 49 = 149.
    const uint32_t low = (((s & 0xFF00FFu) * alpha >> 8) & 0xFF00FFu) + (((destination & 0xFF00FFu) * rest >> 8) & 0xFF00FFu);
    const uint32_t high = ((((s >> 8) & 0xFF00FFu) * alpha >> 8) & 0xFF00FFu) +
                          ((((destination >> 8) & 0xFF00FFu) * rest >> 8) & 0xFF00FFu);
    return low | (high << 8);
}

bool WindowPixels::BeginFrame(const SDL_Rect& area, uint8_t red, uint8_t green, uint8_t blue) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!target) return false;
    // What is queued (the bars' clear) lands before the first tile is laid.
    SDL_RenderFlush(renderer_);
    // The pixel the renderer's fill would write.
    backdrop_.Begin(*target, area, SDL_MapRGBA(target->format, red, green, blue, 255));
    return true;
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
    // A faded picture lets the window show through even if opaque, so it needs the pixels below
    // prepared before BlendRow reads them.
    const bool written = opaque && fade == 255;
    if (written)
        backdrop_.Cover(drawn);
    else
        backdrop_.Prepare(drawn);
    // Skips what clipping cut off at the left and top: with x = -3 and part.x = 10, drawn.x is 0
    // and reading starts at column 13.
    const int fromX = part.x + drawn.x - x, fromY = part.y + drawn.y - y;
    for (int row = 0; row < drawn.h; ++row) {
        // Pitch counts bytes, so the row is found on a byte pointer and the column added after the
        // cast.
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels.pixels) +
                                                            (fromY + row) * pixels.pitch) + fromX;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + (drawn.y + row) * target->pitch) +
                    drawn.x;
        if (written) {
            std::memcpy(out, in, static_cast<size_t>(drawn.w) * 4);
            continue;
        }
        BlendRow(in, out, drawn.w, fade);
    }
}

}  // namespace Engine
