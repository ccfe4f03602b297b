/*
 * Moves a live bullet each fixed step and ends it when its time or distance is used up.
 * FixedUpdate calls Retire, which asks the listeners and then calls End.
 */
#include "engine/bullets/Bullet.h"

#include <cmath>

#include "engine/bullets/BulletEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

Vector2 Bullet::Heading() const {
    // Parent rotations add up; a total of 90 degrees gives (-1, 0), a turn to the left.
    float degrees = transform().localRotation;
    for (const Transform* p = transform().parent(); p; p = p->parent()) degrees += p->localRotation;
    const float radians = degrees * 3.14159265358979323846f / 180.0f;
    return {-std::sin(radians), std::cos(radians)};
}

void Bullet::FixedUpdate() {
    if (!alive_) return;
    const float dt = Time::fixedDeltaTime();
    const Vector2 step = Heading() * (speed * dt);
    transform().setPosition(transform().position() + step);
    // The absolute value makes reversed flight use up range too.
    travelled += std::abs(speed) * dt;
    speed += acceleration * dt;
    if (stopsAtZeroSpeed && acceleration < 0.0f && speed < 0.0f) speed = 0.0f;
    age += dt;
    if ((lifetime > 0.0f && age >= lifetime) || (range > 0.0f && travelled >= range)) Retire();
}

void Bullet::Retire() {
    if (!alive_) return;
    for (BulletListener* listener : gameObject().GetComponents<BulletListener>())
        if (listener->OnBulletRetiring(*this)) return;
    End();
}

void Bullet::SetEmitter(BulletEmitter* emitter) { emitter_ = emitter; }

void Bullet::End() {
    alive_ = false;
    // Being inactive is what lets the emitter's pool reuse the object.
    gameObject().SetActive(false);
}

}  // namespace Engine
