#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class PlayableBehaviour;

// One stretch of a track: when it plays and what behaviour the graph makes for it. The
// graph keeps its own copy, so edits to an asset take effect when the graph is rebuilt.
struct TimelineClip {
    using BehaviourFactory = std::function<std::unique_ptr<PlayableBehaviour>()>;

    std::string displayName;
    double start = 0.0;     // seconds on the timeline
    double duration = 0.0;  // seconds
    double clipIn = 0.0;    // added to the clip's local time
    // Fades of the clip's weight; an overlap with a neighbour on the same track blends over
    // the overlap when that is longer.
    double easeInDuration = 0.0;
    double easeOutDuration = 0.0;
    // Makes the clip's behaviour when the graph is built (empty: the clip has none).
    BehaviourFactory createBehaviour;

    double end() const { return start + duration; }
};

}  // namespace Engine
