#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "game/combat/KelvaranCharacterHealth.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// The leader's health: maximum from the stat hub, regeneration every 0.1 s, a short invincibility
// after each hit (the enemies' touch impacts stop meeting the player), the small bar and the HUD bar,
// and the end of the battle when it runs out.
class KelvaranCharacterHealthPlayer : public KelvaranCharacterHealth {
public:
    static constexpr double kChargingTermSeconds = 0.1;
    static constexpr float kBarFadeInPerSecond = 3.0f;

    // Set by the object's template; the wing is the player character's.
    Engine::Transform* hpBarTransform = nullptr;
    Engine::SpriteRenderer* currentBarFill = nullptr;
    Engine::SpriteRenderer* currentBarBackground = nullptr;
    Engine::SpriteRenderer* wingSpriteRenderer = nullptr;

    int32_t impactEnemyLayerMask = -1;  // the layer number of "ImpactOnTouchEnemy"
    int32_t playerLayerMask = -1;       // the layer number of "Player"

    void Start() override;
    void SetHP(const BigDecimal& newHP) override;
    // A hit (also of 0) makes the player briefly invincible and plays the hit sound; running out of
    // HP raises PlayerDeath, then EndBattle "DEFEAT", then kills. A dead player's HP stays as it is.
    BigDecimal ModifyHP(const BigDecimal& amount) override;
    BigDecimal JustModifyHP(const BigDecimal& amount) override;
    void SuperArmorRoutine() override;
    void Kill() override;
    void OnSpawn() override;

    void StartHealthChargingRoutine();
    void StopHealthChargingRoutine();
    // maxHP from the hub (health x health multiplier); the current HP clamps to it.
    void UpdateMaxHealth();
    void PlayerGetDamaged();
    void PlayerCanDamage();
    // Switches the enemies' touch impacts off (true) or on against the player.
    void IgnoreCollision(bool value);
    void EnableBar(bool value);
    void StartShowBarRoutine();
    void StopShowBarRoutine();
    void SetHPBar(float ratio);

    bool isCharging() const { return healthChargingRoutine_ != 0; }

private:
    BigDecimal ChangeHP(const BigDecimal& amount, bool isHit);
    Engine::Routine HealthChargingRoutine();
    Engine::Routine ShowBarRoutine();
    void TintBodyAndWing(const Engine::Color& color);
    void SetBarAlpha(float alpha);
    void LookUpLayers();

    Engine::RoutineId healthChargingRoutine_ = 0;
    Engine::RoutineId barRoutine_ = 0;
};

}  // namespace Kelvaran::Core
