#pragma once

namespace Engine {

class Object;
class TimelinePlayer;
class TimelineTrack;
struct TimelineClip;

// What a clip's behaviour is told about: the player, its track, the clip as the graph holds
// it, and the track's binding through that player (nullptr when unbound).
struct PlayableContext {
    TimelinePlayer& player;
    const TimelineTrack& track;
    const TimelineClip& clip;
    Object* binding;
};

// The game's behaviour of one clip. The player calls the hooks while it evaluates; a hook may
// move the player's time, pause, stop or rebuild it (the rest of that evaluation is skipped
// after a pause, stop or rebuild).
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    // The graph was built.
    virtual void OnPlayableCreate(const PlayableContext&) {}
    // The playhead entered the clip, or the player resumed inside it.
    virtual void OnBehaviourPlay(const PlayableContext&) {}
    // The playhead left the clip, or the player paused, stopped or rebuilt its graph.
    virtual void OnBehaviourPause(const PlayableContext&) {}
    // Every evaluation inside the clip: its weight (0..1) and time since the clip's start.
    virtual void ProcessFrame(const PlayableContext&, double /*weight*/, double /*localTime*/) {}
    // The graph is going away.
    virtual void OnPlayableDestroy(const PlayableContext&) {}
};

}  // namespace Engine
