#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/combat/KelvaranSkill.h"
#include "game/combat/KelvaranSkillCaster.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"

namespace Kelvaran::Core {

class KelvaranBulletEmitter;
class KelvaranPartyHero;

// A follower's caster: it fires only the follower's hero special, aimed each frame at the nearest
// enemy in the follower's sensing circle (or along its last run). No aim arrow.
class KelvaranPartyHeroSkillCaster : public KelvaranSkillCaster, public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    // Set by the object's template: a child, so a handle (a scene shutting down takes it first).
    Engine::Handle<KelvaranBulletEmitter> bulletEmitter;

    bool isEnabled = false;
    Engine::Vector2 nearestEnemyDir;
    bool nearestEnemyFound = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    void ActivateSpecial(int32_t heroType, const KelvaranSkill& specialSkill) override;
    void StopAllSpecialFireRoutines() override;
    KelvaranBulletEmitter* SpecialEmitter() const override { return bulletEmitter.Get(); }

    void SetEnabled(bool value) { isEnabled = value; }
    // Place the emitter from the follower's own position, turn it toward the aim when the skill
    // faces its target, push it out.
    void RefreshAim(const KelvaranSkill& skill);
    void StopEmitter();

private:
    Engine::Routine SkillFireRoutine(KelvaranSkill skill);

    KelvaranPartyHero* partyHero_ = nullptr;
};

}  // namespace Kelvaran::Core
