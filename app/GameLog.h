#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"

// While it lives, every log line of the game goes to a log file (the data folder's kelvaran.log);
// the screen shows only what a player watches (the [screen], [player] and [battle] lines), unless
// verbose, when it shows every line.
class GameLog {
public:
    GameLog(const std::filesystem::path& file, bool verbose);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

private:
    void Write(const Engine::LogLine& line);

    std::mutex _mutex;
    std::ofstream _file;
    bool _verbose;
    int _hook = 0;
};
