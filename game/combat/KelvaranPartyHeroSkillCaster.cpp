#include "game/combat/KelvaranPartyHeroSkillCaster.h"

#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/tools/EventRegister.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

void KelvaranPartyHeroSkillCaster::OnCreate() {
    KelvaranSkillCaster::OnCreate();
    partyHero_ = gameObject().GetComponent<KelvaranPartyHero>();
}

void KelvaranPartyHeroSkillCaster::OnEnable() {
    SetEnabled(true);
    EventRegister::WFEventStartListening<BattleEvent>(this);
}

void KelvaranPartyHeroSkillCaster::OnDisable() {
    SetEnabled(false);
    EventRegister::WFEventStopListening<BattleEvent>(this);
}

void KelvaranPartyHeroSkillCaster::Update() {
    const Engine::Vector2 lastDir = partyHero_ ? partyHero_->lastDir() : Engine::Vector2::Zero();
    const Engine::Vector2 d = partyHero_ && partyHero_->enemyCognitiveAreaCollider
                                  ? KelvaranSkill::FindNearestEnemyDir(*partyHero_->enemyCognitiveAreaCollider)
                                  : Engine::Vector2::Zero();
    nearestEnemyFound = d.x * d.x + d.y * d.y >= 1e-10f;
    nearestEnemyDir = nearestEnemyFound ? d : lastDir;
}

void KelvaranPartyHeroSkillCaster::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::PlayerDeath:
        case BattleEventType::EndBattle:
            StopAllRoutines();
            KelvaranSkillCaster::StopAllSpecialFireRoutines();
            StopEmitter();
            break;
        case BattleEventType::PauseAllCharacters:
            SetEnabled(false);
            StopAllSpecialFireRoutines();
            break;
        case BattleEventType::ResumeAllCharacters:
            SetEnabled(true);
            StopAllSpecialFireRoutines();
            break;
        default:
            break;
    }
}

void KelvaranPartyHeroSkillCaster::ActivateSpecial(int32_t /*heroType*/, const KelvaranSkill& specialSkill) {
    if (!bulletEmitter) return;
    StartSpecialFire(SkillFireRoutine(specialSkill));
}

void KelvaranPartyHeroSkillCaster::StopAllSpecialFireRoutines() {
    StopEmitter();
    KelvaranSkillCaster::StopAllSpecialFireRoutines();
}

Engine::Routine KelvaranPartyHeroSkillCaster::SkillFireRoutine(KelvaranSkill skill) {
    int32_t n = skill.repeatCount;
    while (isEnabled && bulletEmitter) {
        --n;
        RefreshAim(skill);
        bulletEmitter.Get()->Play();
        if (n <= 0) co_return;
        co_await Engine::WaitForSeconds(skill.repeatTerm);
    }
}

void KelvaranPartyHeroSkillCaster::RefreshAim(const KelvaranSkill& skill) {
    if (!bulletEmitter || !partyHero_) return;
    Engine::Transform& emitter = bulletEmitter->transform();
    SetEmitterPosition(emitter, partyHero_->transform().position(), partyHero_->enemyCognitiveAreaCollider,
                       partyHero_->lastDir(), skill.skillStartingType, skill);
    const Engine::Vector2 turned = SetEmitterRotation(skill, emitter, nearestEnemyDir);
    SetEmitterStartingDist(emitter, skill, turned);
}

void KelvaranPartyHeroSkillCaster::StopEmitter() {
    if (KelvaranBulletEmitter* emitter = bulletEmitter.Get(); emitter && emitter->isPoolReady()) emitter->Stop();
}

}  // namespace Kelvaran::Core
