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

private:
    void Lay(const SDL_Rect& box, bool opaque);
    // The tiles [first, last) of one row, in pixels.
    SDL_Rect Tiles(int row, int first, int last) const;
    void Fill(int row, int first, int last);

    SDL_Surface* target_ = nullptr;
    SDL_Rect area_{0, 0, 0, 0};
    uint32_t pixel_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> laid_;
};

}  // namespace Engine
