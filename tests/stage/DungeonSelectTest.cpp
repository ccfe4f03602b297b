/*
 * Checks the dungeon selection popup, whose rows and HUD badge are worked out from
 * DungeonManager's counts and the player's best stage. The tests set that state with the event
 * flag off and then refresh the popup or open a detail themselves. Level choice is bounded by the
 * dungeon's stored level.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonSelectPopup.h"

namespace Kelvaran::Core {
namespace {

struct DungeonSelectTest : ::testing::Test {
    Engine::Runtime runtime;
    DungeonSelectPopup& popup = runtime.activeScene().CreateGameObject("DungeonSelect").AddComponent<DungeonSelectPopup>();
    DungeonManager& dungeons = DungeonManager::Instance();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
};

TEST_F(DungeonSelectTest, RowBadgesAndTheHudBadge) {
    player.SetBestStage(60, false);  // the Mine and the Vault are open
    dungeons.SetDungeonRemainingCounts({0, 0, 3}, false);
    dungeons.SetDungeonAdRemainingCounts({2, 0, 2}, false);
    popup.UpdateAllDungeonSelectIndices();
    const DungeonSelectIndex& mine = *popup.GetDungeonSelectIndex(DungeonType::Mine);
    EXPECT_FALSE(mine.isLocked);
    EXPECT_FALSE(mine.isKeyBadgeShown);
    EXPECT_TRUE(mine.isAdBadgeShown);
    EXPECT_EQ(mine.feeCountText, "0 / 3");
    EXPECT_EQ(mine.adCountText, "2 / 2");
    const DungeonSelectIndex& obelisk = *popup.GetDungeonSelectIndex(DungeonType::Obelisk);
    EXPECT_TRUE(obelisk.isLocked);
    EXPECT_FALSE(obelisk.isKeyBadgeShown);  // locked rows show no badge
    EXPECT_TRUE(popup.isMainNotificationShown);
    // Obelisk's three keys do not count because it is locked, which leaves the Mine's ad entries
    // as the only reason for the badge.
    EXPECT_TRUE(popup.isMainNotificationAd);

    dungeons.EarnDungeonKey(DungeonType::Vault, 1, ChangeSourceType::Mail, false);
    popup.UpdateDungeonSelectIndex(DungeonType::Vault);
    EXPECT_TRUE(popup.isMainNotificationShown);
    // A key in an open dungeon takes precedence over the Mine's ad entries, and refreshing one row
    // is enough to update the HUD badge.
    EXPECT_FALSE(popup.isMainNotificationAd);
    EXPECT_EQ(popup.GetDungeonSelectIndex(static_cast<DungeonType>(7)), nullptr);
}

TEST_F(DungeonSelectTest, LevelChoiceStaysWithinTheOpenLevels) {
    player.SetBestStage(80, false);
    dungeons.SetDungeonLevels({0, 4}, false);
    popup.OpenDungeonDetail(DungeonType::Vault);
    // Opening the detail selects the highest open level, the Vault's 4, so there is nothing
    // further to the right.
    EXPECT_EQ(popup.currentDifficulty, 4);
    EXPECT_TRUE(popup.isLeftArrowInteractable);
    EXPECT_FALSE(popup.isRightArrowInteractable);
    EXPECT_EQ(popup.recommendedStage, 90);  // 10 x 4 + 50 is above the best stage
    popup.SetDifficulty(DungeonType::Vault, 9);
    EXPECT_EQ(popup.currentDifficulty, 4);
    popup.SetDifficulty(DungeonType::Vault, 2);
    // 10 x 2 + 50 = 70 is within the best stage of 80, and 0 stands for no recommendation.
    EXPECT_EQ(popup.recommendedStage, 0);
    popup.Reset();
    EXPECT_FALSE(popup.areFooterButtonsInteractable);
    EXPECT_FALSE(popup.isLeftArrowInteractable);
}

}  // namespace
}  // namespace Kelvaran::Core
