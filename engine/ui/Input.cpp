/*
 * Forwards each query to the current event system and holds no state of its own.
 */
#include "engine/ui/Input.h"

#include "engine/ui/EventSystem.h"

namespace Engine {

// A button other than 0 gives false before the event system is asked, here and in the two queries
// below.
bool Input::GetMouseButtonDown(int button) { return button == 0 && EventSystem::Current().pointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && EventSystem::Current().pointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && EventSystem::Current().pointerUp(); }
Vector2 Input::mousePosition() { return EventSystem::Current().pointerPosition(); }
bool Input::GetKeyDown(KeyCode key) { return EventSystem::Current().keyDown(key); }
bool Input::GetKey(KeyCode key) { return EventSystem::Current().keyHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return EventSystem::Current().keyUp(key); }

}  // namespace Engine
