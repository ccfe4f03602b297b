/*
 * Drives tweens through a Runtime frame by frame and checks the values they write, the callbacks
 * they fire and what the TweenManager still lists. Most tests build a tween from a getter and a
 * setter or a shortcut such as Fade or Scale, run a counted number of frames, then compare the
 * written value with the one due at that time. A frame here advances 1/60 s, so 15 frames are 0.25
 * s and every frame count below is a duration. Tweens advance only while the runtime runs frames,
 * apart from calls such as Complete, Kill with completion, Restart and Rewind, which act at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

struct TweenTest : ::testing::Test {
    Runtime runtime;
    float value = 0.0f;
    std::vector<std::string> log;

    // The tween reads and writes the fixture's own value through this, so a second tween made here
    // picks up wherever the first one left it. Callers may drop the returned pointer and the tween
    // still runs; keep it to query or control the tween later.
    std::shared_ptr<Tweener<float>> ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it covers just the curves declared from Linear through
    // InOutBounce; one added outside that range needs its own check. The ends are compared
    // exactly, since a tween must land on its end value and not near it.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(EaseCurve::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(EaseCurve::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
        EXPECT_EQ(EaseCurve::Evaluate(static_cast<Ease>(e), 2.0f), 1.0f);  // clamped
    }
    // Points worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 *
    // 0.0625 = 0.125, and OutCubic at 0.5 is 1 - 0.125 = 0.875. InBack is negative because it
    // first pulls back behind its start.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {{Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},
                 {Ease::InBack, 0.5f, -0.0876975f}};
    for (const Case& c : cases) EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    // OutBack overshoots its end before it settles; OutElastic swings around it.
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.6f), 1.05f);
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, ReachesItsEndExactlyAfterItsDurationAndKillsItself) {
    bool completed = false;
    // Half of the 30 frames gives 5 on a linear ease. The pointer kept here lets the tween be
    // queried after the manager has let go of it.
    auto t = ValueTo(10.0f, 0.5f);
    t->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    runtime.RunFrames(15);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    runtime.RunFrames(15);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(TweenManager::Current().activeCount(), 0u);
    t->Restart();  // a killed tween stays dead
    runtime.RunFrames(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItBegins) {
    auto t = ValueTo(4.0f, 0.25f);
    t->SetEase(Ease::Linear).SetDelay(0.5f);
    // The delay is 30 frames: 20 pass before the value changes and 10 after. At its end the value
    // is still 2, not the 0 it held when the tween was made.
    runtime.RunFrames(20);
    value = 2.0f;  // changed during the delay: the tween starts from here
    runtime.RunFrames(10);
    EXPECT_FLOAT_EQ(value, 2.0f);
    runtime.RunFrames(15);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, GameTimeTweensStallAtTimeScaleZeroWhileRealTimeOnesGoOn) {
    float game = 0, real = 0;
    Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f);
    // SetUpdate(true) puts this tween on real time. The other has gained nothing during the
    // stalled second, so it needs a full second once the scale is back at 1.
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)->SetUpdate(true);
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 1.0f);
    runtime.SetTimeScale(1.0f);
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(game, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    int steps = 0;
    auto restart = ValueTo(1.0f, 0.5f);
    restart->SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; });
    // 0.65 s less one loop of 0.5 s leaves 0.15 s, and 0.15 / 0.5 = 0.3. The last loop counts as a
    // step too, hence three in the end.
    runtime.RunFrames(39);  // 0.65 s: into the second loop
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_EQ(steps, 1);
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(restart->IsActive());

    // The first tween left the value at 1; without this reset the next would run from 1 to 1 and
    // show no movement.
    value = 0.0f;
    bool done = false;
    auto yoyo = ValueTo(1.0f, 0.5f);
    yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { done = true; });
    runtime.RunFrames(45);  // 0.75 s: half way back
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    runtime.RunFrames(15);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(done);

    auto endless = ValueTo(2.0f, 0.1f);
    endless->SetLoops(-1);
    endless->Complete();  // an endless tween has no end to go to
    runtime.RunFrames(120);
    EXPECT_TRUE(endless->IsActive());
    endless->Kill();
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksOnOneTimeline) {
    float a = 0, b = 0;
    auto seq = Tweens::NewSequence();
    auto ta = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f);
    auto tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.25f);
    ta->SetEase(Ease::Linear);
    tb->SetEase(Ease::Linear);
    // Append puts ta at 0 to 0.5 s, Join starts tb together with it, and the interval stretches
    // the timeline to 0.75 s, where the next callback sits. InsertCallback takes an absolute time,
    // so "at 0.5" fires before "after interval" though it was added later.
    seq->AppendCallback([&] { log.push_back("start"); })
        .Append(ta)
        .Join(tb)
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .InsertCallback(0.5f, [&] { log.push_back("at 0.5"); });
    seq->OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);

    runtime.RunFrames(15);  // 0.25 s
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "at 0.5", "after interval", "complete"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, SequencedTweensOfOneValueHandOverInOrderBothWays) {
    auto image = &runtime.activeScene().CreateGameObject("img").AddComponent<Image>();
    image->color.a = 0.0f;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Fade(*image, 1.0f, 0.5f)).Append(Tweens::Fade(*image, 0.0f, 0.5f));
    // Without this the sequence would be killed at its end and could be neither played backwards
    // nor restarted.
    seq->SetAutoKill(false);
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    bool rewound = false;
    seq->OnRewind([&] { rewound = true; });
    seq->PlayBackwards();
    // The second fade must have taken its start from where the first left the alpha, at 1, for the
    // way back to pass through 1 here.
    runtime.RunFrames(30);  // back to 0.5 s: the top of the fade-in
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_TRUE(rewound);
    seq->Restart();
    runtime.RunFrames(30);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
}

TEST_F(TweenTest, CompleteKillRewindAndTargets) {
    GameObject& object = runtime.activeScene().CreateGameObject("group");
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    int completes = 0, kills = 0;
    auto fade = Tweens::Fade(group, 0.0f, 1.0f);
    fade->OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    // No frame is run: Complete writes the end value, fires OnComplete and, as the tween kills
    // itself when done, OnKill.
    fade->Complete();
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);

    auto kept = Tweens::Fade(group, 1.0f, 1.0f);
    kept->SetAutoKill(false);
    kept->Kill(true);  // kill with completion: end state and the callback
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);

    auto grow = Tweens::Scale(object.transform(), 3.0f, 1.0f);
    runtime.RunFrames(10);
    runtime.Destroy(object);
    runtime.RunFrames(2);  // the object leaves at the end of the first frame
    EXPECT_FALSE(grow->IsActive());  // its target is gone
}

TEST_F(TweenTest, TheManagerWalksOnlyPlayingTweensAndDropsEndedOnes) {
    TweenManager& manager = TweenManager::Current();
    // Each lasts 6 frames, so 10 are enough to finish and drop them all.
    for (int i = 0; i < 50; ++i) ValueTo(1.0f, 0.1f);
    runtime.RunFrames(10);
    EXPECT_EQ(manager.listedCount(), 0u);  // started and finished: nothing kept

    // Paused tweens wait outside the walk; one played by a callback of the step moves in that
    // step when it was made after the caller, from the next one when before it.
    float early = 0, late = 0;
    // The order in which these three are made is what the test rests on: before comes ahead of
    // trigger in the walk, after comes behind it.
    auto before = Tweens::To([&] { return early; }, [&](float v) { early = v; }, 1.0f, 1.0f);
    auto trigger = ValueTo(1.0f, 0.05f);
    auto after = Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f);
    before->SetEase(Ease::Linear).Pause();
    after->SetEase(Ease::Linear).Pause();
    trigger->OnComplete([&] {
        before->Play();
        after->Play();
    });
    runtime.RunFrame();
    EXPECT_EQ(manager.listedCount(), 3u);
    EXPECT_EQ(manager.playingListedCount(), 1u);
    // In the third frame the walk has already passed before, so early stays 0, but it still
    // reaches after, which gains 1/60. One frame later they stand at 1/60 and 2/60.
    runtime.RunFrames(2);  // the trigger ends in its third frame
    EXPECT_FLOAT_EQ(early, 0.0f);
    EXPECT_NEAR(late, 1.0f / 60, 1e-5f);
    runtime.RunFrame();
    EXPECT_NEAR(early, 1.0f / 60, 1e-5f);
    EXPECT_NEAR(late, 2.0f / 60, 1e-5f);

    before->Kill();  // dropped, and never stepped again
    before->Play();
    runtime.RunFrames(5);
    EXPECT_NEAR(early, 1.0f / 60, 1e-5f);
    // Only after is left: the trigger ended by itself and before was killed.
    EXPECT_EQ(manager.listedCount(), 1u);

    // A paused tween whose target is destroyed is killed like a playing one.
    GameObject& object = runtime.activeScene().CreateGameObject("box");
    auto waiting = Tweens::Scale(object.transform(), 2.0f, 1.0f);
    waiting->Pause();
    runtime.RunFrame();
    runtime.Destroy(object);
    runtime.RunFrames(2);
    EXPECT_FALSE(waiting->IsActive());
    after->Kill();
    runtime.RunFrame();
    EXPECT_EQ(manager.listedCount(), 0u);
    EXPECT_EQ(manager.playingListedCount(), 0u);
}

TEST_F(TweenTest, AuthoredAnimationsWaitAndReplay) {
    GameObject& wrapper = runtime.activeScene().CreateGameObject("wrapper");
    auto& anim = wrapper.AddComponent<TweenAnimation>();
    auto show = Tweens::Scale(wrapper.transform(), 1.0f, 0.25f);
    show->From(Vector2{0, 0});
    anim.SetTween(show);
    runtime.RunFrames(30);
    EXPECT_EQ(wrapper.transform().localScale, Vector2::One());  // untouched until played
    // Restart writes the From value at once, so the scale is zero before any frame runs.
    anim.Restart();
    EXPECT_EQ(wrapper.transform().localScale, Vector2::Zero());
    runtime.RunFrames(15);
    EXPECT_EQ(wrapper.transform().localScale, Vector2::One());
    EXPECT_TRUE(anim.IsComplete());
    anim.PlayBackwards();
    runtime.RunFrames(15);
    EXPECT_EQ(wrapper.transform().localScale, Vector2::Zero());
    // The tween has played to its end and back by now and still answers, so an authored animation
    // outlives its own completion.
    anim.Complete();
    EXPECT_EQ(wrapper.transform().localScale, Vector2::One());
    anim.Rewind();
    EXPECT_EQ(wrapper.transform().localScale, Vector2::Zero());
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(TweenTest, ShortcutsReachFillTextAlphaAndInsertedTweens) {
    GameObject& object = runtime.activeScene().CreateGameObject("bar");
    Image& fill = object.AddComponent<Image>();
    Text& label = object.AddComponent<Text>();
    fill.setFillAmount(0.0f);
    auto seq = Tweens::NewSequence();
    // Insert places by absolute time, whatever the order of the calls; both tweens end at 0.5 s.
    // After 14 frames, about 0.233 s, the fill has not begun.
    seq->Insert(0.25f, Tweens::Fill(fill, 1.0f, 0.25f)).Insert(0.0f, Tweens::Fade(label, 0.0f, 0.5f));
    runtime.RunFrames(14);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);  // not reached yet
    runtime.RunFrames(16);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(label.color.a, 0.0f);

    auto grow = Tweens::Scale(object.transform(), 2.0f, 10.0f);
    // The tween's target is the transform, not the object, and the sequence above has ended, so
    // one is killed. Passing true completes it first: the scale jumps to 2 although 10 s were
    // left.
    EXPECT_EQ(Tweens::KillTweensOf(object.transform(), true), 1);
    EXPECT_EQ(object.transform().localScale, (Vector2{2.0f, 2.0f}));
    EXPECT_FALSE(grow->IsActive());
}

}  // namespace
