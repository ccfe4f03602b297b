// The reward text forms: flat, list, single item and chart cells, order, and the texts shown and
// logged for a reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "game/data/RewardTextForms.h"
#include "game/tools/CompressedNumber.h"

using namespace Kelvaran::Core;
using Wrenfold::Tools::EnumName;

namespace {

// Keeps the expected values short. The count is a long, so tests that need a larger one build the
// mpz_class from text instead.
Reward R(RewardType type, long count, std::string extra = {}) {
    return Reward(type, mpz_class(count), std::move(extra));
}

}  // namespace

TEST(RewardFlatForm, EveryKindRoundTrips) {
    // Kinds are walked by number up to the enum's count, so a newly added kind is covered without
    // a change here.
    for (int32_t kind = 0; kind < Wrenfold::Tools::EnumCount<RewardType>(); ++kind) {
        // The count has 30 digits, far beyond 64 bits, so a step that squeezed it through a
        // built-in integer would change it and fail the comparison.
        const Reward reward(static_cast<RewardType>(kind), mpz_class("123456789012345678901234567890"), "X_001");
        const std::string flat = reward.GetFlattenedRewardString();
        EXPECT_EQ(flat, std::string(EnumName(reward.rewardType)) + "/123456789012345678901234567890/X_001");
        const auto back = Reward::FromFlattenedString(flat);
        // Must be an ASSERT, since the next line reads the value and there is none after an error.
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, reward);
    }
}

TEST(RewardFlatForm, KeepsEmptyAndSlashedExtrasAndNegativeCounts) {
    // The second slash stays when there is no extra; the malformed cases below show that
    // "Gold/1000" without it is refused.
    EXPECT_EQ(R(RewardType::Gold, 1000).GetFlattenedRewardString(), "Gold/1000/");
    EXPECT_EQ(*Reward::FromFlattenedString("Gold/1000/"), R(RewardType::Gold, 1000));
    // A question mark hides a reward list, whose items hold "/" themselves.
    const Reward hidden = R(RewardType::QuestionMark, 1, "Diamond/100,Gold/5000");
    // The extra is everything after the second slash, so the slashes inside
    // "Diamond/100,Gold/5000" come back as part of it.
    EXPECT_EQ(*Reward::FromFlattenedString(hidden.GetFlattenedRewardString()), hidden);
    EXPECT_EQ(*Reward::FromFlattenedString("Gold/-5/"), R(RewardType::Gold, -5));
    // Pins Diamond to number 17, so shifting the kinds in the enum fails here.
    EXPECT_EQ(*Reward::FromFlattenedString("17/5/"), R(RewardType::Diamond, 5));  // a kind by its number
}

TEST(RewardFlatForm, MalformedTextsAreErrorsNamingTheText) {
    // In turn: no second slash, no text, an unknown kind, a count that is no number, a kind number
    // outside the enum and a fractional count.
    for (const char* text : {"Gold/1000", "", "Nothing/1/", "Gold/abc/", "37/1/", "Gold/1.5/"}) {
        const auto reward = Reward::FromFlattenedString(text);
        ASSERT_FALSE(reward) << text;
        EXPECT_NE(reward.error().find(std::string("\"") + text + "\""), std::string::npos) << reward.error();
    }
}

TEST(RewardList, ReadsItemsInOrder) {
    struct Case {
        const char* text;
        std::vector<Reward> expected;
    };
    // The list form is looser than the flat one: the extra and its slash may be left out, as in
    // "17/5", and an empty text is a valid list of no rewards.
    const Case cases[] = {
        {"Diamond/100,Gold/5000", {R(RewardType::Diamond, 100), R(RewardType::Gold, 5000)}},
        {"", {}},
        {"SkillBasic/3/SB_005", {R(RewardType::SkillBasic, 3, "SB_005")}},
        {"17/5", {R(RewardType::Diamond, 5)}},
        {"Gold/1/a/b", {R(RewardType::Gold, 1, "a")}},  // fields after the third are ignored
        {"DungeonKey/2/5,Hero/1/HR_024", {R(RewardType::DungeonKey, 2, "5"), R(RewardType::Hero, 1, "HR_024")}},
    };
    for (const Case& c : cases) {
        const auto rewards = RewardTextForms::TryGetRewardsByStr(c.text);
        ASSERT_TRUE(rewards) << c.text << ": " << rewards.error();
        EXPECT_EQ(*rewards, c.expected) << c.text;
        // On good text the logging variant must return the same list as the one that returns an
        // error.
        EXPECT_EQ(RewardTextForms::GetRewardsByStr(c.text), c.expected) << c.text;
    }
}

TEST(RewardList, AnyBadItemSpoilsTheWholeListWithAMessage) {
    // An empty item at either end is an error, although a wholly empty text is not. The
    // twenty-digit count is refused here, while ParseOneRewardString accepts the same text.
    for (const char* text : {"Diamond/100,Nothing/5", "Gold", "Gold/", ",Gold/1", "Gold/1,", "Gold/1.5",
                             "Gold/99999999999999999999", "Gold/ten"}) {
        const auto rewards = RewardTextForms::TryGetRewardsByStr(text);
        ASSERT_FALSE(rewards) << text;
        // The message must quote the whole list, not just the item that failed.
        EXPECT_NE(rewards.error().find(std::string("\"") + text + "\""), std::string::npos) << rewards.error();
        // Stands before the call so that it is already capturing when the message is logged.
        Engine::LogCapture log;
        // Good items are dropped along with the bad one: the first text yields nothing, not its
        // Diamond/100.
        EXPECT_TRUE(RewardTextForms::GetRewardsByStr(text).empty());
        EXPECT_TRUE(log.Contains(text)) << text;
    }
}

TEST(RewardItem, CountsMayPassSixtyFourBits) {
    const auto reward = RewardTextForms::ParseOneRewardString("Gold/99999999999999999999");
    ASSERT_TRUE(reward) << reward.error();
    EXPECT_EQ(reward->rewardCount, mpz_class("99999999999999999999"));
    EXPECT_EQ(*RewardTextForms::ParseOneRewardString("Package/1/PKG_008"), R(RewardType::Package, 1, "PKG_008"));
    EXPECT_FALSE(RewardTextForms::ParseOneRewardString("Package"));
}

TEST(RewardChartCells, DropTheAdPrefixAndNameDungeonsByNumber) {
    struct Case {
        const char* type;
        const char* count;
        Reward expected;
    };
    // "Ad_DungeonKey_Sanctuary" first loses "Ad_", then splits into the kind DungeonKey and the
    // name Sanctuary, which becomes dungeon number 6. Item ids keep their own underscore:
    // "Rune_RN_004" gives the extra "RN_004".
    const Case cases[] = {
        {"Ad_Gold", "2500", R(RewardType::Gold, 2500)},
        {"Gold", "1", R(RewardType::Gold, 1)},
        {"DungeonKey_Mine", "1", R(RewardType::DungeonKey, 1, "0")},
        {"DungeonKey_Tomb", "3", R(RewardType::DungeonKey, 3, "5")},
        {"Ad_DungeonKey_Sanctuary", "1", R(RewardType::DungeonKey, 1, "6")},
        {"Buff_Power", "1", R(RewardType::Buff, 1, "Power")},
        {"Rune_RN_004", "2", R(RewardType::Rune, 2, "RN_004")},
        {"SkillBasic_SB_005", "1", R(RewardType::SkillBasic, 1, "SB_005")},
    };
    for (const Case& c : cases) {
        const auto reward = RewardTextForms::ParseBackEndChartReward(c.type, c.count);
        ASSERT_TRUE(reward) << c.type << ": " << reward.error();
        EXPECT_EQ(*reward, c.expected) << c.type;
    }
    // The last case has nothing left once "Ad_" is dropped, so no kind can be found.
    for (auto [type, count] :
         {std::pair{"Nothing", "1"}, {"DungeonKey_Nowhere", "1"}, {"Gold", "lots"}, {"Ad_", "1"}}) {
        const auto reward = RewardTextForms::ParseBackEndChartReward(type, count);
        EXPECT_FALSE(reward) << type;
    }
}

TEST(RewardOrder, ByKindThenExtraIgnoringCounts) {
    std::vector<Reward> rewards = {R(RewardType::Relic, 1, "RL_012"), R(RewardType::Gold, 9),
                                   R(RewardType::Relic, 5, "RL_003")};
    std::sort(rewards.begin(), rewards.end());
    // Gold comes first by kind; the two relics then follow their extras, RL_003 before RL_012,
    // although their counts are 5 and 1.
    EXPECT_EQ(rewards, (std::vector<Reward>{R(RewardType::Gold, 9), R(RewardType::Relic, 5, "RL_003"),
                                            R(RewardType::Relic, 1, "RL_012")}));
    // A result of 0 means the same place in the order, not the same reward: the counts here
    // differ.
    EXPECT_EQ(R(RewardType::Gold, 1).CompareTo(R(RewardType::Gold, 2)), 0);
    EXPECT_LT(R(RewardType::Gem, 1).CompareTo(R(RewardType::Etc, 1)), 0);
}

TEST(RewardCounts, AmountAndTelemetryTextsByKind) {
    EXPECT_EQ(RewardTextForms::GetRewardAmountText(R(RewardType::Gem, 12345)), "12345");
    EXPECT_EQ(RewardTextForms::GetRewardAmountText(R(RewardType::Gold, 12345)), KelvaranTools::GetCompressedStr(12345));
    // Shows that 12345 really is shortened; without this the line above would also pass if the
    // compressed text were the plain number.
    EXPECT_NE(RewardTextForms::GetRewardAmountText(R(RewardType::Gold, 12345)), "12345");
    struct Case {
        RewardType type;
        bool letterUnits;
        bool empty;
    };
    const Case cases[] = {
        {RewardType::Gem, false, false},
        {RewardType::Diamond, false, false},
        {RewardType::DarkCube, true, false},
        {RewardType::Gold, true, false},
        {RewardType::RuneSummonStone, false, false},
        {RewardType::HonorMedal, false, false},
        {RewardType::SkillBasic, false, false},
        {RewardType::Routine, false, false},
        {RewardType::QuestionMark, false, true},
        {RewardType::Package, false, true},
        {RewardType::SkillPack, false, true},
        {RewardType::Etc, false, true},
    };
    const Reward big(RewardType::Gem, mpz_class(1234567), "");
    for (const Case& c : cases) {
        // The count stays at 1234567 and just the kind changes, so a difference in the text can
        // come from the kind alone.
        Reward reward = big;
        reward.rewardType = c.type;
        const std::string expected =
            c.empty ? "" : (c.letterUnits ? KelvaranTools::GetCompressedStr(1234567) : "1234567");
        EXPECT_EQ(RewardTextForms::GetRewardCountToStringForLog(reward), expected) << EnumName(c.type);
    }
    EXPECT_EQ(RewardTextForms::GetRewardType(MonetaryType::Gold), RewardType::Gold);
    EXPECT_EQ(RewardTextForms::GetRewardType(MonetaryType::DarkCube), RewardType::DarkCube);
}

class RewardNames : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts are shared by the whole process, so entries left by other tests are removed
        // before this small set goes in.
        Engine::Localization::Clear();
        Engine::Localization::SetLocales({"en"});
        Engine::Localization::SelectLocale("en");
        for (auto [key, text] : {std::pair{"GOLD", "Gold"},
                                 {"GOLD_PACK", "Gold Pack"},
                                 {"DUNGEON_KEY_Tomb", "Tomb Key"},
                                 {"SKILL_PACK", "{0} Skill Pack"},
                                 {"SYNERGY_NAME_003", "Fire"},
                                 {"BUFF_Power", "Power Buff"},
                                 {"SB_005", "Flame Dart"},
                                 {"HR_024", "Aren"},
                                 {"PKG_008", "Hunter's Crate"},
                                 {"RemoveAd", "No Ads"},
                                 {"SKILL_BASIC", "Basic Skill"}}) {
            Engine::Localization::SetEntry("Localization", key, "en", text);
        }
    }
    // Keeps these made-up texts from reaching tests that run later.
    void TearDown() override { Engine::Localization::Clear(); }
};

TEST_F(RewardNames, NameTheRewardByKindAndExtra) {
    struct Case {
        Reward reward;
        const char* name;
    };
    // The extra picks the text: dungeon "5" is Tomb and reads DUNGEON_KEY_Tomb, "9" is no dungeon
    // and gives an empty name, and skill pack "3" puts SYNERGY_NAME_003, "Fire", into the {0} of
    // SKILL_PACK.
    const Case cases[] = {
        {R(RewardType::Gold, 5), "Gold"},
        {R(RewardType::GoldPack, 1, "2"), "Gold Pack(2h)"},
        {R(RewardType::DungeonKey, 1, "5"), "Tomb Key"},
        {R(RewardType::DungeonKey, 1, "9"), ""},
        {R(RewardType::SkillPack, 1, "3"), "Fire Skill Pack"},
        {R(RewardType::Buff, 1, "Power"), "Power Buff"},
        {R(RewardType::SkillBasic, 1, "SB_005"), "Flame Dart"},
        {R(RewardType::Hero, 1, "HR_024"), "Aren"},
        {R(RewardType::Package, 1, "PKG_008"), "Hunter's Crate"},
        {R(RewardType::Etc, 1, "RemoveAd"), "No Ads"},  // no registry: the extra's own text
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardTextForms::GetRewardText(c.reward), c.name) << c.reward.GetFlattenedRewardString();
    // For a hero the amount text is its name, not its count.
    EXPECT_EQ(RewardTextForms::GetRewardAmountText(R(RewardType::Hero, 1, "HR_024")), "Aren");
    EXPECT_EQ(RewardTextForms::GetRewardText(RewardType::SkillBasic), "Basic Skill");
    // A kind alone has no extra to fill the {0}, so the result is empty even though a SKILL_PACK
    // text is set.
    EXPECT_EQ(RewardTextForms::GetRewardText(RewardType::SkillPack), "");
    EXPECT_EQ(RewardTextForms::GetRewardText(static_cast<RewardType>(37)), "");
    EXPECT_EQ(RewardTextForms::GetRewardTypeKey(RewardType::AdCount), "AD_WATCH_COUNT");
}
