#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Input.h"

namespace Engine {

class GameObject;

// Acts as the player on the UI, for tests and scripted runs. Input is queued and delivered
// at the start of the next frame, through the same hit test as a finger.
class UIDriver {
public:
    // "a/b/c": a path of child names below `root`; a plain name: the first object of that
    // name anywhere below `root`, depth first, inactive ones included.
    static GameObject* Find(GameObject& root, const std::string& nameOrPath);
    // Like Find, but a missing widget is an error (std::runtime_error naming it).
    static GameObject& Require(GameObject& root, const std::string& nameOrPath);

    // True when a tap at the centre of the widget would reach it (it is shown, on top and
    // not behind a blocking layer).
    static bool IsTappable(GameObject& widget);
    // Queues a tap at the widget's centre; false (nothing queued) when it is not tappable.
    static bool Tap(GameObject& widget);
    static bool Tap(GameObject& root, const std::string& nameOrPath);
    static void TapAt(Vector2 point);
    // Press and release separately, for holds; SlideOff moves the finger off the widget.
    static bool Press(GameObject& widget);
    static void Release(GameObject& widget);
    static void SlideOff();
    // Moves a finger that is down to the point, as a drag does.
    static void MoveTo(Vector2 point);
    // The keyboard: types into the input field when a tap has focused it; false (nothing typed)
    // when the widget is no input field or has not the focus.
    static bool Type(GameObject& field, const std::string& text);
    static void PressKey(KeyCode key = KeyCode::Escape);
    static Vector2 CenterOf(GameObject& widget);
};

}  // namespace Engine
