#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Transform;

// A 2D view as state: where it looks, how much of the world height it shows (the zoom), which
// layers it draws and its shake. A renderer reads viewPosition() and the rest.
class Camera : public Component {
public:
    // The first enabled camera, in creation order, on an active object tagged "MainCamera".
    static Camera* main();

    float orthographicSize = 5.0f;  // half the world height in view
    uint32_t cullingMask = Layers::kAll;
    // Followed each late update; with followSharpness <= 0 the camera sits on the target.
    Handle<Transform> target;
    Vector2 targetOffset;
    float followSharpness = 0.0f;  // share of the gap closed per second, as 1 - e^(-k t)

    bool Draws(int layer) const { return (cullingMask & Layers::Bit(layer)) != 0; }

    // Shakes by up to `amplitude` world units, fading to nothing over `duration` seconds of game
    // time; a stronger shake replaces a weaker one still running.
    void Shake(float amplitude, float duration);
    bool isShaking() const { return shakeLeft_ > 0.0f; }
    Vector2 shakeOffset() const { return shakeOffset_; }
    // The place drawn from: the camera's position plus its shake.
    Vector2 viewPosition() const;

    // Where a world point lies on a screen of `screenSize` points (origin at the lower left, y up)
    // seen from `viewCenter` with `orthographicSize` world units above and below the centre.
    static Vector2 WorldToScreenPoint(Vector2 world, Vector2 viewCenter, float orthographicSize, Vector2 screenSize);
    Vector2 WorldToScreenPoint(Vector2 world, Vector2 screenSize) const {
        return WorldToScreenPoint(world, viewPosition(), orthographicSize, screenSize);
    }

    void LateUpdate() override;

private:
    float shakeAmplitude_ = 0.0f;
    float shakeDuration_ = 0.0f;
    float shakeLeft_ = 0.0f;
    Vector2 shakeOffset_;
};

}  // namespace Engine
