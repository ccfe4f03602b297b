#pragma once

#include "engine/core/Routine.h"
#include "game/combat/KelvaranCharacterHealth.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Kelvaran::Core {

// An enemy's or a boss's health: a bar over the head (a boss's always shown, a normal enemy's for
// half a second after each hit, then faded), the boss's element icon in a stage, and the kill counts.
class KelvaranCharacterHealthEnemy : public KelvaranCharacterHealth {
public:
    static constexpr double kBarShowSeconds = 0.5;
    static constexpr float kBarFadePerSecond = 3.0f;

    // Set by the object's template.
    Engine::GameObject* currentHealthObj = nullptr;
    Engine::SpriteRenderer* currentHealthFill = nullptr;
    Engine::SpriteRenderer* currentHealthBackground = nullptr;
    Engine::GameObject* elemAttributeIconObj = nullptr;
    Engine::SpriteRenderer* elemAttributeIconSpriteRenderer = nullptr;

    void InitHP(const BigDecimal& current, const BigDecimal& min, const BigDecimal& max) override;
    void SetHP(const BigDecimal& newHP) override;
    // A kill plays the death sound and counts one enemy less on the field and one more slain.
    BigDecimal ModifyHP(const BigDecimal& amount) override;
    void Kill() override;

    void StartHealthBarRoutine();

private:
    Engine::Routine HealthBarRoutine();
    void SetBarAlpha(float alpha);
    void ShowElementIcon();

    Engine::RoutineId healthBarRoutine_ = 0;
};

}  // namespace Kelvaran::Core
