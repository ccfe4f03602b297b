#pragma once

#include <cstdint>
#include <string>

#include "app/CachedLookup.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"

// The headless run's pacing, in "[summary]" lines on the battle's clock: every ten simulated
// minutes where the player stands (stage and best stage, gold, gems, battle power, the party,
// tutorials done, the guide quest), and the moment each tutorial is done.
class PlayerSummary {
public:
    static constexpr int64_t kEveryFrames = 60 * 600;

    void Observe(const Engine::Runtime& runtime);
    // The summary line of this moment.
    std::string Line(const Engine::Runtime& runtime);

private:
    std::string Clock(const Engine::Runtime& runtime) const;

    CachedLookup<Kelvaran::Core::KelvaranPlayerManager> _player;
    CachedLookup<Kelvaran::Core::GuideTutorialManager> _tutorials;
    CachedLookup<Kelvaran::Core::GuideQuestManager> _guide;
    int64_t _firstFrame = -1;
    int64_t _nextLineFrame = 0;
    int32_t _tutorialsDone = -1;
};
