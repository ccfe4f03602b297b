/*
 * Assembles enemies and training dummies from components and child objects and stores the pointers
 * that link them. The order of the steps matters: a kind's own components come first, then the
 * common parts with the model, then whatever hangs on the model or looks it up. An enemy is built
 * in two stages, body and brain, and the brain stage fills in links on the animation relay that
 * the body stage has made. A dummy shares the common parts and the relay but gets neither the bar
 * nor the attack capsules.
 */
#include "game/combat/KelvaranCharacterTemplates.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/AnimatorEventManagerEnemy.h"
#include "game/combat/BulletReceiver.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/KelvaranAIBrainEnemy.h"
#include "game/combat/KelvaranAIBrainScareCrow.h"
#include "game/combat/KelvaranBulletEmitter.h"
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

// Naming the parent's transform at creation makes the new object a child, in the same scene as its
// parent.
Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    return parent.scene().CreateGameObject(name, &parent.transform());
}

// The model's animation events go to the enemy relay.
void AddEnemyRelay(Engine::GameObject& object) {
    // Dereferences the root and its model unchecked, so it can run only after BuildCommonParts has
    // set the model.
    KelvaranCharacter* root = object.GetComponent<KelvaranCharacter>();
    root->model->AddComponent<AnimatorEventManagerEnemy>().kelvaranCharacter = root;
}

}  // namespace

Engine::Prefab KelvaranCharacterTemplates::Enemy() { return {"KelvaranCharacterEnemy", &BuildEnemy, true}; }

Engine::Prefab KelvaranCharacterTemplates::ScareCrow() { return {"KelvaranCharacterScareCrow", &BuildScareCrow, true}; }

// The brain needs the model and the relay, both of which the body stage makes.
void KelvaranCharacterTemplates::BuildEnemy(Engine::GameObject& object) {
    BuildEnemyBody(object);
    BuildEnemyBrain(object);
}

void KelvaranCharacterTemplates::BuildEnemyBody(Engine::GameObject& object) {
    object.AddComponent<KelvaranCharacter>();
    object.AddComponent<KelvaranCharacterHealthEnemy>();
    object.AddComponent<KelvaranCharacterMovementEnemy>();
    object.AddComponent<KelvaranCharacterStatManager>();
    object.AddComponent<KelvaranCharacterAttachmentManager>();
    BuildCommonParts(object);
    // Has to follow BuildCommonParts, which creates the model that carries the relay.
    AddEnemyRelay(object);
    BuildEnemyHealthBar(object);
}

void KelvaranCharacterTemplates::BuildScareCrow(Engine::GameObject& object) {
    // The shared steps below look the root up as KelvaranCharacter, so the dummy's root has to
    // derive from that class.
    object.AddComponent<KelvaranCharacterScareCrow>();
    object.AddComponent<KelvaranCharacterHealthScareCrow>();
    object.AddComponent<KelvaranCharacterMovementScareCrow>();
    object.AddComponent<KelvaranCharacterStatManager>();
    object.AddComponent<KelvaranCharacterAttachmentManager>();
    BuildCommonParts(object);
    AddEnemyRelay(object);
    object.AddComponent<KelvaranAIBrainScareCrow>();
}

ImpactOnTouch& KelvaranCharacterTemplates::BuildImpactCapsule(Engine::GameObject& parent, const char* name, int32_t layer) {
    Engine::GameObject& child = Child(parent, name);
    // A negative number means there is no such layer; the child then keeps the layer it was
    // created with.
    if (layer >= 0) child.setLayer(layer);
    // As a trigger the capsule reports overlaps without pushing bodies apart.
    child.AddComponent<Engine::CapsuleCollider2D>().setIsTrigger(true);
    return child.AddComponent<ImpactOnTouch>();
}

void KelvaranCharacterTemplates::BuildEnemyBrain(Engine::GameObject& object) {
    auto& brain = object.AddComponent<KelvaranAIBrainEnemy>();
    // The emitters sit under one wrapper object, so the brain is handed a single pointer to reach
    // all of them; they are named BulletEmitter_0 to BulletEmitter_3.
    Engine::GameObject& emitters = Child(object, "BulletEmitters");
    for (int i = 0; i < kEnemyEmitterCount; ++i)
        Child(emitters, ("BulletEmitter_" + std::to_string(i)).c_str()).AddComponent<KelvaranBulletEmitter>();
    brain.bulletEmittersWrapperObj = &emitters;
    // This capsule hangs on the root, not on the model, so turning the model does not move it.
    brain.damagingArea = &BuildImpactCapsule(object, "DamagingArea", CombatLayers::ImpactOnTouchEnemy());
    // The strike reaches out in front, so it turns with the model.
    brain.meleeImpactOnTouch =
        &BuildImpactCapsule(*object.GetComponent<KelvaranCharacter>()->model, "MeleeImpact", CombatLayers::ImpactOnTouchEnemy());
    // The relay was made before the brain existed, so its links are filled in here. A body built
    // without a relay still gets a working set of capsules and emitters, only without these links.
    if (auto* relay = object.GetComponent<KelvaranCharacter>()->model->GetComponent<AnimatorEventManagerEnemy>()) {
        relay->aiBrainEnemy = &brain;
        relay->meleeImpactOnTouch = brain.meleeImpactOnTouch;
        // The relay takes the collider of the contact capsule, but the ImpactOnTouch component of
        // the strike capsule.
        relay->damageCollider = brain.damagingArea->gameObject().GetComponent<Engine::CapsuleCollider2D>();
    }
}

void KelvaranCharacterTemplates::BuildCommonParts(Engine::GameObject& object) {
    object.AddComponent<KelvaranCharacterController>();
    object.AddComponent<KelvaranInputManager>();
    object.AddComponent<KelvaranCharacterShaderManager>();
    object.AddComponent<Engine::Rigidbody2D>();
    object.AddComponent<Engine::CircleCollider2D>();
    object.AddComponent<BulletReceiver>();

    // The root has to be on the object already, because its pointers are filled in from here on
    // without a null check.
    KelvaranCharacter* root = object.GetComponent<KelvaranCharacter>();
    Engine::GameObject& model = Child(object, "Model");
    root->model = &model;
    // Body sprite, sprite library and animator share the model object, while the ground shadow
    // gets a child of its own and so does not turn with the model.
    root->characterSpriteRenderer = &model.AddComponent<Engine::SpriteRenderer>();
    root->spriteLibrary = &model.AddComponent<Engine::SpriteLibrary>();
    model.AddComponent<Engine::Animator>();
    Engine::GameObject& bottom = Child(object, "Bottom");
    root->characterBottomSpriteRenderer = &bottom.AddComponent<Engine::SpriteRenderer>();
    // The same opaque black that the stat manager restores when no slow is active.
    root->characterBottomSpriteRenderer->color = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void KelvaranCharacterTemplates::BuildEnemyHealthBar(Engine::GameObject& object) {
    // Written to without a check, so the enemy health component must have been added before; the
    // dummy has another health class and never comes through here.
    auto* health = object.GetComponent<KelvaranCharacterHealthEnemy>();
    Engine::GameObject& bar = Child(object, "HealthBar");
    // Background and fill are children of the bar, so switching the bar object off hides both; the
    // element icon hangs on the root and is independent of it.
    health->currentHealthObj = &bar;
    health->currentHealthBackground = &Child(bar, "Background").AddComponent<Engine::SpriteRenderer>();
    health->currentHealthFill = &Child(bar, "Fill").AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject& icon = Child(object, "ElementIcon");
    health->elemAttributeIconObj = &icon;
    health->elemAttributeIconSpriteRenderer = &icon.AddComponent<Engine::SpriteRenderer>();
}

}  // namespace Kelvaran::Core
