#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ContactReceiver2D.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/combat/Impact.h"

namespace Engine {
class CapsuleCollider2D;
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Kelvaran::Core {

class ImpactBullet;
class KelvaranCharacter;
class KelvaranCharacterHealth;

// A trigger capsule that deals its hit record to what it touches: once per target until the target's
// reset delay has passed, past the owner, blockers, dodge, ignore and super armour.
class ImpactOnTouch : public Engine::Component, public Engine::ContactReceiver2D {
public:
    // The words over a target; set from "POPUP_TEXT_DODGED" and "POPUP_TEXT_SUPER_ARMORED" at every
    // language change.
    static inline std::string superArmorString;
    static inline std::string dodgeString;
    static constexpr int32_t kSuperArmorHitSfx = 24;
    static constexpr float kKnockbackDashTime = 0.2f;
    static constexpr float kKnockbackAcceleration = 0.5f;
    static constexpr double kSameElementFactor = 0.9;
    static constexpr const char* kAssassinText = "+100%!";

    Engine::CapsuleCollider2D* impactCollider = nullptr;  // the capsule on this object, found at creation
    bool impactEnabled = true;
    Impact impact;
    float targetResetDelay = 0.0f;  // 0 or less: once per reset of the target set
    int32_t hitSoundSfx = -1;       // below 0: none
    ImpactBullet* kelvaranBullet = nullptr;  // the bullet this capsule rides on, set by the bullet
    bool bulletIsNull = true;
    std::string impactOnTouchKey;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialization();
    void SetImpactOnTouch(const Impact& newImpact, int32_t hitSfx);
    void SetHitSfx(int32_t sfx) { hitSoundSfx = sfx; }
    void ResetTargets() { damagedTargetSet_.clear(); }
    // The capsule's flag and collider on or off; off also forgets who was hit, so the next time it
    // is on the same targets can be hit again at once.
    void EnableImpact(bool value);
    void ResetAllTargetSets() { damagedTargetSet_.clear(); }
    void SetImpactCollider(bool isVertical);
    void IgnoreObject(Engine::GameObject* object);
    void ClearIgnoreList() { ignoredObjects_.clear(); }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;

    // One contact, entering or staying.
    void Colliding(Engine::Collider2D& other);
    // Dodge, ignore, super armour, buffs, the Assassin's double and the element; answers whether the
    // hit counts for the bullet (super armour counts, dodging does not).
    bool OnCollideWithDamageable(KelvaranCharacterHealth& health);
    void ApplyBuffSpecs(KelvaranCharacter& target);
    void PlayOnHitEffects(KelvaranCharacter& target, Engine::Vector2 pos);

    bool IsInTargetSet(const Engine::GameObject* object) const { return damagedTargetSet_.count(object) != 0; }
    KelvaranCharacterHealth* targetColliderHealth() const { return targetColliderHealth_; }

private:
    Engine::Routine ResetTargetRoutine(Engine::Handle<Engine::GameObject> target);

    bool initialized_ = false;
    std::vector<Engine::Handle<Engine::GameObject>> ignoredObjects_;
    std::unordered_set<const Engine::GameObject*> damagedTargetSet_;
    KelvaranCharacterHealth* targetColliderHealth_ = nullptr;
};

}  // namespace Kelvaran::Core
