/*
 * Runs the game in a window in real time. The speaker, session and window are opened in turn, and
 * only a missing speaker is tolerated. Each pass of the loop takes input, runs one game frame,
 * draws it, presents it and sleeps out the rest of the frame's time. The loop ends when the game
 * asks to quit, the window's events say stop or the set seconds are over; then the session closes
 * before the speaker and the window.
 */
#include "app/window/WindowGame.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/FlowNarrator.h"
#include "app/GameLog.h"
#include "app/GameSession.h"
#include "app/window/GameWindowSetup.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/speaker/Speaker.h"

namespace {

// Used when the game's target frame rate is zero or negative, which also keeps the division below
// from meeting a zero.
constexpr int kDefaultFrameRate = 60;

}  // namespace

int RunWindowGame(const WindowGameOptions& options) {
    std::string error;
    // Declared in the order they must go in reverse: the session, whose sounds play on the speaker,
    // before the speaker, and both before the window, which closes SDL as a whole.
    std::unique_ptr<Engine::WindowBackend> backend;
    std::string soundError;
    std::unique_ptr<Engine::Speaker> speaker = Engine::Speaker::Open({GameWindowSetup::SoundFolder()}, soundError);
    GameSessionOptions sessionOptions{options.dataFolder, options.seed, options.publisherAddress};
    sessionOptions.wallClock = true;
    // Null when the speaker did not open; the reason waits in soundError until the log is there to
    // take it.
    sessionOptions.audioOutput = speaker.get();
    auto session = GameSession::Open(sessionOptions, error);
    if (!session) {
        std::fprintf(stderr, "kelvaran: %s\n", error.c_str());
        return 1;
    }
    Engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    backend = Engine::WindowBackend::Open(GameWindowSetup::Options(window), error);
    if (!backend) {
        std::fprintf(stderr, "kelvaran: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path logFile = std::filesystem::path(options.dataFolder) / "kelvaran.log";
    std::printf("kelvaran: playing in a window (log: %s); close it to quit\n", logFile.string().c_str());
    std::fflush(stdout);
    GameLog log(logFile, options.verbose);
    // A machine without sound plays on in silence.
    if (!speaker) Engine::Log::Warning("kelvaran: playing without sound: " + soundError);
    Engine::Runtime& runtime = session->runtime();
    session->Start();
    FlowNarrator narrator;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int exitCode = 0;
    while (!Engine::Application::IsQuitRequested() && !runtime.quitRequested()) {
        const Clock::time_point frameStart = Clock::now();
        // Input comes before RunFrame, so a tap can act in the same frame.
        if (!backend->PumpEvents(runtime)) break;
        runtime.RunFrame();
        narrator.Observe(runtime);
        backend->Draw(runtime);
        const double played = std::chrono::duration<double>(Clock::now() - start).count();
        // With seconds at 0 this is never true, so no screenshot is taken and the time never ends
        // the loop.
        const bool due = options.seconds > 0.0 && played >= options.seconds;
        // The picture is taken between Draw and Present, and the loop ends after this frame, so it
        // is saved once at most.
        if (due && !options.screenshotFile.empty()) {
            if (backend->SaveScreenshot(options.screenshotFile, error)) {
                std::printf("kelvaran: saved the window to %s\n", options.screenshotFile.c_str());
            } else {
                std::fprintf(stderr, "kelvaran: %s\n", error.c_str());
                exitCode = 1;
            }
        }
        backend->Present();
        if (due) break;
        const int32_t target = Engine::Application::TargetFrameRate();
        const auto frame = std::chrono::duration<double>(1.0 / (target > 0 ? target : kDefaultFrameRate));
        // Waits from the frame's start, so the work counts as part of the frame: at 60 a second a
        // frame has about 16.7 ms, and 5 ms of work leaves 11.7 to sleep. A frame that took longer
        // goes straight on.
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(frame));
    }
    Engine::Log::Info("kelvaran: " + std::to_string(runtime.time().frameCount) + " frames played in the window");
    runtime.Quit();
    // Reset by hand because the log was declared later and would otherwise be destroyed first. The
    // runtime reference must not be used after this.
    session.reset();  // its last lines still go to the log file
    speaker.reset();
    return exitCode;
}
