/*
 * Caches the character found on the same object and a one-time copy of its input manager pointer;
 * without a character both are null.
 */
#include "game/combat/KelvaranCharacterAbility.h"

#include "engine/core/GameObject.h"
#include "game/combat/KelvaranCharacter.h"

namespace Kelvaran::Core {

void KelvaranCharacterAbility::OnCreate() { Initialization(); }

void KelvaranCharacterAbility::SetAbilityEnabled(bool value) { abilityEnabled = value; }

void KelvaranCharacterAbility::Initialization() {
    character = gameObject().GetComponent<KelvaranCharacter>();
    inputManager = character ? character->linkedInputManager() : nullptr;
}

}  // namespace Kelvaran::Core
