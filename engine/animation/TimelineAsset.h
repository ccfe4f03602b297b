#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/TimelineTrack.h"

namespace Engine {

// A timeline: root tracks in order. Its duration is the latest clip end of any track.
class TimelineAsset {
public:
    TimelineTrack& AddTrack(std::string name);
    const std::vector<std::unique_ptr<TimelineTrack>>& rootTracks() const { return roots_; }
    // The first track of that name, depth first in track order (nullptr: none).
    TimelineTrack* FindTrack(const std::string& name) const;
    double duration() const;

private:
    std::vector<std::unique_ptr<TimelineTrack>> roots_;
};

}  // namespace Engine
