#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/data/CharacterBasicStat.h"
#include "game/data/KelvaranSkill.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class KelvaranSkillCaster;

// The special of one party member (the leader, or a follower): a gauge that fills over the hero's
// special cooldown and, when full, fires the special skill of the hero's class (and, for Warriors,
// element) through the member's caster on the same object. The hero's tier strengthens the skill by
// class: more repeats, more projectiles or more power. The gauge bar fades in when a battle starts.
class KelvaranHeroSpecial : public Engine::Component, public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr double kGaugeTickSeconds = 0.01;
    static constexpr float kMinPeriod = 0.1f;
    static constexpr float kBarFadePerSecond = 3.0f;

    // Set by the object's template: the gauge fill (its x scale is the fill ratio) and its sprites.
    Engine::Transform* spBarTransform = nullptr;
    Engine::SpriteRenderer* currentBarFill = nullptr;
    Engine::SpriteRenderer* currentBarBackground = nullptr;

    int32_t heroIdx = 0;
    float baseCooldown = 0.0f;
    int32_t heroPos = 0;  // party slot: 0 the leader, 1 and 2 the followers
    CharacterBasicStat basicStat;
    KelvaranSkill specialKelvaranSkill;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    virtual void SetBaseCooldown(float value) { baseCooldown = value; }
    // partyPos -1 for the leader, 0 and 1 for the followers.
    virtual void StartSpecialRoutine(const CharacterBasicStat& stat, int32_t newHeroIdx, int32_t partyPos);
    // Stops the gauge and the fires the caster has under way.
    virtual void StopSpecialRoutine();
    virtual void ResetCooldownGauge();
    virtual void SetSpecialKelvaranSkill(const CharacterBasicStat& stat);
    // The skill parameters again from the hero's current tier and the max synergies.
    virtual void UpdateSpecialKelvaranSkill();
    // One extra fire now, the gauge untouched (the skill-buff pick-up).
    virtual void FireOneTimeSpecialSkill();
    // Both gauge sprites shown (alpha 1) or hidden (alpha 0), their colours kept.
    virtual void EnableBar(bool value);
    virtual void StartShowBarRoutine();
    virtual void StopShowBarRoutine();

    // The tier factor of a class (11..18) at a tier (0..7); 1 outside the table.
    static float GetSpecialParamByTier(int32_t classAttribute, int32_t tier);
    // The special table skill of a hero's element and class (Warriors by element).
    static int32_t SpecialSkillOf(const CharacterBasicStat& stat);

    KelvaranSkillCaster* skillCaster() const { return skillCaster_; }
    float gaugeFill() const;

private:
    Engine::Routine SpecialRoutine();
    Engine::Routine ShowBarRoutine();
    void SetGauge(float fill);
    void SetBarAlpha(float alpha);
    SynergyAttribute HeroClass() const;

    KelvaranSkillCaster* skillCaster_ = nullptr;
    Engine::RoutineId specialRoutine_ = 0;
    Engine::RoutineId barRoutine_ = 0;
};

}  // namespace Kelvaran::Core
