#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title = "Kelvaran";
    int width = 540;
    int height = 960;
    // The software renderer draws the same on every machine (tests, benchmarks); otherwise SDL
    // picks the fastest it has.
    bool softwareRenderer = false;
    bool vsync = false;
};

// The operating system's window with its renderer, and the SDL libraries opened for it (video,
// fonts, pictures). One at a time.
class GameWindow {
public:
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    // A display can show a window here (a display is named and the video system starts on it).
    static bool DisplayAvailable();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Saves what has been drawn since the last present as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;
    void Present();
    // Shows only these parts of what the software renderer drew (the rest is as last shown).
    void Present(const std::vector<SDL_Rect>& changed);

private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
