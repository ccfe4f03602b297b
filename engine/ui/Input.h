#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

enum class KeyCode { Escape, Return, Space };

// The primary pointer and the keys as this frame sees them (delivered by the event system
// at the start of the frame). Button 0 is the primary pointer.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace Engine
