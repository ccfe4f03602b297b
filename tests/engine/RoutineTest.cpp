/*
 * Checks when coroutines started on a component resume: after game or real seconds, on the next
 * frame, at a frame's end, at a fixed step, or when a condition holds. A routine runs inside
 * StartRoutine up to its first wait; after that the Runtime resumes it as the test runs frames,
 * and it records frame numbers or names in a vector owned by the test. Named timers, stopping, and
 * the tie between a routine and its object's activity are covered too. A frame lasts 1/60 s, so
 * one second is 60 frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

class Host : public Component {};

// The coroutine outlives the call that made it, so the vector behind the pointer must live as long
// as the routine can still resume.
Routine CountGameSeconds(std::vector<int64_t>* frames) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForSeconds(1.0);
        frames->push_back(Time::frameCount());
    }
}

Routine CountRealSeconds(std::vector<int64_t>* frames) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForSecondsRealtime(1.0);
        frames->push_back(Time::frameCount());
    }
}

// Members initialize in declaration order, and each one here is made from the one before it, so
// the order has to stay.
struct RoutineTest : ::testing::Test {
    Runtime runtime;
    GameObject& object = runtime.activeScene().CreateGameObject("host");
    Host& host = object.AddComponent<Host>();
};

TEST_F(RoutineTest, SecondsResumeOnTheExactFrame) {
    std::vector<int64_t> frames;
    host.StartRoutine(CountGameSeconds(&frames));
    runtime.RunFrames(200);
    // Each wait begins in the frame where the last one ended. Adding up sixtieths of a second must
    // not round a wait over to frame 61.
    EXPECT_EQ(frames, (std::vector<int64_t>{60, 120, 180}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsButNotRealOnes) {
    std::vector<int64_t> game, real;
    host.StartRoutine(CountGameSeconds(&game));
    host.StartRoutine(CountRealSeconds(&real));
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(200);
    EXPECT_TRUE(game.empty());
    EXPECT_EQ(real, (std::vector<int64_t>{60, 120, 180}));
    EXPECT_DOUBLE_EQ(Time::time(), 0.0);

    runtime.SetTimeScale(1.0f);
    runtime.RunFrames(60);
    // None of the first 200 frames counted toward the game wait, so it needs its full 60
    // afterwards: 200 + 60 = 260.
    EXPECT_EQ(game, (std::vector<int64_t>{260}));
}

TEST_F(RoutineTest, InvocationsRunInGameTimeAndCanBeCancelled) {
    int fired = 0, repeated = 0;
    // At full speed 0.5 s is 30 frames, and the repeating call is due after 60, 120 and 180. The
    // 120 frames run at scale 0 count toward neither.
    host.Invoke("Once", 0.5, [&] { ++fired; });
    host.InvokeRepeating("Tick", 1.0, 1.0, [&] { ++repeated; });
    EXPECT_TRUE(host.IsInvoking("Once"));
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(120);
    EXPECT_EQ(fired, 0);
    runtime.SetTimeScale(1.0f);
    runtime.RunFrames(30);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host.IsInvoking("Once"));
    runtime.RunFrames(150);  // 3 s of game time in all
    EXPECT_EQ(repeated, 3);
    host.CancelInvoke("Tick");
    // Without a name the question covers each pending call of the host: "Once" has fired and
    // "Tick" is cancelled.
    EXPECT_FALSE(host.IsInvoking());
    runtime.RunFrames(120);
    EXPECT_EQ(repeated, 3);
}

Routine Steps(std::vector<std::string>* log) {
    log->push_back("begin");
    co_await NextFrame();
    log->push_back("next frame");
    co_await EndOfFrame();
    log->push_back("end of frame");
    co_await WaitForFixedUpdate();
    log->push_back("fixed");
}

TEST_F(RoutineTest, RoutineRunsAtOnceThenAtEachWaitsPlace) {
    std::vector<std::string> log;
    host.StartRoutine(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // One frame passes the next-frame point and then its own end, so two waits finish in it.
    runtime.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "next frame", "end of frame"}));
    // These frames reach 4/60 s = 0.067 s, more than one 0.02 s step beyond the first frame, so a
    // fixed step is sure to fall among them.
    runtime.RunFrames(3);
    EXPECT_EQ(log.back(), "fixed");
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await WaitForSeconds(0.5);
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    // Awaiting another routine suspends this one until that one is done. Outer goes on in the same
    // frame in which the 0.5 s wait ends, frame 30.
    co_await Inner(log);
    log->push_back("outer after inner");
    // The log stops at three lines, so the condition stays false and the routine stays parked
    // here.
    co_await WaitUntil([log] { return log->size() > 10; });
    log->push_back("never");
}

TEST_F(RoutineTest, NestedRoutinesAndConditions) {
    std::vector<std::string> log;
    host.StartRoutine(Outer(&log));
    runtime.RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
    runtime.RunFrames(30);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, RoutinesStopWithTheirObject) {
    std::vector<int64_t> frames;
    host.StartRoutine(CountGameSeconds(&frames));
    // Deactivation ends the routine for good: the count drops at once, and activating again does
    // not revive it, so 100 frames record nothing although the first wait is only 60.
    object.SetActive(false);
    EXPECT_EQ(runtime.runningRoutineCount(), 0u);
    object.SetActive(true);
    runtime.RunFrames(100);
    EXPECT_TRUE(frames.empty());

    host.StartRoutine(CountGameSeconds(&frames));
    runtime.Destroy(object);
    runtime.RunFrames(100);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(runtime.runningRoutineCount(), 0u);
}

// The id is known only once StartRoutine has returned, so it is passed by pointer and read after
// the first wait. The body still runs on from StopRoutine to its next co_await, where it must not
// be resumed.
Routine StopsItself(Host* host, RoutineId* id, int* after) {
    co_await NextFrame();
    host->StopRoutine(*id);
    co_await NextFrame();
    ++*after;
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    RoutineId id = 0;
    int after = 0;
    id = host.StartRoutine(StopsItself(&host, &id, &after));
    runtime.RunFrames(5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(runtime.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectsStartNoRoutine) {
    std::vector<int64_t> frames;
    object.SetActive(false);
    // 0 is the id that means no routine was started.
    EXPECT_EQ(host.StartRoutine(CountGameSeconds(&frames)), 0u);
}

// Takes the wait as a function so that each round awaits a fresh one. The tag is passed by value
// because the coroutine needs its own copy after the caller's string is gone.
Routine Tagged(std::string tag, detail::WaitAwaiter (*wait)(), int times, std::vector<std::string>* log) {
    for (int i = 0; i < times; ++i) {
        co_await wait();
        log->push_back(tag);
    }
}

detail::WaitAwaiter AtEndOfFrame() { return EndOfFrame(); }
detail::WaitAwaiter AtFixedStep() { return WaitForFixedUpdate(); }

Routine StartsOthersAtEndOfFrame(Host* host, std::vector<std::string>* log) {
    co_await EndOfFrame();
    // Begun inside a pass of the end of the frame: one waits for the next end, one for a fixed step.
    host->StartRoutine(Tagged("late end", &AtEndOfFrame, 1, log));
    host->StartRoutine(Tagged("late fixed", &AtFixedStep, 1, log));
}

// Passes of the fixed step and of the end of the frame that find no routine waiting for them are
// skipped: a wait begun later, from inside another pass or after one was stopped, still ends.
TEST_F(RoutineTest, EndOfFrameAndFixedStepWaitsEndInStartOrderWhateverWaitedBefore) {
    std::vector<std::string> log;
    runtime.RunFrames(3);  // passes with nothing to resume
    const RoutineId stopped = host.StartRoutine(Tagged("stopped", &AtEndOfFrame, 1, &log));
    host.StopRoutine(stopped);
    runtime.RunFrame();
    EXPECT_TRUE(log.empty());

    host.StartRoutine(Tagged("end a", &AtEndOfFrame, 2, &log));
    host.StartRoutine(Tagged("fixed a", &AtFixedStep, 1, &log));
    host.StartRoutine(Tagged("end b", &AtEndOfFrame, 2, &log));
    host.StartRoutine(StartsOthersAtEndOfFrame(&host, &log));
    runtime.RunFrame();
    // This is frame 5, ending at 5/60 s = 0.083 s, past the 0.08 s step, so it holds a fixed step,
    // which comes before the end of the frame.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed a", "end a", "end b"}));
    log.clear();
    runtime.RunFrames(3);
    // "end a" and "end b" began their second wait earlier in the same pass than "late end" began
    // its first, so they resume ahead of it.
    EXPECT_EQ(log, (std::vector<std::string>{"late fixed", "end a", "end b", "late end"}));
}

}  // namespace
