#pragma once

#include <cstdint>
#include <vector>

#include <SDL_rect.h>

struct SDL_Surface;

namespace Engine {

// The background colour under a frame, laid tile by tile as the frame is drawn instead of all at
// once before it: a tile is filled just before the first drawing over it, so that the blending
// reads it back from the cache, and not at all when an opaque picture covers it whole; what nothing
// drew on is filled when the frame ends. The window shows the same pixels as when it is filled first.
// A tile nothing drew on in the last frame still holds the colour, so it is not filled again, and
// it has not changed when nothing draws on it now either: the changes since the window was last
// shown are the tiles drawn on in this frame or the one before it. This holds while only the
// frames write into the target; after anything else did, Forget.
class WindowBackdrop {
public:
    static constexpr int kTile = 16;

    // A frame of `area` in `pixel` (the target's own format) on `target`.
    void Begin(SDL_Surface& target, const SDL_Rect& area, uint32_t pixel);
    // Before drawing anything into `box`: the tiles under it are filled.
    void Prepare(const SDL_Rect& box) { Lay(box, false); }
    // Before writing `box` whole with opaque pixels: only the tiles it covers in part are filled.
    void Cover(const SDL_Rect& box) { Lay(box, true); }
    // Fills the tiles left; outside a frame the calls above do nothing.
    void End();
    // The target's pixels were written outside the frames: nothing of them is known.
    void Forget();
    // The parts of the target changed since the last call, as few rectangles as rows of tiles
    // allow; false when anything may have changed (the first frame, after Forget).
    bool TakeChanges(std::vector<SDL_Rect>& areas);

private:
    void Lay(const SDL_Rect& box, bool opaque);
    // The tiles [first, last) of one row, in pixels.
    SDL_Rect Tiles(int row, int first, int last) const;
    void Fill(int row, int first, int last);
    size_t At(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    }

    SDL_Surface* target_ = nullptr;
    SDL_Rect area_{0, 0, 0, 0};
    uint32_t pixel_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> laid_;
    // Of the last frame, while its target is unchanged: where it was, and the tiles left plain.
    struct Shown {
        const SDL_Surface* target = nullptr;
        const void* pixels = nullptr;
        int width = 0, height = 0, pitch = 0;
        int x = 0, y = 0, w = 0, h = 0;  // the area
        uint32_t pixel = 0;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown shown_;
    std::vector<uint8_t> plain_;
    // Tiles changed since TakeChanges, in the grid of the last frame; everything when `unknown_`.
    std::vector<uint8_t> changed_;
    bool unknown_ = true;
};

}  // namespace Engine
