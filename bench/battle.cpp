#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/FlowNarrator.h"
#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/combat/KelvaranBullet.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/combat/SkillLinks.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/CanvasManager.h"
#include "game/common/GameConfiguration.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"

namespace {

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

// The real main scene of a new player on the local backend in a fresh folder, played from the first
// screen until the battle runs, as the headless run plays it.
class BattleScene {
public:
    explicit BattleScene(const std::string& name) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Kelvaran::GameConfiguration::ResetToDefaults();
        folder_ = std::filesystem::temp_directory_path() / ("kelvaran-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        OpenInBattle();
        // The battle of a player past the guided tutorial, which pauses the clock while it explains:
        // the count saved as the tutorial saves it, and the game opened again on the same device.
        GuideTutorialManager::Instance().SetBasicTutorialIdx(CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, true);
        SaveAndLoadManager::Instance().SyncData();
        OpenInBattle();
    }
    ~BattleScene() {
        session_.reset();
        std::filesystem::remove_all(folder_);
        Engine::Log::SetConsoleEnabled(true);
    }

    void Frame() {
        runtime().RunFrame();
        narrator_.Observe(runtime());
        player_.Act(runtime());
    }
    void Play(double seconds) {
        for (int64_t i = 0, frames = static_cast<int64_t>(seconds * 60.0); i < frames; ++i) Frame();
    }
    Engine::Runtime& runtime() { return session_->runtime(); }
    const BattleNarrator& battle() const { return narrator_.battle(); }

private:
    void OpenInBattle() {
        session_.reset();
        Engine::Application::Reset();
        narrator_ = FlowNarrator{};
        player_ = HeadlessPlayer{};
        std::string error;
        session_ = GameSession::Open({folder_, 1, {}}, error);
        if (!session_) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            std::abort();
        }
        session_->Start();
        while (!InBattle()) Frame();
    }
    bool InBattle() const {
        if (!CanvasManager::HasInstance() || !SaveAndLoadManager::HasInstance()) return false;
        auto& canvas = CanvasManager::Instance().inGameUICanvasObj;
        return SaveAndLoadManager::Instance().isAutoSaving && canvas && canvas->activeInHierarchy() &&
               BattleManager::Instance().currentBattleStatus == BattleStatus::BattleIng;
    }

    std::filesystem::path folder_;
    std::unique_ptr<GameSession> session_;
    FlowNarrator narrator_;
    HeadlessPlayer player_;
};

int CountBullets(Engine::Runtime& runtime) {
    int alive = 0;
    for (KelvaranBullet* bullet : runtime.FindObjectsOfType<KelvaranBullet>()) alive += bullet->isBulletAlive ? 1 : 0;
    return alive;
}

// One frame of a stage battle with the field full: 50 enemies alive, the party of three, and 200
// bullets of the leader's skills in flight. Between frames (untimed) the field is topped up again.
void BM_FullFieldFrame(benchmark::State& state) {
    constexpr int kBullets = 200;
    BattleScene scene("frame");
    KelvaranPlayerManager& party = KelvaranPlayerManager::Instance();
    party.JoinCharacter(7, 1);
    party.JoinCharacter(12, 2);
    scene.Play(3.0);
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    int32_t skill = 1;
    auto topUp = [&] {
        if (level.currentEnemyCnt < CORE_CONFIG::MAX_ENEMY_ON_FIELD)
            level.SpawnEnemy(CharacterType::Enemy, CORE_CONFIG::MAX_ENEMY_ON_FIELD - level.currentEnemyCnt,
                             CORE_CONFIG::STAGE_SPAWN_INFO_ENEMY[0], level.currentEnemyLevel, 10.0f, SpawnPositionType::Random,
                             false);
        KelvaranCharacterPlayer* leader = party.linkedPlayer();
        KelvaranPlayerSkillCaster* caster = leader ? leader->playerSkillCaster : nullptr;
        if (!caster) return;
        for (int tries = 0; tries < 24 && CountBullets(scene.runtime()) < kBullets; ++tries) {
            skill = skill % 24 + 1;
            KelvaranBulletEmitter* emitter = caster->bulletEmitters[0][static_cast<size_t>(skill - 1)].Get();
            if (auto record = SkillLinks::Current().DockSkill(SkillType::BasicSkill, skill); record && emitter)
                caster->FireOneCustomSkill(*record, *emitter, 1);
            scene.Frame();
        }
    };
    topUp();
    for (auto _ : state) {
        scene.Frame();
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
    }
    state.counters["enemies"] = level.currentEnemyCnt;
    state.counters["bullets"] = CountBullets(scene.runtime());
}
BENCHMARK(BM_FullFieldFrame)->Unit(benchmark::kMillisecond);

// A simulated hour of idle battle from a new save, with the waves and bosses as they come.
void BM_SimulatedHourOfIdleBattle(benchmark::State& state) {
    for (auto _ : state) {
        BattleScene scene("hour");
        const auto start = std::chrono::steady_clock::now();
        scene.Play(3600.0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["kills"] = static_cast<double>(scene.battle().kills());
        state.counters["bestStage"] = KelvaranPlayerManager::Instance().bestStage;
    }
}
BENCHMARK(BM_SimulatedHourOfIdleBattle)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The same hour with the field left empty: the scene, HUD and managers without a fight.
void BM_SimulatedHourEmptyField(benchmark::State& state) {
    for (auto _ : state) {
        BattleScene scene("empty");
        KelvaranLevelManager::Instance().StopLevelRoutine();
        BattleManager::Instance().ClearBattleObjs(false);
        const auto start = std::chrono::steady_clock::now();
        scene.Play(3600.0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_SimulatedHourEmptyField)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
