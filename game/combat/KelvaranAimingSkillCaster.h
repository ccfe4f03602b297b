#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/data/KelvaranSkill.h"
#include "game/combat/KelvaranSkillCaster.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"

namespace Engine {
class Collider2D;
}

namespace Kelvaran::Core {

class KelvaranBulletEmitter;

// What the leader's and the followers' casters share: they follow the battle's events while
// enabled, aim at the nearest enemy in their owner's sensing circle (or along its last run), and
// fire a skill's repeats through an emitter, each shot aimed anew.
class KelvaranAimingSkillCaster : public KelvaranSkillCaster, public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    bool isEnabled = false;
    Engine::Vector2 nearestEnemyDir;
    bool nearestEnemyFound = false;

    // Listening to the battle's events while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The owner's special fires through the special emitter, if it has one.
    void ActivateSpecial(int32_t heroType, const KelvaranSkill& specialSkill) override;
    void StopAllSpecialFireRoutines() override;

    void SetEnabled(bool value) { isEnabled = value; }

protected:
    // Sets the aim from the sensing circle; without an enemy in it the aim follows lastDir. True
    // when an enemy was found.
    bool AimAtNearestEnemy(const Engine::Collider2D* sensingArea, Engine::Vector2 lastDir);
    // The skill's repeats (plus the extra ones unless its count is fixed), repeatTerm apart; ends
    // as soon as the caster is disabled, its emitter is gone or a shot cannot be aimed.
    Engine::Routine SkillFireRoutine(KelvaranSkill skill, Engine::Handle<KelvaranBulletEmitter> emitter,
                                     int32_t additionalRepeatCount);
    // Places, turns and pushes out the emitter for one shot; false when there is no owner to fire from.
    virtual bool AimShot(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter) = 0;
    static void StopEmitter(KelvaranBulletEmitter* emitter);
};

}  // namespace Kelvaran::Core
