/*
 * Looks up the character on the same object and its body renderer at creation; InitShader later
 * picks the burn values by the character's kind.
 */
#include "game/combat/KelvaranCharacterShaderManager.h"

#include "engine/core/GameObject.h"
#include "game/combat/KelvaranCharacter.h"

namespace Kelvaran::Core {

void KelvaranCharacterShaderManager::OnCreate() { Initialization(); }

void KelvaranCharacterShaderManager::Initialization() {
    character = gameObject().GetComponent<KelvaranCharacter>();
    spriteRenderer = character ? character->characterSpriteRenderer : nullptr;
}

void KelvaranCharacterShaderManager::InitShader() {
    fadeBurnTransition = 0.2f;
    // The kind is read at this moment, so it has to be set before the call; without a character
    // only the transition changes.
    if (!character) return;
    switch (character->characterType()) {
        case CharacterType::Player: fadeBurnColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f); break;
        case CharacterType::Enemy:
        case CharacterType::EnemyBoss: fadeBurnColor = Engine::Color(0.0f, 0.0f, 1.0f, 1.0f); break;
        default: break;
    }
}

}  // namespace Kelvaran::Core
