#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

struct SDL_Surface;

namespace Engine {

struct Picture;

// Pictures made at the size they are drawn (mirrored, sliced, turned and tinted as drawn), kept
// while they are drawn, in the window's own pixel format, so that each frame only copies them into
// the window (WindowPixels). The tint's alpha is left to the copying: a fading picture is made once.
// A copy keeps only the part with something in it (blending clear pixels changes nothing), and
// its opaque middle, when it has a large one, goes in a piece of its own that is copied without
// blending.
class ScaledPictures {
public:
    struct Look {
        int width = 0;
        int height = 0;
        bool mirrorX = false;
        bool mirrorY = false;
        float borderScale = 0.0f;  // > 0: sliced, the borders scaled by this
        int degrees = 0;           // turned counter-clockwise, in whole steps of kTurnStep
        uint32_t tint = 0xFFFFFFFF;  // 0xRRGGBB.. multiplied into every pixel (the alpha byte is not used)
        friend bool operator==(const Look&, const Look&) = default;
    };
    static constexpr int kTurnStep = 4;
    // A part of a copy in its own pixels, at this place of the whole picture.
    struct Piece {
        SDL_Surface* pixels = nullptr;
        SDL_Rect at{0, 0, 0, 0};
        bool opaque = false;  // copied without blending
    };
    // A picture as made: its whole size, and the parts of it kept (none: it shows nothing).
    struct Copy {
        int width = 0;
        int height = 0;
        std::vector<Piece> pieces;
    };

    // `format`: the pixel format copies are made in.
    explicit ScaledPictures(uint32_t format) : format_(format) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // The picture in this look; null when it cannot be made or shows nothing. A turned picture
    // is as large as its turned box.
    const Copy* Get(const Picture& picture, const Look& look);
    // Forgets the copies not drawn for a while; call once a frame.
    void EndFrame();
    size_t cachedCount() const { return cache_.size(); }

private:
    struct Key {
        const Picture* picture;
        Look look;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Copy copy;  // no pieces: the look shows nothing
        int64_t lastUsed = 0;
    };
    // Empty when the pixels cannot be made.
    std::optional<Copy> Cut(SDL_Surface* made) const;
    // The part of the picture in the copies' format.
    SDL_Surface* Pixels(SDL_Surface* made, const SDL_Rect& part) const;
    SDL_Surface* Make(const Picture& picture, const Look& look) const;

    uint32_t format_;
    std::unordered_map<Key, Entry, KeyHash> cache_;
    int64_t frame_ = 0;
};

}  // namespace Engine
