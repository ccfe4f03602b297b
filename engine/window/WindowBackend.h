#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "engine/window/FontLibrary.h"
#include "engine/window/GameWindow.h"
#include "engine/window/PictureLibrary.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/TextPainter.h"
#include "engine/window/WindowInput.h"

namespace Engine {

class Runtime;

struct WindowBackendOptions {
    WindowOptions window;
    std::filesystem::path pictureFolder;
    // The fonts texts name, each to faces of the machine (its own, then its fallbacks); the library's
    // fallbacks for texts naming no known font, in the order they are tried.
    std::vector<std::pair<std::string, std::vector<FontFace>>> fonts;
    std::vector<FontFace> fallbackFonts;
    SceneRendererConfig scene;
};

// The window back end whole: the window, its pictures and fonts, the scene renderer and the input.
class WindowBackend {
public:
    // Null with the reason in `error` when the window cannot open.
    static std::unique_ptr<WindowBackend> Open(WindowBackendOptions options, std::string& error);
    ~WindowBackend();

    // Hands the window's waiting events to the runtime as input; false once the player closed it.
    bool PumpEvents(Runtime& runtime);
    // Draws the scenes (shown at the next Present).
    void Draw(const Runtime& runtime);
    // Shows what was drawn: only the parts the frames changed when the renderer knows them.
    void Present();
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
        return window_->SaveScreenshot(file, error);
    }

    GameWindow& window() { return *window_; }
    SceneRenderer& scene() { return *scene_; }
    FontLibrary& fonts() { return *fonts_; }
    PictureLibrary& pictures() { return *pictures_; }
    TextPainter& texts() { return *texts_; }
    // The canvas as it lies in the window now.
    CanvasView view() const;

private:
    WindowBackend() = default;
    // Declared in the order they are made; they go in reverse, the window last.
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<PictureLibrary> pictures_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextPainter> texts_;
    std::unique_ptr<SceneRenderer> scene_;
    WindowInput input_;
    std::vector<SDL_Rect> changes_;
};

}  // namespace Engine
