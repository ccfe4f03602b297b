#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Input.h"

namespace Engine {

class GameObject;
class ScrollRect;

// Acts as the player on the UI, for tests and scripted runs. Input is queued and delivered
// at the start of the next frame, through the same hit test as a finger. The driver touches
// only what a player could: a widget that is shown and drawn (some picture or text of it
// visible through its canvas groups), at the middle of its part inside the screen and inside
// every mask and viewport around it, where nothing else lies on top (the topmost tap target
// there is the widget or a part of it). A refused action queues nothing, returns false and
// says why in one log line, kept in LastRefusal() for the caller to print.
class UIDriver {
public:
    // One frame of the game, played the way the caller plays it (drags span frames).
    using FrameStep = std::function<void()>;

    // "a/b/c": a path of child names below `root`; a plain name: the first object of that
    // name anywhere below `root`, depth first, inactive ones included.
    static GameObject* Find(GameObject& root, const std::string& nameOrPath);
    // Like Find, but a missing widget is an error (std::runtime_error naming it).
    static GameObject& Require(GameObject& root, const std::string& nameOrPath);

    // Why a finger could not tap the widget now, in one line; empty when it could.
    static std::string WhyNotTappable(GameObject& widget);
    static bool IsTappable(GameObject& widget) { return WhyNotTappable(widget).empty(); }
    // What lies over the widget at its tap point and takes the tap (the refusal "it is covered
    // by"), found by the one hit test; null when the widget is hidden, out of view or on top.
    static GameObject* CoverOf(GameObject& widget);
    // Where a finger taps the widget: the middle of its part that can be seen.
    static Vector2 TapPointOf(GameObject& widget);
    // Queues a tap at the widget's tap point.
    static bool Tap(GameObject& widget);
    static bool Tap(GameObject& root, const std::string& nameOrPath);
    // A tap on the spot where the widget shows, whatever takes it there: the widget is what the
    // player aims at (a dialogue box, a highlighted button), and an area over it that draws nothing
    // of its own (a "tap anywhere" cover, a tutorial's circle) takes the tap.
    static bool TapWhereShown(GameObject& widget);
    // A tap at a point of the screen, whatever lies there.
    static void TapAt(Vector2 point);
    // Press and release separately, for holds; SlideOff moves the finger off the widget.
    static bool Press(GameObject& widget);
    // A press at a point of an area that takes touches but draws nothing of its own (the field a
    // floating joystick steers from); refused when the area is hidden or another widget takes the
    // press there.
    static bool PressAt(GameObject& area, Vector2 point);
    static void Release(GameObject& widget);
    static void SlideOff();
    // Moves a finger that is down to the point, as a drag does.
    static void MoveTo(Vector2 point);
    // The keyboard: types into the input field when a tap has focused it; false (nothing typed)
    // when the widget is no input field or has not the focus.
    static bool Type(GameObject& field, const std::string& text);
    static void PressKey(KeyCode key = KeyCode::Escape);
    static Vector2 CenterOf(GameObject& widget);

    // A finger goes down on the widget, moves by `by` canvas points over `steps` frames, rests a
    // frame and lifts (so nothing glides on); `frame` runs each frame.
    static bool Drag(GameObject& widget, Vector2 by, const FrameStep& frame, int steps = 8);
    // Drags the scroll views around the widget, outermost first, as a finger would, until the
    // widget lies inside their viewports (already inside: nothing to do).
    static bool DragIntoView(GameObject& widget, const FrameStep& frame);

    // Why the last refused action was refused.
    static const std::string& LastRefusal();
};

}  // namespace Engine
