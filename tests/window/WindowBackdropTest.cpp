#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/window/WindowBackdrop.h"

namespace {

constexpr Uint32 kUnlaid = 0x11111111u, kColour = 0xFF1B2A1Fu;

class WindowBackdropTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 70, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface);
        SDL_FillRect(surface, nullptr, kUnlaid);
    }
    void TearDown() override { SDL_FreeSurface(surface); }
    Uint32 At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
    }
    // The pixels of `area` that are not `kept` hold the colour; every other one is as it was.
    void ExpectLaid(const SDL_Rect& area, const SDL_Rect& kept) const {
        int wrong = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const SDL_Point p{x, y};
                const bool laid = SDL_PointInRect(&p, &area) && !SDL_PointInRect(&p, &kept);
                wrong += At(x, y) != (laid ? kColour : kUnlaid);
            }
        EXPECT_EQ(wrong, 0);
    }

    SDL_Surface* surface = nullptr;
    // Tiles from (3, 5): the columns start at x 3, 19, 35, 51, the rows at y 5, 21, 37, 53.
    const SDL_Rect area{3, 5, 90, 60};
};

// Whatever is drawn in between, the frame ends with its area in the colour, except under the tiles
// an opaque box wrote whole (which that box's own pixels fill); nothing outside the area is touched.
TEST_F(WindowBackdropTest, LaysTheColourWhereNoOpaqueBoxCoversATileWhole) {
    struct Case {
        const char* name;
        SDL_Rect opaque;  // empty: none
        SDL_Rect kept;    // the tiles it covers whole
    };
    const Case cases[] = {
        {"nothing drawn", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"an opaque box over two by two tiles and parts of others", {19, 21, 40, 40}, {19, 21, 32, 32}},
        {"an opaque box smaller than a tile", {20, 22, 10, 10}, {0, 0, 0, 0}},
        {"an opaque box past the area's edge covers its last, cut tiles", {80, 50, 40, 40}, {83, 53, 10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_FillRect(surface, nullptr, kUnlaid);
        Engine::WindowBackdrop backdrop;
        backdrop.Begin(*surface, area, kColour);
        if (c.opaque.w > 0) backdrop.Cover(c.opaque);
        backdrop.End();
        ExpectLaid(area, c.kept);
    }
}

// A tile is laid before the first drawing over it, and only then: a later opaque box over it
// leaves it as the drawing made it.
TEST_F(WindowBackdropTest, LaysATileBeforeItIsFirstDrawnOver) {
    Engine::WindowBackdrop backdrop;
    backdrop.Prepare({0, 0, 100, 70});  // outside a frame: nothing
    EXPECT_EQ(At(10, 10), kUnlaid);
    backdrop.Begin(*surface, area, kColour);
    backdrop.Prepare({10, 10, 4, 4});
    ExpectLaid({3, 5, 16, 16}, {0, 0, 0, 0});
    // Drawn over, then covered: the drawing stays.
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + 10 * surface->pitch)[10] = 0xFFFFFFFFu;
    backdrop.Cover({3, 5, 16, 16});
    EXPECT_EQ(At(10, 10), 0xFFFFFFFFu);
    backdrop.End();
    EXPECT_EQ(At(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(At(92, 64), kColour);
    EXPECT_EQ(At(93, 65), kUnlaid);
}

// A tile nothing drew on still holds the colour in the next frame and is not written again; one
// drawn on in the last frame is laid again, whether drawn on now or not.
TEST_F(WindowBackdropTest, LaysAgainOnlyTheTilesTheLastFrameDrewOn) {
    Engine::WindowBackdrop backdrop;
    backdrop.Begin(*surface, area, kColour);
    backdrop.Prepare({19, 21, 10, 10});
    backdrop.End();
    auto mark = [this](int x, int y) {
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] = kUnlaid;
    };
    mark(20, 22);  // as if drawn on in the first frame
    mark(60, 40);  // left plain: a write the frames did not make
    backdrop.Begin(*surface, area, kColour);
    backdrop.Prepare({50, 50, 4, 4});
    backdrop.End();
    EXPECT_EQ(At(20, 22), kColour);
    EXPECT_EQ(At(60, 40), kUnlaid);
    // Once forgotten, every tile is laid again.
    backdrop.Forget();
    backdrop.Begin(*surface, area, kColour);
    backdrop.End();
    EXPECT_EQ(At(60, 40), kColour);
}

// The changes are the tiles drawn on since they were last taken, and those of the frame before
// them (laid back to the colour), in rectangles of whole tiles cut at the area; unknown at first
// and after Forget.
TEST_F(WindowBackdropTest, ChangesAreTheTilesDrawnOnNowOrInTheFrameBefore) {
    Engine::WindowBackdrop backdrop;
    std::vector<SDL_Rect> changes;
    auto frame = [&](std::vector<SDL_Rect> boxes) {
        backdrop.Begin(*surface, area, kColour);
        for (const SDL_Rect& box : boxes) backdrop.Prepare(box);
        backdrop.End();
    };
    auto expect = [&](bool known, std::vector<SDL_Rect> wanted) {
        ASSERT_EQ(backdrop.TakeChanges(changes), known);
        ASSERT_EQ(changes.size(), wanted.size());
        for (size_t i = 0; i < wanted.size(); ++i) EXPECT_TRUE(SDL_RectEquals(&changes[i], &wanted[i])) << i;
    };
    expect(false, {});
    frame({{20, 22, 20, 20}});
    expect(false, {});  // the first frame laid every tile
    frame({{20, 22, 20, 20}, {85, 60, 4, 4}});
    // Two by two tiles from (19, 21) in one rectangle; the last tile, cut at the area's corner.
    expect(true, {{19, 21, 32, 32}, {83, 53, 10, 12}});
    frame({});
    expect(true, {{19, 21, 32, 32}, {83, 53, 10, 12}});
    frame({});
    expect(true, {});
    // Two frames before the changes are taken: both count.
    frame({{3, 5, 1, 1}});
    frame({{3, 37, 1, 1}});
    expect(true, {{3, 5, 16, 16}, {3, 37, 16, 16}});
    backdrop.Forget();
    expect(false, {});
}

}  // namespace
