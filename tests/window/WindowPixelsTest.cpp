#include <SDL.h>

#include <vector>

#include "engine/window/WindowPixels.h"
#include "window/RendererFixture.h"

namespace {

class WindowPixelsTest : public RendererFixture {
protected:
    static constexpr int kSide = 256;

    SDL_Renderer* renderer() { return backend->window().renderer(); }

    // Every alpha (across) over every colour value (down), in the window's own copy format.
    SDL_Surface* Picture(uint32_t format) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                static_cast<Uint32*>(s->pixels)[y * kSide + x] =
                    (static_cast<Uint32>(x) << 24) | (static_cast<Uint32>(y) << 16) | ((255 - y) << 8) | ((x * 3 + y) & 255);
        return s;
    }
    // The window under the picture: a different colour at every pixel.
    void Ground() {
        SDL_RenderSetClipRect(renderer(), nullptr);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                SDL_SetRenderDrawColor(renderer(), x, (x + y) & 255, 255 - x, 255);
                SDL_RenderDrawPoint(renderer(), x, y);
            }
    }
    std::vector<Uint32> Read() {
        std::vector<Uint32> pixels(kSide * kSide);
        const SDL_Rect area{0, 0, kSide, kSide};
        SDL_RenderReadPixels(renderer(), &area, SDL_PIXELFORMAT_RGB888, pixels.data(), kSide * 4);
        return pixels;
    }
};

// A copy written into the window, faded or not, shows exactly what the renderer draws for the same
// pixels with the fade multiplied into their alpha as a tint does: a picture looks the same
// whichever way it is drawn, and fading it while copying changes no pixel.
TEST_F(WindowPixelsTest, CopiesBlendAsTheRendererDoes) {
    std::unique_ptr<Engine::WindowPixels> pixels = Engine::WindowPixels::For(renderer());
    ASSERT_TRUE(pixels) << "the software renderer draws into a window of 32-bit pixels";
    SDL_Surface* picture = Picture(pixels->copyFormat());
    for (const int fade : {255, 200, 128, 1}) {
        SDL_Surface* tinted = SDL_DuplicateSurface(picture);
        for (int i = 0; i < kSide * kSide; ++i) {
            Uint32& p = static_cast<Uint32*>(tinted->pixels)[i];
            p = (p & 0xFFFFFFu) | (static_cast<Uint32>(((p >> 24) * fade + 127) / 255) << 24);
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer(), tinted);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        Ground();
        const SDL_Rect at{0, 0, kSide, kSide};
        SDL_RenderCopy(renderer(), texture, nullptr, &at);
        const std::vector<Uint32> drawn = Read();
        Ground();
        // In two parts, so that neither is a whole number of the pixels blended at once.
        pixels->Copy(*picture, SDL_Rect{0, 0, kSide - 2, kSide}, 0, 0, false, static_cast<uint8_t>(fade));
        pixels->Copy(*picture, SDL_Rect{kSide - 2, 0, 2, kSide}, kSide - 2, 0, false, static_cast<uint8_t>(fade));
        const std::vector<Uint32> copied = Read();
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) differing += (drawn[i] & 0xFFFFFFu) != (copied[i] & 0xFFFFFFu);
        EXPECT_EQ(differing, 0) << "fade " << fade;
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(tinted);
    }
    SDL_FreeSurface(picture);
}

// A copy lands only inside the renderer's clip, after what the renderer queued before it, and the
// part asked for is taken from its place in the pixels.
TEST_F(WindowPixelsTest, CopiesKeepToTheClipAndTheOrder) {
    std::unique_ptr<Engine::WindowPixels> pixels = Engine::WindowPixels::For(renderer());
    ASSERT_TRUE(pixels);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, pixels->copyFormat());
    SDL_FillRect(picture, nullptr, 0xFF00FF00u);  // opaque green, whichever order red and blue lie in
    const SDL_Rect right{20, 0, 20, 40};
    SDL_FillRect(picture, &right, 0xFFFFFFFFu);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
    const SDL_Rect clip{10, 10, 100, 100};
    SDL_RenderSetClipRect(renderer(), &clip);
    pixels->Copy(*picture, SDL_Rect{20, 0, 20, 40}, 0, 0, true, 255);  // the white half, at the corner
    SDL_RenderSetClipRect(renderer(), nullptr);
    const std::vector<Uint32> shown = Read();
    EXPECT_EQ(shown[5 * kSide + 5] & 0xFFFFFFu, 0x000000u);    // outside the clip
    EXPECT_EQ(shown[15 * kSide + 15] & 0xFFFFFFu, 0xFFFFFFu);  // inside it: the part asked for
    EXPECT_EQ(shown[15 * kSide + 25] & 0xFFFFFFu, 0x000000u);  // beside the part
    SDL_FreeSurface(picture);
}

}  // namespace
