/*
 * Picks the main camera, moves a camera toward its target and lays a fading random shake over the
 * view. Shake() only sets a strength and a clock; LateUpdate runs the clock down and draws a new
 * offset. That offset stays out of the transform and viewPosition() adds it on reading, so the
 * follow works from the unshaken place.
 */
#include "engine/core/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : Runtime::Current().FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled() || c->IsBeingDestroyed() || c->gameObject().tag() != "MainCamera") continue;
        if (!best || c->creationIndex() < best->creationIndex()) best = c;
    }
    return best;
}

void Camera::Shake(float amplitude, float duration) {
    if (amplitude <= 0.0f || duration <= 0.0f) return;
    // A running shake counts at its faded strength: one of amplitude 1.0 with half its time left
    // counts 0.5, so a new 0.6 replaces it and a 0.4 is dropped.
    float current = isShaking() ? shakeAmplitude_ * (shakeLeft_ / shakeDuration_) : 0.0f;
    if (amplitude < current) return;
    shakeAmplitude_ = amplitude;
    shakeDuration_ = duration;
    shakeLeft_ = duration;
}

Vector2 Camera::viewPosition() const { return transform().position() + shakeOffset_; }

Vector2 Camera::WorldToScreenPoint(Vector2 world, Vector2 viewCenter, float orthographicSize, Vector2 screenSize) {
    if (orthographicSize <= 0.0f) return screenSize * 0.5f;
    const float pointsPerUnit = screenSize.y * 0.5f / orthographicSize;
    return Vector2{screenSize.x * 0.5f + (world.x - viewCenter.x) * pointsPerUnit,
                   screenSize.y * 0.5f + (world.y - viewCenter.y) * pointsPerUnit};
}

void Camera::LateUpdate() {
    float dt = Time::deltaTime();
    if (Transform* t = target.Get()) {
        Vector2 goal = t->position() + targetOffset;
        Vector2 at = transform().position();
        // The exponential keeps the pace free of the frame rate: at sharpness 5, a step of 0.1 s
        // closes 1 - e^-0.5 = 0.39 of the gap, as do two of 0.05 s toward a still goal.
        float share = followSharpness > 0.0f ? 1.0f - std::exp(-followSharpness * dt) : 1.0f;
        transform().setPosition(at + (goal - at) * share);
    }
    // While dt is zero the last offset stays, so a halted clock holds the picture still.
    if (shakeLeft_ > 0.0f && dt > 0.0f) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        float strength = shakeAmplitude_ * (shakeLeft_ / shakeDuration_);
        // Only the look changes: the presentation stream keeps gameplay draws apart.
        RandomStream& random = Random::Presentation();
        shakeOffset_ = Vector2(random.Range(-strength, strength), random.Range(-strength, strength));
    }
    if (shakeLeft_ <= 0.0f) shakeOffset_ = Vector2();
}

}  // namespace Engine
