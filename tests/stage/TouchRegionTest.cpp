/*
 * Sends pointer events straight to the touch region and checks what they do to auto move and the
 * power-save countdown. The region counts fingers: the first press stores the auto-move state and
 * switches it off, and the last release puts the stored state back. The region, battle and UI
 * managers are fetched through Instance() after the runtime has been created.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/stage/BattleManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {
namespace {

struct TouchRegionTest : ::testing::Test {
    Engine::Runtime runtime;
    BattleManager& battle = BattleManager::Instance();
    TouchRegionManager& region = TouchRegionManager::Instance();
    UIManager& ui = UIManager::Instance();
    Engine::PointerEventData pointer;
};

TEST_F(TouchRegionTest, FingersPauseAutoMoveUntilTheLastLifts) {
    battle.EnableAutoMoveSimple(true);
    region.OnPointerDown(pointer);
    region.OnPointerDown(pointer);
    EXPECT_FALSE(battle.isAutoMoveOn);
    region.OnPointerUp(pointer);
    EXPECT_FALSE(battle.isAutoMoveOn);
    region.OnPointerUp(pointer);
    EXPECT_TRUE(battle.isAutoMoveOn);

    battle.EnableAutoMoveSimple(false);  // auto move off: touches change nothing
    region.OnPointerDown(pointer);
    // The last release restores the stored state, here off, instead of always turning auto move
    // on.
    region.OnPointerUp(pointer);
    EXPECT_FALSE(battle.isAutoMoveOn);
}

TEST_F(TouchRegionTest, AResetWhileAFingerIsDownNeverLeavesANegativeCount) {
    battle.EnableAutoMoveSimple(true);
    region.OnPointerDown(pointer);
    region.InitTouchPressedCount();  // the saved data was applied meanwhile
    // The count is already 0 here, so this release must not take it to -1, or the next press would
    // not count as the first.
    region.OnPointerUp(pointer);
    EXPECT_EQ(region.touchPressedCount(), 0);
    battle.EnableAutoMoveSimple(true);
    region.OnPointerDown(pointer);  // records the state again
    EXPECT_FALSE(battle.isAutoMoveOn);
    region.OnPointerUp(pointer);
    EXPECT_TRUE(battle.isAutoMoveOn);
}

TEST_F(TouchRegionTest, LeavingInAStageBattleRestartsThePowerSaveCountdown) {
    region.OnPointerEnter(pointer);
    EXPECT_TRUE(ui.isInGameUIClicked);
    battle.currentBattleType = BattleType::Training;
    region.OnPointerExit(pointer);
    EXPECT_FALSE(ui.isPowerSaveInvoked);
    // Two frames give the flag time to clear; it need not be gone when the exit call returns.
    runtime.RunFrames(2);
    EXPECT_FALSE(ui.isInGameUIClicked);

    battle.currentBattleType = BattleType::Stage;
    region.OnPointerExit(pointer);
    EXPECT_TRUE(ui.isPowerSaveInvoked);
    region.OnPointerEnter(pointer);  // a finger back on the field cancels it
    EXPECT_FALSE(ui.isPowerSaveInvoked);
}

}  // namespace
}  // namespace Kelvaran::Core
