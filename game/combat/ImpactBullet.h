#pragma once

#include <cstdint>

namespace Kelvaran::Core {

// What a touch capsule asks of the bullet it rides on: its penetration and end rules, and its
// ending. The bullet component implements it.
class ImpactBullet {
public:
    virtual ~ImpactBullet() = default;
    virtual bool IsBlockable() const = 0;       // explodes on touching an opposing blocker
    virtual bool IsTimerProjectile() const = 0; // ends by time, never by a bare contact
    virtual bool IsJustColliding() const = 0;
    virtual int32_t Penetrate() const = 0;
    virtual int32_t HitSfxID() const = 0;
    virtual void Explosion() = 0;
    // After a landed hit: penetration and explosion.
    virtual void OnColliding() = 0;
};

}  // namespace Kelvaran::Core
