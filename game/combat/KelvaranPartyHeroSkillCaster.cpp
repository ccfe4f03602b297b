/*
 * Keeps a follower's special aimed and lets battle events end, pause or reopen it. The party hero
 * found at creation supplies the sensing collider and last direction, both for the aim taken every
 * frame and for RefreshAim. AimShot repeats that aim for the skill about to be fired.
 */
#include "game/combat/KelvaranPartyHeroSkillCaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranPartyHero.h"

namespace Kelvaran::Core {

void KelvaranPartyHeroSkillCaster::OnCreate() {
    KelvaranSkillCaster::OnCreate();
    partyHero_ = gameObject().GetComponent<KelvaranPartyHero>();
}

void KelvaranPartyHeroSkillCaster::OnEnable() {
    SetEnabled(true);
    KelvaranAimingSkillCaster::OnEnable();
}

void KelvaranPartyHeroSkillCaster::OnDisable() {
    SetEnabled(false);
    KelvaranAimingSkillCaster::OnDisable();
}

void KelvaranPartyHeroSkillCaster::Update() {
    // Without a party hero the aim call is still made, with no collider and a zero direction.
    AimAtNearestEnemy(partyHero_ ? partyHero_->enemyCognitiveAreaCollider : nullptr,
                      partyHero_ ? partyHero_->lastDir() : Engine::Vector2::Zero());
}

void KelvaranPartyHeroSkillCaster::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::PlayerDeath:
        case BattleEventType::EndBattle:
            // Death and the end of battle stop all routines, while a pause only disables the
            // caster and its special fire, so resume can enable it again.
            StopAllRoutines();
            StopAllSpecialFireRoutines();
            break;
        case BattleEventType::PauseAllCharacters:
            SetEnabled(false);
            StopAllSpecialFireRoutines();
            break;
        case BattleEventType::ResumeAllCharacters:
            SetEnabled(true);
            // Special fire is stopped on resume too, so none is left running from before.
            StopAllSpecialFireRoutines();
            break;
        default:
            break;
    }
}

// A follower fires its special from wherever it stands, aimed or not.
bool KelvaranPartyHeroSkillCaster::AimShot(const KelvaranSkill& skill, KelvaranBulletEmitter& /*emitter*/) {
    RefreshAim(skill);
    return true;
}

void KelvaranPartyHeroSkillCaster::RefreshAim(const KelvaranSkill& skill) {
    if (!bulletEmitter || !partyHero_) return;
    KelvaranSkillCaster::RefreshAim(skill, bulletEmitter->transform(), partyHero_->transform().position(),
                                    partyHero_->enemyCognitiveAreaCollider, partyHero_->lastDir(), nearestEnemyDir);
}

}  // namespace Kelvaran::Core
