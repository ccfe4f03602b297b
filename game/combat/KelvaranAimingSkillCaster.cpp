/*
 * Shares one aim, nearestEnemyDir, between the casters built on it and runs the firing loop. The
 * subclass supplies AimShot, which has to succeed before each shot is played.
 */
#include "game/combat/KelvaranAimingSkillCaster.h"

#include "engine/physics/Collider2D.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/tools/EventRegister.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

void KelvaranAimingSkillCaster::OnEnable() { EventRegister::WFEventStartListening<BattleEvent>(this); }

void KelvaranAimingSkillCaster::OnDisable() { EventRegister::WFEventStopListening<BattleEvent>(this); }

void KelvaranAimingSkillCaster::ActivateSpecial(int32_t /*heroType*/, const KelvaranSkill& specialSkill) {
    if (KelvaranBulletEmitter* emitter = SpecialEmitter()) StartSpecialFire(SkillFireRoutine(specialSkill, emitter, 0));
}

void KelvaranAimingSkillCaster::StopAllSpecialFireRoutines() {
    // The emitter is stopped as well as the routines, since ending a routine alone would not stop
    // a pattern already playing.
    StopEmitter(SpecialEmitter());
    KelvaranSkillCaster::StopAllSpecialFireRoutines();
}

bool KelvaranAimingSkillCaster::AimAtNearestEnemy(const Engine::Collider2D* sensingArea, Engine::Vector2 lastDir) {
    const Engine::Vector2 d = sensingArea ? KelvaranSkill::FindNearestEnemyDir(*sensingArea) : Engine::Vector2::Zero();
    // A direction shorter than 1e-5 counts as no enemy found.
    nearestEnemyFound = d.x * d.x + d.y * d.y >= 1e-10f;
    nearestEnemyDir = nearestEnemyFound ? d : lastDir;
    return nearestEnemyFound;
}

// The skill is taken by value because the routine outlives the call that started it.
Engine::Routine KelvaranAimingSkillCaster::SkillFireRoutine(KelvaranSkill skill, Engine::Handle<KelvaranBulletEmitter> emitter,
                                                            int32_t additionalRepeatCount) {
    // A count of 3 with 2 extra gives 5 shots, or 3 when the count is fixed. A count of 0 still
    // fires once, as the test comes after the shot.
    int32_t n = skill.repeatCount + (skill.fixedRepeatCnt ? 0 : additionalRepeatCount);
    for (;;) {
        KelvaranBulletEmitter* shot = emitter.Get();
        // Checked again after every wait, when the emitter may be gone or the caster disabled.
        if (!isEnabled || !shot || !AimShot(skill, *shot)) co_return;
        --n;
        shot->Play();
        if (n <= 0) co_return;
        co_await Engine::WaitForSeconds(skill.repeatTerm);
    }
}

void KelvaranAimingSkillCaster::StopEmitter(KelvaranBulletEmitter* emitter) {
    if (emitter && emitter->isPoolReady()) emitter->Stop();
}

}  // namespace Kelvaran::Core
