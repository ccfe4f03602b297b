#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/TimelineClip.h"
#include "engine/animation/TrackMixer.h"

namespace Engine {

// A row of clips with an optional mixer, and child tracks below it. A muted track (or one
// under a muted parent) takes no part in a graph built while it is muted.
class TimelineTrack {
public:
    using MixerFactory = std::function<std::unique_ptr<TrackMixer>()>;

    explicit TimelineTrack(std::string trackName, TimelineTrack* parentTrack = nullptr)
        : name(std::move(trackName)), parent_(parentTrack) {}
    TimelineTrack(const TimelineTrack&) = delete;
    TimelineTrack& operator=(const TimelineTrack&) = delete;

    std::string name;
    // The kind of track the game made it ("DialogueTrack" ...), for finding tracks by kind.
    std::string typeName;
    bool muted = false;
    MixerFactory createMixer;

    TimelineClip& AddClip(double start, double duration, TimelineClip::BehaviourFactory behaviour = {},
                          std::string displayName = {});
    TimelineTrack& AddChildTrack(std::string childName);

    std::vector<TimelineClip>& clips() { return clips_; }
    const std::vector<TimelineClip>& clips() const { return clips_; }
    const std::vector<std::unique_ptr<TimelineTrack>>& childTracks() const { return children_; }
    TimelineTrack* parent() const { return parent_; }

    // Muted here or above.
    bool IsMutedInHierarchy() const;
    // The latest clip end on this track and its children (0 without clips).
    double end() const;

private:
    std::vector<TimelineClip> clips_;
    std::vector<std::unique_ptr<TimelineTrack>> children_;
    TimelineTrack* parent_;
};

}  // namespace Engine
