/*
 * Turns a timeline asset into a graph of clip behaviours and track mixers, and drives it from a
 * playhead kept in ticks. Play and Evaluate build the graph when there is none and run EvaluateAt;
 * Advance moves the playhead and runs it again. Hooks may call back into the player, so
 * BuildGraph, PauseClips and EvaluateAt hold their own shared_ptr to the graph and compare
 * graphGeneration_ with the value they started from. A difference means the graph was replaced or
 * dropped, and the walk ends.
 */
#include "engine/animation/TimelinePlayer.h"

#include <algorithm>

#include "engine/animation/TimelineUpdater.h"
#include "engine/core/Time.h"

namespace Engine {

void TimelinePlayer::OnCreate() {
    TimelineUpdater& updater = TimelineUpdater::Current();
    updater.Add(*this);
    // OnDestroy unregisters through this handle and skips that step when it yields null.
    updater_ = Handle<TimelineUpdater>(&updater);
}

void TimelinePlayer::OnDisable() { Stop(); }

void TimelinePlayer::OnDestroy() {
    Stop();
    if (TimelineUpdater* updater = updater_.Get()) updater->Remove(*this);
}

double TimelinePlayer::time() const { return TicksToSeconds(timeTicks_); }

// Negative times become 0, but there is no upper limit. The counter moves even when the time stays
// the same, so a hook that sets the current time still restarts the pass.
void TimelinePlayer::SetTime(double seconds) {
    timeTicks_ = std::max<int64_t>(0, SecondsToTicks(seconds));
    ++timeSets_;
}

int64_t TimelinePlayer::durationTicks() const { return SecondsToTicks(duration()); }

// Keyed by the track's address, so a binding belongs to that one track object, whatever its name.
void TimelinePlayer::SetBinding(const TimelineTrack& track, Object* target) { bindings_[&track] = Handle<Object>(target); }

Object* TimelinePlayer::GetBinding(const TimelineTrack& track) const {
    auto it = bindings_.find(&track);
    return it == bindings_.end() ? nullptr : it->second.Get();
}

void TimelinePlayer::SetReferenceValue(const std::string& name, Object* target) {
    references_[name] = Handle<Object>(target);
}

Object* TimelinePlayer::GetReferenceValue(const std::string& name) const {
    auto it = references_.find(name);
    return it == references_.end() ? nullptr : it->second.Get();
}

// ---- play state ----

void TimelinePlayer::Play() {
    if (!asset) return;
    if (state_ == TimelinePlayState::Playing) return;
    if (!graph_) BuildGraph();
    // Set before evaluating, so hooks see a playing player and EvaluateAt takes Playing as the
    // state to compare with.
    state_ = TimelinePlayState::Playing;
    EvaluateAt(timeTicks_);
}

void TimelinePlayer::Pause() {
    if (state_ != TimelinePlayState::Playing) return;
    state_ = TimelinePlayState::Paused;
    // This clears each clip's playing flag, so the evaluation on resuming calls OnBehaviourPlay
    // again for the clips under the playhead.
    PauseClips();
}

void TimelinePlayer::Resume() {
    if (state_ == TimelinePlayState::Paused) Play();
}

void TimelinePlayer::Stop() {
    // The state changes before the hooks run and the time after them, so pause and destroy hooks
    // see Stopped but can still read where the playhead was. Counting the reset as a time set lets
    // Advance notice a hook that stopped the player and played it again.
    state_ = TimelinePlayState::Stopped;
    DestroyGraph();
    timeTicks_ = 0;
    ++timeSets_;
}

// Keeps state and time, and does not evaluate: the new clips start at the next evaluation.
void TimelinePlayer::RebuildGraph() {
    DestroyGraph();
    if (asset) BuildGraph();
}

// Leaves the state alone, so a stopped or paused player can show a moment, with its clip hooks
// running, without starting to advance.
void TimelinePlayer::Evaluate() {
    if (!asset) return;
    if (!graph_) BuildGraph();
    EvaluateAt(timeTicks_);
}

// ---- the graph ----

PlayableContext TimelinePlayer::ContextOf(const TrackPlayable& track, const ClipPlayable& clip) {
    return PlayableContext{*this, *track.track, clip.clip, GetBinding(*track.track)};
}

bool TimelinePlayer::Interrupted(uint64_t generation, TimelinePlayState state) const {
    return generation != graphGeneration_ || state != state_;
}

void TimelinePlayer::BuildGraph() {
    auto graph = std::make_shared<Graph>();
    std::vector<const TimelineTrack*> order;
    std::function<void(const TimelineTrack&)> collect = [&](const TimelineTrack& t) {
        if (t.muted) return;  // children of a muted track are out as well
        order.push_back(&t);
        for (const auto& child : t.childTracks()) collect(*child);
    };
    for (const auto& root : asset->rootTracks()) collect(*root);

    for (const TimelineTrack* t : order) {
        TrackPlayable track;
        track.track = t;
        if (t->createMixer) track.mixer = t->createMixer();
        for (const TimelineClip& c : t->clips()) {
            ClipPlayable clip;
            // The clip is copied, so later edits to the asset's clips show only after a rebuild.
            // The track is kept by pointer and must outlive the graph.
            clip.clip = c;
            clip.startTicks = SecondsToTicks(c.start);
            clip.endTicks = SecondsToTicks(c.end());
            clip.blendInTicks = SecondsToTicks(c.easeInDuration);
            clip.blendOutTicks = SecondsToTicks(c.easeOutDuration);
            track.clips.push_back(std::move(clip));
        }
        // Overlapping neighbours cross-fade over their overlap.
        for (ClipPlayable& a : track.clips)
            for (const ClipPlayable& b : track.clips) {
                if (&a == &b) continue;
                int64_t overlap = std::min(a.endTicks, b.endTicks) - std::max(a.startTicks, b.startTicks);
                if (overlap <= 0) continue;
                // The later starter fades in and the earlier one fades out; on equal starts, list
                // order decides. With clips at 0-4 s and 3-6 s the overlap is 1 s: the first gets
                // a blend-out of at least 1 s, the second a blend-in of at least 1 s.
                if (b.startTicks < a.startTicks || (b.startTicks == a.startTicks && &b < &a))
                    a.blendInTicks = std::max(a.blendInTicks, overlap);
                else
                    a.blendOutTicks = std::max(a.blendOutTicks, overlap);
            }
        graph->tracks.push_back(std::move(track));
    }

    // Published before any create hook runs, so a hook that stops or rebuilds acts on this graph.
    // Behaviours made so far then get their destroy hook.
    graph_ = graph;
    const uint64_t generation = ++graphGeneration_;
    for (TrackPlayable& track : graph->tracks)
        for (ClipPlayable& clip : track.clips) {
            if (!clip.clip.createBehaviour) continue;
            clip.behaviour = clip.clip.createBehaviour();
            if (!clip.behaviour) continue;
            clip.behaviour->OnPlayableCreate(ContextOf(track, clip));
            if (generation != graphGeneration_) return;  // a hook rebuilt or stopped
        }
}

void TimelinePlayer::PauseClips() {
    std::shared_ptr<Graph> graph = graph_;
    if (!graph) return;
    const uint64_t generation = graphGeneration_;
    const TimelinePlayState state = state_;
    for (TrackPlayable& track : graph->tracks)
        for (ClipPlayable& clip : track.clips) {
            if (!clip.playing) continue;
            // Cleared before the hook, so a nested walk started by it does not pause this clip
            // twice.
            clip.playing = false;
            if (clip.behaviour) clip.behaviour->OnBehaviourPause(ContextOf(track, clip));
            if (Interrupted(generation, state)) return;
        }
}

void TimelinePlayer::DestroyGraph() {
    // Emptying graph_ first makes a nested Stop from a hook find nothing to destroy, and the new
    // generation ends the walks under way. This walk has no early exit, so every behaviour gets
    // its destroy hook, after all the pause hooks.
    std::shared_ptr<Graph> graph = std::move(graph_);
    if (!graph) return;
    ++graphGeneration_;
    for (TrackPlayable& track : graph->tracks)
        for (ClipPlayable& clip : track.clips) {
            if (!clip.playing) continue;
            clip.playing = false;
            if (clip.behaviour) clip.behaviour->OnBehaviourPause(ContextOf(track, clip));
        }
    for (TrackPlayable& track : graph->tracks)
        for (ClipPlayable& clip : track.clips)
            if (clip.behaviour) clip.behaviour->OnPlayableDestroy(ContextOf(track, clip));
}

// ---- evaluation ----

void TimelinePlayer::EvaluateAt(int64_t t, int depth) {
    std::shared_ptr<Graph> graph = graph_;
    if (!graph) return;
    const uint64_t generation = graphGeneration_;
    const TimelinePlayState state = state_;
    const uint64_t timeSets = timeSets_;
    // A hook that moved the playhead ends this pass; the rest is evaluated at the new time, so
    // no other clip acts on the moment that was left (bounded, against hooks that keep moving it).
    auto stopPass = [&] {
        if (Interrupted(generation, state)) return true;
        if (timeSets_ == timeSets) return false;
        // Depth starts at 0, so one call makes at most kMaxRepeats + 1 passes; after that the pass
        // just ends.
        if (depth < kMaxRepeats) EvaluateAt(timeTicks_, depth + 1);
        return true;
    };
    // With Hold, a clip at 2-5 s in a 5 s timeline stays inside at t = 5 s, while one ending at 4
    // s has left. With None both are out.
    const bool holdingEnd = wrapMode == TimelineWrapMode::Hold && t >= durationTicks();
    auto inside = [&](const ClipPlayable& c) {
        return t >= c.startTicks && (t < c.endTicks || (holdingEnd && t == c.endTicks));
    };
    // The smaller ramp wins where both apply. Halfway through a 1 s cross-fade each clip weighs
    // 0.5. A clip held at its end weighs 0 if it has a blend-out, since no time is left.
    auto weightOf = [&](const ClipPlayable& c) {
        double w = 1.0;
        const int64_t sinceStart = t - c.startTicks, untilEnd = c.endTicks - t;
        if (c.blendInTicks > 0 && sinceStart < c.blendInTicks)
            w = std::min(w, static_cast<double>(sinceStart) / static_cast<double>(c.blendInTicks));
        if (c.blendOutTicks > 0 && untilEnd < c.blendOutTicks)
            w = std::min(w, static_cast<double>(untilEnd) / static_cast<double>(c.blendOutTicks));
        return std::clamp(w, 0.0, 1.0);
    };
    // clipIn shifts the start within the clip's content: 0.5 s after the start with a clipIn of 2
    // gives 2.5.
    auto localTimeOf = [&](const ClipPlayable& c) { return TicksToSeconds(t - c.startTicks) + c.clip.clipIn; };

    for (TrackPlayable& track : graph->tracks) {
        // Leaving clips first, so a track hands over from one clip to the next in that order.
        for (ClipPlayable& clip : track.clips) {
            if (!clip.playing || inside(clip)) continue;
            clip.playing = false;
            if (clip.behaviour) clip.behaviour->OnBehaviourPause(ContextOf(track, clip));
            if (stopPass()) return;
        }
        for (ClipPlayable& clip : track.clips) {
            if (clip.playing || !inside(clip)) continue;
            clip.playing = true;
            if (clip.behaviour) clip.behaviour->OnBehaviourPlay(ContextOf(track, clip));
            if (stopPass()) return;
        }
        // Clips outside the playhead are listed too, with weight and time 0, so an input's index
        // matches the clip's index on the track.
        std::vector<MixerInput> inputs;
        inputs.reserve(track.clips.size());
        for (ClipPlayable& clip : track.clips) {
            const double weight = clip.playing ? weightOf(clip) : 0.0;
            const double local = clip.playing ? localTimeOf(clip) : 0.0;
            inputs.push_back(MixerInput{clip.behaviour.get(), &clip.clip, weight, local, clip.playing});
            if (clip.playing && clip.behaviour) {
                clip.behaviour->ProcessFrame(ContextOf(track, clip), weight, local);
                if (stopPass()) return;
            }
        }
        if (track.mixer) {
            track.mixer->ProcessFrame(*this, *track.track, GetBinding(*track.track), inputs);
            if (stopPass()) return;
        }
    }
}

void TimelinePlayer::Advance(int64_t ticks) {
    if (state_ != TimelinePlayState::Playing || !graph_) return;
    const int64_t end = durationTicks();
    // Negative ticks count as 0, so the playhead never runs backwards here.
    const int64_t next = timeTicks_ + std::max<int64_t>(0, ticks);
    if (next < end) {
        timeTicks_ = next;
        EvaluateAt(next);
        return;
    }
    // Read before the playhead is moved. A held player comes through here every frame, and this
    // limits onEnd to the frame that reached the end.
    const bool arriving = timeTicks_ < end;
    timeTicks_ = end;
    const uint64_t setsBefore = timeSets_;
    EvaluateAt(end);
    // A clip hook that moved the time (a hold or a loop) or stopped the player keeps its word.
    if (timeSets_ != setsBefore || state_ != TimelinePlayState::Playing) return;
    if (wrapMode == TimelineWrapMode::None) {
        // Stopped before the callback, so onEnd can call Play and start again from 0 without being
        // undone.
        Stop();
        if (onEnd) onEnd(*this);
    } else if (arriving && onEnd) {
        onEnd(*this);
    }
}

}  // namespace Engine
