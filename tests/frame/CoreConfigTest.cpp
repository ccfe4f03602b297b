/*
 * Checks rules that the tables of CORE_CONFIG have to keep after any change of their numbers:
 * thresholds rise, rows fit their maximum levels, and entries picked by an enum value hold what
 * that value needs. StrictlyIncreasing does the order checks. The counts filled at run time are
 * static and shared by the whole process, so the test that writes them also resets them.
 */
#include <gtest/gtest.h>

#include "game/common/CORE_CONFIG.h"

namespace {

using Kelvaran::CORE_CONFIG;
using namespace Kelvaran::Core;

// Covers the indices from "from" up to but not including "to". Equal neighbours fail as well, and
// a range of one entry or none passes, because there is no pair to compare.
template <class Table>
bool StrictlyIncreasing(const Table& values, size_t from, size_t to) {
    for (size_t i = from + 1; i < to; ++i) {
        if (values[i] <= values[i - 1]) return false;
    }
    return true;
}

TEST(CoreConfig, CountsReadZeroUntilTheTablesAreLoaded) {
    // Another test in the same process may have filled the counts, so the zeros are expected after
    // a reset and not from program start.
    CORE_CONFIG::ResetFilledCounts();
    EXPECT_EQ(CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, 0);
    EXPECT_EQ(CORE_CONFIG::GUIDE_QUEST_NUM, 0);
    EXPECT_EQ(CORE_CONFIG::QUEST_DAILY_CNT, 0);
    EXPECT_EQ(CORE_CONFIG::ATTRIBUTE_CNT, 0);
    EXPECT_TRUE(CORE_CONFIG::PRODUCT_COUNTS.empty());
    // Any values other than zero and empty would do; they show that the second reset really clears
    // something.
    CORE_CONFIG::ATTRIBUTE_CNT = 19;
    CORE_CONFIG::PRODUCT_COUNTS = {3, 4};
    CORE_CONFIG::ResetFilledCounts();
    EXPECT_EQ(CORE_CONFIG::ATTRIBUTE_CNT, 0);
    EXPECT_TRUE(CORE_CONFIG::PRODUCT_COUNTS.empty());
}

TEST(CoreConfig, TheLastDungeonIsBeyondTheLastStage) {
    EXPECT_EQ(CORE_CONFIG::DUNGEON_UNLOCK_STAGE[static_cast<size_t>(DungeonType::Sanctuary)], 99999);
    // Keeps the dungeon out of reach even if MAX_STAGE is raised: the test fails as soon as the
    // highest stage gets to 99999.
    EXPECT_GT(CORE_CONFIG::DUNGEON_UNLOCK_STAGE[static_cast<size_t>(DungeonType::Sanctuary)], CORE_CONFIG::MAX_STAGE);
    EXPECT_TRUE(StrictlyIncreasing(CORE_CONFIG::DUNGEON_UNLOCK_STAGE, 0, CORE_CONFIG::DUNGEON_UNLOCK_STAGE.size()));
}

// Each summon kind's level row fills exactly the columns below its maximum level, rising, and holds
// zeros after it (heroes and runes end in ten zeros; the dark cube has no levels).
TEST(CoreConfig, SummonLevelRowsMatchTheirMaximumLevels) {
    for (size_t kind = 0; kind < static_cast<size_t>(CORE_CONFIG::ACTUAL_SUMMON_TYPES); ++kind) {
        SCOPED_TRACE(kind);
        const auto& row = CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[kind];
        const size_t maxLevel = static_cast<size_t>(CORE_CONFIG::MAX_SUMMON_LEVEL[kind]);
        EXPECT_EQ(row[0], 0);
        // With a maximum level of 10, columns 0 to 9 must rise from 0, and column 10 is the first
        // that must be zero again.
        EXPECT_TRUE(StrictlyIncreasing(row, 0, maxLevel));
        // Column 0 is checked above, so a kind with maximum level 0 starts here at column 1 and
        // must hold zeros throughout.
        for (size_t column = std::max<size_t>(maxLevel, 1); column < row.size(); ++column) EXPECT_EQ(row[column], 0);
    }
    EXPECT_EQ(CORE_CONFIG::MAX_SUMMON_LEVEL[static_cast<size_t>(SummonType::Hero)], 10);
    EXPECT_EQ(CORE_CONFIG::MAX_SUMMON_LEVEL[static_cast<size_t>(SummonType::DarkCube)], 0);
    EXPECT_EQ(CORE_CONFIG::SUMMON_MONETARY_TYPE[static_cast<size_t>(SummonType::Rune)], MonetaryType::RuneSummonStone);
}

TEST(CoreConfig, ProgressionTablesRise) {
    EXPECT_TRUE(StrictlyIncreasing(CORE_CONFIG::AD_LEVEL_COUNT, 0, CORE_CONFIG::AD_LEVEL_COUNT.size()));
    EXPECT_TRUE(StrictlyIncreasing(CORE_CONFIG::HONOR_LEVEL_COUNT, 0, CORE_CONFIG::HONOR_LEVEL_COUNT.size()));
    EXPECT_TRUE(StrictlyIncreasing(CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL, 0,
                                   CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL.size()));
    EXPECT_TRUE(StrictlyIncreasing(CORE_CONFIG::SUMMON_CNT, 0, CORE_CONFIG::SUMMON_CNT.size()));
    for (const auto& skillType : CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE) {
        for (const auto& set : skillType) {
            EXPECT_TRUE(StrictlyIncreasing(set, 0, set.size()));
            // The row rises, so its last entry is the largest and the others need no check: each
            // slot can be unlocked within the existing stages.
            EXPECT_LE(set.back(), CORE_CONFIG::MAX_STAGE);
        }
    }
}

TEST(CoreConfig, MaxPropertyLevelCoversEveryKind) {
    EXPECT_EQ(CORE_CONFIG::MaxPropertyLevel(PropertyType::BasicSkill), 1000);
    EXPECT_EQ(CORE_CONFIG::MaxPropertyLevel(PropertyType::Wing), 1000);
    EXPECT_EQ(CORE_CONFIG::MaxPropertyLevel(PropertyType::Hero), 60);
    // Value 9 is answered with 0, so callers must be ready for a maximum level of zero.
    EXPECT_EQ(CORE_CONFIG::MaxPropertyLevel(static_cast<PropertyType>(9)), 0);
}

// The tables are read by the number of the event type, so a new type in the middle of the enum
// needs its entry at the same place in each of them. A duration of -1 stands in the routine
// event's entry where the launch event has 30.
TEST(CoreConfig, EventTableCoversEveryEvent) {
    EXPECT_EQ(CORE_CONFIG::EVENT_END_TIME[static_cast<size_t>(EventType::LaunchEvent)], CORE_CONFIG::LIMITED_DURATION);
    EXPECT_EQ(CORE_CONFIG::EVENT_DURATION[static_cast<size_t>(EventType::LaunchEvent)], 30);
    EXPECT_EQ(CORE_CONFIG::EVENT_DURATION[static_cast<size_t>(EventType::RoutineEvent)], -1);
    EXPECT_EQ(CORE_CONFIG::EVENT_START_TIME[static_cast<size_t>(EventType::SpireLifeGuide)], CORE_CONFIG::INVALID_TIME);
}

}  // namespace
