/*
 * Checks the arithmetic and lookup rules behind the quest rows: how progress is displayed, how
 * rows are ordered, how identifiers are parsed, what a claim pays and which row an event touches.
 * Most of the tests pass plain values to static functions and compare the results with a table, so
 * they need no scene and no set order. The last test differs: it runs on the scene fixture, fills
 * the managers' counters first and then reads them back through the measure lookup, on which a
 * quest's new target is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestRowsScene.h"
#include "game/quests/QuestClaimGrant.h"
#include "game/quests/QuestListIndex.h"

namespace QuestRows {
namespace {

// The stored value is the measure at which the quest is done, so the row shows targetNum - (value
// - measure), held between 0 and targetNum. With value 150, target 100 and measure 120, 30 are
// still missing: the row shows 70 and the bar scale is 0.7. A measure of 170 would give 120 and is
// cut to 100.
TEST(QuestRowRules, TargetRuleShowsTheGrowthSinceThePeriodBegan) {
    struct Case {
        long value, targetNum, measure;
        bool claimed;
        long shown;
        RewardButtonStatus status;
        float xScale;
    };
    // A value of -1 marks a claimed quest and is drawn full, with its target number as progress.
    // It has to stay distinct from 0, which is unclaimed and draws an empty bar even at a measure
    // of 999.
    const std::vector<Case> cases = {
        {150, 100, 170, false, 100, RewardButtonStatus::GetReward, 1.0f},
        {150, 100, 120, false, 70, RewardButtonStatus::NeedClear, 0.7f},
        {150, 100, 150, false, 100, RewardButtonStatus::GetReward, 1.0f},
        {150, 100, 50, false, 0, RewardButtonStatus::NeedClear, 0.0f},
        {-1, 100, 999, true, 100, RewardButtonStatus::AlreadyRewarded, 1.0f},
        {0, 100, 999, false, 0, RewardButtonStatus::NeedClear, 0.0f},  // no target: not claimable
    };
    for (const Case& c : cases) {
        const TargetRuleView view = QuestListIndex::GetTargetRuleView(c.value, c.targetNum, c.measure);
        EXPECT_EQ(view.claimed, c.claimed) << c.value << " " << c.measure;
        EXPECT_EQ(view.shown, c.shown) << c.value << " " << c.measure;
        EXPECT_EQ(view.status, c.status) << c.value << " " << c.measure;
        EXPECT_FLOAT_EQ(view.xScale, c.xScale) << c.value << " " << c.measure;
    }
}

TEST(QuestRowRules, RowsGoClaimableFirstThenInProgressThenClaimed) {
    // Lower group numbers come first, and the result lists the original indices, not the groups.
    // Rows 1 and 3 share group 0 and keep their relative order, then come row 0 (group 1) and row
    // 2 (group 2). Ties must stay stable, or equal rows would swap places between redraws.
    const std::vector<int32_t> groups = {1, 0, 2, 0};
    EXPECT_EQ(QuestListIndex::GetRowOrder(groups), (std::vector<size_t>{1, 3, 0, 2}));
    const std::vector<int32_t> same = {2, 2, 2};
    EXPECT_EQ(QuestListIndex::GetRowOrder(same), (std::vector<size_t>{0, 1, 2}));
}

TEST(QuestRowRules, IdentifiersGiveTheQuestIndex) {
    // The whole part after the underscore has to be a number: QSD_4x gives -1, not 4, and an empty
    // number gives -1, not 0. Callers need that difference because 0 is a real index, as QSD_000
    // shows.
    for (auto [id, idx] : {std::pair{"QSW_003", 3}, std::pair{"QSR_010", 10}, std::pair{"QSD_000", 0},
                           std::pair{"GQS_001", 1}, std::pair{"QSD", -1}, std::pair{"QSD_4x", -1}, std::pair{"QSD_", -1}}) {
        EXPECT_EQ(QuestListIndex::GetQuestIdx(id), idx) << id;
    }
    // The way back pads the index to three digits, so 4 becomes 004 and matches the identifiers
    // parsed above.
    EXPECT_EQ(QuestListIndex::GetQuestId("QSD_", 4), "QSD_004");
}

// The count holds the targets already paid, so the payable number is min(measure, max) / target in
// whole numbers, minus the count; a max of -1 sets no limit. For target 100, max 550, count 4 and
// measure 900 that is 550 / 100 = 5, minus 4, which leaves 1.
TEST(QuestRowRules, RepeatableQuestsPayWholeTargetsUpToTheirMaximum) {
    struct Case {
        long target, max, count, measure;
        bool atEnd, claimable;
        long payable;
    };
    const std::vector<Case> cases = {
        {100, -1, 2, 350, false, true, 1},    // pays once, next target 400
        {100, -1, 0, 250, false, true, 2},    // the remaining 50 never pays
        {100, 500, 5, 900, true, false, 0},   // at its end whatever the measure
        {100, 500, 3, 900, false, true, 2},   // capped at the maximum: 500 - 300
        {100, 550, 4, 900, false, true, 1},   // the cap leaves half a target
        {100, -1, 1000, 200050, false, true, 1000},  // no end
        {100, -1, 2, 299, false, false, 0},
        {100, -1, 2, 300, false, true, 1},    // exactly on the next target pays it
        {0, -1, 0, 50, false, false, 0},      // a target of 0 never pays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RepeatableQuestRule::IsAtEnd(c.target, c.max, c.count), c.atEnd) << c.target << "/" << c.count;
        // Both functions get the same numbers, and in each case a quest is claimable exactly when
        // its payable count is above 0. A change to one rule has to keep the other in step.
        EXPECT_EQ(RepeatableQuestRule::IsClaimable(c.target, c.max, c.count, c.measure), c.claimable)
            << c.target << "/" << c.count << "/" << c.measure;
        EXPECT_EQ(RepeatableQuestRule::PayableCount(c.target, c.max, c.count, c.measure), c.payable)
            << c.target << "/" << c.count << "/" << c.measure;
    }
}

TEST(QuestRowRules, RewardsOfOneKindAreSummedInTheOrderTheyCame) {
    // Kind means type and identifier together: the two RN_001 entries add up to 1 + 3 = 4 while
    // RN_002 stays separate. A sum takes the place of its first entry, so RN_001 stays ahead of
    // RN_002 although its second part came last.
    const std::vector<Reward> merged = QuestClaimGrant::MergeByKind({Reward(RewardType::Diamond, 100),
                                                                     Reward(RewardType::Rune, 1, "RN_001"),
                                                                     Reward(RewardType::Diamond, 250),
                                                                     Reward(RewardType::Rune, 2, "RN_002"),
                                                                     Reward(RewardType::Rune, 3, "RN_001")});
    EXPECT_EQ(merged, (std::vector<Reward>{Reward(RewardType::Diamond, 350), Reward(RewardType::Rune, 4, "RN_001"),
                                           Reward(RewardType::Rune, 2, "RN_002")}));
}

TEST(QuestRowRules, DataEventsRedrawTheRowOfTheirQuest) {
    // The extra text matters for summon counts, where one event type serves five kinds. The weekly
    // list sends Relic, Wing and Hero to the same row 5, while the daily list has a row for each.
    // A result of -1 means that no row follows the event.
    for (auto [type, extra, dailyRow, weeklyRow] :
         {std::tuple{DataEventType::ModifyBestStage, "", 0, 0}, std::tuple{DataEventType::ModifyDungeonLevels, "", 1, 1},
          std::tuple{DataEventType::ModifyAdWatched, "", 2, 2}, std::tuple{DataEventType::ModifySummonCount, "Skill", 3, 3},
          std::tuple{DataEventType::ModifySummonCount, "Equipment", 4, 4},
          std::tuple{DataEventType::ModifySummonCount, "Relic", 5, 5}, std::tuple{DataEventType::ModifySummonCount, "Wing", 6, 5},
          std::tuple{DataEventType::ModifySummonCount, "Hero", 7, 5}, std::tuple{DataEventType::ModifyLatestStage, "", -1, -1}}) {
        const DataEvent event(type, extra);
        EXPECT_EQ(DailyQuestManager::RowOfDataEvent(event), dailyRow) << extra;
        EXPECT_EQ(WeeklyQuestManager::RowOfDataEvent(event), weeklyRow) << extra;
    }
    // Level changes are mapped by property kind instead of by event; both skill kinds share row 8,
    // and weapon and armor share row 9.
    for (auto [kind, row] : {std::pair{PropertyType::BasicSkill, 8}, std::pair{PropertyType::ActiveSkill, 8},
                             std::pair{PropertyType::Weapon, 9}, std::pair{PropertyType::Armor, 9},
                             std::pair{PropertyType::Relic, 10}, std::pair{PropertyType::Wing, 11},
                             std::pair{PropertyType::Hero, 12}}) {
        EXPECT_EQ(DailyQuestManager::RowOfPropertyLevel(kind), row);
    }
}

// Each counter gets a different number, so a quest type wired to the wrong source shows up as a
// wrong measure. Types that cover several sources expect their sum: skills 3 + 4 = 7, equipment 5
// + 6 = 11, dungeons 4 + 2 = 6.
TEST_F(QuestRowsScene, EveryQuestTypeReadsItsMeasure) {
    player->bestStage = 42;
    summons->SetSummonCountList({11, 22, 33, 44, 55, 0, 0, 0}, false);
    holdings->SetPropertyLevel(PropertyType::BasicSkill, 1, 3, false, false);
    holdings->SetPropertyLevel(PropertyType::ActiveSkill, 1, 4, false, false);
    holdings->SetPropertyLevel(PropertyType::Weapon, 1, 5, false, false);
    holdings->SetPropertyLevel(PropertyType::Armor, 1, 6, false, false);
    holdings->SetPropertyLevel(PropertyType::Relic, 1, 7, false, false);
    holdings->SetPropertyLevel(PropertyType::Wing, 1, 8, false, false);
    holdings->SetPropertyLevel(PropertyType::Hero, 2, 9, false, false);
    dungeons->SetDungeonLevel(DungeonType::Mine, 4, false);
    dungeons->SetDungeonLevel(DungeonType::Vault, 2, false);
    ads->adWatched = 17;
    offline->offlineRewardedCnt = 5;
    const std::vector<std::pair<QuestType, long>> cases = {
        {QuestType::ReachStage, 42},       {QuestType::StageClear, 42},         {QuestType::ReachPartyLevel, 0},
        {QuestType::SummonSkill, 11},      {QuestType::SummonEquipment, 22},    {QuestType::SummonRelic, 33},
        {QuestType::SummonWing, 44},       {QuestType::SummonHero, 55},         {QuestType::LevelUpSkill, 7},
        {QuestType::LevelUpEquipment, 11}, {QuestType::LevelUpRelic, 7},        {QuestType::LevelUpWing, 8},
        {QuestType::LevelUpHero, 9},       {QuestType::ReachPropertyLevel, 0},  {QuestType::DungeonCleared, 6},
        {QuestType::ReachSummonLevel, 0},  {QuestType::AdWatched, 17},          {QuestType::OfflineRewarded, 5},
    };
    for (auto [type, measure] : cases) {
        EXPECT_EQ(QuestListIndex::GetCurrentQuestProgress(type), measure) << Wrenfold::Tools::EnumName(type);
        // This quest is built by hand with a target of 10 and only borrows the identifier; the
        // entry of the same name in the quest table is read further down. A type without a measure
        // must get 0, the value that is never claimable, rather than 0 + 10.
        const Quest quest("QSD_000", type, 10, -1, Reward(RewardType::Diamond, 1), "");
        EXPECT_EQ(QuestListIndex::GetNewTargetNum(quest), QuestListIndex::HasMeasure(type) ? measure + 10 : 0)
            << Wrenfold::Tools::EnumName(type);
    }
    // Looked up by identifier, the table's own target of 5 is added to the best stage of 42.
    EXPECT_EQ(QuestListIndex::GetNewTargetNumOf("QSD_000"), 42 + 5);
    EXPECT_EQ(QuestListIndex::GetNewTargetNumOf("QSD_999"), -1);  // not in the table: stays claimed
}

}  // namespace
}  // namespace QuestRows
