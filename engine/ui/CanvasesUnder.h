#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Canvas;
class GameObject;
class Runtime;

// Keeps one screen alone on top for a while: whatever is drawn under it is switched off (not
// drawn, no taps) and exactly that is switched back on afterwards. A scene a camera films beneath
// the UI then covers whatever screens were open when it began, screens opened over it later show,
// and a canvas another part had switched off stays off.
class CanvasesUnder {
public:
    // Switches off what lies under `top`:
    // - every canvas that decides its own order (a root or an overriding one), shown or not,
    //   whose order is below the order top is drawn at;
    // - when top is one of the screens sharing a canvas (a child of it, as the popups are), every
    //   screen before it on that canvas that shows something. Such a screen is switched through a
    //   canvas of its own (one that takes its parent's order), which it gets for the while if it
    //   has none. Those opened later on that canvas are drawn after top and stay on.
    // A second call first gives back what the first switched off.
    void SwitchOff(const Runtime& runtime, GameObject& top);
    void SwitchBackOn();
    bool isSwitchedOff() const { return !switchedOff_.empty(); }

private:
    struct SwitchedOff {
        Handle<Canvas> canvas;
        bool added = false;  // given to the screen by the switch, so taken away again
    };
    void SwitchOffScreensBefore(const Runtime& runtime, const GameObject& topScreen);
    void Add(Canvas& canvas, bool added);

    std::vector<SwitchedOff> switchedOff_;
};

}  // namespace Engine
