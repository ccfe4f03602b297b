/*
 * Applies timed and lasting effects, and healing, to spawned characters and reads back stats, held
 * effects, recorded brain calls and floating texts. A typical test spawns a character through
 * CombatFixture, notes a stat, builds an effect with Make, hands it to the character's attachment
 * manager and compares the stat with the noted value. The baseline has to be read after the spawn,
 * because a spawn rewrites the stats. Effects are held by key, a duration of 0 makes one lasting,
 * and Seconds moves game time on so that timed ones run out.
 */
#include "tests/combat_rules/CombatFixture.h"

#include "engine/core/Time.h"
#include "game/combat/KelvaranBuffingSystem.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranHealingSystem.h"
#include "game/common/COLOR_PRESET.h"

namespace CombatRules {
namespace {

struct BuffTest : CombatFixture {
    // Stamps the effect with the current game time, so a timed one should be made right before it
    // is added. The debuff flag starts false even for effects meant as debuffs: AddDebuff or
    // AddBuff decides the direction, and the value stays positive either way.
    static Buff Make(CharacterStatType stat, double value, float duration, const char* key,
                     BuffType type = BuffType::CharacterStat) {
        return Buff(BuffSpec{type, static_cast<int32_t>(stat), 0, duration, value, false},
                    static_cast<float>(Engine::Time::time()), key);
    }
    static double StatOf(KelvaranCharacter& c, CharacterStatType type) { return c.characterStatManager()->Stat(type); }
};

// Replacing means undoing the old value before adding the new one. The offset from the base speed
// goes 1, 1, 3, then 4 with the second key, and back to 1 once Impact_9 with its 3 is removed.
TEST_F(BuffTest, ASecondEffectUnderAKeyReplacesTheFirst) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterAttachmentManager& held = *enemy.characterAttachmentManager();
    const double speed = StatOf(enemy, CharacterStatType::MoveSpeed);
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 1.0, 0.0f, "Impact_9"));
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 1.0, 0.0f, "Impact_9"));
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 1.0);
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 3.0, 0.0f, "Impact_9"));
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 3.0);
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 1.0, 0.0f, "Other_9"));  // another key stacks
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 4.0);
    held.RemoveBuff("Impact_9");
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 1.0);
    EXPECT_TRUE(held.HasConstBuff("Other_9"));
    EXPECT_FALSE(held.HasConstBuff("Impact_9"));
    ASSERT_NE(held.GetConstBuff("Other_9"), nullptr);
    EXPECT_EQ(held.GetConstBuff("Impact_9"), nullptr);
}

// Tenacity cuts the duration by its share: 4 s at 0.25 lasts 4 * (1 - 0.25) = 3 s. At 1 nothing is
// left, and 1.5 would give a negative time, so both count as resisted and the debuff is not held
// at all.
TEST_F(BuffTest, TenacityShortensTimedDebuffsAndFullTenacityResistsThem) {
    struct Case {
        float tenacity;
        float duration;
        double lastsSeconds;  // 0: never lands
    };
    const std::vector<Case> cases = {{0.0f, 4.0f, 4.0}, {0.25f, 4.0f, 3.0}, {1.0f, 4.0f, 0.0}, {1.5f, 4.0f, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenacity);
        KelvaranCharacter& enemy = SpawnEnemy();
        KelvaranCharacterStatManager& stats = *enemy.characterStatManager();
        // Written straight into the stat array, and before AddDebuff, because the duration is
        // shortened at the moment the debuff is added.
        stats.characterStats[static_cast<size_t>(CharacterStatType::Tenacity)] = c.tenacity;
        const double defend = stats.defendMultiplier();
        // A defence debuff of 0.5 raises the damage multiplier while it holds.
        enemy.characterAttachmentManager()->AddDebuff(Make(CharacterStatType::DefendMultiplier, 0.5, c.duration, "weak"));
        if (c.lastsSeconds == 0.0) {
            EXPECT_TRUE(enemy.characterAttachmentManager()->timingDebuffDic().empty());
            EXPECT_DOUBLE_EQ(stats.defendMultiplier(), defend);
            continue;
        }
        EXPECT_DOUBLE_EQ(stats.defendMultiplier(), defend + 0.5);
        // The two waits straddle the expected end. With 3 s expected, the first check falls at
        // 2.95 s with the debuff in force and the second at 3.05 s with it gone.
        Seconds(c.lastsSeconds - 0.05);
        EXPECT_DOUBLE_EQ(stats.defendMultiplier(), defend + 0.5);
        Seconds(0.1);
        EXPECT_DOUBLE_EQ(stats.defendMultiplier(), defend);
        EXPECT_TRUE(enemy.characterAttachmentManager()->timingDebuffDic().empty());
    }
}

// The earlier debuff under the key is undone before tenacity is looked at, so a resisted one still ends it.
TEST_F(BuffTest, AResistedDebuffStillEndsTheEarlierOneOfItsKey) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterStatManager& stats = *enemy.characterStatManager();
    KelvaranCharacterAttachmentManager& held = *enemy.characterAttachmentManager();
    const double defend = stats.defendMultiplier();
    held.AddDebuff(Make(CharacterStatType::DefendMultiplier, 0.5, 10.0f, "weak"));
    ASSERT_DOUBLE_EQ(stats.defendMultiplier(), defend + 0.5);
    // Raised only after the first debuff has landed in full. That one still has its 10 s to run,
    // so its disappearance below can come only from the second AddDebuff.
    stats.characterStats[static_cast<size_t>(CharacterStatType::Tenacity)] = 1.0f;
    held.AddDebuff(Make(CharacterStatType::DefendMultiplier, 0.5, 10.0f, "weak"));
    EXPECT_DOUBLE_EQ(stats.defendMultiplier(), defend);
    EXPECT_TRUE(held.timingDebuffDic().empty());
}

// The tenacity is added to the hub and not to the leader's own stat array, yet it still shortens
// the debuff: 4 s * (1 - 0.5) = 2 s.
TEST_F(BuffTest, LeaderTenacityComesFromTheHub) {
    KelvaranCharacter& leader = SpawnLeader();
    hub.AddBuff("TEST_TENACITY", {SpecBuff{BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::Tenacity), 0,
                                           BigDecimal(std::string_view("0.5")), SpecBuffCalcType::Add}});
    leader.characterAttachmentManager()->AddDebuff(Make(CharacterStatType::MoveSpeed, 1.0, 4.0f, "slow"));
    // The held copy carries the shortened duration, not the 4 s it was made with. If the debuff
    // had been resisted, at() would throw and fail the test.
    EXPECT_FLOAT_EQ(leader.characterAttachmentManager()->timingDebuffDic().at("slow").buffSpec.buffDuration, 2.0f);
}

// Timed and lasting effects are held apart, so adding a lasting one does not replace a timed one
// of the same key, and both count: 0.1 + 0.2. When the timed one runs out, the removal goes by key
// and takes the lasting one along.
TEST_F(BuffTest, ATimedBuffRunningOutAlsoEndsTheLastingOneOfItsKey) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterAttachmentManager& held = *enemy.characterAttachmentManager();
    const double evasion = StatOf(enemy, CharacterStatType::Evasion);
    held.AddBuff(Make(CharacterStatType::Evasion, 0.1, 1.0f, "shared"));
    held.AddBuff(Make(CharacterStatType::Evasion, 0.2, 0.0f, "shared"));
    // Compared with a tolerance because 0.1 and 0.2 have no exact binary form, so their sum can
    // differ from 0.3 in the last digits.
    EXPECT_NEAR(StatOf(enemy, CharacterStatType::Evasion), evasion + 0.3, 1e-12);
    Seconds(1.05);
    EXPECT_NEAR(StatOf(enemy, CharacterStatType::Evasion), evasion, 1e-12);
    EXPECT_TRUE(held.constBuffDic().empty());
}

// The buff has 1 s of game time. It uses 0.5 s before the pause, none during it and 0.55 s
// afterwards, which makes 1.05 s and ends it.
TEST_F(BuffTest, PausedGameTimeDoesNotShortenEffects) {
    KelvaranCharacter& enemy = SpawnEnemy();
    const double speed = StatOf(enemy, CharacterStatType::MoveSpeed);
    enemy.characterAttachmentManager()->AddBuff(Make(CharacterStatType::MoveSpeed, 2.0, 1.0f, "haste"));
    Seconds(0.5);
    runtime.SetTimeScale(0.0f);
    Seconds(10.0);
    // The scale has to go back to 1 before the last wait, since at 0 the remaining half second
    // would never pass.
    runtime.SetTimeScale(1.0f);
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 2.0);
    Seconds(0.55);
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed);
}

TEST_F(BuffTest, StunDebuffRunsOutAndUnstuns) {
    KelvaranCharacter& enemy = SpawnEnemy();
    // Throws away the calls recorded during the spawn, so that the comparison below sees just what
    // the stun caused.
    BrainOf(enemy).Take();
    enemy.characterAttachmentManager()->AddDebuff(Make(CharacterStatType::Stun, 1.0, 0.5f, "stun"));
    // A stun is a Stun stat below zero: the debuff subtracts its value of 1 from 0. Running out
    // adds it back, and reaching 0 is what resumes the brain.
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::Stun), -1.0);
    EXPECT_EQ(BrainOf(enemy).Take(), (Calls{"Pause"}));
    Seconds(0.55);
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::Stun), 0.0);
    EXPECT_EQ(BrainOf(enemy).Take(), (Calls{"Resume"}));
}

TEST_F(BuffTest, ManyAtOnceAndForgettingWithoutUndoing) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterAttachmentManager& held = *enemy.characterAttachmentManager();
    const double speed = StatOf(enemy, CharacterStatType::MoveSpeed);
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 1.0, 0.0f, "KNIGHT_MAX_SYNERGY"));
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 1.0, 0.0f, "KNIGHT_OTHER"));
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 1.0, 0.0f, "PICKUP"));
    // Removal by prefix undoes each match. Both KNIGHT_ effects go and PICKUP stays, so the speed
    // drops from +3 to +1.
    held.RemoveAllConstBuffStartsWith("KNIGHT_");
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 1.0);
    held.AddDebuff(Make(CharacterStatType::MoveSpeed, 0.5, 3.0f, "a"));
    held.AddDebuff(Make(CharacterStatType::MoveSpeed, 0.5, 3.0f, "b"));
    // The two debuffs had taken 0.5 each and counted 2 in Slow. Both changes are undone, while the
    // lasting PICKUP is left alone and keeps the speed at +1.
    held.RemoveAllTimingBuffsAndDebuffs();
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 1.0);
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::Slow), 0.0);
    held.RemoveAllConstBuffs();
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed);

    // Switching the object off forgets the effects; their changes die with the next spawn's rewrite.
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 1.0, 0.0f, "PICKUP"));
    // Unlike the removals above, this empties the held effects without reversing them, so the
    // speed keeps its +1 although nothing is held any more.
    enemy.gameObject().SetActive(false);
    EXPECT_TRUE(held.constBuffDic().empty());
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed + 1.0);
    enemy.gameObject().SetActive(true);
    // The spawn writes the stats afresh from the row, which is what clears the leftover +1. A
    // pooled character must therefore go through SetCharacter before its stats can be relied on.
    enemy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
    EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::MoveSpeed), speed);
}

// ---- the buff arithmetic ----

TEST_F(BuffTest, DefenceBuffsLowerTheDamageMultiplier) {
    KelvaranCharacter& enemy = SpawnEnemy();
    const double defend = StatOf(enemy, CharacterStatType::DefendMultiplier);
    // Kept in a variable because ApplyBuff and ApplyDebuff write the direction into the effect
    // they are given, and the checks below read that flag back.
    Buff buff = Make(CharacterStatType::DefendMultiplier, 0.2, 0.0f, "guard");
    KelvaranBuffingSystem::ApplyBuff(enemy, buff);
    EXPECT_FALSE(buff.buffSpec.isDebuff);
    // DefendMultiplier scales the damage taken, so its sign runs opposite to the other stats: a
    // buff of 0.2 subtracts 0.2 and a debuff adds it.
    EXPECT_NEAR(StatOf(enemy, CharacterStatType::DefendMultiplier), defend - 0.2, 1e-12);
    KelvaranBuffingSystem::ApplyDebuff(enemy, buff);  // the reversal
    EXPECT_TRUE(buff.buffSpec.isDebuff);
    EXPECT_NEAR(StatOf(enemy, CharacterStatType::DefendMultiplier), defend, 1e-12);
}

// Slow counts effects, not their strength: a value of 0.3 still moves it by a whole 1. A timed
// speed debuff adds 1 and a timed speed buff takes 1 away, while a lasting effect or one on
// another stat leaves it at 0.
TEST_F(BuffTest, TimedSpeedChangesCountInSlowAndLastingOnesDoNot) {
    struct Case {
        CharacterStatType stat;
        float duration;
        bool isDebuff;
        double slowWhileHeld;
    };
    const std::vector<Case> cases = {
        {CharacterStatType::MoveSpeedMultiplier, 2.0f, true, 1.0},
        {CharacterStatType::MoveSpeed, 2.0f, true, 1.0},
        {CharacterStatType::MoveSpeedMultiplier, 2.0f, false, -1.0},
        {CharacterStatType::MoveSpeedMultiplier, 0.0f, true, 0.0},
        {CharacterStatType::Evasion, 2.0f, true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stat) * 10 + c.isDebuff);
        KelvaranCharacter& enemy = SpawnEnemy();
        KelvaranCharacterAttachmentManager& held = *enemy.characterAttachmentManager();
        Buff buff = Make(c.stat, 0.3, c.duration, "slow");
        c.isDebuff ? held.AddDebuff(buff) : held.AddBuff(buff);
        EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::Slow), c.slowWhileHeld);
        // The sprite below the character takes the water colour only while Slow is above 0. At -1,
        // under a timed speed buff, it stays black just as at 0.
        EXPECT_EQ(enemy.characterBottomSpriteRenderer->color,
                  c.slowWhileHeld > 0.0 ? COLOR_PRESET::KELVARAN_COLOR_WATER[3] : Engine::Color(0, 0, 0, 1));
        // Buffs and debuffs are removed through their own calls. The removal has to reverse the
        // Slow count as well as the stat, or the colour would stay on after the effect ended.
        c.isDebuff ? held.RemoveDebuff("slow") : held.RemoveBuff("slow");
        EXPECT_DOUBLE_EQ(StatOf(enemy, CharacterStatType::Slow), 0.0);
        EXPECT_EQ(enemy.characterBottomSpriteRenderer->color, Engine::Color(0, 0, 0, 1));
    }
}

TEST_F(BuffTest, OnlyCharacterStatsChange) {
    KelvaranCharacter& enemy = SpawnEnemy();
    // A copy of the whole array, so a change to any stat is noticed and not just one to Stun.
    const std::vector<double> before = enemy.characterStatManager()->characterStats;
    for (BuffType type : {BuffType::PlayerOnlyBuff, BuffType::SynergyAttribute, BuffType::SynergyAttributeCount,
                          BuffType::BasicSkillStat, BuffType::ActiveSkillStat}) {
        // The stat number is that of Stun for each type, so a manager that ignored the type would
        // stun here. The five effects share one key and replace each other, which is why a single
        // one is held at the end.
        enemy.characterAttachmentManager()->AddDebuff(Make(CharacterStatType::Stun, 1.0, 1.0f, "other", type));
        EXPECT_EQ(enemy.characterStatManager()->characterStats, before) << static_cast<int>(type);
    }
    // Held all the same, without effect.
    EXPECT_EQ(enemy.characterAttachmentManager()->timingDebuffDic().size(), 1u);
}

TEST_F(BuffTest, StunnedTextShowsWhenAStunLandsOnly) {
    // The text is static and thus shared by all characters and tests. It is set before the first
    // stun and cleared at the end so that it does not carry over into other tests.
    KelvaranBuffingSystem::stunnedText = "Stunned!";
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterAttachmentManager& held = *enemy.characterAttachmentManager();
    held.AddDebuff(Make(CharacterStatType::Stun, 1.0, 1.0f, "stun"));
    EXPECT_EQ(Floating(), (std::vector<std::string>{"Stunned!"}));
    ClearFloating();
    // Taking a stun off runs the effect in reverse, and that direction shows no text.
    held.RemoveDebuff("stun");
    EXPECT_TRUE(Floating().empty());
    held.AddDebuff(Make(CharacterStatType::Stun, 1.0, 1.0f, "stun"));
    held.AddDebuff(Make(CharacterStatType::Stun, 1.0, 1.0f, "stun"));  // replaced: shown again
    EXPECT_EQ(Floating(), (std::vector<std::string>{"Stunned!", "Stunned!"}));
    KelvaranBuffingSystem::stunnedText.clear();
}

// ---- healing ----

TEST_F(BuffTest, HealingNeedsALivingTargetOfTheHealersSide) {
    KelvaranCharacter& enemy = SpawnEnemy(CharacterType::Enemy, 0, "E");
    KelvaranCharacter& ally = SpawnEnemy(CharacterType::Enemy, 0, "A");
    KelvaranCharacter& leader = SpawnLeader();
    // Starts 100 below the maximum, so a heal of 500 is cut to 100.
    enemy.characterHealth()->InitHP(BigDecimal(900), BigDecimal::Zero(), BigDecimal(1000));
    ClearFloating();

    KelvaranHealingSystem::HealTarget(&leader, &enemy, BigDecimal(500));  // the other side
    EXPECT_EQ(enemy.characterHealth()->currentHP().ToDouble(), 900.0);
    KelvaranHealingSystem::HealTarget(&ally, &enemy, BigDecimal(500));
    EXPECT_EQ(enemy.characterHealth()->currentHP().ToDouble(), 1000.0);
    EXPECT_EQ(Floating(), (std::vector<std::string>{"100"}));  // what was healed, not what was given
    // Without a healer there are no sides to compare, so the heal goes through. At full health it
    // restores nothing but still shows its 0.
    KelvaranHealingSystem::HealTarget(nullptr, &enemy, BigDecimal(500));  // at full health
    EXPECT_EQ(Floating(), (std::vector<std::string>{"100", "0"}));
    ClearFloating();

    // The damage far exceeds the health, which stops at 0 and leaves the target dead. A heal does
    // not revive it and shows no text, and a null target is passed over in the same way.
    enemy.characterHealth()->ModifyHP(BigDecimal(-5000));
    KelvaranHealingSystem::HealTarget(nullptr, &enemy, BigDecimal(500));
    KelvaranHealingSystem::HealTarget(nullptr, nullptr, BigDecimal(500));
    EXPECT_TRUE(enemy.characterHealth()->currentHP().IsZero());
    EXPECT_TRUE(Floating().empty());
}

}  // namespace
}  // namespace CombatRules

namespace CombatRules {
namespace {

// Assigning a row overwrites the stats, so effects held at that moment have to be put back on top.
// Otherwise they would vanish from the stats, and removing them later would subtract changes that
// were no longer there.
TEST_F(BuffTest, ANewRowMidLifeKeepsTheHeldEffectsInForce) {
    KelvaranCharacter& leader = SpawnLeader(1);
    BrainOf(leader).Take();
    KelvaranCharacterAttachmentManager& held = *leader.characterAttachmentManager();
    held.AddBuff(Make(CharacterStatType::MoveSpeed, 2.0, 0.0f, "KNIGHT_MAX_SYNERGY"));
    held.AddDebuff(Make(CharacterStatType::Stun, 1.0, 5.0f, "stun"));
    held.AddDebuff(Make(CharacterStatType::MoveSpeedMultiplier, 0.5, 5.0f, "slow"));

    // The party's leader changes: the new row is assigned while the effects are held.
    const CharacterBasicStat& row = assets.GetChampBasicStat(2);
    leader.AssignCharacterBasicStats(row, 1);
    // The new row's speed plus the held 2, with nothing left of the old row. The multiplier below
    // is likewise 1 - 0.5, and Slow is 1 and not 2, so the held debuff is counted once.
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::MoveSpeed), row.moveSpeed + 2.0);
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::Stun), -1.0);
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::Slow), 1.0);
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::MoveSpeedMultiplier), 0.5);

    // Removing them later brings the new row's values back exactly, and the stun ends.
    held.RemoveDebuff("stun");
    held.RemoveDebuff("slow");
    held.RemoveBuff("KNIGHT_MAX_SYNERGY");
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::MoveSpeed), row.moveSpeed);
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::Stun), 0.0);
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::Slow), 0.0);
    EXPECT_DOUBLE_EQ(StatOf(leader, CharacterStatType::MoveSpeedMultiplier), 1.0);
    // Looks at the last call alone, because the list has not been emptied since the effects were
    // added and still holds the earlier ones.
    EXPECT_EQ(BrainOf(leader).calls.back(), "Resume");
    EXPECT_TRUE(leader.characterMovement()->abilityEnabled);
}

}  // namespace
}  // namespace CombatRules
