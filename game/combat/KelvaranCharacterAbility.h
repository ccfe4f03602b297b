#pragma once

#include "engine/core/Component.h"
#include "game/data/CharacterBasicStat.h"

namespace Kelvaran::Core {

class KelvaranCharacter;
class KelvaranInputManager;

// Base of a character's abilities. Its creation step finds the character, so the character's own
// creation step (which finds the input holder) must come first: add the root component first.
class KelvaranCharacterAbility : public Engine::Component {
public:
    KelvaranCharacter* character = nullptr;
    KelvaranInputManager* inputManager = nullptr;
    bool abilityEnabled = true;

    void OnCreate() override;
    virtual void SetAbilityEnabled(bool value);
    virtual void InitAbility() {}
    virtual void HandleInput() {}
    virtual void ProcessAbility() {}
    virtual void AssignCharacterBasicStats(const CharacterBasicStat& /*basicStat*/) {}

protected:
    virtual void Initialization();
};

}  // namespace Kelvaran::Core
