#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/window/WindowGame.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "window/SoundDriver.h"
#include "window/XvfbDisplay.h"

namespace {

// The program's window mode on a display of the test's own, in a data folder of its own.
class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.ok());
        // The software renderer, as the other window tests draw: no graphics driver is loaded.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        Engine::Log::SetConsoleEnabled(false);
        Engine::Application::Reset();
        std::filesystem::remove_all(folder);
        options.dataFolder = (folder / "data").string();
        options.width = 270;
        options.height = 480;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
        Engine::Application::Reset();
    }

    XvfbDisplay display;
    const std::filesystem::path folder =
        (std::getenv("KELVARAN_TEST_TMP") ? std::filesystem::path(std::getenv("KELVARAN_TEST_TMP"))
                                          : std::filesystem::temp_directory_path()) /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
    WindowGameOptions options;
};

// It plays on the wall clock and, asked for a screenshot after some seconds, saves the window then
// and ends by itself.
TEST_F(WindowGameTest, TheWindowSavesAScreenshotAfterItsSecondsAndEnds) {
    options.seconds = 1.5;
    options.screenshotFile = (folder / "shot.png").string();
    EXPECT_EQ(RunWindowGame(options), 0);
    SDL_Surface* shot = IMG_Load(options.screenshotFile.c_str());
    ASSERT_TRUE(shot) << "no screenshot at " << options.screenshotFile;
    EXPECT_EQ(shot->w, 270);
    EXPECT_EQ(shot->h, 480);
    SDL_FreeSurface(shot);
}

// A machine without a sound device (the test display has none) plays on in silence, and the log
// says so once.
TEST_F(WindowGameTest, WithoutASoundDeviceTheGamePlaysOnSilentlyWithOneLogLine) {
    SoundDriver driver("no_such_driver");
    options.seconds = 1.0;
    EXPECT_EQ(RunWindowGame(options), 0);
    std::ifstream log(folder / "data" / "kelvaran.log");
    ASSERT_TRUE(log) << "no log file";
    int told = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("without sound") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
}

}  // namespace
