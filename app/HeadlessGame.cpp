#include "app/HeadlessGame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "app/FlowNarrator.h"
#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

// What a player watches: the screen, the player's own steps and the battle.
bool IsPlayersView(std::string_view line) {
    for (std::string_view tag : {"[screen]", "[player]", "[battle]"})
        if (line.substr(0, tag.size()) == tag) return true;
    return false;
}

// Every log line goes to the log file of the data folder; the player's view also to the screen,
// unless every line does (verbose).
class HeadlessLog {
public:
    HeadlessLog(const std::filesystem::path& file, bool verbose) : _file(file, std::ios::app), _verbose(verbose) {
        Engine::Log::SetConsoleEnabled(verbose);
        _hook = Engine::Log::AddHook([this](const Engine::LogLine& line) { Write(line); });
    }
    ~HeadlessLog() {
        Engine::Log::RemoveHook(_hook);
        Engine::Log::SetConsoleEnabled(true);
    }
    HeadlessLog(const HeadlessLog&) = delete;
    HeadlessLog& operator=(const HeadlessLog&) = delete;

private:
    void Write(const Engine::LogLine& line) {
        std::lock_guard lock(_mutex);
        _file << line.text << '\n';
        if (!_verbose && IsPlayersView(line.text)) {
            std::fwrite(line.text.data(), 1, line.text.size(), stdout);
            std::fputc('\n', stdout);
        }
    }

    std::mutex _mutex;
    std::ofstream _file;
    bool _verbose;
    int _hook = 0;
};

}  // namespace

int RunHeadlessGame(const HeadlessOptions& options) {
    std::string error;
    auto session = GameSession::Open({options.dataFolder, options.seed, options.publisherAddress}, error);
    if (!session) {
        std::fprintf(stderr, "kelvaran: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path logFile = std::filesystem::path(options.dataFolder) / "kelvaran.log";
    std::printf("kelvaran: headless run of %lld simulated seconds, seed %llu, data in %s (log: %s)\n",
                static_cast<long long>(options.seconds), static_cast<unsigned long long>(options.seed),
                options.dataFolder.c_str(), logFile.string().c_str());
    HeadlessLog log(logFile, options.verbose);
    Engine::Runtime& runtime = session->runtime();
    session->Start();
    FlowNarrator narrator;
    HeadlessPlayer player;
    const int64_t frames = static_cast<int64_t>(options.seconds * 60.0 + 0.5);
    for (int64_t frame = 0; frame < frames && !Engine::Application::IsQuitRequested(); ++frame) {
        runtime.RunFrame();
        narrator.Observe(runtime);
        player.Act(runtime);
    }
    std::printf("kelvaran: %lld frames played\n", static_cast<long long>(runtime.time().frameCount));
    runtime.Quit();
    session.reset();  // its last lines still go to the log file
    return 0;
}
