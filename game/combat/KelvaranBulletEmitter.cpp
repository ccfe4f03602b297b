/*
 * Turns a skill into the firing pattern and motion profile of its emitter, supplies the default
 * bullet prefab and plays the shot's sound.
 */
#include "game/combat/KelvaranBulletEmitter.h"

#include <string>

#include "game/combat/KelvaranBullet.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

Engine::EmitterProfile KelvaranBulletEmitter::ProfileFor(KelvaranEmitterProfileType type, float speed, float lifetime) {
    Engine::EmitterProfile profile;
    const auto index = static_cast<size_t>(type);
    profile.name = index < kKelvaranEmitterProfileTypeNames.size() ? std::string(kKelvaranEmitterProfileTypeNames[index]) : std::string();
    // Guards the divisions below: without a positive lifetime the profile keeps its default
    // motion.
    if (lifetime <= 0.0f) return profile;
    if (type == KelvaranEmitterProfileType::SKILL_BOOMERANG) {
        // Speed 6 over 3 seconds gives -4: zero at 1.5 seconds, -6 at the end. Stopping at zero
        // would cancel the return.
        profile.acceleration = -2.0f * speed / lifetime;
        profile.stopsAtZeroSpeed = false;
    } else if (profile.name.find("TO_ZERO") != std::string::npos) {
        // Speed 6 over 3 seconds gives -2, reaching zero exactly at the end.
        profile.acceleration = -speed / lifetime;
    }
    return profile;
}

void KelvaranBulletEmitter::OnCreate() {
    if (!bulletPrefab.build) bulletPrefab = Engine::Prefab{"Bullet", &KelvaranBullet::BuildPrefab, true};
}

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
    // The cast relies on both enums sharing their numeric values.
    pattern.spread = static_cast<Engine::BulletSpread>(skill.skillMultipleType);
    pattern.angleBetween = skill.angleBetween;
    // Comes last because it reads the speed and lifetime just put in the pattern.
    profile = ProfileFor(skill.emitterProfileType, pattern.speed, pattern.lifetime);
}

void KelvaranBulletEmitter::PlayShotSound() {
    if (projectileInfo && KelvaranAudioManager::HasInstance())
        KelvaranAudioManager::Instance().PlayProjectileSound(projectileInfo->flyingSfxID);
}

}  // namespace Kelvaran::Core
