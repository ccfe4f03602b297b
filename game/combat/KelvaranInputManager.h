#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Kelvaran::Core {

// The movement intent of one character: brains write it, the movement reads it.
class KelvaranInputManager : public Engine::Component {
public:
    bool isInputEnabled = false;
    float xAxis = 0.0f;
    float yAxis = 0.0f;

    bool isZero() const { return xAxis == 0.0f && yAxis == 0.0f; }

    // Switching input off also lets go of the axes.
    virtual void EnableInput(bool value);
    virtual void SetAxis(float x, float y);
    virtual void SetAxis(Engine::Vector2 vec);
};

}  // namespace Kelvaran::Core
