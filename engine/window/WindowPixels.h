#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "engine/window/WindowBackdrop.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

// The pixels of a window the software renderer draws into, written directly: copies made at their
// drawn size land one to one, so they need none of the renderer's general blitting, which blends
// more slowly and fades a picture only in a slower way still. Blending gives exactly what the
// renderer gives for a picture with its alpha multiplied in, so a picture looks the same whichever
// way it was drawn; what the renderer has queued is drawn first, so the order holds.
class WindowPixels {
public:
    // Null when the renderer does not draw into a window of 32-bit pixels (red, green and blue in
    // the low three bytes in either order, alpha or nothing in the top one).
    static std::unique_ptr<WindowPixels> For(SDL_Renderer* renderer);
    // The format copies are made in: the window's own, with alpha.
    uint32_t copyFormat() const { return copyFormat_; }

    // A frame whose `area` shows this colour under what is drawn, laid as it is drawn over
    // (WindowBackdrop): whatever the renderer is to draw in it is prepared first. False when the
    // window has no pixels to write.
    bool BeginFrame(const SDL_Rect& area, uint8_t red, uint8_t green, uint8_t blue);
    // Before the renderer draws into `box`.
    void Prepare(const SDL_Rect& box) { backdrop_.Prepare(box); }
    void EndFrame() { backdrop_.End(); }
    // The window's pixels were written outside the frames (cleared by the renderer, or lost).
    void Forget() { backdrop_.Forget(); }
    // What the frames changed in the window since the last call (WindowBackdrop::TakeChanges).
    bool TakeChanges(std::vector<SDL_Rect>& areas) { return backdrop_.TakeChanges(areas); }

    // `part` of `pixels` (in copyFormat) with its top left at (x, y), inside the renderer's clip;
    // blended unless `opaque`, its alpha first multiplied by `fade` (rounded as a tint rounds).
    void Copy(const SDL_Surface& pixels, const SDL_Rect& part, int x, int y, bool opaque, uint8_t fade);
    // Channel by channel as the renderer blends: each share rounded down on its own.
    static uint32_t Blend(uint32_t source, uint32_t destination, uint32_t alpha);

private:
    WindowPixels(SDL_Renderer* renderer, uint32_t copyFormat) : renderer_(renderer), copyFormat_(copyFormat) {}

    SDL_Renderer* renderer_;
    uint32_t copyFormat_;
    WindowBackdrop backdrop_;
};

}  // namespace Engine
