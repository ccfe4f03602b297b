#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <unistd.h>

#include "app/window/GameWindowSetup.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/Log.h"
#include "engine/speaker/Speaker.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "support/BattleScene.h"
#include "support/FullField.h"
#include "window/SoundDriver.h"
#include "window/XvfbDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

Engine::WindowOptions SoftwareWindow() {
    Engine::WindowOptions window;
    window.softwareRenderer = true;
    return window;
}

// One drawn frame of the full battle (the field of the stage battle benchmark: 50 enemies, 200
// bullets, the party, the whole HUD of a player past the tutorials) at the canvas's own size, in a
// window on a virtual display with the software renderer (target: 8 ms). Every frame draws the same
// moment of the full field: played on, the leader runs about with the camera and the enemies after
// it while the bullets stay behind, so the sprites in view would change with the number of frames
// measured and two builds' figures could not be compared. The counters show the workload drawn.
void BM_DrawnBattleFrame(benchmark::State& state) {
    constexpr int kWidth = 1080, kHeight = 1920;
    XvfbDisplay display(kWidth, kHeight);
    if (!display.ok()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    BattleScene scene("window");
    FullField field(scene);
    Engine::WindowOptions window = SoftwareWindow();
    window.width = kWidth;
    window.height = kHeight;
    std::string error;
    auto backend = Engine::WindowBackend::Open(GameWindowSetup::Options(window), error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(backend->window().renderer(), &width, &height);
    if (width != kWidth || height != kHeight) {
        state.SkipWithError(("the window draws " + std::to_string(width) + "x" + std::to_string(height)).c_str());
        return;
    }
    // The bullets of the first skills are in flight only a few frames on.
    for (int round = 0; round < 10 && field.bullets() < FullField::kBullets; ++round) {
        scene.Frame();
        field.TopUp();
    }
    backend->Draw(scene.runtime());
    backend->Present();
    double drawing = 0.0, presenting = 0.0;
    int fewestSprites = backend->scene().lastCounts().sprites, mostSprites = fewestSprites;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        backend->Draw(scene.runtime());
        const Clock::time_point drawn = Clock::now();
        backend->Present();
        drawing += std::chrono::duration<double, std::milli>(drawn - start).count();
        presenting += std::chrono::duration<double, std::milli>(Clock::now() - drawn).count();
        fewestSprites = std::min(fewestSprites, backend->scene().lastCounts().sprites);
        mostSprites = std::max(mostSprites, backend->scene().lastCounts().sprites);
    }
    // The scene walked and its drawing queued; then the queue carried out and shown (the software
    // renderer draws the pixels when the frame is presented).
    const Engine::SceneRenderer::Counts& counts = backend->scene().lastCounts();
    state.counters["draw_ms"] = drawing / static_cast<double>(state.iterations());
    state.counters["present_ms"] = presenting / static_cast<double>(state.iterations());
    state.counters["sprites"] = counts.sprites;
    state.counters["sprites_min"] = fewestSprites;
    state.counters["sprites_max"] = mostSprites;
    state.counters["images"] = counts.images;
    state.counters["texts"] = counts.texts + counts.worldTexts;
    state.counters["enemies"] = field.enemies();
    state.counters["bullets"] = field.bullets();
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
    auto scene = std::make_unique<BattleScene>("mixing", &output);
    auto backend = Engine::WindowBackend::Open(GameWindowSetup::Options(SoftwareWindow()), error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    Kelvaran::Core::KelvaranPlayerManager::Instance().JoinCharacter(7, 1);
    Kelvaran::Core::KelvaranPlayerManager::Instance().JoinCharacter(12, 2);
    Engine::Runtime& runtime = scene->runtime();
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
    const uint64_t soundsBefore = log.recordedCount();
    const double mixerBefore = ThreadCpuSeconds("SDLAudio");
    double frames = 0.0;
    for (auto _ : state) {
        runtime.RunFrame();
        backend->Draw(runtime);
        backend->Present();
        frames += 1.0;
    }
    runtime.RemoveSystem(before);
    runtime.RemoveSystem(after);
    state.counters["audio_ms"] = (output.seconds + updating) * 1000.0 / frames;
    state.counters["mixer_thread_ms"] = (ThreadCpuSeconds("SDLAudio") - mixerBefore) * 1000.0 / frames;
    state.counters["sounds_per_frame"] = static_cast<double>(log.recordedCount() - soundsBefore) / frames;
    state.counters["voices"] = Engine::AudioBackend::Current().voices()->soundCount();
    // The game's sounds go before the speaker, the speaker before the window, which closes SDL.
    scene.reset();
    speaker.reset();
}
BENCHMARK(BM_BattleFrameMixing)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
