/*
 * Walks the lobby hero and dresses it as the chosen character. ComponentSetting looks up the
 * components once, and the other methods work through those handles, skipping whatever is missing.
 * Each FixedUpdate turns the joystick axes into a direction for MoveCharacter, which drives the
 * run animation, the body's velocity and the facing. SetLobbyCharacter swaps the look.
 */
#include "game/stage/LobbyPlayerCharacter.h"

#include "engine/core/SpriteMaterial.h"
#include "engine/core/Transform.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/common/CharacterType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/stage/LobbyOutline.h"

namespace Kelvaran::Core {

void LobbyPlayerCharacter::ComponentSetting() {
    _linkedInputManager = gameObject().GetComponent<KelvaranInputManager>();
    // model has to be set before this runs, or the animator and sprite handles stay empty.
    if (Engine::GameObject* body = model.Get()) {
        _animator = body->GetComponent<Engine::Animator>();
        _spriteRenderer = body->GetComponent<Engine::SpriteRenderer>();
    }
    _rigidBody = gameObject().GetComponent<Engine::Rigidbody2D>();
    _collider = gameObject().GetComponent<Engine::CircleCollider2D>();
}

void LobbyPlayerCharacter::FixedUpdate() {
    KelvaranInputManager* input = _linkedInputManager.Get();
    if (!input) return;
    const Engine::Vector2 axes{input->xAxis, input->yAxis};
    // Normalizing drops how far the stick is pushed: axes (0.3, 0.4) become (0.6, 0.8), and at
    // speed 6 the velocity is (3.6, 4.8). Near-zero axes count as standing still, as they have no
    // usable direction.
    MoveCharacter(axes.Magnitude() <= kStillLength ? Engine::Vector2{} : axes.Normalized());
}

void LobbyPlayerCharacter::MoveCharacter(Engine::Vector2 moveDir) {
    Engine::Animator* animator = _animator.Get();
    // Stopping leaves _lastDir and the facing as they were.
    if (moveDir == Engine::Vector2{}) {
        if (animator) animator->SetBool(kRunFlag, false);
        SetVelocity({});
        isMoving = false;
        return;
    }
    _lastDir = moveDir;
    if (animator) animator->SetBool(kRunFlag, true);
    SetVelocity(moveDir * moveSpeed);
    isMoving = moveSpeed != 0.0f;
    // Turns just when x points against the current facing, so walking straight up or down keeps
    // it.
    if ((moveDir.x < 0.0f && _facingDirection == FacingDirection::Right) ||
        (moveDir.x > 0.0f && _facingDirection == FacingDirection::Left))
        Face(moveDir.x < 0.0f ? FacingDirection::Left : FacingDirection::Right);
}

void LobbyPlayerCharacter::SetVelocity(Engine::Vector2 velocity) {
    if (Engine::Rigidbody2D* body = _rigidBody.Get()) body->setVelocity(velocity);
}

void LobbyPlayerCharacter::InstantMove(Engine::Vector2 position) {
    transform().setPosition(position);
    transform().localRotation = 0.0f;
}

void LobbyPlayerCharacter::Face(FacingDirection dir) {
    _facingDirection = dir;
    // The enum value is the array index, so it must be 0 or 1.
    if (Engine::GameObject* body = model.Get()) body->transform().localScale = _modelScaleVector[static_cast<size_t>(dir)];
}

void LobbyPlayerCharacter::SetLobbyCharacter(int32_t index) {
    // Stored first because SetAnimator picks the controller by it.
    _characterIndex = index;
    InitCharacter(FacingDirection::Right);
    SetAnimator();
    SetOutlineAlpha();
}

void LobbyPlayerCharacter::InitCharacter(FacingDirection dir) { Face(dir); }

void LobbyPlayerCharacter::SetAnimator() {
    Engine::Animator* animator = _animator.Get();
    if (!animator) return;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    animator->SetController(CharacterAnimatorControllers::Get(assets.GetAnimatorController(CharacterType::Player, _characterIndex)));
}

void LobbyPlayerCharacter::SetOutlineAlpha() {
    Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (!sprite) return;
    Engine::SpriteMaterial* material = sprite->gameObject().GetComponent<Engine::SpriteMaterial>();
    if (material) material->SetFloat(LobbyOutline::kAlpha, 0.0f);
}

void LobbyPlayerCharacter::Init() {
    isMoving = false;
    _lastDir = {0.0f, 1.0f};
}

Engine::Vector2 LobbyPlayerCharacter::centerPos() const { return transform().position() + _centerOffset; }

}  // namespace Kelvaran::Core
