#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <unistd.h>

#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "app/window/GameWindowSetup.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/Log.h"
#include "engine/speaker/Speaker.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/frame/CanvasManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "window/SoundDriver.h"
#include "window/XvfbDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// The battle in a window on a virtual display with the software renderer: the game played into the
// battle as a new player, then 20 seconds on; heard through `output` if given. Past the tutorial (the
// count saved as the tutorial saves it, the game opened again) the battle runs on, as the guided
// tutorial no longer holds its clock.
class BattleInWindow {
public:
    BattleInWindow(Engine::AudioOutput* output, const std::string& name, bool pastTheTutorial)
        : folder_(std::filesystem::temp_directory_path() / ("kelvaran-bench-" + name + "-" + std::to_string(::getpid()))),
          output_(output) {
        std::filesystem::remove_all(folder_);
        Engine::WindowOptions window;
        window.softwareRenderer = true;
        if (!OpenInBattle()) return;
        backend = Engine::WindowBackend::Open(GameWindowSetup::Options(window), error);
        if (!backend) return;
        if (pastTheTutorial) {
            using namespace Kelvaran::Core;
            GuideTutorialManager::Instance().SetBasicTutorialIdx(Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, true);
            SaveAndLoadManager::Instance().SyncData();
            if (!OpenInBattle()) backend.reset();
        }
        if (!backend) return;
        session->runtime().RunFrames(60 * 20);  // the field fills
        backend->Draw(session->runtime());
    }
    ~BattleInWindow() {
        session.reset();
        backend.reset();
        std::filesystem::remove_all(folder_);
    }
    bool ok() const { return backend != nullptr; }

    // The mean of `count` frames as the window plays them: the game's frame, drawn and shown.
    double PlayedFrameMs(int count) {
        Engine::Runtime& runtime = session->runtime();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < count; ++i) {
            runtime.RunFrame();
            backend->Draw(runtime);
            backend->Present();
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
    }

    std::string error;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Engine::WindowBackend> backend;

private:
    bool OpenInBattle() {
        session.reset();
        GameSessionOptions options{folder_, 1, {}};
        options.audioOutput = output_;
        session = GameSession::Open(options, error);
        if (!session) return false;
        session->Start();
        HeadlessPlayer player;
        Engine::Runtime& runtime = session->runtime();
        auto inBattle = [] {
            using Kelvaran::Core::CanvasManager;
            return CanvasManager::HasInstance() && CanvasManager::Instance().inGameUICanvasObj &&
                   CanvasManager::Instance().inGameUICanvasObj->activeInHierarchy();
        };
        for (int frame = 0; frame < 60 * 120 && !inBattle(); ++frame) {
            runtime.RunFrame();
            player.Act(runtime);
        }
        return true;
    }

    std::filesystem::path folder_;
    Engine::AudioOutput* output_;
};

// One drawn frame of the battle with its screen over it (target: 8 ms).
void BM_DrawnBattleFrame(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    XvfbDisplay display;
    if (!display.ok()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    BattleInWindow battle(nullptr, "window", false);
    if (!battle.ok()) {
        state.SkipWithError(battle.error.c_str());
        return;
    }
    Engine::Runtime& runtime = battle.session->runtime();
    double drawing = 0.0, presenting = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        battle.backend->Draw(runtime);
        const Clock::time_point drawn = Clock::now();
        battle.backend->Present();
        drawing += std::chrono::duration<double, std::milli>(drawn - start).count();
        presenting += std::chrono::duration<double, std::milli>(Clock::now() - drawn).count();
    }
    // The scene walked and its drawing queued; then the queue carried out and shown (the software
    // renderer draws the pixels when the frame is presented).
    state.counters["draw_ms"] = drawing / static_cast<double>(state.iterations());
    state.counters["present_ms"] = presenting / static_cast<double>(state.iterations());
    state.counters["sprites"] = battle.backend->scene().lastCounts().sprites;
    state.counters["images"] = battle.backend->scene().lastCounts().images;
    state.counters["texts"] = battle.backend->scene().lastCounts().texts;
}
BENCHMARK(BM_DrawnBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The speaker, with the time the game spends in it counted (outside the window of the frame where
// the audio back end brings it in line, which is timed whole).
class TimedOutput : public Engine::AudioOutput {
public:
    explicit TimedOutput(Engine::AudioOutput& inner) : inner_(inner) {}
    VoiceId Start(const std::string& clip, float gain, bool loop, float startSeconds) override {
        return Timed([&] { return inner_.Start(clip, gain, loop, startSeconds); });
    }
    void SetGain(VoiceId voice, float gain) override {
        Timed([&] { inner_.SetGain(voice, gain); return 0; });
    }
    void Stop(VoiceId voice) override {
        Timed([&] { inner_.Stop(voice); return 0; });
    }
    bool IsPlaying(VoiceId voice) const override { return inner_.IsPlaying(voice); }
    int voiceCapacity() const override { return inner_.voiceCapacity(); }

    bool inUpdate = false;
    double seconds = 0.0;

private:
    template <class F>
    std::invoke_result_t<F> Timed(F&& call) {
        const Clock::time_point start = Clock::now();
        auto result = call();
        if (!inUpdate) seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return result;
    }
    Engine::AudioOutput& inner_;
};

// CPU seconds the threads whose names begin with `prefix` have used.
double ThreadCpuSeconds(const std::string& prefix) {
    double seconds = 0.0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (!std::getline(comm, name) || name.rfind(prefix, 0) != 0) continue;
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long long user = 0, system = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) user = std::stoll(field);
            if (i == 15) system = std::stoll(field);
        }
        seconds += static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

// What mixing costs the drawn battle frame (target: at most 0.5 ms): the frames of a running battle
// of three heroes heard through SDL's mixer on its dummy driver, which takes the mix in real time as a
// sound card would. audio_ms is the frame's own time spent on sound: starting, turning and stopping
// voices, and bringing them in line with the volumes once a frame; mixer_thread_ms is what the
// mixer's thread, beside the frame, spends mixing.
void BM_BattleFrameMixing(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    XvfbDisplay display;
    SoundDriver driver("dummy");
    std::string error;
    auto speaker = Engine::Speaker::Open({GameWindowSetup::SoundFolder()}, error);
    if (!display.ok() || !speaker) {
        state.SkipWithError(display.ok() ? error.c_str() : "Xvfb did not start");
        return;
    }
    TimedOutput output(*speaker);
    BattleInWindow battle(&output, "mixing", true);
    if (!battle.ok()) {
        state.SkipWithError(battle.error.c_str());
        return;
    }
    Kelvaran::Core::KelvaranPlayerManager::Instance().JoinCharacter(7, 1);
    Kelvaran::Core::KelvaranPlayerManager::Instance().JoinCharacter(12, 2);
    Engine::Runtime& runtime = battle.session->runtime();
    runtime.RunFrames(60 * 5);
    // Systems added last run after the frame's others: the first just before the audio back end's,
    // the second just after it.
    Clock::time_point updateStart;
    double updating = 0.0;
    const int before = runtime.AddSystem(Engine::FramePhase::Late, [&] {
        output.inUpdate = true;
        updateStart = Clock::now();
    });
    const int after = runtime.AddSystem(Engine::FramePhase::Draw, [&] {
        updating += std::chrono::duration<double>(Clock::now() - updateStart).count();
        output.inUpdate = false;
    });
    output.seconds = 0.0;
    const Engine::AudioLog& log = Engine::AudioBackend::Current().log();
    const size_t soundsBefore = log.entries().size();
    const double mixerBefore = ThreadCpuSeconds("SDLAudio");
    double frames = 0.0;
    for (auto _ : state) {
        runtime.RunFrame();
        battle.backend->Draw(runtime);
        battle.backend->Present();
        frames += 1.0;
    }
    runtime.RemoveSystem(before);
    runtime.RemoveSystem(after);
    state.counters["audio_ms"] = (output.seconds + updating) * 1000.0 / frames;
    state.counters["mixer_thread_ms"] = (ThreadCpuSeconds("SDLAudio") - mixerBefore) * 1000.0 / frames;
    state.counters["sounds_per_frame"] = static_cast<double>(log.entries().size() - soundsBefore) / frames;
    state.counters["voices"] = Engine::AudioBackend::Current().voices()->soundCount();
    // The game's sounds go before the speaker, the speaker before the window, which closes SDL.
    battle.session.reset();
    speaker.reset();
}
BENCHMARK(BM_BattleFrameMixing)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
