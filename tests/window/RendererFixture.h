#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/window/GameWindowSetup.h"
#include "engine/core/Runtime.h"
#include "engine/window/WindowBackend.h"
#include "window/XvfbDisplay.h"

// A window on a virtual display over a hand-built scene, with the game's fallback fonts for texts
// naming none and a picture folder of plain colours:
// "Red", "Blue", "Green" and "White" squares of 8 pixels, and "Halves", red on the left and blue on
// the right.
class RendererFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        ASSERT_TRUE(display.ok()) << "Xvfb did not start (the setup script installs it)";
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        pictures = (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                   ("renderer-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pictures);
        Square("Red", 0xFF0000);
        Square("Blue", 0x0000FF);
        Square("Green", 0x00FF00);
        Square("White", 0xFFFFFF);
        Square("Halves", 0xFF0000, 0x0000FF);
        std::ofstream(pictures / "pictures.json")
            << R"({"pixelsPerUnit": 8, "pictures": {"Red": "Red.png", "Blue": "Blue.png", "Green": "Green.png",)"
            << R"( "White": "White.png", "Halves": "Halves.png"}})";
        Engine::WindowBackendOptions options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.window.softwareRenderer = true;
        options.pictureFolder = pictures;
        options.fallbackFonts = GameWindowSetup::FallbackFonts();
        options.scene.sortingLayers = {"Back", "Default", "Front"};
        options.scene.fallbackView = [this] { return fallback; };
        std::string error;
        backend = Engine::WindowBackend::Open(options, error);
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override {
        backend.reset();
        std::filesystem::remove_all(pictures);
    }

    // An 8-pixel square, its right half in the second colour.
    void Square(const std::string& name, Uint32 rgb, Uint32 right = 0x1000000) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255));
        if (right <= 0xFFFFFF) {
            SDL_Rect half{4, 0, 4, 8};
            SDL_FillRect(s, &half, SDL_MapRGBA(s->format, (right >> 16) & 255, (right >> 8) & 255, right & 255, 255));
        }
        IMG_SavePNG(s, (pictures / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }

    // The colour drawn at a canvas point (canvas 1080 x 1920, y up), as 0xRRGGBB.
    Uint32 ColourAt(float canvasX, float canvasY) {
        backend->Draw(runtime);
        const Engine::Vector2 p = backend->view().ToWindow(Engine::Vector2{canvasX, canvasY});
        SDL_Rect one{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
        Uint8 px[4] = {0, 0, 0, 0};
        SDL_RenderReadPixels(backend->window().renderer(), &one, SDL_PIXELFORMAT_RGBA32, px, 4);
        backend->Present();
        return (static_cast<Uint32>(px[0]) << 16) | (static_cast<Uint32>(px[1]) << 8) | px[2];
    }

    // The bounds of what is drawn lighter than the background in a canvas box, in window pixels
    // (empty when nothing is).
    SDL_Rect InkIn(const Engine::Rect& canvasBox) {
        backend->Draw(runtime);
        const Engine::Rect window = backend->view().ToWindow(canvasBox);
        const SDL_Rect area{static_cast<int>(window.x), static_cast<int>(window.y), static_cast<int>(window.width),
                            static_cast<int>(window.height)};
        std::vector<Uint8> px(static_cast<size_t>(area.w) * area.h * 4);
        SDL_RenderReadPixels(backend->window().renderer(), &area, SDL_PIXELFORMAT_RGBA32, px.data(), area.w * 4);
        backend->Present();
        int left = area.w, right = -1, top = area.h, bottom = -1;
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x)
                if (px[(static_cast<size_t>(y) * area.w + x) * 4] > 128) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right < 0) return {};
        return {left, top, right - left + 1, bottom - top + 1};
    }

    XvfbDisplay display;
    std::filesystem::path pictures;
    Engine::Runtime runtime;
    std::unique_ptr<Engine::WindowBackend> backend;
    std::optional<Engine::WorldView> fallback;
};
