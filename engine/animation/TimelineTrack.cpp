/*
 * Builds the track tree and answers questions about it by walking up through parents or down
 * through children.
 */
#include "engine/animation/TimelineTrack.h"

#include <algorithm>

namespace Engine {

// A negative duration becomes 0. The reference points into a vector, so the next AddClip on this
// track may invalidate it.
TimelineClip& TimelineTrack::AddClip(double start, double duration, TimelineClip::BehaviourFactory behaviour,
                                     std::string displayName) {
    TimelineClip clip;
    clip.displayName = std::move(displayName);
    clip.start = start;
    clip.duration = std::max(0.0, duration);
    clip.createBehaviour = std::move(behaviour);
    clips_.push_back(std::move(clip));
    return clips_.back();
}

TimelineTrack& TimelineTrack::AddChildTrack(std::string childName) {
    // Children are held by pointer, so references to them survive later additions, which parent_
    // and player bindings rely on.
    children_.push_back(std::make_unique<TimelineTrack>(std::move(childName), this));
    return *children_.back();
}

bool TimelineTrack::IsMutedInHierarchy() const {
    for (const TimelineTrack* t = this; t; t = t->parent_)
        if (t->muted) return true;
    return false;
}

double TimelineTrack::end() const {
    double latest = 0.0;
    for (const TimelineClip& c : clips_) latest = std::max(latest, c.end());
    for (const auto& child : children_) latest = std::max(latest, child->end());
    return latest;
}

}  // namespace Engine
