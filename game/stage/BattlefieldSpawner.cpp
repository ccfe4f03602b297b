/*
 * Puts pooled characters on the battlefield. Both spawn methods go through Take, which fetches,
 * switches on and places the object, then set the character up with SetCharacter, and last pass it
 * through OnTheField. Null can therefore come from either end, before the set-up or after it, and
 * callers have to check for it.
 */
#include "game/stage/BattlefieldSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterController.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"

namespace Kelvaran::Core {

namespace {

// The pool's next free character, switched on, under the layer at pos (at once, unrotated).
KelvaranCharacter* Take(Wrenfold::Tools::WFSimpleObjectPooler* pool, Engine::Vector2 pos, Engine::Transform* layer,
                        const char* what) {
    // A missing pool, a pool with nothing to give and an object without a KelvaranCharacter all
    // end in the same logged failure.
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    KelvaranCharacter* character = object ? object->GetComponent<KelvaranCharacter>() : nullptr;
    if (!character) {
        KelvaranTools::LogError(std::string("No ") + what + " could be taken from its pool");
        if (object) object->SetActive(false);
        return nullptr;
    }
    object->SetActive(true);
    // Parent, scale and position are written on each take, so nothing of them remains from the
    // object's last use.
    object->transform().SetParent(layer, false);
    object->transform().localScale = Engine::Vector2::One();
    // The controller does the move where there is one; the transform is set directly only without
    // it.
    if (KelvaranCharacterController* controller = character->characterController()) controller->InstantMove(pos);
    else object->transform().setPosition(pos);
    return character;
}

// Has to run after SetCharacter, because the set-up itself may switch the character off.
KelvaranCharacter* OnTheField(KelvaranCharacter* character) {
    return character && character->gameObject().activeInHierarchy() ? character : nullptr;
}

}  // namespace

KelvaranCharacter* BattlefieldSpawner::SpawnEnemy(CharacterType type, int32_t enemyIndex, Engine::Vector2 pos, int32_t level,
                                                  bool isBossUI, FacingDirection facing, Engine::Transform* layer) {
    KelvaranCharacter* character = Take(PoolingManager::Instance().kelvaranCharacterEnemyPooler.Get(), pos, layer, "enemy");
    if (!character) return nullptr;
    character->SetCharacter(type, enemyIndex, CharacterTeamType::Enemy, level, isBossUI, facing);
    return OnTheField(character);
}

KelvaranCharacter* BattlefieldSpawner::SpawnScareCrow(Engine::Vector2 pos, Engine::Transform* layer) {
    KelvaranCharacter* character =
        Take(PoolingManager::Instance().kelvaranCharacterScareCrowPooler.Get(), pos, layer, "training dummy");
    if (!character) return nullptr;
    // The forced boss type is set first, although the set-up below asks for a plain Enemy.
    character->ForceSetCharacterType(CharacterType::EnemyBoss);
    character->SetCharacter(CharacterType::Enemy, KelvaranLevelManager::kDummyEnemyIndex, CharacterTeamType::Enemy, 1, false,
                            FacingDirection::Right);
    return OnTheField(character);
}

}  // namespace Kelvaran::Core
