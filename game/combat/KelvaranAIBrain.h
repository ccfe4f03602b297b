#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/data/CharacterBasicStat.h"

namespace Kelvaran::Core {

class KelvaranCharacter;
class KelvaranInputManager;
struct KelvaranSkill;

// A character that acts on its own thinks in one routine at a fixed term and writes its decisions
// into its input holder (or moves through its movement directly). The character sets it up from its
// stat row at a spawn, then starts it; death and battle ends stop it, stuns and pauses pause it.
class KelvaranAIBrain : public Engine::Component {
public:
    static constexpr float kDefaultThinkTerm = 0.4f;

    float thinkTerm = kDefaultThinkTerm;

    void OnCreate() override { Initialization(); }
    // Aims the emitter of a skill its bullet flies for (a bullet's animation asks); nothing here.
    virtual void RefreshAim(const KelvaranSkill& /*skill*/) {}
    virtual void SetAIBrain(const CharacterBasicStat& /*basicStat*/) {}
    // A fresh think routine, the input let go first.
    virtual void StartBrain();
    virtual void StopBrain();
    virtual void PauseBrain();
    // A fresh think routine; one still running is stopped first, so a brain never thinks twice.
    virtual void ResumeBrain();

    KelvaranCharacter* character() const { return character_; }
    KelvaranInputManager* characterInputManager() const { return characterInputManager_; }

protected:
    virtual void Initialization();
    // The base has nothing to think about and ends at once.
    virtual Engine::Routine AIBrainRoutine();
    void StopThinking();
    void SetAxes(Engine::Vector2 axes);

    KelvaranCharacter* character_ = nullptr;
    KelvaranInputManager* characterInputManager_ = nullptr;

private:
    Engine::RoutineId aiBrainRoutine_ = 0;
};

}  // namespace Kelvaran::Core
