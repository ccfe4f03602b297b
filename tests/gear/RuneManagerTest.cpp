/*
 * Checks the account's rune counts, its six rune slots, their text forms and the upgrade prices.
 * Fixture tests act on one shared manager, then compare its public state, and often the events
 * caught by the journal, with worked values. The last argument of most setters decides whether an
 * event is raised, so preparation passes false and steps whose events are counted pass true. Text
 * tests write the state out, read it back and compare.
 */
#include <gtest/gtest.h>

#include "support/DataEventJournal.h"
#include "engine/core/Runtime.h"
#include "game/gear/KelvaranRuneManager.h"

using namespace Kelvaran::Core;

namespace {

// Members are constructed in this order and destroyed in reverse, so the runtime is up before
// Instance() is called and outlives the journal. The manager is only referenced, not owned.
struct RuneManagerTest : ::testing::Test {
    Engine::Runtime runtime;
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    DataEventJournal journal;
};

TEST(RuneKinds, TierTypeAndIdentifier) {
    struct Case {
        int32_t idx, tier, type;
        const char* id;
    };
    // Each tier has six types: index 7 gives tier (7 - 1) / 6 + 1 = 2 and type (7 - 1) % 6 + 1 =
    // 1, while index 36, the last, gives 6 and 6.
    for (const Case& c : {Case{1, 1, 1, "RN_001"}, Case{6, 1, 6, "RN_006"}, Case{7, 2, 1, "RN_007"},
                          Case{36, 6, 6, "RN_036"}}) {
        EXPECT_EQ(KelvaranRuneManager::GetRuneTier(c.idx), c.tier);
        EXPECT_EQ(KelvaranRuneManager::GetRuneTypeInt(c.idx), c.type);
        EXPECT_EQ(KelvaranRuneManager::GetRuneID(c.idx), c.id);
        EXPECT_EQ(KelvaranRuneManager::GetRuneTier(std::string_view(c.id)), c.tier);
    }
    // A number beyond the table and a foreign prefix both give nullopt, not a tier worked out from
    // the digits.
    EXPECT_EQ(KelvaranRuneManager::GetRuneTier(std::string_view("RN_999")), std::nullopt);
    EXPECT_EQ(KelvaranRuneManager::GetRuneTier(std::string_view("SW_001")), std::nullopt);
    EXPECT_EQ(KelvaranRuneManager::GetRuneSpecKey(5), "EQUIPPED_RUNE_005");
}

TEST_F(RuneManagerTest, FreshAccountHasZeroCountsAndSixEmptySlots) {
    // Kinds are indexed from 1, so 36 kinds need 37 counts, with entry 0 unused.
    EXPECT_EQ(runes.runeCounts, std::vector<int32_t>(37, 0));
    EXPECT_EQ(runes.GetConvertedAllEquippedRuneString(),
              "0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0");
    EXPECT_EQ(runes.GetEquippedRuneInfo(3), EquippedRuneInfo{});
}

TEST_F(RuneManagerTest, CountSettersRaiseOnlyWhenAsked) {
    runes.EarnRuneCount(4, 3, false);
    EXPECT_TRUE(journal.events.empty());
    runes.EarnRuneCount(4, 2, true);
    EXPECT_EQ(runes.GetRuneCount(4), 5);
    EXPECT_EQ(journal.Count(DataEventType::ModifyRuneCounts), 1u);
    runes.SetRuneCount(37, 1, true);  // no such kind: ignored
    runes.SetRuneCount(0, 1, true);
    EXPECT_EQ(journal.events.size(), 1u);
    runes.SetRuneCounts({0, 1, 2}, false);  // too short: padded
    EXPECT_EQ(runes.runeCounts.size(), 37u);
    EXPECT_EQ(runes.GetRuneCount(2), 2);
}

TEST_F(RuneManagerTest, MergingOneAndAllCascades) {
    // Four of a kind make one of the same type a tier higher, at index + 6: 7 copies of rune 1
    // leave 3, and rune 7 gets 1.
    runes.SetRuneCount(1, 7, false);
    runes.MergeOneRune(1, 1, 1, true);
    EXPECT_EQ(runes.GetRuneCount(1), 3);
    EXPECT_EQ(runes.GetRuneCount(7), 1);
    runes.MergeOneRune(1, 1, 1, true);  // too few: nothing
    EXPECT_EQ(runes.GetRuneCount(1), 3);
    EXPECT_EQ(journal.Count(DataEventType::ModifyRuneCounts), 1u);

    runes.SetRuneCounts(KelvaranRuneManager::GetNewRuneCounts(), false);
    // Merged copies feed the next tier within one call: 16 of rune 1 make 4 of rune 7, which make
    // 1 of rune 13. The whole cascade raises a single event, taking the journal from 1 to 2.
    runes.SetRuneCount(1, 16, false);
    runes.SetRuneCount(31, 8, false);  // tier 6 never merges
    EXPECT_TRUE(runes.CanMergeAtLeastOne());
    runes.MergeAllPossibleRunes();
    EXPECT_EQ(runes.GetRuneCount(1), 0);
    EXPECT_EQ(runes.GetRuneCount(7), 0);
    EXPECT_EQ(runes.GetRuneCount(13), 1);
    EXPECT_EQ(runes.GetRuneCount(31), 8);
    EXPECT_EQ(journal.Count(DataEventType::ModifyRuneCounts), 2u);
}

TEST_F(RuneManagerTest, SlotTextRoundTrips) {
    runes.EquipRune(2, EquippedRuneInfo(13, 45, {{ItemOptionType::Fire, 30}, {ItemOptionType::None, 0},
                                                 {ItemOptionType::ActiveSkillPowerMultiplier, 100}}),
                    true);
    EXPECT_EQ(journal.Count(DataEventType::ModifyEquippedRunes), 1u);
    EXPECT_EQ(runes.GetEquippedRunePos(13), 2);
    const std::string text = runes.GetConvertedAllEquippedRuneString();
    // A part holds rune, level and three type and value pairs. Fire is written as 3, and the None
    // option still fills its two places, so the third option keeps its position.
    EXPECT_NE(text.find("/13,45,3,30,0,0,23,100/"), std::string::npos);

    const auto before = runes.equippedRuneInfos;
    runes.SetEquippedRunes(KelvaranRuneManager::GetNewEquippedRunes(), false);
    ASSERT_TRUE(runes.SetAllEquippedRuneInfoByString(text, true));
    EXPECT_EQ(runes.equippedRuneInfos, before);
    EXPECT_EQ(journal.Count(DataEventType::ModifyEquippedRunes), 2u);
}

TEST_F(RuneManagerTest, SlotTextBeyondSixPartsIsIgnoredAndABadPartKeepsTheSlots) {
    const std::string seven = "1,1,0,0,0,0,0,0/2,1,0,0,0,0,0,0/0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0/"
                              "0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0/9,9,0,0,0,0,0,0";
    ASSERT_TRUE(runes.SetAllEquippedRuneInfoByString(seven, false));
    EXPECT_EQ(runes.equippedRuneInfos.size(), 6u);
    EXPECT_EQ(runes.equippedRuneInfos[1].runeIdx, 2);
    EXPECT_FALSE(runes.IsEquippedRune(9));

    const auto kept = runes.equippedRuneInfos;
    // Among the refused texts are a later part that is no number, rune 37, level 101, option type
    // 24, option value 101, a type without its value and a part with too many fields. Events are
    // asked for, yet a refusal raises none.
    for (const char* bad : {"1,1,0,0/x,1", "37,1,0,0,0,0,0,0", "1,101", "1,1,24,0", "1,1,3,101", "1,1,3",
                            "1,1,0,0,0,0,0,0,0,0", ""}) {
        EXPECT_FALSE(runes.SetAllEquippedRuneInfoByString(bad, true)) << bad;
        EXPECT_EQ(runes.equippedRuneInfos, kept) << bad;
    }
    EXPECT_EQ(journal.Count(DataEventType::ModifyEquippedRunes), 0u);
    // Fewer parts than slots fill the first slots; short parts have (None, 0) options.
    ASSERT_TRUE(runes.SetAllEquippedRuneInfoByString("5,2", false));
    EXPECT_EQ(runes.equippedRuneInfos[0], EquippedRuneInfo(5, 2, std::vector<ItemOption>(3)));
    EXPECT_TRUE(runes.equippedRuneInfos[1].IsEmpty());
}

TEST_F(RuneManagerTest, CountsTextAndUpgradePrices) {
    runes.SetRuneCount(36, 12, false);
    const std::string text = runes.GetRuneCountsString();
    auto parsed = KelvaranRuneManager::ParseRuneCountsString(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, runes.runeCounts);
    EXPECT_FALSE(KelvaranRuneManager::ParseRuneCountsString("1/a/3"));

    EXPECT_EQ(KelvaranRuneManager::GetUpgradePrice(1), 1100);
    EXPECT_EQ(KelvaranRuneManager::GetUpgradePrice(10), 2000);
    EXPECT_EQ(KelvaranRuneManager::GetUpgradePrice(11), 2486);
    EXPECT_EQ(KelvaranRuneManager::GetUpgradePrice(99), 14205);
    EXPECT_EQ(KelvaranRuneManager::GetUpgradePriceUntilLevel(1), 0);
    // The sum covers the levels below the given one: ten prices from 1100 to 2000 in steps of 100
    // make 15500.
    EXPECT_EQ(KelvaranRuneManager::GetUpgradePriceUntilLevel(11), 15500);
    EXPECT_EQ(KelvaranRuneManager::GetUpgradePriceUntilLevel(100), 615581);

    EXPECT_EQ(KelvaranRuneManager::GetRuneDecompositionRewardList(4, 1),
              std::vector<Reward>{Reward(RewardType::Rune, 1, "RN_004")});
    // The powder equals GetUpgradePriceUntilLevel(11). At level 1 that price is 0, and no powder
    // entry is listed.
    EXPECT_EQ(KelvaranRuneManager::GetRuneDecompositionRewardList(4, 11),
              (std::vector<Reward>{Reward(RewardType::Rune, 1, "RN_004"), Reward(RewardType::RunePowder, 15500)}));
}

TEST_F(RuneManagerTest, SlotOperationsOutsideTheSlotsAreIgnored) {
    // Slots run from 0 to 5 and options from 0 to 2, so 6, 3 and -1 lie just outside.
    runes.EquipRune(6, EquippedRuneInfo(1, 1, {}), true);
    runes.ChangeRuneOption(0, 3, {ItemOptionType::Fire, 1}, true);
    runes.UpgradeEquippedRune(-1, false);
    runes.UpgradeEquippedRune(0, false);  // empty: nothing
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(runes.equippedRuneInfos[0], EquippedRuneInfo{});
    runes.EquipRune(0, EquippedRuneInfo(1, 1, std::vector<ItemOption>(3)), false);
    runes.UpgradeEquippedRune(0, false);
    runes.ChangeRuneOption(0, 1, {ItemOptionType::Knight, 77}, true);
    EXPECT_EQ(runes.equippedRuneInfos[0].runeLevel, 2);
    EXPECT_EQ(runes.equippedRuneInfos[0].runeOptions[1], (ItemOption{ItemOptionType::Knight, 77}));
    runes.RemoveRune(0, true);
    EXPECT_TRUE(runes.equippedRuneInfos[0].IsEmpty());
}

}  // namespace
