#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/CachedLookup.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/KelvaranLevelManager.h"

// Watches the battle after every frame of a headless run and writes what a player watching it
// would see: each stage's start, every ten simulated seconds the kills, the gold held and the
// battle power, each boss fight with its outcome and time (from the boss's coming), each dungeon
// run won (its results shown) or lost, and what the game does after a clear or a defeat.
class BattleNarrator {
public:
    static constexpr int64_t kStatusEveryFrames = 600;  // ten simulated seconds

    void Observe(const Engine::Runtime& runtime);
    const std::vector<std::string>& lines() const { return _lines; }
    // Enemies slain since the first battle started.
    int64_t kills() const { return _kills; }

private:
    enum class Phase { None, Waves, Boss, Ended };
    void Say(const std::string& line);
    void SayEnd(const Engine::Runtime& runtime, const Kelvaran::Core::KelvaranPlayerManager& player);
    std::string Clock(const Engine::Runtime& runtime) const;
    static double SecondsSince(const Engine::Runtime& runtime, int64_t frame);

    CachedLookup<Kelvaran::Core::BattleManager> _battle;
    CachedLookup<Kelvaran::Core::KelvaranLevelManager> _level;
    CachedLookup<Kelvaran::Core::KelvaranPlayerManager> _player;
    CachedLookup<Kelvaran::Core::BattleWatch> _watch;
    CachedLookup<Kelvaran::Core::DungeonResultPopup> _dungeonResult;
    std::vector<std::string> _lines;
    Phase _phase = Phase::None;
    Kelvaran::Core::BattleType _type = Kelvaran::Core::BattleType::Empty;
    int32_t _stage = 0;
    int32_t _bestStageAtStart = 0;
    int32_t _lastSlain = 0;
    int64_t _kills = 0;
    int64_t _firstFrame = -1;
    // When the running battle began, and when its stage boss came (-1 before).
    int64_t _battleFrame = 0;
    int64_t _bossFrame = -1;
};
