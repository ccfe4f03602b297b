/*
 * Fills a frame's background tile by tile in a surface's memory and records which tiles changed.
 * Begin lays a grid over the area, Lay fills tiles just ahead of the drawing, End fills the rest
 * and turns this frame's marks into what the next frame knows, and TakeChanges merges the changed
 * tiles into rectangles. Three byte grids share one index: laid_ lasts a frame, plain_ carries
 * over to the next, and changed_ gathers until it is taken. Each box must be announced between
 * Begin and End, before it is drawn.
 */
#include "engine/window/WindowBackdrop.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

void WindowBackdrop::Begin(SDL_Surface& target, const SDL_Rect& area, uint32_t pixel) {
    SDL_Rect whole{0, 0, target.w, target.h};
    // An area wholly outside the target becomes empty, which gives a grid without tiles, and the
    // loops then do nothing.
    if (!SDL_IntersectRect(&whole, &area, &area_)) area_ = {0, 0, 0, 0};
    target_ = &target;
    pixel_ = pixel;
    // Rounded up so that a partial tile counts: a width of 100 gives 7 columns, the last 4 pixels
    // wide.
    columns_ = (area_.w + kTile - 1) / kTile;
    rows_ = (area_.h + kTile - 1) / kTile;
    const size_t tiles = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    const Shown now{&target, target.pixels, target.w, target.h, target.pitch, area_.x, area_.y, area_.w, area_.h, pixel};
    if (!(now == shown_)) {
        // Another target, place or colour: no tile is known to hold the colour.
        shown_ = now;
        plain_.assign(tiles, 0);
        changed_.assign(tiles, 0);
        unknown_ = true;
    }
    laid_.assign(tiles, 0);
}

void WindowBackdrop::Lay(const SDL_Rect& box, bool opaque) {
    if (!target_) return;
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&area_, &box, &inside)) return;
    // The last column comes from the last pixel inside the box: pixels 10 to 31 span columns 0 and
    // 1, while counting from 32 would take in column 2 as well.
    const int firstColumn = (inside.x - area_.x) / kTile, lastColumn = (inside.x + inside.w - 1 - area_.x) / kTile;
    const int firstRow = (inside.y - area_.y) / kTile, lastRow = (inside.y + inside.h - 1 - area_.y) / kTile;
    for (int row = firstRow; row <= lastRow; ++row) {
        int run = -1;  // the first tile of the run to fill
        // Runs one step past the last column, where fill stays false, so a run reaching the edge
        // is still closed and filled.
        for (int column = firstColumn; column <= lastColumn + 1; ++column) {
            bool fill = false;
            if (column <= lastColumn) {
                const size_t at = At(row, column);
                // A tile is dealt with once a frame; filling it again would wipe what has been
                // drawn on it since.
                if (!laid_[at]) {
                    // Cut to the area first, so a box reaching the area's edge can cover a partial
                    // border tile whole.
                    const SDL_Rect tile{area_.x + column * kTile, area_.y + row * kTile, kTile, kTile};
                    SDL_Rect shown{};
                    SDL_IntersectRect(&tile, &area_, &shown);
                    // A tile the opaque box writes whole needs no colour under it, nor one that
                    // still holds it.
                    fill = !plain_[at] && !(opaque && shown.x >= box.x && shown.y >= box.y &&
                                            shown.x + shown.w <= box.x + box.w && shown.y + shown.h <= box.y + box.h);
                    // Marked even when no fill was needed, because drawing is about to land here
                    // and End must leave the tile alone.
                    laid_[at] = 1;
                }
            }
            if (fill && run < 0) run = column;
            if (!fill && run >= 0) {
                Fill(row, run, column);
                run = -1;
            }
        }
    }
}

SDL_Rect WindowBackdrop::Tiles(int row, int first, int last) const {
    const int left = area_.x + first * kTile, right = std::min(area_.x + last * kTile, area_.x + area_.w);
    const int top = area_.y + row * kTile, bottom = std::min(top + kTile, area_.y + area_.h);
    return {left, top, right - left, bottom - top};
}

void WindowBackdrop::Fill(int row, int first, int last) {
    // Through the cache: the drawing that follows reads these pixels back.
    const SDL_Rect tiles = Tiles(row, first, last);
    for (int y = tiles.y; y < tiles.y + tiles.h; ++y) {
        // The pitch counts bytes, so the row is stepped to before the cast; the column is then
        // counted in 32-bit pixels, which the target must have.
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch) + tiles.x;
        std::fill(out, out + tiles.w, pixel_);
    }
}

void WindowBackdrop::End() {
    if (!target_) return;
    // Nothing reads these back: SDL's fill writes past the cache.
    for (int row = 0; row < rows_; ++row) {
        int run = -1;
        for (int column = 0; column <= columns_; ++column) {
            bool fill = false;
            if (column < columns_) {
                const size_t at = At(row, column);
                // Left to fill are the tiles untouched in this frame that do not hold the colour
                // from before.
                fill = !laid_[at] && !plain_[at];
                // Drawn on now, or then: the colour over last frame's drawing is a change too.
                changed_[at] |= laid_[at] | fill;
                // A tile nothing was drawn on holds the colour now, whether filled just above or
                // in an earlier frame.
                plain_[at] = !laid_[at];
            }
            if (fill && run < 0) run = column;
            if (!fill && run >= 0) {
                const SDL_Rect tiles = Tiles(row, run, column);
                SDL_FillRect(target_, &tiles, pixel_);
                run = -1;
            }
        }
    }
    target_ = nullptr;
}

void WindowBackdrop::Forget() {
    // An empty record cannot match the next Begin, whose target is not null, so the grids are
    // reset there.
    shown_ = {};
    unknown_ = true;
}

// Call it after End, which sets the marks. On false the list is empty and the caller has to show
// everything; the marks are cleared either way.
bool WindowBackdrop::TakeChanges(std::vector<SDL_Rect>& areas) {
    areas.clear();
    const bool known = !unknown_;
    unknown_ = false;
    // Runs of changed tiles, each continuing the rectangle above it when that spans the same columns.
    struct Open {
        int first, last;
        size_t index;
    };
    std::vector<Open> above, here;
    for (int row = 0; known && row < rows_; ++row) {
        here.clear();
        int run = -1;
        for (int column = 0; column <= columns_; ++column) {
            const bool changed = column < columns_ && changed_[At(row, column)];
            if (changed && run < 0) run = column;
            if (changed || run < 0) continue;
            const SDL_Rect tiles = Tiles(row, run, column);
            // Tiles 2 to 4 changed in two full rows give one rectangle of 48 by 32 pixels; a third
            // row with tiles 2 to 5 starts another.
            auto same = std::find_if(above.begin(), above.end(),
                                     [&](const Open& open) { return open.first == run && open.last == column; });
            if (same != above.end()) {
                areas[same->index].h += tiles.h;
                here.push_back(*same);
            } else {
                here.push_back({run, column, areas.size()});
                areas.push_back(tiles);
            }
            run = -1;
        }
        // Only runs of the row directly above can be continued, so an unchanged row between two
        // runs keeps them apart.
        std::swap(above, here);
    }
    std::fill(changed_.begin(), changed_.end(), 0);
    return known;
}

}  // namespace Engine
