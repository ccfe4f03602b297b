/*
 * Drives a timeline player frame by frame on a live runtime and checks, through recorded hooks,
 * when clips enter and leave, what weight they carry and where the playhead stands. Each test adds
 * tracks to the fixture's asset, hands the asset to the player, then calls Play, or SetTime
 * followed by Evaluate. The player's graph calls the clip factories and owns the behaviours they
 * return; the fixture keeps raw pointers only to read the last weight and local time. Enter and
 * exit events are copied as strings into a recorder, so they stay readable after the graph is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/TrackMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Writes every hook into a shared log: "name:enter@frame", "name:exit@frame".
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::pair<std::string, double>> weights;  // clip, weight of the last processed frame
};

// Enter and exit append to the shared log, so events of several clips keep their order relative to
// each other. The recorder is held by reference and has to outlive the behaviour.
class RecordingBehaviour : public PlayableBehaviour {
public:
    RecordingBehaviour(Recorder& r, std::string name) : r_(r), name_(std::move(name)) {}
    void OnBehaviourPlay(const PlayableContext&) override { r_.events.push_back(name_ + ":enter@" + Frame()); }
    void OnBehaviourPause(const PlayableContext&) override { r_.events.push_back(name_ + ":exit@" + Frame()); }
    // Overwrites the values of the frame before and logs nothing, so a test must read them before
    // the next frame or Evaluate runs.
    void ProcessFrame(const PlayableContext&, double weight, double localTime) override {
        lastWeight = weight;
        lastLocalTime = localTime;
    }
    // -1 stands for "no frame processed yet"; the weights these tests expect lie between 0 and 1.
    double lastWeight = -1.0, lastLocalTime = -1.0;

private:
    // Reads the frame count at the moment of the hook, which is what ties an event to a frame: a
    // hook fired between two RunFrame calls carries the number of the frame that ran last.
    static std::string Frame() { return std::to_string(Runtime::Current().time().frameCount); }
    Recorder& r_;
    std::string name_;
};

// Appends one vector of input weights per processed frame and blends nothing. Clips that are not
// playing appear too, with weight 0, so the index of a weight is the index of its clip on the
// track.
class SumMixer : public TrackMixer {
public:
    explicit SumMixer(std::vector<std::vector<double>>& log) : log_(log) {}
    void ProcessFrame(TimelinePlayer&, const TimelineTrack&, Object*, const std::vector<MixerInput>& inputs) override {
        std::vector<double> w;
        for (const MixerInput& in : inputs) w.push_back(in.weight);
        log_.push_back(w);
    }

private:
    std::vector<std::vector<double>>& log_;
};

// The recorder outlives the runtime: the players' stop hooks run when the runtime goes.
struct TimelinePlayerTest : ::testing::Test {
    Recorder recorder;
    // Filled in the order the factories run. A rebuild appends the new behaviours behind the old
    // ones, whose pointers no longer point at anything, so after a rebuild only the new tail may
    // be read.
    std::vector<RecordingBehaviour*> made;  // owned by the graph, valid while it lives
    std::shared_ptr<TimelineAsset> asset = std::make_shared<TimelineAsset>();
    Runtime runtime;
    GameObject& object = runtime.activeScene().CreateGameObject("Director");
    TimelinePlayer& player = object.AddComponent<TimelinePlayer>();

    // Returns a factory, not a behaviour: nothing is made until the player builds its graph, and
    // each build makes a fresh one. The name is copied into the factory, while `this` ties it to
    // the fixture.
    TimelineClip::BehaviourFactory Make(const std::string& name) {
        return [this, name] {
            auto b = std::make_unique<RecordingBehaviour>(recorder, name);
            made.push_back(b.get());
            return b;
        };
    }
};

// Frames run at 1/60 s; the player advances in the Late phase of each frame.
TEST_F(TimelinePlayerTest, ClipsEnterAndLeaveOnTheFramesTheirTimesFall) {
    TimelineTrack& track = asset->AddTrack("Main");
    track.AddClip(0.0, 0.5, Make("a"));
    track.AddClip(0.5, 0.5, Make("b"));
    player.asset = asset;
    bool ended = false;
    // The state is checked inside the callback, which shows that the player is already Stopped
    // when it reports its end.
    player.onEnd = [&](TimelinePlayer& p) {
        ended = true;
        EXPECT_EQ(p.state(), TimelinePlayState::Stopped);
    };
    player.Play();  // frame 0: clip a enters at once
    runtime.RunFrames(29);
    // Time is compared with a tolerance because it is summed from steps of 1/60, which binary
    // floating point cannot hold exactly.
    EXPECT_NEAR(player.time(), 29.0 / 60.0, 1e-9);
    runtime.RunFrame();  // frame 30: time 0.5
    // Both events fall on frame 30, the exit before the enter: a clip's end is exclusive and its
    // start inclusive, so at 0.5 only b is active.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"a:enter@0", "a:exit@30", "b:enter@30"}));
    EXPECT_DOUBLE_EQ(made[1]->lastLocalTime, 0.0);
    runtime.RunFrames(29);
    EXPECT_FALSE(ended);
    EXPECT_NEAR(made[1]->lastLocalTime, 29.0 / 60.0, 1e-9);
    runtime.RunFrame();  // frame 60: the end
    // From here on only the recorder is read; the graph went with the end, and the pointers in
    // `made` went with it.
    EXPECT_EQ(recorder.events.back(), "b:exit@60");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(player.hasGraph());
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
}

TEST_F(TimelinePlayerTest, OverlappingClipsCrossFadeAndTheMixerSeesEveryClip) {
    std::vector<std::vector<double>> mixed;
    TimelineTrack& track = asset->AddTrack("Blend");
    track.createMixer = [&] { return std::make_unique<SumMixer>(mixed); };
    track.AddClip(0.0, 1.0, Make("a"));
    track.AddClip(0.5, 1.0, Make("b"));  // overlap 0.5 .. 1.0
    player.asset = asset;
    // Within the overlap b rises linearly and a takes the rest: at 0.625 b has (0.625 - 0.5) / 0.5
    // = 0.25 and a has 0.75. At 0.5 the overlap has just begun, so b still has weight 0.
    struct Case {
        double time, a, b;
    } cases[] = {{0.25, 1.0, 0.0}, {0.5, 1.0, 0.0}, {0.625, 0.75, 0.25}, {0.75, 0.5, 0.5}, {0.875, 0.25, 0.75},
                 {1.25, 0.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        player.SetTime(c.time);
        // SetTime only places the playhead here; Evaluate is what processes the graph, as no
        // frames run in this test.
        player.Evaluate();
        ASSERT_FALSE(mixed.empty());
        ASSERT_EQ(mixed.back().size(), 2u);
        EXPECT_NEAR(mixed.back()[0], c.a, 1e-9);
        EXPECT_NEAR(mixed.back()[1], c.b, 1e-9);
        // With weight 0 only the mixer's view is checked, so the test does not settle whether a
        // clip of no weight gets its own ProcessFrame.
        if (c.b > 0.0) {
            EXPECT_NEAR(made[1]->lastWeight, c.b, 1e-9);
        }
    }
    // Ease-in on a clip without a neighbour fades it in too.
    asset->AddTrack("Fade").AddClip(2.0, 1.0, Make("c")).easeInDuration = 0.5;
    // The graph already exists from the loop above, so the new track takes part only after a
    // rebuild. Its clip is the last one made, hence made.back(): (2.25 - 2.0) / 0.5 = 0.5.
    player.RebuildGraph();
    player.SetTime(2.25);
    player.Evaluate();
    EXPECT_NEAR(made.back()->lastWeight, 0.5, 1e-9);
}

TEST_F(TimelinePlayerTest, PauseLetsClipsGoAndResumeTakesThemUpStopRewinds) {
    asset->AddTrack("Main").AddClip(0.0, 2.0, Make("a"));
    player.asset = asset;
    player.Play();
    runtime.RunFrames(10);
    player.Pause();
    double heldAt = player.time();
    runtime.RunFrames(30);
    EXPECT_DOUBLE_EQ(player.time(), heldAt);
    EXPECT_EQ(player.state(), TimelinePlayState::Paused);
    player.Resume();
    runtime.RunFrames(6);
    EXPECT_NEAR(player.time(), 16.0 / 60.0, 1e-9);
    player.Stop();
    // Pausing lets the clip go on frame 10 and resuming enters it again on frame 40, after the 30
    // held frames. Six more frames bring the time to 16/60 and the stop to frame 46.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"a:enter@0", "a:exit@10", "a:enter@40", "a:exit@46"}));
    EXPECT_EQ(player.state(), TimelinePlayState::Stopped);
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
    runtime.RunFrames(5);
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
}

TEST_F(TimelinePlayerTest, GameTimePlayerStopsAtTimeScaleZeroRealTimePlayerGoesOn) {
    asset->AddTrack("Main").AddClip(0.0, 10.0, Make("a"));
    GameObject& other = runtime.activeScene().CreateGameObject("RealTime");
    TimelinePlayer& real = other.AddComponent<TimelinePlayer>();
    real.updateClock = UpdateClock::RealTime;
    real.asset = player.asset = asset;
    player.Play();
    real.Play();
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(60);
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
    EXPECT_NEAR(real.time(), 1.0, 1e-9);
    // From here game time runs at double speed: 30 frames give the first player 30 * 2 / 60 = 1.0
    // s, while the real-time one adds only 0.5 s to its 1.0 s.
    runtime.SetTimeScale(2.0f);
    runtime.RunFrames(30);
    EXPECT_NEAR(player.time(), 1.0, 1e-9);
    EXPECT_NEAR(real.time(), 1.5, 1e-9);
}

// The hold-and-release pattern of scripted scenes: a clip's exit hook sends the playhead back
// to its start until something outside moves it past the end.
class HoldBehaviour : public PlayableBehaviour {
public:
    explicit HoldBehaviour(bool& released) : released_(released) {}
    // The hook reads the clip's start from the context, so the same behaviour holds at whatever
    // place its clip has on the track.
    void OnPlayableCreate(const PlayableContext& c) override { start_ = c.clip.start; }
    void OnBehaviourPause(const PlayableContext& c) override {
        // The isPlaying check limits the rewind to exits that happen while the player runs; an
        // exit in any other state leaves the playhead where it is.
        if (!released_ && c.player.isPlaying()) c.player.SetTime(start_);
    }

private:
    bool& released_;
    double start_ = 0.0;
};

TEST_F(TimelinePlayerTest, ExitHookHoldsThePlayheadUntilReleasedAndTheEndWaitsForIt) {
    bool released = false;
    TimelineTrack& track = asset->AddTrack("Dialogue");
    track.AddClip(0.0, 1.0, [&] { return std::make_unique<HoldBehaviour>(released); });
    asset->AddTrack("After").AddClip(1.0, 0.5, Make("after"));
    player.asset = asset;
    int ends = 0;
    player.onEnd = [&](TimelinePlayer&) { ++ends; };
    player.Play();
    // 200 frames are more than three lengths of the one-second clip, so the exit hook has sent the
    // playhead back several times. "after" starts at 1.0 and must not enter on any of those
    // passes.
    runtime.RunFrames(200);
    EXPECT_LT(player.time(), 1.0);
    EXPECT_TRUE(recorder.events.empty());
    released = true;
    player.SetTime(1.0);
    runtime.RunFrame();
    EXPECT_EQ(recorder.events.size(), 1u);  // "after" entered
    // The half second of "after" takes 30 frames, so the playhead passes the asset's end at 1.5
    // and the end is reported.
    runtime.RunFrames(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelinePlayerTest, HoldKeepsTheLastClipAndReportsTheEndOnce) {
    asset->AddTrack("Main").AddClip(0.0, 0.5, Make("a"));
    player.asset = asset;
    player.wrapMode = TimelineWrapMode::Hold;
    int ends = 0;
    player.onEnd = [&](TimelinePlayer&) { ++ends; };
    player.Play();
    // 90 frames are 1.5 s on an asset of 0.5 s: the time is held at the end, the clip gets no
    // exit, and the end must not be reported again on the 60 frames that follow.
    runtime.RunFrames(90);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.time(), 0.5);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"a:enter@0"}));
    EXPECT_NEAR(made[0]->lastLocalTime, 0.5, 1e-9);
}

TEST_F(TimelinePlayerTest, MutedTracksAndTheirChildrenSitOutUntilTheGraphIsRebuilt) {
    TimelineTrack& ending1 = asset->AddTrack("Ending1");
    ending1.AddClip(0.0, 5.0, Make("e1"));
    ending1.AddChildTrack("Child").AddClip(0.0, 5.0, Make("e1child"));
    TimelineTrack& ending2 = asset->AddTrack("Ending2");
    ending2.AddClip(0.0, 5.0, Make("e2"));
    ending2.muted = true;
    EXPECT_EQ(asset->FindTrack("Child"), ending1.childTracks()[0].get());
    player.asset = asset;
    player.Play();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"e1:enter@0", "e1child:enter@0"}));
    recorder.events.clear();
    ending1.muted = true;
    ending2.muted = false;
    // The mute flags have changed, but the graph follows them only now. The old clips leave during
    // the rebuild, still on frame 0; the new one enters with the next advance, on frame 1.
    player.RebuildGraph();
    runtime.RunFrame();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"e1:exit@0", "e1child:exit@0", "e2:enter@1"}));
}

TEST_F(TimelinePlayerTest, BindingsAndReferencesReportADestroyedObjectAsAbsent) {
    TimelineTrack& track = asset->AddTrack("Bound");
    // A value that is neither null nor the target, so both later checks show that the hook wrote
    // to it. It is compared and never dereferenced.
    Object* seen = reinterpret_cast<Object*>(1);
    struct Probe : PlayableBehaviour {
        Object** out;
        explicit Probe(Object** o) : out(o) {}
        void OnBehaviourPlay(const PlayableContext& c) override { *out = c.binding; }
    };
    track.AddClip(0.0, 1.0, [&] { return std::make_unique<Probe>(&seen); });
    GameObject& target = runtime.activeScene().CreateGameObject("Target");
    player.asset = asset;
    player.SetBinding(track, &target);
    player.SetReferenceValue("target1", &target);
    player.Play();
    EXPECT_EQ(seen, &target);
    EXPECT_EQ(player.GetReferenceValue("target1"), &target);
    EXPECT_EQ(player.GetReferenceValue("target2"), nullptr);
    runtime.Destroy(target);
    runtime.RunFrame();
    // Stopping and playing again makes the clip enter a second time, so the hook reads its binding
    // afresh; until then `seen` still holds the old address.
    player.Stop();
    player.Play();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(player.GetReferenceValue("target1"), nullptr);
}

TEST_F(TimelinePlayerTest, AHookThatStopsThePlayerEndsTheEvaluationSafely) {
    TimelineTrack& track = asset->AddTrack("Main");
    struct Stopper : PlayableBehaviour {
        // Stops the player from inside its own evaluation, before the second clip, which starts at
        // the same time, has had its turn.
        void OnBehaviourPlay(const PlayableContext& c) override { c.player.Stop(); }
    };
    track.AddClip(0.0, 1.0, [] { return std::make_unique<Stopper>(); });
    track.AddClip(0.0, 1.0, Make("second"));
    player.asset = asset;
    player.Play();
    EXPECT_EQ(player.state(), TimelinePlayState::Stopped);
    EXPECT_TRUE(recorder.events.empty());
    // Further frames must pass quietly over a player that was stopped halfway through an
    // evaluation.
    runtime.RunFrames(3);
}

TEST_F(TimelinePlayerTest, DeactivatingTheObjectStopsThePlayer) {
    asset->AddTrack("Main").AddClip(0.0, 5.0, Make("a"));
    player.asset = asset;
    player.Play();
    runtime.RunFrames(10);
    object.SetActive(false);
    EXPECT_EQ(player.state(), TimelinePlayState::Stopped);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"a:enter@0", "a:exit@10"}));
}

}  // namespace
