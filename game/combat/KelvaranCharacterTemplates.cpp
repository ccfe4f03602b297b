#include "game/combat/KelvaranCharacterTemplates.h"

#include "engine/Animator.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "game/combat/BulletReceiver.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranCharacterController.h"
#include "game/combat/KelvaranCharacterHealthEnemy.h"
#include "game/combat/KelvaranCharacterHealthScareCrow.h"
#include "game/combat/KelvaranCharacterMovementEnemy.h"
#include "game/combat/KelvaranCharacterMovementScareCrow.h"
#include "game/combat/KelvaranCharacterScareCrow.h"
#include "game/combat/KelvaranCharacterShaderManager.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranInputManager.h"

namespace Kelvaran::Core {

namespace {

Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    return parent.scene().CreateGameObject(name, &parent.transform());
}

}  // namespace

Engine::Prefab KelvaranCharacterTemplates::Enemy() { return {"KelvaranCharacterEnemy", &BuildEnemy, true}; }

Engine::Prefab KelvaranCharacterTemplates::ScareCrow() { return {"KelvaranCharacterScareCrow", &BuildScareCrow, true}; }

void KelvaranCharacterTemplates::BuildEnemy(Engine::GameObject& object) {
    object.AddComponent<KelvaranCharacter>();
    object.AddComponent<KelvaranCharacterHealthEnemy>();
    object.AddComponent<KelvaranCharacterMovementEnemy>();
    object.AddComponent<KelvaranCharacterStatManager>();
    object.AddComponent<KelvaranCharacterAttachmentManager>();
    BuildCommonParts(object);
    BuildEnemyHealthBar(object);
}

void KelvaranCharacterTemplates::BuildScareCrow(Engine::GameObject& object) {
    object.AddComponent<KelvaranCharacterScareCrow>();
    object.AddComponent<KelvaranCharacterHealthScareCrow>();
    object.AddComponent<KelvaranCharacterMovementScareCrow>();
    object.AddComponent<KelvaranCharacterStatManager>();
    object.AddComponent<KelvaranCharacterAttachmentManager>();
    BuildCommonParts(object);
}

void KelvaranCharacterTemplates::BuildCommonParts(Engine::GameObject& object) {
    object.AddComponent<KelvaranCharacterController>();
    object.AddComponent<KelvaranInputManager>();
    object.AddComponent<KelvaranCharacterShaderManager>();
    object.AddComponent<Engine::Rigidbody2D>();
    object.AddComponent<Engine::CircleCollider2D>();
    object.AddComponent<BulletReceiver>();

    KelvaranCharacter* root = object.GetComponent<KelvaranCharacter>();
    Engine::GameObject& model = Child(object, "Model");
    root->model = &model;
    root->characterSpriteRenderer = &model.AddComponent<Engine::SpriteRenderer>();
    root->spriteLibrary = &model.AddComponent<Engine::SpriteLibrary>();
    model.AddComponent<Engine::Animator>();
    Engine::GameObject& bottom = Child(object, "Bottom");
    root->characterBottomSpriteRenderer = &bottom.AddComponent<Engine::SpriteRenderer>();
    root->characterBottomSpriteRenderer->color = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void KelvaranCharacterTemplates::BuildEnemyHealthBar(Engine::GameObject& object) {
    auto* health = object.GetComponent<KelvaranCharacterHealthEnemy>();
    Engine::GameObject& bar = Child(object, "HealthBar");
    health->currentHealthObj = &bar;
    health->currentHealthBackground = &Child(bar, "Background").AddComponent<Engine::SpriteRenderer>();
    health->currentHealthFill = &Child(bar, "Fill").AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject& icon = Child(object, "ElementIcon");
    health->elemAttributeIconObj = &icon;
    health->elemAttributeIconSpriteRenderer = &icon.AddComponent<Engine::SpriteRenderer>();
}

}  // namespace Kelvaran::Core
