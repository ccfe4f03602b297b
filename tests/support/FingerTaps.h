#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UIDriver.h"

namespace TestSupport {

// A tap as a player makes it: a screen still fading in is waited for, frame by frame, up to a
// second, before the finger goes down; one frame then delivers the tap. The failure says why a
// finger could not reach the widget.
inline ::testing::AssertionResult TapOnceShown(Engine::GameObject& widget, const std::function<void()>& frame) {
    for (int i = 0; i < 60 && !Engine::UIDriver::IsTappable(widget); ++i) frame();
    if (!Engine::UIDriver::Tap(widget)) return ::testing::AssertionFailure() << Engine::UIDriver::LastRefusal();
    frame();
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
