#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/FlowNarrator.h"
#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"

// The real main scene of a player past the guided tutorial, on the local backend in a fresh
// folder, played from the first screen until the battle runs, as the headless run plays it.
class BattleScene {
public:
    // Heard through `output` when one is given.
    explicit BattleScene(const std::string& name, Engine::AudioOutput* output = nullptr);
    ~BattleScene();
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    void Frame();
    void Play(double seconds);
    // Plays on for a while, closing the daily login reward by its button when the game shows it
    // on arrival, as the player would to see the battle.
    void CloseDailyReward(double seconds);
    Engine::Runtime& runtime() { return session_->runtime(); }
    const BattleNarrator& battle() const { return narrator_.battle(); }

private:
    void OpenInBattle();
    bool InBattle() const;

    std::filesystem::path folder_;
    Engine::AudioOutput* output_;
    std::unique_ptr<GameSession> session_;
    FlowNarrator narrator_;
    HeadlessPlayer player_;
};
