#pragma once

#include <cstdint>
#include <memory>

#include "engine/bullets/BulletEmitter.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "game/data/KelvaranSkill.h"
#include "game/data/ProjectileInfo.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// A skill's emitter: carries the fired skill, its projectile record, the owner, the party slot and
// the bullet colour, and takes the shot count, speed, lifetime and range from the skill.
class KelvaranBulletEmitter : public Engine::BulletEmitter {
public:
    KelvaranSkill skill;
    std::shared_ptr<const ProjectileInfo> projectileInfo;
    Engine::Handle<KelvaranCharacter> owner;
    Engine::Color bulletColor{1, 1, 1, 1};
    int32_t partyPos = -1;

    // The motion a profile gives bullets of that speed and lifetime: a boomerang slows to a stop at
    // half its life and comes back as fast; the "to zero" profiles slow to a stop at the end; the
    // rest fly at their speed.
    static Engine::EmitterProfile ProfileFor(KelvaranEmitterProfileType type, float speed, float lifetime);

    // Fires the game's skill bullets unless the scene gave it other bullets.
    void OnCreate() override;

    void SetBulletEmitter(const KelvaranSkill& newSkill, std::shared_ptr<const ProjectileInfo> info,
                          KelvaranCharacter* newOwner, const Engine::Color& color, int32_t newPartyPos);

protected:
    void PlayShotSound() override;
};

}  // namespace Kelvaran::Core
