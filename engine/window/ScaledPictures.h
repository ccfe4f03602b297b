#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

struct Picture;

// Pictures made at the size they are drawn (mirrored, sliced, turned and tinted as drawn), kept
// while they are drawn, in the window's own pixel format. The software renderer copies such a
// texture fast, and scales, mirrors, turns, tints or converts one slowly on every draw; this lets
// each frame only copy. A copy keeps only the part with something in it (blending clear pixels
// changes nothing), and its opaque middle, when it has a large one, goes in a piece of its own
// that is copied without blending.
class ScaledPictures {
public:
    struct Look {
        int width = 0;
        int height = 0;
        bool mirrorX = false;
        bool mirrorY = false;
        float borderScale = 0.0f;  // > 0: sliced, the borders scaled by this
        int degrees = 0;           // turned counter-clockwise, in whole steps of kTurnStep
        uint32_t tint = 0xFFFFFFFF;  // 0xRRGGBBAA multiplied into every pixel
        friend bool operator==(const Look&, const Look&) = default;
    };
    static constexpr int kTurnStep = 4;
    // A part of a copy in its own texture, at this place of the whole picture.
    struct Piece {
        SDL_Texture* texture = nullptr;
        SDL_Rect at{0, 0, 0, 0};
    };
    // A picture as made: its whole size, and the parts of it kept (none: it shows nothing).
    struct Copy {
        int width = 0;
        int height = 0;
        std::vector<Piece> pieces;
    };

    // `format`: the pixel format of the window the renderer draws into.
    ScaledPictures(SDL_Renderer* renderer, uint32_t format) : renderer_(renderer), format_(format) {}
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
    // Empty when a texture cannot be made.
    std::optional<Copy> Upload(SDL_Surface* made) const;
    // The part of the picture in a texture of the window's format, blended unless `opaque`.
    SDL_Texture* Texture(SDL_Surface* made, const SDL_Rect& part, bool opaque) const;
    SDL_Surface* Make(const Picture& picture, const Look& look) const;

    SDL_Renderer* renderer_;
    uint32_t format_;
    std::unordered_map<Key, Entry, KeyHash> cache_;
    int64_t frame_ = 0;
};

}  // namespace Engine
