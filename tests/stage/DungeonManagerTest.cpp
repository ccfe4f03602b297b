/*
 * Checks the keys, ad entries, levels, rewards and unlocking rules kept by DungeonManager. The
 * counts and levels are lists with one slot per dungeon, indexed by DungeonType. The flag that
 * ends the setters, refills and key calls decides whether a data event goes out, and the recorder
 * counts those events. Logs, error toasts and product offers leave through services, which the
 * fixture replaces with lambdas that store their arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "support/DataEventRecorder.h"

namespace Kelvaran::Core {
namespace {

struct DungeonManagerTest : ::testing::Test {
    // Declared first so that the runtime exists before Instance() is called and outlives the other
    // members.
    Engine::Runtime runtime;
    DungeonManager& dungeons = DungeonManager::Instance();
    TestSupport::DataEventRecorder recorder;
    std::vector<DungeonManager::DungeonKeyChange> logs;
    std::vector<std::string> toasts;
    std::vector<std::pair<int32_t, int32_t>> offers;

    void SetUp() override {
        dungeons.SetServices({.sendDungeonKeyChangedLog = [this](const DungeonManager::DungeonKeyChange& c) { logs.push_back(c); },
                              .showErrorToast = [this](std::string_view key) { toasts.emplace_back(key); },
                              .enrollConditionalProduct = [this](int32_t source, int32_t step) { offers.emplace_back(source, step); }});
    }
};

TEST_F(DungeonManagerTest, DailyRefillFillsUpToThreeKeysAndTwoAdEntriesWithOneEvent) {
    dungeons.SetDungeonRemainingCounts({5, 2}, false);  // a short list is padded
    ASSERT_EQ(dungeons.dungeonRemainingCounts.size(), 7u);
    // The refill only raises: 5 stays 5, 2 becomes 3, and the padded slots become 3 as well.
    dungeons.ResetAllDungeonKeys(true);
    dungeons.ResetAllDungeonAdRemainingCounts(true);
    EXPECT_EQ(dungeons.dungeonRemainingCounts, (std::vector<int32_t>{5, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(dungeons.dungeonAdRemainingCounts, (std::vector<int32_t>(7, 2)));
    // One event covers the whole refill, not one per dungeon, and the setter above sent none
    // because its flag was false.
    EXPECT_EQ(recorder.Count(DataEventType::ModifyDungeonRemainingCounts), 1u);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyDungeonAdRemainingCounts), 1u);
    recorder.Clear();
    dungeons.ResetAllDungeonKeys(true);  // nothing changed: no event
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(DungeonManagerTest, KeysEarnedCarryTheDungeonNumberAndSpendingNeverGoesBelowZero) {
    dungeons.EarnDungeonKey(DungeonType::Obelisk, 1, ChangeSourceType::Mail, true);
    ASSERT_EQ(recorder.events.size(), 1u);
    // The event carries the dungeon's number as text; Obelisk is slot 2.
    EXPECT_EQ(recorder.events[0], std::make_pair(DataEventType::ModifyDungeonRemainingCounts, std::string("2")));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].dungeonName, "Obelisk");
    EXPECT_EQ(logs[0].change, 1);
    // Asks for three keys with one in hand. The count stops at zero, and the log shows the real
    // change of -1, not the requested -3.
    dungeons.UseDungeonKey(DungeonType::Obelisk, 3, ChangeSourceType::DungeonSweep, true);
    EXPECT_EQ(dungeons.dungeonRemainingCounts[2], 0);
    EXPECT_EQ(logs.back().change, -1);
    // With nothing left, each check returns false and shows its own error toast, and the counts
    // stay at zero.
    EXPECT_FALSE(dungeons.CheckAndUseDungeonCount(DungeonType::Obelisk, ChangeSourceType::DungeonEnter));
    EXPECT_FALSE(dungeons.CheckAndUseDungeonAdCount(DungeonType::Obelisk, ChangeSourceType::DungeonEnter));
    EXPECT_EQ(toasts, (std::vector<std::string>{"NOT_ENOUGH_DUNGEON_KEY", "RUN_OUT_AD"}));
    dungeons.SetDungeonAdRemainingCounts({0, 0, 1}, false);
    EXPECT_TRUE(dungeons.CheckAndUseDungeonAdCount(DungeonType::Obelisk, ChangeSourceType::DungeonEnter));
    EXPECT_EQ(dungeons.dungeonAdRemainingCounts[2], 0);
    EXPECT_TRUE(logs.back().isAd);
    // A kind outside the enumeration changes nothing.
    dungeons.EarnDungeonKey(static_cast<DungeonType>(9), 1, ChangeSourceType::Mail, true);
    EXPECT_EQ(dungeons.dungeonRemainingCounts, (std::vector<int32_t>(7, 0)));
}

TEST_F(DungeonManagerTest, RewardsOffersAndLevels) {
    EXPECT_EQ(dungeons.GetCurrentDungeonReward(DungeonType::Vault, 0), 1000);
    // These rewards grow by 20 per level from 1000: 1000 + 9 x 20 = 1180, and 1000 + 3 x 20 = 1060
    // for the Tomb.
    EXPECT_EQ(dungeons.GetCurrentDungeonReward(DungeonType::Vault, 9), 1180);
    EXPECT_EQ(dungeons.GetCurrentDungeonReward(DungeonType::Tomb, 3), 1060);
    std::vector<std::string> gold;
    // Each entry holds its own index, so the reward reveals which one was read. The Mine reads
    // entry 10 x level + 15: level 2 gives 35, inside the 40 entries, while level 10 gives 115,
    // beyond them.
    for (int level = 0; level < 40; ++level) gold.push_back(std::to_string(level));
    ASSERT_TRUE(KelvaranAssetManager::Instance().SetEnemyGoldList(gold));
    EXPECT_EQ(dungeons.GetCurrentDungeonReward(DungeonType::Mine, 2), mpz_class(1000 * 100 * 35));
    // A level past the table's end takes the gold curve instead of running off the table.
    EXPECT_EQ(dungeons.GetCurrentDungeonReward(DungeonType::Mine, 10),
              1000 * 100 * KelvaranLevelManager::CalculateGoldByLevelForCsv(115));

    EXPECT_FALSE(dungeons.ShowConditionalProduct(DungeonType::Vault, 9));
    EXPECT_TRUE(dungeons.ShowConditionalProduct(DungeonType::Vault, 10));
    EXPECT_TRUE(dungeons.ShowConditionalProduct(DungeonType::Mine, 25));
    EXPECT_TRUE(dungeons.ShowConditionalProduct(DungeonType::Sanctuary, 30));
    // Level 9 enrolled nothing. The second numbers are the steps reached at levels 10, 25 and 30.
    EXPECT_EQ(offers, (std::vector<std::pair<int32_t, int32_t>>{{4, 1}, {3, 2}, {0, 3}}));

    dungeons.SetDungeonLevels({1, 2, 3}, true);
    dungeons.SetDungeonLevel(DungeonType::Temple, 4, true);
    // The Temple lies outside the three levels set first, so the sum is 1 + 2 + 3 + 4.
    EXPECT_EQ(dungeons.GetTotalDungeonLevels(), 10);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyDungeonLevels), 2u);

    EXPECT_EQ(DungeonManager::GetDungeonType(BattleType::Vault), DungeonType::Vault);
    EXPECT_EQ(DungeonManager::GetBattleType(DungeonType::Sanctuary), BattleType::Sanctuary);
    // -1 means that no dungeon is available yet; the first opens at 10.
    EXPECT_EQ(DungeonManager::GetDungeonAvailableLastTypeIndex(9), -1);
    EXPECT_EQ(DungeonManager::GetDungeonAvailableLastTypeIndex(10), 0);
    EXPECT_EQ(DungeonManager::GetDungeonAvailableLastTypeIndex(3000), 5);
}

TEST_F(DungeonManagerTest, OpenedDungeonFollowsTheGuideQuestAndAutoButtonsNeedAnEntry) {
    int32_t progress = 0;
    bool adRemoved = false;
    // The lambdas read the locals by reference, so the test can change progress and adRemoved
    // without installing the services again.
    dungeons.SetServices({.getGuideQuestProgress = [&] { return progress; }, .isAdRemoved = [&] { return adRemoved; }});
    // The pairs sit on both sides of a threshold: 49 still gives 0 and 50 gives 1, and only 99999
    // gives 6.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0}, {49, 0}, {50, 1}, {99, 1}, {300, 5}, {99998, 5}, {99999, 6}};
    for (const auto& [given, opened] : cases) {
        progress = given;
        EXPECT_EQ(dungeons.GetDungeonOpened(), opened) << given;
    }
    // The Mine has one ad entry and no key. That entry brings up the auto buttons only once ads
    // are removed.
    dungeons.SetDungeonAdRemainingCounts({1}, false);
    dungeons.CheckAndShowAutoDungeonButtons(BattleType::Mine);
    EXPECT_FALSE(dungeons.isAutoDungeonButtonsShown);
    adRemoved = true;
    dungeons.CheckAndShowAutoDungeonButtons(BattleType::Mine);
    EXPECT_TRUE(dungeons.isAutoDungeonButtonsShown);
}

}  // namespace
}  // namespace Kelvaran::Core
