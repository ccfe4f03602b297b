#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Canvas;
class Runtime;

// Keeps one canvas alone on the screen for a while: every canvas drawn under a given order is
// switched off (not drawn, no taps) and exactly those are switched back on afterwards. A scene a
// camera films beneath the UI then shows whatever screens were open when it began, and a canvas
// another part had switched off stays off.
class CanvasesUnder {
public:
    // Switches off every canvas that decides its own order (a root or an overriding one), shown or
    // not, whose order is below `order`. A second call first gives back what the first switched off.
    void SwitchOff(const Runtime& runtime, int order);
    void SwitchBackOn();
    bool isSwitchedOff() const { return !switchedOff_.empty(); }

private:
    std::vector<Handle<Canvas>> switchedOff_;
};

}  // namespace Engine
