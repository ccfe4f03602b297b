/*
 * Pins the text and sign rules that combat stats are shown with. The text tests share a fixture
 * that loads a two-entry localization table, so percent and per-second wording comes from known
 * strings, and then compare formatted values with exact text. The two plain suites need no table:
 * one ties enum names to their numeric values, the other checks which buffs have their value
 * negated, through both the double and the BigDecimal overload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Localization.h"
#include "game/common/ActionPatternType.h"
#include "game/combat/KelvaranBuffingSystem.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/common/KelvaranEmitterProfileType.h"

namespace Kelvaran::Core {
namespace {

class StatTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The localization table is reached through static calls, so it outlives a single test.
        // Clearing it first keeps entries loaded elsewhere from changing the expected text.
        Engine::Localization::Clear();
        ASSERT_TRUE(Engine::Localization::LoadTableFromText(
            "Localization", R"({"PERCENT_N": {"en": "{0}%"}, "PER_SEC": {"en": "{0}/s"}})"));
        Engine::Localization::SelectLocale("en");
    }
    void TearDown() override { Engine::Localization::Clear(); }
};

TEST_F(StatTextTest, CharacterStats) {
    struct Case {
        CharacterStatType type;
        double value;
        std::string text;
    };
    // Percent stats are multiplied by 100 first: 0.255 becomes 25.5%, and 15.0 becomes 1500, which
    // the thousands suffix shortens to 1.5a%. MoveSpeed stays a plain number with at most two
    // decimals, and SuperArmor rounds to a whole one.
    const std::vector<Case> cases = {
        {CharacterStatType::CriticalChance, 0.255, "25.5%"},
        {CharacterStatType::DefendMultiplier, 0.2, "20%"},
        {CharacterStatType::CriticalMultiplierStep1, 15.0, "1.5a%"},
        {CharacterStatType::MoveSpeed, 5.0, "5"},
        {CharacterStatType::MoveSpeed, 1234.567, "1,234.57"},
        {CharacterStatType::SuperArmor, 1.6, "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KelvaranCharacterStatManager::CharacterStatToString(c.type, c.value), c.text)
            << static_cast<int>(c.type);
    }
}

TEST_F(StatTextTest, SkillStats) {
    EXPECT_EQ(KelvaranCharacterStatManager::SkillStatToString(SkillStatType::SkillCooldownMultiplier, 0.125), "12.5%");
    EXPECT_EQ(KelvaranCharacterStatManager::SkillStatToString(SkillStatType::SkillRepeatTerm, 0.25), "0.25");
    EXPECT_EQ(KelvaranCharacterStatManager::SkillStatToString(SkillStatType::SkillRepeatCnt, 3.4), "3");
}

TEST_F(StatTextTest, PlayerOnlyBuffs) {
    using M = KelvaranCharacterStatManager;
    EXPECT_EQ(M::PlayerOnlyBuffToString(PlayerOnlyBuff::Power, BigDecimal(1234)), "1.23a");
    EXPECT_EQ(M::PlayerOnlyBuffToString(PlayerOnlyBuff::DamagedInvincibleDuration, BigDecimal(0.2)), "0.2");
    // Two formats nest here: 0.005 becomes 0.5, PERCENT_N turns it into 0.5%, and PER_SEC appends
    // /s to that.
    EXPECT_EQ(M::PlayerOnlyBuffToString(PlayerOnlyBuff::HealthChargingSpeed, BigDecimal(0.005)), "0.5%/s");
    EXPECT_EQ(M::PlayerOnlyBuffToString(PlayerOnlyBuff::PowerMultiplier, BigDecimal(25)), "2.5a%");
    // The value is cast from a raw 13 and formats as a plain number, so 1500 gives 1.5a with no
    // percent sign.
    EXPECT_EQ(M::PlayerOnlyBuffToString(static_cast<PlayerOnlyBuff>(13), BigDecimal(1500)), "1.5a");
}

TEST(CombatEnumerations, NamesMatchTheTablesCells) {
    using Wrenfold::Tools::EnumCount;
    using Wrenfold::Tools::ParseEnum;
    EXPECT_EQ(EnumCount<KelvaranEmitterProfileType>(), 45);
    EXPECT_EQ(ParseEnum<KelvaranEmitterProfileType>("SPECIAL_LINEAR"), KelvaranEmitterProfileType{40});
    EXPECT_EQ(ParseEnum<KelvaranEmitterProfileType>("SKILL_ROTATE_AROUND_PLAYER_SCALE_UP"), KelvaranEmitterProfileType{39});
    EXPECT_EQ(ParseEnum<ActionPatternType>("Melee"), ActionPatternType::Melee);
    EXPECT_EQ(static_cast<int>(ActionPatternType::Melee), 10);
    // Parsing is case-sensitive, and an unmatched name gives nullopt rather than a default
    // enumerator.
    EXPECT_EQ(ParseEnum<ActionPatternType>("melee"), std::nullopt);
}

TEST(BuffSigns, LessIsBetterStatsAreNegated) {
    struct Case {
        BuffType type;
        int32_t enumIdx;
        bool negated;
    };
    // An enumIdx means something only together with its BuffType, since the same integer indexes a
    // different enum for each type.
    const std::vector<Case> cases = {
        {BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::DefendMultiplier), true},
        {BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::Evasion), false},
        {BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::SpecialCooldownMultiplier), true},
        {BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::SpecialPowerMultiplier), false},
        {BuffType::BasicSkillStat, static_cast<int32_t>(SkillStatType::SkillRepeatTerm), true},
        {BuffType::ActiveSkillStat, static_cast<int32_t>(SkillStatType::SkillCooldown), true},
        {BuffType::ActiveSkillStat, static_cast<int32_t>(SkillStatType::SkillPenetrate), false},
        {BuffType::SynergyAttribute, 0, false},
    };
    for (const Case& c : cases) {
        // 0.25 is exact in binary, so the doubles can be compared without a tolerance.
        const double expected = c.negated ? -0.25 : 0.25;
        EXPECT_EQ(KelvaranBuffingSystem::GetSignCorrectedBuffValue(c.type, c.enumIdx, 0.25), expected) << c.enumIdx;
        EXPECT_EQ(BigDecimal::Compare(KelvaranBuffingSystem::GetSignCorrectedBuffValue(c.type, c.enumIdx, BigDecimal(0.25)),
                                      BigDecimal(expected)),
                  0);
    }
}

}  // namespace
}  // namespace Kelvaran::Core
