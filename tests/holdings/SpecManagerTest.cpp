/*
 * Checks the hub that keeps lists of stat modifiers under string keys: adding a list folds its
 * entries into the stats, removing the key takes them out, and battle power follows both. Later
 * cases cover buffs that end by themselves, with ad buffs running on real time against a server
 * clock supplied through the links and pick-ups running on game time until the battle ends. The
 * ad-buff links have to be set before the buff routines start, because those routines read their
 * rows, times and level through them. Cases that compare localized text register an entry and
 * select a locale first.
 */
#include "HoldingsFixture.h"

#include "engine/core/Localization.h"
#include "game/common/KstCalendar.h"
#include "game/tools/BattleEvent.h"

namespace HoldingsTest {
namespace {

using StatHub = HoldingsFixture;

// Registering a key again first undoes its old list, so power reads 40 and not 140. Removing the
// key a second time has to do nothing: taking 40 off twice would leave power at -40 instead of
// zero.
TEST_F(StatHub, AKeyRegisteredTwiceKeepsOnlyItsSecondListAndRemovalRestoresEverything) {
    spec->AddBuff("SRC", {Spec(BuffType::PlayerOnlyBuff, 0, "100"), Spec(BuffType::CharacterStat, 7, "0.2")});
    spec->AddBuff("SRC", {Spec(BuffType::PlayerOnlyBuff, 0, "40"),
                          Spec(BuffType::CharacterStat, 9, "0.5", SpecBuffCalcType::Multiply)});
    EXPECT_EQ(spec->GetPlayerOnlyBuffStat(PlayerOnlyBuff::Power).ToString(), "40");
    EXPECT_DOUBLE_EQ(spec->GetPlayerCharacterStat(CharacterStatType::Evasion), 0.0);
    spec->RemoveBuff("SRC");
    spec->RemoveBuff("SRC");  // absent: nothing
    EXPECT_TRUE(spec->GetPlayerOnlyBuffStat(PlayerOnlyBuff::Power).IsZero());
    EXPECT_DOUBLE_EQ(spec->GetPlayerCharacterStat(CharacterStatType::MoveSpeed), 0.0);
    EXPECT_FALSE(spec->HasBuff("SRC"));

    // An empty list still registers its key, so HasBuff tells whether a key is known, not whether
    // it changes a stat.
    spec->AddBuff("EMPTY", {});
    EXPECT_TRUE(spec->HasBuff("EMPTY"));
}

TEST_F(StatHub, MultiplyAppliesAndRemovesExactlyAndBattlePowerFollows) {
    spec->AddBuff("BASE", {Spec(BuffType::PlayerOnlyBuff, 0, "1000")});
    EXPECT_EQ(spec->battlePower.ToString(), "1000");
    // A Multiply value is the part added to a factor of 1: 0.5 takes the multiplier from 1 to 1.5,
    // and battle power from 1000 to 1000 x 1.5 = 1500.
    spec->AddBuff("X", {Spec(BuffType::PlayerOnlyBuff, 2, "0.5", SpecBuffCalcType::Multiply)});
    EXPECT_EQ(BigDecimal::Compare(spec->GetPlayerOnlyBuffStat(PlayerOnlyBuff::PowerMultiplier), BigDecimal(1.5)), 0);
    EXPECT_EQ(BigDecimal::Compare(spec->battlePower, BigDecimal(1500)), 0);
    // The text is the compressed form, where the letter a stands for thousands: 1500 becomes 1.5a.
    EXPECT_EQ(spec->battlePowerText, "1.5a");
    // The factor has to come back to exactly 1. A small remainder would stay in the multiplier and
    // shift every battle power computed from it afterwards.
    spec->RemoveBuff("X");
    EXPECT_EQ(BigDecimal::Compare(spec->GetPlayerOnlyBuffStat(PlayerOnlyBuff::PowerMultiplier), BigDecimal::One()), 0);
    EXPECT_EQ(BigDecimal::Compare(spec->battlePower, BigDecimal(1000)), 0);
}

TEST_F(StatHub, LessIsBetterStatsAreNegated) {
    // For these stats a positive modifier is a benefit that lowers the number: 1 - 0.1 = 0.9 here,
    // and 1 - 0.2 = 0.8 for the cooldown, although one is a Multiply and the other an Add.
    spec->AddBuff("ARMOR", {Spec(BuffType::CharacterStat, 8, "0.1", SpecBuffCalcType::Multiply)});
    EXPECT_DOUBLE_EQ(spec->defendMultiplier(), 0.9);
    spec->AddBuff("CD", {Spec(BuffType::PlayerOnlyBuff, 5, "0.2")});
    EXPECT_DOUBLE_EQ(spec->basicSkillCooldownMultiplier(), 0.8);
    // The last argument is the skill the modifier belongs to. The 1.5 for the cooldown is stored
    // as -1.5, while the projectile count keeps its sign and reads 2.
    spec->AddBuff("SKILL", {Spec(BuffType::ActiveSkillStat, 0, "1.5", SpecBuffCalcType::Add, 4),
                            Spec(BuffType::ActiveSkillStat, 2, "2", SpecBuffCalcType::Add, 4)});
    EXPECT_DOUBLE_EQ(spec->GetPlayerSkillStat(1, 4, SkillStatType::SkillCooldown), -1.5);
    EXPECT_DOUBLE_EQ(spec->GetPlayerSkillStat(1, 4, SkillStatType::SkillProjectileCnt), 2.0);
    // The same skill number under another first argument is a separate record, so the active-skill
    // modifier must not leak into it.
    EXPECT_DOUBLE_EQ(spec->GetPlayerSkillStat(0, 4, SkillStatType::SkillProjectileCnt), 0.0);
    // A multiplier that no modifier has touched reads 1, not 0.
    EXPECT_DOUBLE_EQ(spec->GetPlayerSkillStat(2, 3, SkillStatType::SkillRangeMultiplier), 1.0);
}

// The critical chance fills four steps in turn, each weighing its own factor of 2. With 0.25 the
// first step is a quarter full: 1000 x 1.25 = 1250. With 1.5 the first is full and the second half
// full: 1000 x 2 x 1.5 = 3000. With 4.7 all four are full and the rest is ignored: 1000 x 16 =
// 16000.
TEST_F(StatHub, BattlePowerWeighsTheCriticalSteps) {
    struct Case {
        const char* chance;
        const char* expected;
    };
    for (const Case c : {Case{"0.25", "1250"}, Case{"4.7", "16000"}, Case{"1.5", "3000"}}) {
        spec->Reset();
        spec->AddBuff("P", {Spec(BuffType::PlayerOnlyBuff, 0, "1000")});
        spec->AddBuff("C", {Spec(BuffType::CharacterStat, 1, c.chance), Spec(BuffType::CharacterStat, 2, "2"),
                            Spec(BuffType::CharacterStat, 3, "2"), Spec(BuffType::CharacterStat, 4, "2"),
                            Spec(BuffType::CharacterStat, 5, "2")});
        EXPECT_EQ(BigDecimal::Compare(spec->battlePower, BigDecimal(std::string_view(c.expected))), 0)
            << c.chance << " gave " << spec->battlePower.ToString();
    }
}

TEST_F(StatHub, SynergyCountsAndIdleSkillMultipliers) {
    int reapplied = 0;
    links.reApplySynergy = [&] { ++reapplied; };
    // Counts are whole numbers, so 2.7 adds 2, and the Multiply entry leaves the count alone. The
    // synergy link is still called twice for this list of two entries.
    spec->AddBuff("S", {Spec(BuffType::SynergyAttributeCount, 4, "2.7"),
                        Spec(BuffType::SynergyAttributeCount, 4, "5", SpecBuffCalcType::Multiply)});
    EXPECT_EQ(spec->GetSynergyAttributeCountStat(SynergyAttribute::Water), 2);
    EXPECT_EQ(reapplied, 2);
    // Index 8 of the player-only buffs shows up in slot 3 of the idle skill array, as 1 + 0.25.
    spec->AddBuff("M", {Spec(BuffType::PlayerOnlyBuff, 8, "0.25", SpecBuffCalcType::Multiply)});
    EXPECT_DOUBLE_EQ(spec->kelvaranIdleSkillMultipliers[3], 1.25);
    spec->RemoveBuff("S");
    EXPECT_EQ(spec->GetSynergyAttributeCountStat(SynergyAttribute::Water), 0);
}

TEST_F(StatHub, BadModifiersAreRefusedBothWays) {
    // A Multiply of -1 would make the factor 0, which no later division could undo. The other
    // entries have an index, a skill or a buff type out of range. Removal walks the same list, so
    // it has to refuse the same entries, or it would take out what was never put in.
    spec->AddBuff("BAD", {Spec(BuffType::CharacterStat, 9, "-1", SpecBuffCalcType::Multiply),
                          Spec(BuffType::CharacterStat, 40, "3"), Spec(BuffType::BasicSkillStat, 2, "1", SpecBuffCalcType::Add, 30),
                          Spec(static_cast<BuffType>(9), 0, "1")});
    spec->RemoveBuff("BAD");
    EXPECT_DOUBLE_EQ(spec->GetPlayerCharacterStat(CharacterStatType::MoveSpeed), 0.0);
}

TEST_F(StatHub, AdBuffStrengthAndLabels) {
    // The second value belongs to ad level 11: ten levels raise the strength from 0.5 to 0.7.
    EXPECT_DOUBLE_EQ(KelvaranSpecManager::GetAdBuffSpec(1), 0.5);
    EXPECT_DOUBLE_EQ(KelvaranSpecManager::GetAdBuffSpec(11), 0.7);
    // Minutes are rounded up, so 100 seconds read 2m and 3599 read 60m. Seconds are used only
    // below 60.
    EXPECT_EQ(KelvaranSpecManager::GetAdBuffRemainingLabel(100), "2m");
    EXPECT_EQ(KelvaranSpecManager::GetAdBuffRemainingLabel(60), "1m");
    EXPECT_EQ(KelvaranSpecManager::GetAdBuffRemainingLabel(3599), "60m");
    EXPECT_EQ(KelvaranSpecManager::GetAdBuffRemainingLabel(59), "59s");
    EXPECT_EQ(KelvaranSpecManager::GetBuffKey(AdBuffType::Gold), "AD_BUFF_Gold");
}

// Supplies the ad-buff links from plain members, so a test moves the server clock or switches the
// booster by assigning a field. Icon labels and toasts are collected in the order they arrive,
// which lets a test read the first and the latest.
struct AdBuffFixture : HoldingsFixture {
    std::string serverTime = "2026-12-26T09:00:00Z";
    std::vector<std::string> icons;
    std::vector<std::string> toasts;
    bool booster = false;
    AdBuffFixture() {
        // The row ties the power buff to product 3 with a term of 2 minutes. Watched at 08:59 it
        // ends at 09:01, which leaves 60 seconds at the starting server time.
        links.adBuffRows = [] { return std::vector<AdBuffRow>{{AdBuffType::Power, 3, 2}}; };
        links.specialAdLastTime = [](int32_t product) {
            return product == 3 ? std::string("2026-12-26T08:59:00Z") : std::string("InvalidTime");
        };
        links.lastServerTime = [this] { return serverTime; };
        links.isBoosterOn = [this] { return booster; };
        links.adLevel = [] { return 11; };
        links.adBuffIcon = [this](AdBuffType, bool shown, float, const std::string& label) {
            icons.push_back(shown ? label : "hidden");
        };
        links.showInfoToast = [this](const std::string& text) { toasts.push_back(text); };
        Engine::Localization::SetEntry("Localization", "AD_BUFF_DEACTIVATED_TOAST_Power", "en", "Power buff ended");
        Engine::Localization::SetLocales({"en"});
        Engine::Localization::SelectLocale("en");
    }
};

TEST_F(AdBuffFixture, AWatchedBuffRunsOnRealTimeUntilItsTermEnds) {
    spec->AddBuff("P", {Spec(BuffType::PlayerOnlyBuff, 0, "100")});
    spec->CheckAndStartBuffRoutineAll(serverTime);
    ASSERT_TRUE(spec->IsAdBuffRunning(AdBuffType::Power));
    // Ad level 11 gives a strength of 0.7, so 100 x 1.7 = 170.
    EXPECT_EQ(BigDecimal::Compare(spec->aggregatedPower, BigDecimal(170)), 0);
    EXPECT_EQ(icons.front(), "1m");  // 60 seconds left

    runtime.SetTimeScale(0.0f);  // the ad clock keeps going while the game is paused
    // The extra half second keeps the check away from a label change: 29.5 seconds are left, and
    // the label still reads 30s.
    runtime.RunSeconds(30.5);
    EXPECT_EQ(icons.back(), "30s");
    serverTime = "2026-12-26T09:01:00Z";  // a fresh server time at the end ends it
    // Only 31.6 seconds have run in all, so it is the new server time, not the countdown, that
    // ends the buff.
    runtime.RunSeconds(1.1);
    EXPECT_FALSE(spec->IsAdBuffRunning(AdBuffType::Power));
    EXPECT_EQ(icons.back(), "hidden");
    EXPECT_EQ(toasts, (std::vector<std::string>{"Power buff ended"}));
    EXPECT_EQ(BigDecimal::Compare(spec->aggregatedPower, BigDecimal(100)), 0);
}

TEST_F(AdBuffFixture, TheBoosterNeverEndsAndAnExpiredWatchIsOff) {
    booster = true;
    spec->CheckAndStartBuffRoutineAll(serverTime);
    EXPECT_EQ(icons.back(), "\u221E");
    // Far longer than the 60 seconds the watched ad had left, so the buff can only still be
    // running because of the booster.
    runtime.RunSeconds(600);
    EXPECT_TRUE(spec->IsAdBuffRunning(AdBuffType::Power));

    booster = false;
    // The watch ended at 09:01, four minutes before this server time. A buff found expired at the
    // check goes off without the toast that one running out gives.
    spec->CheckAndStartBuffRoutine(AdBuffType::Power, "2026-12-26T09:05:00Z");
    EXPECT_FALSE(spec->IsAdBuffRunning(AdBuffType::Power));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(StatHub, TimedPickUpsRunOnGameTimeAndEndWithTheBattle) {
    BattleEvent::Trigger(BattleEventType::StartBattle);
    spec->AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_PowerUp, {Spec(BuffType::PlayerOnlyBuff, 0, "10")}, 5.0f);
    runtime.RunSeconds(3.0);
    // Taken at second 3, this pick-up ends at second 8 of game time. The ten paused seconds add
    // nothing, so the checks after the pause fall at seconds 7 and 8.2, one on each side of the
    // end.
    spec->AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_PowerUp, {Spec(BuffType::PlayerOnlyBuff, 0, "10")}, 5.0f);
    EXPECT_EQ(spec->GetPlayerOnlyBuffStat(PlayerOnlyBuff::Power).ToString(), "10");  // replaced, not stacked
    runtime.SetTimeScale(0.0f);
    runtime.RunSeconds(10.0);
    EXPECT_TRUE(spec->HasBuff("BUFF_ITEM_PowerUp"));  // paused game time
    runtime.SetTimeScale(1.0f);
    runtime.RunSeconds(4.0);
    EXPECT_TRUE(spec->HasBuff("BUFF_ITEM_PowerUp"));  // extended to the second pick-up's end
    runtime.RunSeconds(1.2);
    EXPECT_FALSE(spec->HasBuff("BUFF_ITEM_PowerUp"));

    spec->AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_DefendUp, {Spec(BuffType::CharacterStat, 8, "0.1")}, 5.0f);
    // The buff has nearly all its 5 seconds left, so it is the end of the battle that removes it,
    // along with its stored end time.
    BattleEvent::Trigger(BattleEventType::EndBattle, "CLEAR");
    EXPECT_FALSE(spec->HasBuff("BUFF_ITEM_DefendUp"));
    EXPECT_TRUE(spec->timingBuffDewTimes().empty());
}

TEST_F(StatHub, ValueTexts) {
    Engine::Localization::SetEntry("Localization", "PERCENT_N", "en", "{0}%");
    Engine::Localization::SetLocales({"en"});
    Engine::Localization::SelectLocale("en");
    using M = KelvaranSpecManager;
    // Values are shares of 1 shown as per cent: 0.15 gives 15, and 12.0 gives 1200, which is
    // compressed to 1.2a.
    EXPECT_EQ(M::GetOptionValueText(BuffType::PlayerOnlyBuff, 2, 0.15, false, false, SpecBuffCalcType::Multiply), "+15%");
    EXPECT_EQ(M::GetOptionValueText(BuffType::PlayerOnlyBuff, 2, 12.0, false, false, SpecBuffCalcType::Multiply), "+1.2a%");
    EXPECT_EQ(M::GetOptionValueText(BuffType::PlayerOnlyBuff, 5, 0.1, false, true, SpecBuffCalcType::Multiply), "-10%");
    // The minus belongs to the kind of option, not to the number, so it stays in front of zero.
    EXPECT_EQ(M::GetOptionValueText(BuffType::PlayerOnlyBuff, 5, 0.0, false, true, SpecBuffCalcType::Multiply), "-0%");
    // The fourth argument drops the leading plus, for totals rather than gains.
    EXPECT_EQ(M::GetOptionValueText(BuffType::SynergyAttributeCount, 1, 2.0, true, false, SpecBuffCalcType::Add), "2");
    EXPECT_EQ(M::GetOptionValueText("5", true), "-5");
    EXPECT_EQ(M::GetEnumIdx(BuffType::SynergyAttributeCount, "Knight"), 18);
    EXPECT_EQ(M::GetEnumStr(BuffType::ActiveSkillStat, 7), "SkillPenetrate");
    // An unknown name gives an empty optional, so a caller can tell it from index 0.
    EXPECT_FALSE(M::GetEnumIdx(BuffType::CharacterStat, "Nothing").has_value());
    EXPECT_DOUBLE_EQ(M::GetSkillPowerMultiplier(2.0, 11), 2.2);
    // Zero returns the power unchanged instead of going below it.
    EXPECT_DOUBLE_EQ(M::GetSkillPowerMultiplier(2.0, 0), 2.0);
}

}  // namespace
}  // namespace HoldingsTest
