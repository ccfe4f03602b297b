/*
 * Opens a real game session on a temporary folder and plays it frame by frame until a battle runs.
 * The constructor does this twice on one folder, so that the second session starts from the save
 * the first one wrote. All playing goes through Frame: the game advances, the narrator observes
 * the result, then the player acts on it.
 */
#include "support/BattleScene.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/GameConfiguration.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/frame/CanvasManager.h"
#include "game/live/DailyRewardPopup.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/stage/BattleManager.h"

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

BattleScene::BattleScene(const std::string& name, Engine::AudioOutput* output) : output_(output) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::Reset();
    Kelvaran::GameConfiguration::ResetToDefaults();
    // The process id keeps benchmarks running at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("kelvaran-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    OpenInBattle();
    // The battle of a player past the guided tutorial, which pauses the clock while it explains:
    // the count saved as the tutorial saves it, and the game opened again on the same device.
    GuideTutorialManager::Instance().SetBasicTutorialIdx(CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, true);
    SaveAndLoadManager::Instance().SyncData();
    OpenInBattle();
}

BattleScene::~BattleScene() {
    // The session closes before its folder is deleted.
    session_.reset();
    std::filesystem::remove_all(folder_);
    Engine::Log::SetConsoleEnabled(true);
}

void BattleScene::Frame() {
    runtime().RunFrame();
    narrator_.Observe(runtime());
    player_.Act(runtime());
}

void BattleScene::Play(double seconds) {
    // Sixty frames make a second and a fraction of a frame is dropped: 0.51 s gives 30 frames,
    // 0.01 s none.
    for (int64_t i = 0, frames = static_cast<int64_t>(seconds * 60.0); i < frames; ++i) Frame();
}

void BattleScene::CloseDailyReward(double seconds) {
    for (int64_t i = 0, frames = static_cast<int64_t>(seconds * 60.0); i < frames; ++i) {
        Frame();
        DailyRewardPopup* popup = runtime().FindObjectOfType<DailyRewardPopup>();
        // Closing the popup does not end the loop; the full time is played either way.
        if (popup && popup->gameObject().activeInHierarchy()) Engine::UIDriver::Tap(popup->gameObject(), "CloseButton");
    }
}

void BattleScene::OpenInBattle() {
    // The old session must be gone before the application state is reset and the same folder
    // opened again.
    session_.reset();
    Engine::Application::Reset();
    narrator_ = FlowNarrator{};
    player_ = HeadlessPlayer{};
    std::string error;
    GameSessionOptions options{folder_, 1, {}};
    options.audioOutput = output_;
    session_ = GameSession::Open(options, error);
    if (!session_) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        // Abort skips destructors, so the folder stays on disk.
        std::abort();
    }
    session_->Start();
    while (!InBattle()) Frame();
}

bool BattleScene::InBattle() const {
    // Asked during start-up too, before these managers need exist.
    if (!CanvasManager::HasInstance() || !SaveAndLoadManager::HasInstance()) return false;
    auto& canvas = CanvasManager::Instance().inGameUICanvasObj;
    return SaveAndLoadManager::Instance().isAutoSaving && canvas && canvas->activeInHierarchy() &&
           BattleManager::Instance().currentBattleStatus == BattleStatus::BattleIng;
}
