/*
 * Runs at most one think routine per brain and keeps its id in aiBrainRoutine_, so every start,
 * resume, pause or stop goes through StopThinking first.
 */
#include "game/combat/KelvaranAIBrain.h"

#include "engine/core/GameObject.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranInputManager.h"

namespace Kelvaran::Core {

void KelvaranAIBrain::Initialization() {
    character_ = gameObject().GetComponent<KelvaranCharacter>();
    // The character's linked input holder wins; the one on this object is used only without a
    // character.
    characterInputManager_ = character_ ? character_->linkedInputManager() : gameObject().GetComponent<KelvaranInputManager>();
}

void KelvaranAIBrain::StartBrain() {
    StopThinking();
    SetAxes(Engine::Vector2::Zero());
    aiBrainRoutine_ = StartRoutine(AIBrainRoutine());
}

void KelvaranAIBrain::StopBrain() {
    StopThinking();
    SetAxes(Engine::Vector2::Zero());
}

void KelvaranAIBrain::PauseBrain() {
    StopThinking();
    SetAxes(Engine::Vector2::Zero());
}

// Unlike StartBrain, the axes keep their last value until the routine writes new ones.
void KelvaranAIBrain::ResumeBrain() {
    StopThinking();
    aiBrainRoutine_ = StartRoutine(AIBrainRoutine());
}

Engine::Routine KelvaranAIBrain::AIBrainRoutine() { co_return; }

void KelvaranAIBrain::StopThinking() {
    if (aiBrainRoutine_ != 0) StopRoutine(aiBrainRoutine_);
    aiBrainRoutine_ = 0;
}

void KelvaranAIBrain::SetAxes(Engine::Vector2 axes) {
    if (characterInputManager_) characterInputManager_->SetAxis(axes);
}

}  // namespace Kelvaran::Core
