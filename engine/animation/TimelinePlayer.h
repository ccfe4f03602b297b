#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/UpdateClock.h"

namespace Engine {

class TimelineUpdater;

enum class TimelinePlayState { Stopped, Playing, Paused };
// At the end: None stops (clips leave, time goes back to 0); Hold stays on the last moment.
enum class TimelineWrapMode { None, Hold };

// Plays a timeline asset. Play builds the graph (one behaviour per clip of every unmuted
// track, one mixer per track) and evaluates at once; each Late phase then advances the time by
// its clock's frame time and evaluates again. A clip plays from its start up to, not
// including, its end (held at the end, a clip ending there keeps playing).
class TimelinePlayer : public Component {
public:
    std::shared_ptr<TimelineAsset> asset;
    UpdateClock updateClock = UpdateClock::GameTime;
    TimelineWrapMode wrapMode = TimelineWrapMode::None;
    // Called when the playhead reaches the end while playing: after the stop (None) or once
    // on arriving at the held end (Hold). Not called when a clip hook moved the time away.
    std::function<void(TimelinePlayer&)> onEnd;

    // Play from the current time (resumes when paused).
    void Play();
    void Pause();
    void Resume();
    // Clips leave, the graph goes, time returns to 0.
    void Stop();
    // Fresh behaviours from the clips, as the tracks' mute flags now stand.
    void RebuildGraph();
    // Evaluates at the current time now, building the graph when there is none.
    void Evaluate();

    double time() const;
    // Takes effect at the next evaluation; from inside a clip hook, the evaluation under way
    // goes on at the new time.
    void SetTime(double seconds);
    double duration() const { return asset ? asset->duration() : 0.0; }
    TimelinePlayState state() const { return state_; }
    bool isPlaying() const { return state_ == TimelinePlayState::Playing; }
    bool hasGraph() const { return graph_ != nullptr; }

    // Per-player bindings of tracks to scene objects and named references.
    void SetBinding(const TimelineTrack& track, Object* target);
    Object* GetBinding(const TimelineTrack& track) const;
    void SetReferenceValue(const std::string& name, Object* target);
    Object* GetReferenceValue(const std::string& name) const;

    // Moves a playing player on by this many ticks; the runtime's Late phase calls it.
    void Advance(int64_t ticks);

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ClipPlayable {
        TimelineClip clip;
        int64_t startTicks = 0, endTicks = 0, blendInTicks = 0, blendOutTicks = 0;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool playing = false;
    };
    struct TrackPlayable {
        const TimelineTrack* track = nullptr;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<ClipPlayable> clips;
    };
    struct Graph {
        std::vector<TrackPlayable> tracks;
    };

    void BuildGraph();
    // Ends the playing clips and drops the graph (their pause and destroy hooks run).
    void DestroyGraph();
    void PauseClips();
    static constexpr int kMaxRepeats = 8;
    void EvaluateAt(int64_t ticks, int depth = 0);
    PlayableContext ContextOf(const TrackPlayable& track, const ClipPlayable& clip);
    bool Interrupted(uint64_t generation, TimelinePlayState state) const;
    int64_t durationTicks() const;

    TimelinePlayState state_ = TimelinePlayState::Stopped;
    int64_t timeTicks_ = 0;
    uint64_t timeSets_ = 0;
    std::shared_ptr<Graph> graph_;
    uint64_t graphGeneration_ = 0;
    std::map<const TimelineTrack*, Handle<Object>> bindings_;
    std::map<std::string, Handle<Object>> references_;
    Handle<TimelineUpdater> updater_;
};

}  // namespace Engine
