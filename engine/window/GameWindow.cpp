/*
 * Starts SDL, then its font and picture libraries, then creates the window and its renderer, and
 * shows or saves what was drawn. Until the GameWindow object exists, Open undoes the earlier
 * starts by hand when a step fails; after that the destructor does it. Fonts and textures made
 * with these libraries must be released before the window object goes.
 */
#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace Engine {

bool GameWindow::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    // SDL counts starts of a subsystem, so this pair leaves a video system that was already
    // running as it was.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    // Drawing and input; the speaker opens the sound device on its own.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the video system did not start: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        SDL_Quit();
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("the picture library did not start: ") + IMG_GetError();
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    // From here an early return destroys the object, which shuts down all three libraries and
    // skips a window or renderer that is still null.
    std::unique_ptr<GameWindow> window(new GameWindow());
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer then writes straight into the window, with no graphics driver loaded.
    if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        error = std::string("the window did not open: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
    if (options.vsync && !options.softwareRenderer) flags |= SDL_RENDERER_PRESENTVSYNC;
    // When this fails, the software renderer is tried, without vsync. A caller that asked for
    // software gets no second attempt.
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, flags);
    if (!window->renderer_ && !options.softwareRenderer)
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    return window;
}

// The renderer draws into the window, so it goes first, and the libraries both depend on go last.
GameWindow::~GameWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
    int width = 0, height = 0;
    // The size in real pixels, which on a high-DPI display can exceed the window's size.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!saved) error = std::string("cannot read the window: ") + SDL_GetError();
    // Skipped when reading failed, so the first error message is the one kept. The surface is
    // freed on either path.
    if (saved && IMG_SavePNG(surface, file.string().c_str()) != 0) {
        error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
        saved = false;
    }
    SDL_FreeSurface(surface);
    return saved;
}

void GameWindow::Present() { SDL_RenderPresent(renderer_); }

void GameWindow::Present(const std::vector<SDL_Rect>& changed) {
    // The software renderer's present sends its whole surface, which is the window's.
    SDL_RenderFlush(renderer_);
    // With an empty list the queued drawing is still carried out on the surface, but nothing is
    // sent to the screen.
    if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

}  // namespace Engine
