/*
 * Runs a table of reward texts through the reward manager and measures each by what its owner
 * holds before and after the grant. The managers are single instances shared by the whole test, so
 * the log texts checked after the loop depend on what the table has granted. The last part wires a
 * separate set of links to the server manager and reads time and account through it.
 */
#include "ScreensFixture.h"

#include <functional>

#include "game/data/ServerManager.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/live/MonthlyPassManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/stage/DungeonManager.h"

namespace ScreensTest {
namespace {

// Rewards granted through the one door land in the managers that hold them, and the telemetry texts read
// them back from there.
TEST_F(ScreensFixture, EveryRewardKindLandsInItsManager) {
    // One grant: the reward text, a reader for the amount held, and the expected gain. The reader
    // is called twice and the results subtracted, so a starting amount does not matter.
    struct Case {
        const char* text;
        std::function<int64_t()> held;
        int64_t gained;
    };
    // Adds up the steps of the offers of source type 10. With none enrolled the sum is 0, so an
    // offer entering at step 1 counts as a gain of 1.
    const auto conditionalOffers = [] {
        int64_t steps = 0;
        for (const auto& offer : ConditionalProductManager::Instance().conditionalProductInfoList) {
            if (offer.sourceType == 10) steps += offer.sourceStep;
        }
        return steps;
    };
    // A text is the kind, the amount and, where needed, which one: DungeonKey/2/1 gives two keys
    // for dungeon 1. Flags are read as 0 or 1, so they have to be off beforehand to show a gain.
    const std::vector<Case> cases = {
        {"Gem/12", [] { return int64_t{KelvaranGemManager::Instance().gem}; }, 12},
        {"MonthlyPassTicket/3", [] { return int64_t{MonthlyPassManager::Instance().passTickets}; }, 3},
        {"DungeonKey/2/1", [] { return int64_t{DungeonManager::Instance().dungeonRemainingCounts[1]}; }, 2},
        {"AdCount/2", [] { return int64_t{AdManager::Instance().adWatched}; }, 2},
        {"Rune/4/RN_004", [] { return int64_t{KelvaranRuneManager::Instance().GetRuneCount(4)}; }, 4},
        {"Etc/1/RemoveAd", [] { return int64_t{PurchaseManager::Instance().isAdRemoved}; }, 1},
        {"Etc/1/Booster", [] { return int64_t{PurchaseManager::Instance().isBoosterOn}; }, 1},
        {"Etc/1/PPS_3", [] { return int64_t{PurchaseManager::Instance().IsProgressPassPurchased(1, 2)}; }, 1},
        {"Etc/1/PremiumPass", [] { return int64_t{MonthlyPassManager::Instance().premiumPassIsPurchased}; }, 1},
        // Crossing a million dark cubes enrols the dark-cube offer at step 1.
        {"DarkCube/1000000", conditionalOffers, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int64_t before = c.held();
        // A refused grant stops the test here, since the checks after the loop need each amount in
        // place.
        ASSERT_TRUE(rewards->GetRewardByStr(c.text, ChangeSourceType::Mail, false));
        EXPECT_EQ(c.held() - before, c.gained);
    }
    EXPECT_EQ(RewardManager::GetRewardCurrentValueForLog(Reward(RewardType::Gem, 0)), "12");
    EXPECT_EQ(RewardManager::GetRewardCurrentValueForLog(Reward(RewardType::MonthlyPassTicket, 0)),
              std::to_string(MonthlyPassManager::Instance().passTickets));
    EXPECT_EQ(RewardManager::GetRewardCurrentValueForLog(Reward(RewardType::Rune, 0, "RN_004")), "4");
    EXPECT_EQ(RewardManager::GetRewardCurrentValueForLog(Reward(RewardType::AdCount, 0)), "2");
    // The gates the screens read come from the player and the tutorial.
    EXPECT_EQ(links.bestStage(), 300);
    EXPECT_EQ(links.basicTutorialCount(), 25);
    EXPECT_TRUE(links.isBoosterOn());
    // Server time and the account come from the server manager.
    HoldingsLinks server;
    HoldingsWiring::LinkSaveAndServer(server);
    // Set after the links were wired, so the links have to read the server manager when they are
    // called and not keep a copy.
    ServerManager::Instance().myLastServerTime = "2026-12-26T09:00:00Z";
    ServerManager::Instance().myInDate = "account";
    EXPECT_EQ(server.lastServerTime(), "2026-12-26T09:00:00Z");
    EXPECT_EQ(server.accountKey(), "account");
}

}  // namespace
}  // namespace ScreensTest
