#pragma once

#include "engine/core/Component.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// A character's hit points and death. The base is the behaviour of field objects and training
// dummies: hits change nothing (the damage still shows and counts), and a kill hands the object
// back to its pool two seconds later.
class KelvaranCharacterHealth : public Engine::Component {
public:
    bool isDead = false;          // the last value given to SetHP was 0 or below
    bool isIgnoreDamage = false;  // hits are ignored
    bool isDodgeAll = false;      // every hit is dodged
    bool isInitialized = false;   // HP set since the object was created or last removed

    const BigDecimal& initialHP() const { return initialHP_; }
    const BigDecimal& currentHP() const { return currentHP_; }
    const BigDecimal& minHP() const { return minHP_; }
    const BigDecimal& maxHP() const { return maxHP_; }
    KelvaranCharacter* character() const { return character_; }
    // The owner's super armour holds.
    bool isSuperArmor() const;

    void OnCreate() override;
    // A reused object forgets the removal pending from its previous life.
    void OnEnable() override;

    // currentHP / maxHP; 1 while not initialised or while maxHP is not above 0.
    virtual float GetCurrentHealthRatio() const;
    // The HP becomes ratio x maxHP (without a hit reaction).
    virtual void ModifyCurrentHealthWithRatio(float ratio);
    virtual void InitHP(const BigDecimal& current, const BigDecimal& min, const BigDecimal& max);
    virtual void SetIgnoreDamage(bool value) { isIgnoreDamage = value; }
    virtual void SetDodgeAll(bool value) { isDodgeAll = value; }
    // Dead when newHP <= 0 (judged before the clamp to [minHP, maxHP]).
    virtual void SetHP(const BigDecimal& newHP);
    // Without hit reaction or death handling.
    virtual void AddHP(const BigDecimal& amount);
    // A hit (below 0) or a heal; answers the change of currentHP actually made.
    virtual BigDecimal ModifyHP(const BigDecimal& amount);
    virtual BigDecimal JustModifyHP(const BigDecimal& amount);
    // The reaction to a hit absorbed by super armour.
    virtual void SuperArmorRoutine() {}
    virtual void Kill();
    virtual void OnSpawn() {}
    // Hides the model and switches the object off, which hands it back to its pool.
    virtual void Destroy();

    static constexpr double kRemovalDelaySeconds = 2.0;

protected:
    virtual void Initialization();
    void ScheduleDestroy();

    BigDecimal initialHP_;
    BigDecimal currentHP_;
    BigDecimal minHP_;
    BigDecimal maxHP_;
    KelvaranCharacter* character_ = nullptr;
};

}  // namespace Kelvaran::Core
