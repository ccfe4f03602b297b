#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/FlowNarrator.h"
#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/UIDriver.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/GameConfiguration.h"

namespace Scenario {

// The game as the headless run plays it: the real main scene on the local backend in a fresh data
// folder, the simulated clock and a fixed seed. The headless player takes the start-up's steps
// (title, guest sign-in, terms, nickname); a test then plays on with taps and simulated time.
class GameScenario : public ::testing::Test {
protected:
    GameScenario() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Kelvaran::GameConfiguration::ResetToDefaults();
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "scenario" /
                 (std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    ~GameScenario() override {
        session.reset();
        std::filesystem::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
        Engine::Application::Reset();
    }

    // Opens the game on the data folder (kept between calls, so a second open is the same device
    // coming back) and starts it.
    void Open(uint64_t seed = 1) {
        session.reset();
        Engine::Application::Reset();
        player = HeadlessPlayer{};
        narrator = FlowNarrator{};
        std::string error;
        session = GameSession::Open({folder, seed, {}, false, backendClock}, error);
        ASSERT_TRUE(session) << error;
        session->Start();
    }

    // Opens the game and plays the start-up until the battle screen is up and the game saves.
    void StartInBattle(uint64_t seed = 1) {
        Open(seed);
        ASSERT_TRUE(PlayUntil([this] { return InBattle(); }, 120.0)) << "the start-up did not reach the battle";
    }

    bool InBattle() const { return session && session->BattleScreenUp(); }

    // One frame, then the headless player's look at the screen.
    void Frame() {
        runtime().RunFrame();
        narrator.Observe(runtime());
        player.Act(runtime());
    }
    void Play(double seconds) {
        const int64_t frames = static_cast<int64_t>(seconds * 60.0 + 0.5);
        for (int64_t i = 0; i < frames && !runtime().quitRequested(); ++i) Frame();
    }
    // Plays until the condition holds (checked after every frame); false when it never did.
    bool PlayUntil(const std::function<bool()>& condition, double maxSeconds) {
        const int64_t frames = static_cast<int64_t>(maxSeconds * 60.0 + 0.5);
        for (int64_t i = 0; i < frames && !runtime().quitRequested(); ++i) {
            Frame();
            if (condition()) return true;
        }
        return false;
    }
    // A tap as a finger would make it: refused when the widget is hidden or covered.
    bool Tap(Engine::GameObject& widget) {
        if (!Engine::UIDriver::Tap(widget)) return false;
        Frame();
        return true;
    }
    void PressBack() {
        Engine::UIDriver::PressKey();
        Frame();
    }

    Engine::Runtime& runtime() { return session->runtime(); }

    std::filesystem::path folder;
    // When set before Open, the local backend's clock: the server time of the game.
    Platform::BackendClock backendClock;
    std::unique_ptr<GameSession> session;
    HeadlessPlayer player;
    FlowNarrator narrator;
};

}  // namespace Scenario
