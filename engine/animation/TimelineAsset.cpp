/*
 * Owns the root tracks and answers searches and duration by walking them; the search also descends
 * into child tracks.
 */
#include "engine/animation/TimelineAsset.h"

#include <algorithm>

namespace Engine {

namespace {
// A track is tested before its children, and its children before its next sibling.
TimelineTrack* FindIn(const std::vector<std::unique_ptr<TimelineTrack>>& tracks, const std::string& name) {
    for (const auto& t : tracks) {
        if (t->name == name) return t.get();
        if (TimelineTrack* found = FindIn(t->childTracks(), name)) return found;
    }
    return nullptr;
}
}  // namespace

TimelineTrack& TimelineAsset::AddTrack(std::string name) {
    roots_.push_back(std::make_unique<TimelineTrack>(std::move(name)));
    return *roots_.back();
}

TimelineTrack* TimelineAsset::FindTrack(const std::string& name) const { return FindIn(roots_, name); }

double TimelineAsset::duration() const {
    // Starting at 0 gives a timeline without tracks a duration of 0.
    double latest = 0.0;
    for (const auto& t : roots_) latest = std::max(latest, t->end());
    return latest;
}

}  // namespace Engine
