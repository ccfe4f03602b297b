/*
 * Makes and caches software copies of pictures at the exact look they are drawn with. Get looks up
 * the picture's address and look; on a miss, Make mirrors, resizes, turns and tints, and Cut trims
 * the clear edges and splits the rest into pieces, marking the large opaque one. Pixels converts
 * each piece to format_. EndFrame advances the frame count that Get stamps on entries and frees
 * those long unused. The cache owns the pieces, while a Picture is only borrowed and must keep its
 * address as long as entries refer to it.
 */
#include "engine/window/ScaledPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/window/PictureLibrary.h"

namespace Engine {

namespace {

// A copy last used in frame 10 survives up to frame 130 and is freed when the count reaches 131.
constexpr int64_t kKeepFrames = 120;

// The pitch is in bytes and may exceed width * 4, so the row is found in bytes before the cast to
// pixels.
Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// Clear: SDL does not promise a new surface's pixels are zero, and the turned picture leaves
// the pixels outside the source untouched.
SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// Nine pieces: the corners keep their (scaled) size, the edges and the middle stretch.
void StretchSliced(SDL_Surface* from, const float* border, float borderScale, SDL_Surface* to) {
    const int pw = from->w, ph = from->h, w = to->w, h = to->h;
    // Each border takes at most half the side. At width 20, two scaled borders of 30 become 10 and
    // 10, and the middle column, 0 wide, is skipped below.
    const int left = static_cast<int>(std::lround(std::min(border[0] * borderScale, w * 0.5f)));
    const int right = static_cast<int>(std::lround(std::min(border[2] * borderScale, w * 0.5f)));
    const int top = static_cast<int>(std::lround(std::min(border[3] * borderScale, h * 0.5f)));
    const int bottom = static_cast<int>(std::lround(std::min(border[1] * borderScale, h * 0.5f)));
    // Borders are stored left, bottom, right, top, while surface rows run downwards, so the top
    // border comes first in y. Example: a picture 100 wide with left 10 and right 20, drawn 200
    // wide at border scale 0.5, has source cuts 0, 10, 80, 100 and target cuts 0, 5, 190, 200; the
    // middle stretches from 70 to 185.
    const int srcX[4] = {0, static_cast<int>(border[0]), pw - static_cast<int>(border[2]), pw};
    const int srcY[4] = {0, static_cast<int>(border[3]), ph - static_cast<int>(border[1]), ph};
    const int dstX[4] = {0, left, w - right, w};
    const int dstY[4] = {0, top, h - bottom, h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            SDL_Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // A border of zero gives an empty piece, which is left out.
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_SoftStretchLinear(from, &src, to, &dst);
        }
}

// The picture turned counter-clockwise about its centre into a box that holds it whole, each
// pixel sampled from the four around its source point.
SDL_Surface* Turned(SDL_Surface* from, int degrees) {
    const double a = degrees * 3.14159265358979 / 180.0, c = std::cos(a), s = std::sin(a);
    // The box around the turned corners, rounded up: 100x100 at 45 degrees needs 70.71 + 70.71 =
    // 141.42, so 142 each way.
    const int w = static_cast<int>(std::ceil(std::fabs(from->w * c) + std::fabs(from->h * s)));
    const int h = static_cast<int>(std::ceil(std::fabs(from->w * s) + std::fabs(from->h * c)));
    SDL_Surface* to = NewSurface(w, h);
    if (!to) return nullptr;
    const double cx = from->w * 0.5, cy = from->h * 0.5, ox = w * 0.5, oy = h * 0.5;
    for (int y = 0; y < h; ++y) {
        Uint32* out = Row(to, y);
        for (int x = 0; x < w; ++x) {
            // Window y grows downwards, so a counter-clockwise turn reads the source clockwise.
            const double dx = x + 0.5 - ox, dy = y + 0.5 - oy;
            // The half pixels move from pixel corners to centres and back. At 90 degrees sx is -dy
            // + cx - 0.5, so a pixel at the top of the box reads from the right side of the
            // source.
            const double sx = dx * c - dy * s + cx - 0.5, sy = dx * s + dy * c + cy - 0.5;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            // Index -1 is let through because its neighbour at 0 still counts; this gives the
            // turned picture soft edges.
            if (x0 < -1 || y0 < -1 || x0 >= from->w || y0 >= from->h) continue;
            const double fx = sx - x0, fy = sy - y0;
            double sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the column and bit 1 the row. The four weights add up to 1, and
                // neighbours outside the source add nothing, like clear pixels.
                const int px = x0 + (k & 1), py = y0 + (k >> 1);
                if (px < 0 || py < 0 || px >= from->w || py >= from->h) continue;
                const double weight = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
                const auto* p = reinterpret_cast<const Uint8*>(Row(from, py) + px);
                // Colours are weighted by alpha, so clear pixels do not darken an edge. Halfway
                // between opaque red and clear black, red sums to 255 * 127.5 and alpha to 127.5:
                // the result is still red 255, with alpha 128.
                const double alpha = p[3] * weight;
                for (int ch = 0; ch < 3; ++ch) sum[ch] += p[ch] * alpha;
                sum[3] += alpha;
            }
            // Nothing visible was hit; the pixel stays clear and the division below is avoided.
            if (sum[3] <= 0.0) continue;
            auto* q = reinterpret_cast<Uint8*>(out + x);
            for (int ch = 0; ch < 3; ++ch) q[ch] = static_cast<Uint8>(std::lround(sum[ch] / sum[3]));
            q[3] = static_cast<Uint8>(std::lround(std::min(255.0, sum[3])));
        }
    }
    return to;
}

}  // namespace

size_t ScaledPictures::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.picture);
    auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.look.width));
    mix(static_cast<size_t>(k.look.height));
    mix(static_cast<size_t>(k.look.mirrorX) | (static_cast<size_t>(k.look.mirrorY) << 1));
    // Multiplied before the cut to an integer so that fractions count: 0.5 gives 512, not 0. Looks
    // that still share a hash are told apart by the map's comparison of keys.
    mix(static_cast<size_t>(k.look.borderScale * 1024.0f));
    mix(static_cast<size_t>(k.look.degrees + 720));
    mix(static_cast<size_t>(k.look.tint));
    return h;
}

ScaledPictures::~ScaledPictures() {
    for (auto& [key, entry] : cache_)
        for (const Piece& piece : entry.copy.pieces) SDL_FreeSurface(piece.pixels);
}

// The caller frees the result. Width and height are the size before turning, so a turned copy can
// be larger than the look says.
SDL_Surface* ScaledPictures::Make(const Picture& picture, const Look& look) const {
    SDL_Surface* from = picture.pixels;
    if (!from || look.width <= 0 || look.height <= 0) return nullptr;
    SDL_Surface* mirrored = nullptr;
    if (look.mirrorX || look.mirrorY) {
        // Mirrored into a surface of its own, since the picture's pixels are shared by all looks.
        mirrored = NewSurface(from->w, from->h);
        if (!mirrored) return nullptr;
        for (int y = 0; y < from->h; ++y) {
            const Uint32* in = Row(from, y);
            Uint32* out = Row(mirrored, look.mirrorY ? from->h - 1 - y : y);
            for (int x = 0; x < from->w; ++x) out[look.mirrorX ? from->w - 1 - x : x] = in[x];
        }
        from = mirrored;
    }
    SDL_Surface* sized = NewSurface(look.width, look.height);
    if (sized) {
        // Without a border scale the picture is stretched as a whole, even if it has borders.
        if (look.borderScale > 0.0f)
            StretchSliced(from, picture.border, look.borderScale, sized);
        else
            SDL_SoftStretchLinear(from, nullptr, sized, nullptr);
    }
    if (mirrored) SDL_FreeSurface(mirrored);
    if (sized && look.degrees != 0) {
        SDL_Surface* turned = Turned(sized, look.degrees);
        // Freed whether or not the turn worked; a failed turn leaves sized null, which the tint
        // step skips and the caller receives.
        SDL_FreeSurface(sized);
        sized = turned;
    }
    // The lowest byte of the tint is ignored, and white in the other three would change nothing,
    // so the loop is skipped.
    if (sized && (look.tint | 0xFF) != 0xFFFFFFFF) {
        // The top byte goes with red, the first byte of a pixel. Adding 127 rounds to the nearest
        // value: 201 * 128 gives 25855 / 255 = 101, where plain division would give 100.
        const Uint32 mul[3] = {look.tint >> 24, (look.tint >> 16) & 255, (look.tint >> 8) & 255};
        for (int y = 0; y < sized->h; ++y) {
            auto* p = reinterpret_cast<Uint8*>(Row(sized, y));
            for (int x = 0; x < sized->w * 4; x += 4)
                for (int ch = 0; ch < 3; ++ch) p[x + ch] = static_cast<Uint8>((p[x + ch] * mul[ch] + 127) / 255);
        }
    }
    return sized;
}

// The part must lie within made, which must be RGBA with four bytes per pixel, as the offset below
// relies on both. The caller owns the new surface.
SDL_Surface* ScaledPictures::Pixels(SDL_Surface* made, const SDL_Rect& part) const {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, format_);
    if (!pixels) return nullptr;
    const void* from = static_cast<const Uint8*>(made->pixels) + part.y * made->pitch + part.x * 4;
    if (SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGBA32, from, made->pitch, format_, pixels->pixels,
                          pixels->pitch) != 0) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return pixels;
}

std::optional<ScaledPictures::Copy> ScaledPictures::Cut(SDL_Surface* made) const {
    // The rows and columns holding a pixel that is not clear; and the largest band of rows whose
    // opaque runs share a stretch at least half as wide as the picture: its opaque middle.
    int left = made->w, right = -1, top = made->h, bottom = -1;
    int bandTop = 0, bandLeft = 0, bandRight = -1;
    SDL_Rect middle{0, 0, 0, 0};
    // Ends the open band before the row given and keeps it if its area beats the best so far. A
    // bandRight of -1 means that no band is open.
    auto closeBand = [&](int end) {
        const SDL_Rect band{bandLeft, bandTop, bandRight - bandLeft + 1, end - bandTop};
        if (band.w > 0 && band.h > 0 && band.w * band.h > middle.w * middle.h) middle = band;
        bandRight = -1;
    };
    for (int y = 0; y < made->h; ++y) {
        const auto* row = reinterpret_cast<const Uint8*>(Row(made, y));
        int first = -1, last = -1, solid = 0;
        for (int x = 0; x < made->w; ++x) {
            const Uint8 alpha = row[x * 4 + 3];
            if (alpha == 255) {
                if (first < 0) first = x;
                last = x;
                ++solid;
            }
            if (alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        // Only a row opaque from its first opaque pixel to its last one adds to the band.
        const bool run = first >= 0 && solid == last - first + 1;
        // The stretch shared with the band so far. In a picture 100 wide, band 10..89 and a row of
        // 30..95 share 30..89, 60 wide, so the band goes on. A next row of 50..99 leaves only
        // 50..89, 40 wide: the band closes, and that row, itself 50 wide, starts a new one.
        const int l = bandRight < 0 ? first : std::max(bandLeft, first), r = bandRight < 0 ? last : std::min(bandRight, last);
        if (run && (r - l + 1) * 2 >= made->w) {
            if (bandRight < 0) bandTop = y;
            bandLeft = l;
            bandRight = r;
        } else {
            if (bandRight >= 0) closeBand(y);
            if (run && (last - first + 1) * 2 >= made->w) {
                bandTop = y;
                bandLeft = first;
                bandRight = last;
            }
        }
    }
    // A band that reaches the last row has no later row to close it.
    if (bandRight >= 0) closeBand(made->h);
    Copy copy;
    copy.width = made->w;
    copy.height = made->h;
    // Wholly clear: a copy without pieces, which Get caches like any other and so does not build
    // again.
    if (right < 0) return copy;
    const SDL_Rect shown{left, top, right - left + 1, bottom - top + 1};
    // A small opaque middle is not worth the pieces.
    constexpr int kSmallestMiddle = 1024;
    std::vector<std::pair<SDL_Rect, bool>> parts;
    if (middle.w * middle.h < kSmallestMiddle) {
        parts.push_back({shown, false});
    } else {
        // A strip above, the left side, the middle, the right side and a strip below, without
        // overlap. For a shown area of 100x100 and a middle of 80x60 at (10, 20) they are 100x20,
        // 10x60, 80x60, 10x60 and 100x20, together 10000 pixels.
        parts.push_back({{shown.x, shown.y, shown.w, middle.y - shown.y}, false});
        parts.push_back({{shown.x, middle.y, middle.x - shown.x, middle.h}, false});
        parts.push_back({middle, true});
        parts.push_back({{middle.x + middle.w, middle.y, shown.x + shown.w - middle.x - middle.w, middle.h}, false});
        parts.push_back({{shown.x, middle.y + middle.h, shown.w, shown.y + shown.h - middle.y - middle.h}, false});
    }
    for (const auto& [part, opaque] : parts) {
        // Where the middle touches the edge of the shown area, the part beside it is empty.
        if (part.w <= 0 || part.h <= 0) continue;
        SDL_Surface* pixels = Pixels(made, part);
        if (!pixels) {
            // All or nothing: pieces already made are freed, so no copy with holes gets into the
            // cache.
            for (const Piece& piece : copy.pieces) SDL_FreeSurface(piece.pixels);
            return std::nullopt;
        }
        copy.pieces.push_back({pixels, part, opaque});
    }
    return copy;
}

// The copy returned belongs to the cache; callers must not free it or keep it past the EndFrame
// that drops its entry. Null means there is nothing to draw or that making it failed.
const ScaledPictures::Copy* ScaledPictures::Get(const Picture& picture, const Look& look) {
    const Key key{&picture, look};
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        SDL_Surface* made = Make(picture, look);
        if (!made) return nullptr;
        std::optional<Copy> copy = Cut(made);
        SDL_FreeSurface(made);
        if (!copy) return nullptr;  // tried again when next drawn
        found = cache_.emplace(key, Entry{std::move(*copy), frame_}).first;
    }
    // Stamped on hits too, and for clear pictures, so whatever is asked for regularly stays
    // cached.
    found->second.lastUsed = frame_;
    return found->second.copy.pieces.empty() ? nullptr : &found->second.copy;
}

void ScaledPictures::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            // Freed before the erase, which ends the entry; erase then gives the next one, so the
            // loop steps forward only when it keeps an entry.
            for (const Piece& piece : it->second.copy.pieces) SDL_FreeSurface(piece.pixels);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
