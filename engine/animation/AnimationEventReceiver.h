#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/animation/AnimationEvent.h"

namespace Engine {

// Implemented by components that answer animation events of the animator on their object. Each
// receiver registers a handler per function name; every receiver of the object that has a handler
// for an event gets it, in the object's component order.
class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    virtual ~AnimationEventReceiver() = default;

    // Answers true when this receiver handled the event.
    virtual bool OnAnimationEvent(const AnimationEvent& event);
    bool HandlesAnimationEvent(const std::string& functionName) const;

protected:
    // A later registration for the same name replaces the earlier one.
    void RegisterAnimationEvent(std::string functionName, Handler handler);

private:
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace Engine
