#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "publisher/LoopbackServer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

std::filesystem::path GameFolder(const std::string& name = "app_headless") {
    const char* root = std::getenv("KELVARAN_TEST_TMP");
    auto folder = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / name;
    std::filesystem::remove_all(folder);
    return folder;
}

// The program's own road, as a new player and then as the same player coming back.
TEST(HeadlessGame, ANewPlayerReachesTheBattleAndComesBackWithTheStoredSignIn) {
    HeadlessOptions options{30.0, 1, GameFolder().string()};
    {
        Engine::LogCapture log;
        ::testing::internal::CaptureStdout();
        const int exitCode = RunHeadlessGame(options);
        const std::string screen = ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(exitCode, 0);
        EXPECT_TRUE(log.Contains("[player] signs in with Google"));
        EXPECT_TRUE(log.Contains("[player] chooses the nickname"));
        EXPECT_TRUE(log.Contains("[screen] Battle screen"));
        // The screen shows what a player watches; the game's own lines go to the data folder's log.
        EXPECT_NE(screen.find("[screen] Battle screen"), std::string::npos);
        EXPECT_NE(screen.find("[battle] 0:01 stage 1 begins"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("GoToBattle()"), std::string::npos) << screen;
        // The run ends at its seconds of simulated time, whatever frames the player's drags ran.
        EXPECT_NE(screen.find("kelvaran: 1800 frames played"), std::string::npos) << screen;
        std::ifstream file(std::filesystem::path(options.dataFolder) / "kelvaran.log");
        std::stringstream written;
        written << file.rdbuf();
        EXPECT_NE(written.str().find("GoToBattle()"), std::string::npos);
        EXPECT_NE(written.str().find("[screen] Battle screen"), std::string::npos);
    }
    Engine::Application::Reset();
    {
        Engine::LogCapture log;
        ASSERT_EQ(RunHeadlessGame(options), 0);
        EXPECT_FALSE(log.Contains("[player] signs in with Google"));
        EXPECT_TRUE(log.Contains("[screen] Battle screen"));
    }
}

// The publisher's gate on the player's road: maintenance and a required update stop it at the title,
// an update that may be skipped is skipped and the road goes on into the battle.
TEST(HeadlessGame, ThePublisherGateStopsOrLetsThePlayerThrough) {
    struct Case {
        int serverState;
        std::string limitVersion;
        std::string recommendedVersion;
        std::string notice;
        bool reachesBattle;
    };
    const std::vector<Case> cases = {
        {0, "", "", "[screen] Maintenance notice: Back at ten", false},
        {1, "99.0.0", "99.0.0", "[screen] Update required: 99.0.0", false},
        {1, "", "99.0.0", "[screen] Update offered: 99.0.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        LoopbackServer publisher;
        const nlohmann::json reply = {
            {"response",
             {{"is_master", false},
              {"value", nlohmann::json::array()},
              {"server", {{{"idx", 0}, {"code", "live"}, {"state", c.serverState}, {"game_url", ""}}}},
              {"provider",
               {{"provider", "googleplay"},
                {"update_url", "https://store.example.com/kelvaran"},
                {"limit_version", c.limitVersion},
                {"recom_version", c.recommendedVersion}}},
              {"message",
               {{"stop_title", "Back at ten"},
                {"stop_message", "The game is being updated."},
                {"notice_title", ""},
                {"notice_message", ""},
                {"stop_link", "https://community.example.com"}}},
              {"locale", nlohmann::json::array()}}}};
        publisher.server().Post("/vs/gate/info", [&reply](const httplib::Request&, httplib::Response& res) {
            res.set_content(reply.dump(), "application/json");
        });
        publisher.server().Post("/vs/user/check", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        Engine::Application::Reset();
        // A stopped road is seen at the title; the skipped update goes on to the battle.
        HeadlessOptions options{c.reachesBattle ? 30.0 : 15.0, 1, GameFolder("app_gate").string(), publisher.Address()};
        Engine::LogCapture log;
        ASSERT_EQ(RunHeadlessGame(options), 0);
        EXPECT_TRUE(log.Contains(c.notice));
        EXPECT_EQ(log.Contains("[player] plays on with this version"), c.reachesBattle);
        EXPECT_EQ(log.Contains("[screen] Battle screen"), c.reachesBattle);
    }
    Engine::Application::Reset();
}

}  // namespace
