#include "game/combat/KelvaranBulletEmitter.h"

#include "game/combat/KelvaranCharacter.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

void KelvaranBulletEmitter::SetBulletEmitter(const KelvaranSkill& newSkill, std::shared_ptr<const ProjectileInfo> info,
                                             KelvaranCharacter* newOwner, const Engine::Color& color,
                                             int32_t newPartyPos) {
    skill = newSkill;
    projectileInfo = std::move(info);
    owner = newOwner;
    bulletColor = color;
    partyPos = newPartyPos;
    pattern.count = skill.projectileCnt < 1 ? 1 : skill.projectileCnt;
    pattern.speed = skill.projectileSpeed;
    pattern.lifetime = skill.skillDuration * skill.skillDurationMultiplier;
    pattern.range = skill.skillRange;
    pattern.spread = static_cast<Engine::BulletSpread>(skill.skillMultipleType);
    pattern.angleBetween = skill.angleBetween;
}

void KelvaranBulletEmitter::PlayShotSound() {
    if (projectileInfo && KelvaranAudioManager::HasInstance())
        KelvaranAudioManager::Instance().PlayProjectileSound(projectileInfo->flyingSfxID);
}

}  // namespace Kelvaran::Core
