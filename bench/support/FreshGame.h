#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"

// The real game on the local backend in a new folder of its own, opened and started as the program
// starts it; the folder goes with it.
class FreshGame {
public:
    explicit FreshGame(const std::string& name);
    ~FreshGame();
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    // Null when the game did not open; error() says why.
    GameSession* session() { return session_.get(); }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path folder_;
    std::string error_;
    std::unique_ptr<GameSession> session_;
};
