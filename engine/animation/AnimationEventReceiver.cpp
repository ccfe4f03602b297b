/*
 * Keeps one handler per function name and runs the one an event names; false tells the caller that
 * this receiver has none, so the event may still count as unhandled.
 */
#include "engine/animation/AnimationEventReceiver.h"

namespace Engine {

bool AnimationEventReceiver::OnAnimationEvent(const AnimationEvent& event) {
    auto it = handlers_.find(event.functionName);
    if (it == handlers_.end()) return false;
    Handler handler = it->second;  // the handler may register again while it runs
    handler(event);
    return true;
}

bool AnimationEventReceiver::HandlesAnimationEvent(const std::string& functionName) const {
    return handlers_.count(functionName) > 0;
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, Handler handler) {
    handlers_[std::move(functionName)] = std::move(handler);
}

}  // namespace Engine
