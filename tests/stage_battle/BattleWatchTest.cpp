/*
 * Runs the battle watch on simulated time, as a countdown with an end action and as a stopwatch.
 * The remaining time drives the bar, and the end action counts its own calls, so a test can tell
 * once from never and from twice. Pausing, the end of a battle and a second start are tried on a
 * running countdown.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/stage/BattleWatch.h"

namespace Kelvaran::Core {
namespace {

struct BattleWatchTest : ::testing::Test {
    Engine::Runtime runtime;
    BattleWatch& watch = BattleWatch::Instance();
    int ends = 0;
};

TEST_F(BattleWatchTest, CountdownEndsOnceAfterItsGameTime) {
    watch.StartWatch(WatchType::Timer, 20.0f, [this] { ++ends; });
    EXPECT_FLOAT_EQ(watch.barScaleX, 1.0f);
    runtime.RunSeconds(10.0);
    EXPECT_NEAR(watch.currentTimer, 10.0f, 0.05f);
    // 10 of 20 seconds left is half a bar.
    EXPECT_NEAR(watch.barScaleX, 0.5f, 0.01f);
    EXPECT_EQ(ends, 0);
    // Half a second beyond the 20 absorbs frame rounding.
    runtime.RunSeconds(10.5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(watch.currentTimer, 0.0f);
    runtime.RunSeconds(2.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(BattleWatchTest, PauseEndOfBattleAndRestartKeepOrDropTheCount) {
    watch.StartWatch(WatchType::Timer, 20.0f, [this] { ++ends; });
    runtime.SetTimeScale(0.0f);
    runtime.RunSeconds(5.0);
    EXPECT_FLOAT_EQ(watch.currentTimer, 20.0f);  // a paused game stops the watch
    runtime.SetTimeScale(1.0f);
    runtime.RunSeconds(2.5);
    BattleEvent::Trigger(BattleEventType::EndBattle, "CLEAR");
    const float left = watch.currentTimer;
    EXPECT_NEAR(left, 17.5f, 0.05f);  // kept for the fever rule
    runtime.RunSeconds(30.0);
    EXPECT_EQ(watch.currentTimer, left);
    EXPECT_EQ(ends, 0);

    // A second start replaces the first, whose action never runs.
    int secondEnds = 0;
    watch.StartWatch(WatchType::Timer, 1.0f, [this] { ++ends; });
    watch.StartWatch(WatchType::Timer, 1.0f, [&secondEnds] { ++secondEnds; });
    runtime.RunSeconds(1.5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(secondEnds, 1);
}

TEST_F(BattleWatchTest, StopWatchCountsUp) {
    // A stopwatch starts at 0 despite the 99 passed here, and a null end action is accepted.
    watch.StartWatch(WatchType::StopWatch, 99.0f, nullptr);
    EXPECT_EQ(watch.currentTimer, 0.0f);
    runtime.RunSeconds(3.0);
    EXPECT_NEAR(watch.currentTimer, 3.0f, 0.05f);
}

}  // namespace
}  // namespace Kelvaran::Core
