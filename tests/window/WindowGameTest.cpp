#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/window/WindowGame.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "window/XvfbDisplay.h"

namespace {

// The program's window mode: it plays on the wall clock and, asked for a screenshot after some
// seconds, saves the window then and ends by itself.
TEST(WindowGameTest, TheWindowSavesAScreenshotAfterItsSecondsAndEnds) {
    XvfbDisplay display;
    ASSERT_TRUE(display.ok());
    // The software renderer, as the other window tests draw: no graphics driver is loaded.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::Reset();
    const char* base = std::getenv("KELVARAN_TEST_TMP");
    const auto folder = (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                        ("window-game-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    WindowGameOptions options;
    options.seconds = 1.5;
    options.dataFolder = (folder / "data").string();
    options.screenshotFile = (folder / "shot.png").string();
    options.width = 270;
    options.height = 480;
    EXPECT_EQ(RunWindowGame(options), 0);
    SDL_Surface* shot = IMG_Load(options.screenshotFile.c_str());
    ASSERT_TRUE(shot) << "no screenshot at " << options.screenshotFile;
    EXPECT_EQ(shot->w, 270);
    EXPECT_EQ(shot->h, 480);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(folder);
    Engine::Log::SetConsoleEnabled(true);
    Engine::Application::Reset();
}

}  // namespace
