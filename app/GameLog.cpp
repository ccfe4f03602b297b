/*
 * Copies log lines into a file through a hook and, when not verbose, prints the player's lines
 * itself in place of the console.
 */
#include "app/GameLog.h"

#include <cstdio>
#include <string_view>

namespace {

// What a player watches: the screen, the player's own steps and the battle.
bool IsPlayersView(std::string_view line) {
    for (std::string_view tag : {"[screen]", "[player]", "[battle]", "[summary]"})
        if (line.substr(0, tag.size()) == tag) return true;
    return false;
}

}  // namespace

GameLog::GameLog(const std::filesystem::path& file, bool verbose) : _file(file, std::ios::app), _verbose(verbose) {
    Engine::Log::SetConsoleEnabled(verbose);
    // Added last, since Write can run from here on and needs the file and the flag.
    _hook = Engine::Log::AddHook([this](const Engine::LogLine& line) { Write(line); });
}

GameLog::~GameLog() {
    // Unhooked before the members that Write uses are destroyed.
    Engine::Log::RemoveHook(_hook);
    Engine::Log::SetConsoleEnabled(true);
}

void GameLog::Write(const Engine::LogLine& line) {
    std::lock_guard lock(_mutex);
    _file << line.text << '\n';
    if (!_verbose && IsPlayersView(line.text)) {
        std::fwrite(line.text.data(), 1, line.text.size(), stdout);
        std::fputc('\n', stdout);
    }
}
