#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/HeadlessGame.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

std::filesystem::path GameFolder() {
    const char* root = std::getenv("KELVARAN_TEST_TMP");
    auto folder = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "app_headless";
    std::filesystem::remove_all(folder);
    return folder;
}

// The program's own road, as a new player and then as the same player coming back.
TEST(HeadlessGame, ANewPlayerReachesTheBattleAndComesBackWithTheStoredSignIn) {
    HeadlessOptions options{30.0, 1, GameFolder().string()};
    {
        Engine::LogCapture log;
        ASSERT_EQ(RunHeadlessGame(options), 0);
        EXPECT_TRUE(log.Contains("[player] signs in as a guest"));
        EXPECT_TRUE(log.Contains("[player] chooses the nickname"));
        EXPECT_TRUE(log.Contains("[screen] Battle screen"));
    }
    Engine::Application::Reset();
    {
        Engine::LogCapture log;
        ASSERT_EQ(RunHeadlessGame(options), 0);
        EXPECT_FALSE(log.Contains("[player] signs in as a guest"));
        EXPECT_TRUE(log.Contains("[screen] Battle screen"));
    }
}

}  // namespace
