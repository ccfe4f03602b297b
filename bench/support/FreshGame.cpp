/*
 * Resets the application and the game's configuration, clears a folder named after the process id
 * and opens the session there; the destructor closes the session before deleting the folder.
 */
#include "support/FreshGame.h"

#include <unistd.h>

#include "engine/core/Application.h"
#include "game/common/GameConfiguration.h"

FreshGame::FreshGame(const std::string& name)
    : folder_(std::filesystem::temp_directory_path() / (name + "-bench-" + std::to_string(::getpid()))) {
    Engine::Application::Reset();
    Kelvaran::GameConfiguration::ResetToDefaults();
    std::filesystem::remove_all(folder_);
    session_ = GameSession::Open({folder_, 1, {}}, error_);
    if (session_) session_->Start();
}

FreshGame::~FreshGame() {
    session_.reset();
    std::filesystem::remove_all(folder_);
}
