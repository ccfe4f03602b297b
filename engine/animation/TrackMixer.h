#pragma once

#include <vector>

namespace Engine {

class Object;
class PlayableBehaviour;
class TimelinePlayer;
class TimelineTrack;
struct TimelineClip;

// One clip of a track as its mixer sees it in an evaluation; weight is 0 outside the clip.
struct MixerInput {
    PlayableBehaviour* behaviour;  // nullptr when the clip has none
    const TimelineClip* clip;
    double weight;
    double localTime;
    bool playing;
};

// The game's mixer of one track: once per evaluation, after the clips, with every clip of the
// track in order and the track's binding.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void ProcessFrame(TimelinePlayer& player, const TimelineTrack& track, Object* binding,
                              const std::vector<MixerInput>& inputs) = 0;
};

}  // namespace Engine
