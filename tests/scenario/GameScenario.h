#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/FlowNarrator.h"
#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/FlowManager.h"
#include "game/common/GameConfiguration.h"
#include "game/holdings/RewardManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/tools/DateTimeText.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Scenario {

// The game as the headless run plays it: the real main scene on the local backend in a fresh data
// folder, the simulated clock and a fixed seed. The headless player takes the start-up's steps
// (title, the Google sign-in, terms, nickname); a test then plays on with taps and simulated time.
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
        session = GameSession::Open({folder, seed, {}, false, ServerClock(), audioOutput}, error);
        ASSERT_TRUE(session) << error;
        session->Start();
    }

    // The player quits, as the program ends: the game's quit (its last save written and on the
    // device, and uploaded, as the program leaves it), then the session closed. Only then is the data folder the
    // device's whole state: while the game runs, its writer thread may still be writing the save.
    void Quit() {
        runtime().Quit();
        session.reset();
    }

    // Opens the game and plays the start-up until the battle screen is up and the game saves; a
    // new device starts a new player, whom the guided tutorial takes in hand.
    void OpenInBattle(uint64_t seed = 1) {
        Open(seed);
        ASSERT_TRUE(PlayUntil([this] { return InBattle(); }, 120.0)) << "the start-up did not reach the battle";
    }

    // The game of a player who has finished this many basic tutorials: the start-up played once,
    // the count saved as the tutorial would save it, and the game opened again on the same device.
    // All of them: their number is known once the game has read its tables.
    static constexpr int32_t kAllTutorials = -1;
    void StartWithTutorialsDone(int32_t finished, uint64_t seed = 1) {
        OpenInBattle(seed);
        using Kelvaran::Core::GuideTutorialManager;
        if (finished == kAllTutorials) finished = Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM;
        if (GuideTutorialManager::Instance().currentBasicTutorialIdx == finished) return;
        GuideTutorialManager::Instance().SetBasicTutorialIdx(finished, true);
        Kelvaran::Core::SaveAndLoadManager::Instance().SyncData();
        OpenInBattle(seed);
        ASSERT_EQ(GuideTutorialManager::Instance().currentBasicTutorialIdx, finished)
            << "the second start did not read the saved tutorial count";
        // What the entry shows (the daily login reward, a second later the offline reward) the player
        // closes once the fade-in is over.
        ASSERT_TRUE(PlayUntil([] { return Kelvaran::Core::FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        Play(1.5);
        CloseEveryScreen();
    }

    // A player past the guided tutorial, whose screens are open from the save itself.
    void StartInBattle(uint64_t seed = 1) { StartWithTutorialsDone(kAllTutorials, seed); }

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
    // A tap as a finger would make it: refused (saying why) when a finger could not reach the widget.
    ::testing::AssertionResult Tap(Engine::GameObject& widget) {
        if (!Engine::UIDriver::Tap(widget)) return ::testing::AssertionFailure() << Engine::UIDriver::LastRefusal();
        Frame();
        return ::testing::AssertionSuccess();
    }
    // A tap on the spot where the widget shows, whatever takes it there (a cover that draws nothing).
    ::testing::AssertionResult TapWhereShown(Engine::GameObject& widget) {
        if (!Engine::UIDriver::TapWhereShown(widget)) return ::testing::AssertionFailure() << Engine::UIDriver::LastRefusal();
        Frame();
        return ::testing::AssertionSuccess();
    }
    // A tap once a finger can reach the widget (a player waits out a fade or an opening popup).
    ::testing::AssertionResult TapWhenShown(Engine::GameObject& widget, double maxSeconds = 3.0) {
        PlayUntil([&widget] { return Engine::UIDriver::IsTappable(widget); }, maxSeconds);
        return Tap(widget);
    }
    // The list around the widget dragged, as a finger drags it, until the widget lies in view; a list
    // still moving (a scroll the screen started) is let settle first, as a player would.
    ::testing::AssertionResult DragIntoView(Engine::GameObject& widget) {
        if (widget.activeInHierarchy())
            if (Engine::ScrollRect* list = Engine::EventSystem::ScrollViewAbove(widget); list && list->content) {
                Engine::Vector2 last = list->content->anchoredPosition;
                PlayUntil([&] { return std::exchange(last, list->content->anchoredPosition) == list->content->anchoredPosition; }, 3.0);
            }
        if (!Engine::UIDriver::DragIntoView(widget, [this] { Frame(); }))
            return ::testing::AssertionFailure() << Engine::UIDriver::LastRefusal();
        return ::testing::AssertionSuccess();
    }
    // Whether the widget is drawn wholly inside the list's viewport, to half a point (as near as a
    // drag brings it).
    static bool InView(const Engine::ScrollRect& list, Engine::GameObject& widget) {
        constexpr float kSlack = 0.5f;
        const Engine::Rect view = list.viewRect()->WorldRect();
        const Engine::Rect box = Engine::RectTransform::Of(widget).WorldRect();
        return widget.activeInHierarchy() && box.x >= view.x - kSlack && box.y >= view.y - kSlack &&
               box.x + box.width <= view.x + view.width + kSlack && box.y + box.height <= view.y + view.height + kSlack;
    }
    // A row of a list: brought into view, then tapped.
    ::testing::AssertionResult ScrollAndTap(Engine::GameObject& widget) {
        if (auto dragged = DragIntoView(widget); !dragged) return dragged;
        return Tap(widget);
    }
    // The back key until nothing is open. The game ignores the key while the screen is dimmed (a
    // stage change, a loading), so a screen that stays open is tried again a moment later.
    void CloseEveryScreen() {
        auto& ui = Kelvaran::Core::UIManager::Instance();
        for (int i = 0; i < 60 && !ui.uiStack().empty(); ++i) {
            const std::size_t open = ui.uiStack().size();
            PressBack();
            if (ui.uiStack().size() >= open) Play(0.1);
        }
    }
    // A widget of the popups' canvas, by name, found even while hidden.
    static Engine::GameObject& PopupWidget(const std::string& name) {
        return Engine::UIDriver::Require(Kelvaran::Core::KelvaranPopupManager::Instance().gameObject(), name);
    }
    // What the game paid shows in the rewards popup over the screen; the player confirms it by its
    // button before tapping on. Nothing happens while no rewards popup shows.
    void ConfirmRewards() {
        if (!Kelvaran::Core::RewardManager::HasInstance()) return;
        Engine::GameObject* rewards = Kelvaran::Core::RewardManager::Instance().rewardInfoPopupObject.Get();
        if (!rewards || !rewards->activeInHierarchy()) return;
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(*rewards, "CloseButton")));
    }
    void PressBack() {
        Engine::UIDriver::PressKey();
        Frame();
    }

    Engine::Runtime& runtime() { return session->runtime(); }
    // A line the battle's narrator wrote begins so.
    bool BattleNarrated(std::string_view beginning) const {
        const std::vector<std::string>& lines = narrator.battle().lines();
        return std::any_of(lines.begin(), lines.end(), [beginning](const std::string& line) { return line.starts_with(beginning); });
    }

    // Stops the local server's clock at a UTC time ("2025-03-10T14:50:00.000Z"): from then on it
    // stands still between moves, so the game's server times are exact. Before Open.
    void SetServerClock(std::string_view utc) {
        const auto instant = Kelvaran::Core::DateTimeText::ParseInstant(utc, std::chrono::minutes{0});
        ASSERT_TRUE(instant) << "not a UTC time: " << utc;
        serverClock->standingMs = std::chrono::duration_cast<std::chrono::milliseconds>(instant->time_since_epoch()).count();
    }
    // Moves the local server's clock on, as time passing while the game is away.
    void AdvanceServerClock(std::chrono::milliseconds by) { serverClock->offsetMs += by.count(); }
    // The system clock, or the time set, plus the time advanced (the backend's notification thread
    // reads it too).
    Platform::BackendClock ServerClock() const {
        return [clock = serverClock] {
            const int64_t standing = clock->standingMs.load();
            const auto base = standing == kFollowsSystemClock
                                  ? std::chrono::system_clock::now()
                                  : std::chrono::system_clock::time_point(std::chrono::milliseconds(standing));
            return base + std::chrono::milliseconds(clock->offsetMs.load());
        };
    }

    std::filesystem::path folder;
    static constexpr int64_t kFollowsSystemClock = INT64_MIN;
    struct ClockState {
        std::atomic<int64_t> standingMs{kFollowsSystemClock};
        std::atomic<int64_t> offsetMs{0};
    };
    // Shared with the backend's clock, which may outlive a test's frame.
    std::shared_ptr<ClockState> serverClock = std::make_shared<ClockState>();
    // Where the game is heard; none: its sounds are only recorded. It outlives the session.
    Engine::AudioOutput* audioOutput = nullptr;
    std::unique_ptr<GameSession> session;
    HeadlessPlayer player;
    FlowNarrator narrator;
};

}  // namespace Scenario
