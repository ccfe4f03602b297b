/*
 * Checks the ranking rules from three sides: the order of ranking lists, the popup's reward rows
 * and fairness rule, and the splitting of rank mail titles. The list and title tests call static
 * functions directly on hand-made input, while the popup tests share a fixture that builds the
 * popup under the scene's canvas. The managers are singletons whose state outlasts a loop pass, so
 * the fairness test sets the player, purchase and event state again for each case. It also
 * replaces the backend calls with lambdas that answer on the spot, so results can be checked right
 * after the call.
 */
#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/live/MailPopupManager.h"
#include "game/live/RankingPopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/shop/PurchaseManager.h"

namespace LiveScreens {
namespace {

// Builds a row in the backend's typed-cell form, where each value sits under "N" or "S" and even
// numbers are held as strings: score 50 becomes {"N": "50"}.
nlohmann::json Row(const std::string& rank, const std::string& inDate, int64_t score, const char* stamp) {
    nlohmann::json row = {{"rank", {{"N", rank}}},
                          {"nickname", {{"S", "p" + rank}}},
                          {"score", {{"N", std::to_string(score)}}},
                          {"gamerInDate", {{"S", inDate}}}};
    // A null stamp leaves the key out altogether, which is how a row without the stamp is made.
    if (stamp) row["BestStageUpdatedStamp"] = {{"S", stamp}};
    return row;
}

// Reduces rows to their gamerInDate values, which are unique within the test, so a whole order can
// be compared at once.
std::vector<std::string> Order(const std::vector<nlohmann::json>& rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows) keys.push_back(row["gamerInDate"]["S"].get<std::string>());
    return keys;
}

// By score, highest first, the player's own row by its best stage now; equal scores by the time of
// the stamp, earliest first, a row without the stamp counting as 2024-01-01 00:00; the dark-cube
// ranking as the backend gave it.
TEST(RankingOrder, StageRankingsSortByScoreThenStampTime) {
    const nlohmann::json rows = nlohmann::json::array(
        {Row("1", "a", 50, "001|000|2024-05-02T00:00:00Z"), Row("2", "b", 50, "001|000|2024-05-01T00:00:00Z"),
         Row("3", "c", 50, nullptr), Row("4", "me", 10, "001|000|2024-05-01T00:00:00Z")});
    // The best stage 60 replaces the 10 in the player's row and lifts it to the top. The other
    // three tie at 50, so c's default date comes before b's May 1 and a's May 2.
    EXPECT_EQ(Order(RankingPopup::GetSortedStageRankingList(RankingType::StageWhole, rows, "me", 60)),
              (std::vector<std::string>{"me", "c", "b", "a"}));
    EXPECT_EQ(Order(RankingPopup::GetSortedStageRankingList(RankingType::StageWhole, rows, "me", 10)),
              (std::vector<std::string>{"c", "b", "a", "me"}));
    // The same 60 is passed here, yet the player's row stays fourth: neither the score nor the
    // stamps move anything.
    EXPECT_EQ(Order(RankingPopup::GetSortedStageRankingList(RankingType::DarkCube, rows, "me", 60)),
              (std::vector<std::string>{"a", "b", "c", "me"}));
}

struct RankingScreenTest : LiveScreensScene {
    RankingPopup* popup = nullptr;
    RankingScreenTest() {
        popup = &RankingPopup::Build(canvas->transform());
        // Set before the frame runs, so the hook is in place when a test body starts.
        PurchaseManager::Instance().services.routineEventRankingReward = RoutineEventManager::GetRoutineEventRankingReward;
        runtime.RunFrame();
    }
};

TEST_F(RankingScreenTest, RewardRowsShowTheirRanksAndMedals) {
    const nlohmann::json rows = nlohmann::json::array(
        {{{"rewardItems", {{"RewardType", "Diamond"}}}, {"startRank", "2"}, {"endRank", "2"}, {"rewardItemCount", "9"}},
         {{"rewardItems", {{"RewardType", "Routine_3"}}}, {"startRank", "4"}, {"endRank", "10"}, {"rewardItemCount", "1"}},
         {{"rewardItems", {{"RewardType", "Gold"}}}, {"startRank", "0"}, {"endRank", "0"}, {"rewardItemCount", "5"}},
         {{"rewardItems", {{"RewardType", "NoSuchKind"}}}, {"startRank", "1"}, {"endRank", "1"}, {"rewardItemCount", "5"}}});
    const std::vector<RankRewardItem> items = RankingPopup::ParseRankRewardItems(rows);
    ASSERT_EQ(items.size(), 3u);  // the unreadable row is skipped
    popup->ShowRewardInfoPopup(items);
    // Slots follow the order of the parsed items, so index 0 is the rank 2 row.
    RankingRewardInfoIndex& second = *popup->_rankingRewardListIndices[0].Get();
    EXPECT_EQ(TextOf(second.rankText), "2");
    EXPECT_TRUE(second.rankerMedalImage.Get()->gameObject().activeSelf());
    EXPECT_EQ(second.rankerMedalImage.Get()->spriteName, "RankerMedal_2");
    EXPECT_TRUE(second.singleRewardIcon.Get()->gameObject().activeSelf());
    // A Routine reward lists the tier's rewards: 7 dark memories, diamonds, relic fragments, gold packs.
    RankingRewardInfoIndex& range = *popup->_rankingRewardListIndices[1].Get();
    // Differing start and end ranks are joined as a range, while the equal pair above shows as a
    // single number.
    EXPECT_EQ(TextOf(range.rankText), "4 - 10");
    EXPECT_FALSE(range.rankerMedalImage.Get()->gameObject().activeSelf());
    EXPECT_FALSE(range.singleRewardIcon.Get()->gameObject().activeSelf());
    EXPECT_EQ(range.rewardIcons[0].Get()->currentReward, Reward(RewardType::DarkMemory, 7));
    // A start and end rank of 0 means the reward goes to everyone, shown by a localized text
    // instead of numbers.
    EXPECT_EQ(TextOf(popup->_rankingRewardListIndices[2].Get()->rankText), General("RANKING_REWARD_ALL"));
    // With three items the fourth slot still exists but is switched off.
    EXPECT_FALSE(popup->_rankingRewardListIndices[3].Get()->gameObject().activeSelf());
}

// A joined player in the top 30 of the running dark-cube event without any purchase gets the
// score 0 and the abuser flag; at rank 31, or with a purchase, nothing happens.
TEST_F(RankingScreenTest, TheFairnessRuleFlagsANonPayingTopThirtyPlayer) {
    struct Case {
        int32_t rank;
        int64_t purchaseScore;
        bool flagged;
    };
    // 31 lies just outside the limit and 30 is the last rank inside it; the two cases at 30 differ
    // only in the purchase score.
    for (const Case& c : {Case{31, 0, false}, Case{30, 5, false}, Case{30, 0, true}}) {
        SCOPED_TRACE(c.rank);
        KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
        // Clears the flag so that a case can't pass or fail on what an earlier one left.
        player.SetIsAbuser(0, false);
        // A total other than 0 makes the written 0 distinct from the player's own score.
        KelvaranPropertyManager::Instance().totalEarnedDarkCube = 500;
        PurchaseManager::Instance().inAppPurchaseScore = c.purchaseScore;
        RoutineEventManager::Instance().SetUserRoutineEventIdx(1, false);
        serverTime.last = "2024-06-16T03:00:00.000Z";
        std::vector<int64_t> written;
        LiveServices& live = LiveServices::Current();
        // Both lambdas refer to locals of this pass, so each pass installs its own pair.
        live.getMyRank = [&](const std::string&, LiveServices::BackendCallback done) {
            done(Platform::BackendAnswer::Success("200", {{"rows", nlohmann::json::array({{{"rank", {{"N", std::to_string(c.rank)}}}}})}}));
        };
        live.updateRankingScore = [&](const std::string&, Platform::BackendParams columns, LiveServices::BackendCallback done) {
            // Only the dark-cube column is recorded; other columns sent along don't affect the
            // check.
            for (const auto& [name, cell] : columns.Cells())
                if (name == "DarkCubeTotalEarned") written.push_back(std::get<std::int64_t>(cell));
            done(Platform::BackendAnswer::Success("204"));
        };
        popup->CheckIsAbuserByEventRanking();
        EXPECT_EQ(player.isAbuser, c.flagged ? 1 : 0);
        // Comparing the whole list proves both the value and the count: one write of 0 when
        // flagged, none otherwise.
        EXPECT_EQ(written, c.flagged ? std::vector<int64_t>{0} : std::vector<int64_t>{});
    }
}

TEST(RankPostTitles, TitlesSplitIntoTheRankKeyAndTheRankText) {
    struct Case {
        std::string title, code, message;
    };
    // Equal bounds collapse to one rank (1-1 gives 1), spaces around the dash are dropped, and a
    // second bracket is ignored. Both "all" and a title without brackets give RANK_ALL.
    for (const Case& c : {Case{"StageWhole_1 (1-1)", "StageWhole_1", "1"}, Case{"StageWhole_1 (4 - 10)", "StageWhole_1", "4-10"},
                          Case{"DarkCubeRank_1 (all)", "DarkCubeRank_1", "RANK_ALL"},
                          Case{"StageNovice_3 (11-50) (day 3)", "StageNovice_3", "11-50"},
                          Case{"PlainTitle", "PlainTitle", "RANK_ALL"}}) {
        EXPECT_EQ(MailPopupManager::SplitRankPostTitle(c.title), std::make_pair(c.code, c.message)) << c.title;
    }
}

}  // namespace
}  // namespace LiveScreens
