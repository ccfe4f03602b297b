#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/combat/KelvaranAimingSkillCaster.h"
#include "game/data/KelvaranSkill.h"
#include "game/tools/BattleEvent.h"

namespace Kelvaran::Core {

class KelvaranBulletEmitter;
class KelvaranPartyHero;

// A follower's caster: it fires only the follower's hero special, aimed each frame at the nearest
// enemy in the follower's sensing circle (or along its last run). No aim arrow.
class KelvaranPartyHeroSkillCaster : public KelvaranAimingSkillCaster {
public:
    // Set by the object's template: a child, so a handle (a scene shutting down takes it first).
    Engine::Handle<KelvaranBulletEmitter> bulletEmitter;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    KelvaranBulletEmitter* SpecialEmitter() const override { return bulletEmitter.Get(); }

    // Place the emitter from the follower's own position, turn it toward the aim when the skill
    // faces its target, push it out.
    void RefreshAim(const KelvaranSkill& skill);

protected:
    bool AimShot(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter) override;

private:
    KelvaranPartyHero* partyHero_ = nullptr;
};

}  // namespace Kelvaran::Core
