/*
 * Checks the quest and guide managers on their own, reached through Instance() without a mission
 * window; new targets come from lambdas. The fixture supplies small list sizes, an engine runtime
 * and a journal that counts data events by type. In the daily list a positive number is a target,
 * -1 a claimed quest and 0 a quest without a target. The last argument of the setters decides
 * whether an event is raised, so tests pass false to prepare state and count what the tested call
 * adds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/common/CORE_CONFIG.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/StoredTime.h"
#include "game/quests/WeeklyQuestManager.h"
#include "support/DataEventJournal.h"

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

namespace {

struct QuestTest : ::testing::Test {
    void SetUp() override {
        CORE_CONFIG::QUEST_DAILY_CNT = 4;
        CORE_CONFIG::QUEST_WEEKLY_CNT = 3;
        CORE_CONFIG::QUEST_REPEATABLE_CNT = 2;
        CORE_CONFIG::GUIDE_QUEST_NUM = 10;
        CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM = 22;
    }
    // These counts are static and outlive the test, so they are cleared for whichever test runs
    // next in the process.
    void TearDown() override { CORE_CONFIG::ResetFilledCounts(); }
    Engine::Runtime runtime;
    DataEventJournal journal;
};

std::vector<mpz_class> Values(std::initializer_list<long> values) {
    std::vector<mpz_class> list;
    for (long v : values) list.emplace_back(v);
    return list;
}

// A short list is padded to the family's count and a long one is cut: with a count of 4, {5, 6}
// becomes {5, 6, -1, -1}, and six values lose their last two. Daily and weekly pad with -1,
// repeatable with 0.
TEST_F(QuestTest, ListsTakeTheFamilysCountAndFill) {
    DailyQuestManager& daily = DailyQuestManager::Instance();
    EXPECT_EQ(daily.questProgressList, Values({-1, -1, -1, -1}));
    daily.SetQuestList(Values({5, 6}), true);
    EXPECT_EQ(daily.questProgressList, Values({5, 6, -1, -1}));
    daily.SetQuestList(Values({1, 2, 3, 4, 5, 6}), false);
    EXPECT_EQ(daily.questProgressList, Values({1, 2, 3, 4}));
    EXPECT_EQ(journal.Count(DataEventType::ModifyDailyQuestList), 1u);

    RepeatableQuestManager& repeatable = RepeatableQuestManager::Instance();
    repeatable.SetQuestList({}, true);
    EXPECT_EQ(repeatable.questProgressList, Values({0, 0}));
    repeatable.UpdateQuestProgress(1, 30, true);
    repeatable.UpdateQuestProgress(2, 30, true);  // no such quest
    EXPECT_EQ(repeatable.questProgressList, Values({0, 30}));
    // One event comes from SetQuestList and one from quest 1; index 2 lies past the two quests and
    // raises none.
    EXPECT_EQ(journal.Count(DataEventType::ModifyRepeatableQuestList), 2u);

    WeeklyQuestManager& weekly = WeeklyQuestManager::Instance();
    weekly.SetQuestList(Values({7}), true);
    EXPECT_EQ(weekly.questProgressList, Values({7, -1, -1}));
    EXPECT_EQ(journal.Count(DataEventType::ModifyWeeklyQuestList), 1u);
}

// A reset fills the -1 entries through getNewTargetNum and keeps the others. It also stores the
// given time as the new start, takes the bonus back to -1 and saves once.
TEST_F(QuestTest, DailyResetOnANewKstDateGivesClaimedQuestsNewTargets) {
    DailyQuestManager& daily = DailyQuestManager::Instance();
    int saves = 0;
    daily.saveAndUpload = [&] { ++saves; };
    daily.getNewTargetNum = [](int32_t idx) { return mpz_class(100 + idx); };
    daily.SetQuestList(Values({-1, 7, -1, 3}), false);

    // A new account resets at once.
    EXPECT_TRUE(daily.CheckAndInitQuestsInner("2024-12-31T05:00:00.000Z"));  // KST 14:00, Dec 31
    EXPECT_EQ(daily.questProgressList, Values({100, 7, 102, 3}));
    EXPECT_EQ(daily.questStartTime, "2024-12-31T05:00:00.000Z");
    EXPECT_EQ(daily.bonusRewarded, -1);
    EXPECT_EQ(saves, 1);

    EXPECT_FALSE(daily.CheckAndInitQuestsInner("2024-12-31T14:59:59.000Z"));  // KST 23:59:59, same date
    EXPECT_TRUE(daily.CheckAndInitQuestsInner("2024-12-31T15:00:00.000Z"));   // KST Jan 1: new year
    // A stored start in the future (clock went back) does not reset.
    EXPECT_FALSE(daily.CheckAndInitQuestsInner("2024-12-30T20:00:00.000Z"));
    EXPECT_FALSE(daily.CheckAndInitQuestsInner("not a time"));
    // Five calls made two resets: a refused call neither saves nor raises an event.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(journal.Count(DataEventType::ModifyDailyQuestStartTime), 2u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyDailyQuestBonusRewarded), 2u);
}

// ClaimQuest takes an index and the measured value, and succeeds when the quest has a target that
// the value has reached. Index 9 is past the list and is refused like a quest without a target.
TEST_F(QuestTest, AClaimNeedsAReachedUnclaimedTarget) {
    DailyQuestManager& daily = DailyQuestManager::Instance();
    daily.SetQuestList(Values({50, -1, 0}), false);
    EXPECT_FALSE(daily.ClaimQuest(0, 49));  // not reached
    EXPECT_TRUE(daily.ClaimQuest(0, 50));
    EXPECT_TRUE(daily.IsCleared(0));
    EXPECT_FALSE(daily.ClaimQuest(0, 1000));  // already claimed: no second payment
    EXPECT_FALSE(daily.ClaimQuest(1, 1000));
    EXPECT_FALSE(daily.ClaimQuest(2, 1000));  // no target
    EXPECT_FALSE(daily.ClaimQuest(9, 1000));
    EXPECT_EQ(journal.Count(DataEventType::ModifyDailyQuestList), 1u);
}

TEST_F(QuestTest, MonthlyRoutinesCompareYearAndMonth) {
    DailyQuestManager& daily = DailyQuestManager::Instance();
    EXPECT_TRUE(daily.IsNewMonthSinceQuestStart("2024-06-10T00:00:00.000Z"));  // no start yet
    daily.SetQuestStartTime("2024-06-02T00:00:00.000Z", false);
    EXPECT_FALSE(daily.IsNewMonthSinceQuestStart("2024-06-20T00:00:00.000Z"));
    EXPECT_TRUE(daily.IsNewMonthSinceQuestStart("2024-07-01T00:00:00.000Z"));
    EXPECT_TRUE(daily.IsNewMonthSinceQuestStart("2025-06-02T00:00:00.000Z"));  // same month, a year on
}

TEST_F(QuestTest, WeeklyResetStoresTheNextMondayAndWaitsForIt) {
    WeeklyQuestManager& weekly = WeeklyQuestManager::Instance();
    weekly.getNewTargetNum = [](int32_t) { return mpz_class(1); };
    // Wednesday 2024-06-12 10:00 KST.
    EXPECT_TRUE(weekly.CheckAndInitQuestsInner("2024-06-12T01:00:00.000Z"));
    const auto reset = StoredTime::ReadKst(weekly.weeklyResetTime);
    ASSERT_TRUE(reset);
    // Monday midnight in Korea is 15:00 UTC on Sunday, nine hours earlier. Parsed moments are
    // compared, so the stored text may be formatted differently.
    EXPECT_EQ(*reset, *StoredTime::ReadKst("2024-06-16T15:00:00Z"));  // Monday 17 00:00 KST
    EXPECT_FALSE(weekly.CheckAndInitQuestsInner("2024-06-16T14:00:00.000Z"));  // Sunday
    EXPECT_FALSE(weekly.CheckAndInitQuestsInner("2024-06-16T15:00:00.000Z"));  // exactly the moment
    // The reset needs a time strictly after the stored moment. A ten-millionth of a second is
    // enough, so the reader has to keep seven decimals.
    EXPECT_TRUE(weekly.CheckAndInitQuestsInner("2024-06-16T15:00:00.0000001Z"));
    EXPECT_EQ(journal.Count(DataEventType::ModifyWeeklyQuestResetTime), 2u);
}

TEST_F(QuestTest, GuideQuestStepAndTutorialCountClamps) {
    GuideQuestManager& guide = GuideQuestManager::Instance();
    // The step has a floor of 1 but no cap at GUIDE_QUEST_NUM: 57 is kept although the fixture
    // sets 10.
    for (auto [given, stored] : {std::pair{-3, 1}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{57, 57}}) {
        guide.SetGuideQuestProgress(given, true);
        EXPECT_EQ(guide.guideQuestProgress, stored);
    }
    // Each of the five calls raises an event, even when the clamp leaves the step at 1.
    EXPECT_EQ(journal.Count(DataEventType::ModifyGuideQuestProgress), 5u);
    EXPECT_FALSE(guide.IsQuestLoaded());
    guide.SetGuideQuestProgress(9, false);
    EXPECT_EQ(guide.GetCurrentGuideQuestId(), "GQS_009");
    EXPECT_FALSE(guide.IsChainFinished());
    guide.SetGuideQuestProgress(10, false);
    EXPECT_TRUE(guide.IsChainFinished());
    guide.ShowLockedStageToast(50);  // without a built HUD the toast has nowhere to show; no crash

    GuideTutorialManager& tutorial = GuideTutorialManager::Instance();
    tutorial.SetBasicTutorialIdx(-4, true);
    EXPECT_EQ(tutorial.currentBasicTutorialIdx, 0);
    EXPECT_EQ(journal.Count(DataEventType::ModifyBasicTutorialIndex), 1u);
    // Indexes 3 and 5 start the training battle while 2 and 6 do not; auto skill is open at 6 but
    // not yet at 5.
    for (auto [idx, training, autoSkill] : {std::tuple{2, false, false}, std::tuple{3, true, false},
                                            std::tuple{5, true, false}, std::tuple{6, false, true}}) {
        tutorial.SetBasicTutorialIdx(idx, false);
        EXPECT_EQ(tutorial.ShouldStartTrainingBattle(), training) << idx;
        EXPECT_EQ(tutorial.IsAutoSkillUnlocked(), autoSkill) << idx;
    }
    // The loop leaves index 6 stored. Here 4 against 4 is due and 3 against 4 is not, so reaching
    // the second number is enough.
    EXPECT_TRUE(tutorial.IsBasicTutorialDue(4, 4));
    EXPECT_FALSE(tutorial.IsBasicTutorialDue(3, 4));
    // Index 22 equals the fixture's GUIDE_TUTORIAL_BASIC_NUM, so no basic tutorial is left, even
    // with 50 against 0.
    tutorial.SetBasicTutorialIdx(22, false);
    EXPECT_FALSE(tutorial.IsBasicTutorialDue(50, 0));
    EXPECT_EQ(GuideTutorialManager::GetTutorialId(7), "TUT_007");

    EXPECT_FALSE(tutorial.isTutorialIng());
    Engine::GameObject& wrapper = runtime.activeScene().CreateGameObject("TutorialWrapper");
    // The running state is read from this object: with none set, or an inactive one, no tutorial
    // is running.
    tutorial.tutorialWrapperObj = &wrapper;
    EXPECT_TRUE(tutorial.isTutorialIng());
    wrapper.SetActive(false);
    EXPECT_FALSE(tutorial.isTutorialIng());
}

}  // namespace
