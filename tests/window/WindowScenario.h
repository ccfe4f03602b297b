#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/window/GameWindowSetup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "scenario/GameScenario.h"
#include "window/XvfbDisplay.h"

namespace Scenario {

// The scenario game drawn in a real window on a virtual display of the test's own, with the
// software renderer, so a screenshot is the same on every machine.
class WindowScenario : public GameScenario {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        ASSERT_TRUE(display.ok()) << "Xvfb did not start (the setup script installs it)";
        Engine::WindowOptions window;
        window.width = kWidth;
        window.height = kHeight;
        window.softwareRenderer = true;
        std::string error;
        backend = Engine::WindowBackend::Open(GameWindowSetup::Options(window), error);
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
        shot = nullptr;
        backend.reset();
        session.reset();
    }

    // Draws the scene and saves it as a PNG file; answers the file read back.
    SDL_Surface* Screenshot(const std::string& name) {
        backend->Draw(runtime());
        std::filesystem::create_directories(folder.parent_path() / "screenshots");
        shotFile = folder.parent_path() / "screenshots" / (name + ".png");
        std::string error;
        EXPECT_TRUE(backend->SaveScreenshot(shotFile, error)) << error;
        backend->Present();
        if (shot) SDL_FreeSurface(shot);
        SDL_Surface* loaded = IMG_Load(shotFile.string().c_str());
        shot = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        return shot;
    }
    SDL_Color PixelAt(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The widget's box in screenshot pixels, cut to the picture.
    SDL_Rect BoxOf(Engine::GameObject& widget) const {
        const Engine::Rect r = backend->view().ToWindow(Engine::RectTransform::Of(widget).WorldRect());
        int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
        int x1 = std::min(shot->w, static_cast<int>(r.x + r.width)), y1 = std::min(shot->h, static_cast<int>(r.y + r.height));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // Pixels of the box that differ from the battlefield's plain background.
    int DrawnPixels(const SDL_Rect& box) const {
        const Engine::Color bg = GameWindowSetup::Options({}).scene.background;
        const int br = static_cast<int>(bg.r * 255 + 0.5f), bgc = static_cast<int>(bg.g * 255 + 0.5f),
                  bb = static_cast<int>(bg.b * 255 + 0.5f);
        int drawn = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                SDL_Color c = PixelAt(x, y);
                if (std::abs(c.r - br) + std::abs(c.g - bgc) + std::abs(c.b - bb) > 24) ++drawn;
            }
        return drawn;
    }
    // Every shown widget under the root with a graphic that can be seen holds drawn pixels.
    void ExpectVisibleWidgetsDrawn(Engine::GameObject& root) {
        int checked = 0;
        for (Engine::Graphic* g : root.GetComponentsInChildren<Engine::Graphic>(false)) {
            if (!g->isActiveAndEnabled() || g->EffectiveColor().a < 0.5f) continue;
            if (auto* text = dynamic_cast<Engine::Text*>(g); text && text->PlainText().empty()) continue;
            const SDL_Rect box = BoxOf(g->gameObject());
            if (box.w < 4 || box.h < 4) continue;
            EXPECT_GT(DrawnPixels(box), 0) << g->gameObject().name() << " shows nothing in " << shotFile;
            ++checked;
        }
        EXPECT_GT(checked, 0) << "no widget of " << root.name() << " was shown";
    }

    // A left click at the widget's centre, as the window's mouse delivers it; the runtime takes it
    // at its next frame.
    void ClickInWindow(Engine::GameObject& widget) {
        const Engine::Vector2 at = backend->view().ToWindow(Engine::RectTransform::Of(widget).WorldRect().center());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
            event.button.windowID = SDL_GetWindowID(backend->window().window());
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
        EXPECT_TRUE(backend->PumpEvents(runtime()));
    }

    XvfbDisplay display;
    std::unique_ptr<Engine::WindowBackend> backend;
    std::filesystem::path shotFile;
    SDL_Surface* shot = nullptr;
};

}  // namespace Scenario
