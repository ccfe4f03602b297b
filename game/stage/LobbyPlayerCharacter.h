/*
 * Keeps the lobby hero's movement state, component handles and tuning values. Movement and look go
 * through virtual methods, so a subclass can replace a single step, such as SetVelocity, and the
 * others will call its version. The private handles are filled by ComponentSetting when the
 * component is created; until then the pointer accessors have nothing to hand out.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Vector2.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/FacingDirection.h"
#include "game/combat/KelvaranInputManager.h"

namespace Kelvaran::Core {

// The hero walking the lobby with the touch joystick. Its cognitive-area trigger is what the
// lobby's figures and objects sense.
class LobbyPlayerCharacter : public Engine::Component {
public:
    static constexpr const char* kRunFlag = "Run";
    // Joystick input up to this length is treated as no input.
    static constexpr float kStillLength = 0.00001f;

    Engine::Handle<Engine::GameObject> model;  // carries the animator and the sprite
    Engine::Handle<Engine::SpriteRenderer> characterSpriteRenderer;
    Engine::Handle<Engine::CircleCollider2D> objectCognitiveAreaCollider;
    // Written by MoveCharacter: true for a nonzero direction with a nonzero moveSpeed.
    bool isMoving = false;

    void OnCreate() override { ComponentSetting(); }
    // Each physics step walks by the joystick's direction.
    void FixedUpdate() override;

    virtual void SetOutlineAlpha();
    virtual void Init();
    virtual void MoveCharacter(Engine::Vector2 moveDir);
    virtual void SetVelocity(Engine::Vector2 velocity);
    virtual void InstantMove(Engine::Vector2 position);
    virtual void SetLobbyCharacter(int32_t index);
    virtual void Face(FacingDirection dir);
    virtual void ComponentSetting();
    virtual void SetAnimator();
    virtual void InitCharacter(FacingDirection dir);

    // Can be null, as can the other pointer accessors here, so callers must check.
    Engine::Animator* animator() const { return _animator.Get(); }
    Engine::Rigidbody2D* rigidBody() const { return _rigidBody.Get(); }
    FacingDirection facingDirection() const { return _facingDirection; }
    Engine::Vector2 centerOffset() const { return _centerOffset; }
    Engine::Vector2 centerPos() const;
    int32_t characterIndex() const { return _characterIndex; }
    KelvaranInputManager* linkedInputManager() const { return _linkedInputManager.Get(); }
    Engine::Vector2 lastDir() const { return _lastDir; }
    // Multiplies a direction of length 1, so it is the full walking speed at whatever stick tilt.
    float moveSpeed = 6.0f;

private:
    int32_t _characterIndex = 0;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;
    FacingDirection _facingDirection = FacingDirection::Right;
    Engine::Handle<Engine::Rigidbody2D> _rigidBody;
    Engine::Handle<Engine::CircleCollider2D> _collider;
    Engine::Vector2 _centerOffset;
    // Indexed by FacingDirection; a negative x mirrors the model, so one set of sprites serves
    // both sides.
    static constexpr std::array<Engine::Vector2, 2> _modelScaleVector = {Engine::Vector2{-1.0f, 1.0f},
                                                                         Engine::Vector2{1.0f, 1.0f}};
    Engine::Handle<KelvaranInputManager> _linkedInputManager;
    // The last nonzero walking direction; up until the first step and again after Init.
    Engine::Vector2 _lastDir{0.0f, 1.0f};
};

}  // namespace Kelvaran::Core
