#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"

namespace Kelvaran::Core {

class GuideTutorialManager;

// What makes each basic tutorial fit the game beyond its table rows, by tutorial and step
// identifier: the HUD while it runs, what is prepared before its first step, the steps a player
// who already did what they teach skips, the short actions around some steps, the scripted steps,
// the pauses of the game clock and what runs after the tutorial. The step loop calls it.
class GuideTutorialScript {
public:
    explicit GuideTutorialScript(GuideTutorialManager& manager) : manager_(manager) {}

    void InterfaceSettings(const std::string& tutorialId);
    void BeforeTutorialRoutines(const std::string& tutorialId);
    bool CheckIsSkip(const std::string& tutorialId, int32_t step);
    static bool HasPreAction(const std::string& stepId);
    static bool HasPostAction(const std::string& stepId);
    Engine::Routine TutorialPreAction(std::string stepId);
    Engine::Routine TutorialPostAction(std::string stepId);
    Engine::Routine TutorialAction(std::string stepId);
    void AfterTutorialRoutines(const std::string& tutorialId);

    // The walking step ends once the player character has walked this far (distance, not displacement).
    static constexpr float kWalkDistance = 8.0f;

private:
    Engine::Routine WalkAction();
    Engine::Routine WaitForBestStageAbove(int32_t stage);
    // The scripted tail of several tutorials' first steps: a short wait, then the pause, the popups
    // closed and the skill dock folded.
    Engine::Routine PauseTail();
    Engine::Routine TrainingBattleAction();
    Engine::Routine LastTutorialAction();
    void SetPlayerMovement(bool enabled);

    GuideTutorialManager& manager_;
};

}  // namespace Kelvaran::Core
