/*
 * Checks the stat managers of enemies and of the leader. Figures live in characterStats, which a
 * spawn rewrites from a basic-stat row and ModifyStat() changes by a delta; some accessors clamp
 * the raw value when it is read. The leader also registers a base set in the hub and passes shadow
 * colours to the followers through a CombatLinks callback, which the tests replace to record them.
 */
#include "tests/combat_rules/CombatFixture.h"

#include "game/common/COLOR_PRESET.h"

namespace CombatRules {
namespace {

using StatsTest = CombatFixture;

// Builds a row in which the tests vary only the two arguments; the fixed values are ones the spawn
// test can recognise again in the stats.
CharacterBasicStat Row(double defend, double moveSpeed) {
    CharacterBasicStat row;
    row.defendMultiplier = defend;
    row.moveSpeed = moveSpeed;
    row.tenacity = 0.25f;
    row.evasion = 0.1;
    row.criticalChance = 0.3f;
    row.criticalMultiplierStep1 = 2.0;
    row.criticalMultiplierStep2 = row.criticalMultiplierStep3 = row.criticalMultiplierStep4 = 1.5;
    return row;
}

TEST_F(StatsTest, SpawnRewritesEveryStatFromTheRow) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterStatManager& stats = *enemy.characterStatManager();
    // Left from a previous life.
    for (auto type : {CharacterStatType::SuperArmor, CharacterStatType::Stun, CharacterStatType::Slow,
                      CharacterStatType::Freeze})
        stats.characterStats[static_cast<size_t>(type)] = 3.0;
    enemy.characterBottomSpriteRenderer->color = Engine::Color(1, 1, 1, 0.5f);

    stats.InitWithBasicStat(Row(0.2, 4.0), 9);
    EXPECT_EQ(stats.level(), 9);
    // The stat holds what is left after the row's reduction: 1 - 0.2 = 0.8.
    EXPECT_DOUBLE_EQ(stats.defendMultiplier(), 0.8);
    EXPECT_DOUBLE_EQ(stats.moveSpeed(), 4.0);
    EXPECT_DOUBLE_EQ(stats.moveSpeedMultiplier(), 1.0);
    EXPECT_DOUBLE_EQ(stats.tenacity(), 0.25);
    EXPECT_DOUBLE_EQ(stats.evasion(), 0.1);
    EXPECT_FLOAT_EQ(static_cast<float>(stats.criticalChance()), 0.3f);
    EXPECT_DOUBLE_EQ(stats.criticalMultiplierStep1(), 2.0);
    EXPECT_DOUBLE_EQ(stats.Stat(CharacterStatType::CriticalMultiplierStep4), 1.5);
    for (auto type : {CharacterStatType::SuperArmor, CharacterStatType::Stun, CharacterStatType::Slow,
                      CharacterStatType::Freeze})
        EXPECT_DOUBLE_EQ(stats.Stat(type), 0.0);
    EXPECT_EQ(enemy.characterBottomSpriteRenderer->color, Engine::Color(0, 0, 0, 1));
}

TEST_F(StatsTest, SpeedsReadAsZeroUnlessAboveZero) {
    KelvaranCharacterStatManager& stats = *SpawnEnemy().characterStatManager();
    for (double speed : {-1.0, 0.0}) {
        stats.InitWithBasicStat(Row(0.0, speed), 1);
        EXPECT_DOUBLE_EQ(stats.moveSpeed(), 0.0) << speed;
    }
    // The spawn left the multiplier at 1.0, so -1.5 brings it to -0.5. The raw stat keeps the
    // negative value and only the accessor clamps, so a later delta still counts from -0.5.
    stats.ModifyStat(CharacterStatType::MoveSpeedMultiplier, -1.5);
    EXPECT_DOUBLE_EQ(stats.Stat(CharacterStatType::MoveSpeedMultiplier), -0.5);
    EXPECT_DOUBLE_EQ(stats.moveSpeedMultiplier(), 0.0);
}

TEST_F(StatsTest, SlowTintsTheShadowWhileAboveZero) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterStatManager& stats = *enemy.characterStatManager();
    const Engine::Color water = COLOR_PRESET::KELVARAN_COLOR_WATER[3];
    // The running total goes 1, 2, 1, 0, -1. Two slows need two removals before the shadow turns
    // black again, and a total below zero counts as no slow.
    const std::vector<std::pair<double, Engine::Color>> steps = {
        {1.0, water}, {1.0, water}, {-1.0, water}, {-1.0, Engine::Color(0, 0, 0, 1)}, {-1.0, Engine::Color(0, 0, 0, 1)}};
    for (const auto& [delta, colour] : steps) {
        stats.ModifyStat(CharacterStatType::Slow, delta);
        EXPECT_EQ(enemy.characterBottomSpriteRenderer->color, colour) << stats.Stat(CharacterStatType::Slow);
    }
}

TEST_F(StatsTest, AnUnknownStatIsRefusedAndChangesNothing) {
    KelvaranCharacterStatManager& stats = *SpawnEnemy().characterStatManager();
    const std::vector<double> before = stats.characterStats;
    // The stat's number serves as an index into characterStats, so a value past either end has to
    // be turned away before use; -1 would become a huge size_t.
    stats.ModifyStat(static_cast<CharacterStatType>(15), 1.0);
    stats.ModifyStat(static_cast<CharacterStatType>(-1), 1.0);
    EXPECT_EQ(stats.characterStats, before);
}

TEST_F(StatsTest, LeaderRegistersItsBaseStatsInTheHub) {
    std::vector<Engine::Color> followerShadows;
    // Set before the spawn, because the spawn itself sends the followers their colour.
    CombatLinks::Current().setAllPartyHeroShadowColor = [&](const Engine::Color& c) { followerShadows.push_back(c); };
    KelvaranCharacter& leader = SpawnLeader(1);
    const CharacterBasicStat& row = assets.GetChampBasicStat(1);
    const std::vector<SpecBuff>* specs = hub.GetBuffs(KelvaranCharacterStatManagerPlayer::kBasicStatKey);
    ASSERT_NE(specs, nullptr);
    ASSERT_EQ(specs->size(), 17u);
    // Finds a modifier by type and index. A missing one records a failure and yields 0.0, so the
    // remaining checks still run.
    auto valueOf = [&](BuffType type, int32_t idx) {
        for (const SpecBuff& s : *specs)
            if (s.buffType == type && s.enumIdx == idx) {
                EXPECT_EQ(s.targetIdx, -1);
                EXPECT_EQ(s.calcType, SpecBuffCalcType::Add);
                return s.buffValue.ToDouble();
            }
        ADD_FAILURE() << "no modifier " << idx;
        return 0.0;
    };
    // An enemy's stat holds 1 minus this value; the hub gets the row's figure unchanged.
    EXPECT_DOUBLE_EQ(valueOf(BuffType::CharacterStat, 8), row.defendMultiplier);  // the row's own reduction
    EXPECT_DOUBLE_EQ(valueOf(BuffType::CharacterStat, 9), 5.0);                   // the hero move speed
    EXPECT_DOUBLE_EQ(valueOf(BuffType::CharacterStat, 10), 1.0);
    EXPECT_NEAR(valueOf(BuffType::CharacterStat, 1), row.criticalChance, 1e-6);
    EXPECT_DOUBLE_EQ(valueOf(BuffType::PlayerOnlyBuff, 0), 1000.0);
    EXPECT_DOUBLE_EQ(valueOf(BuffType::PlayerOnlyBuff, 1), 1000.0);
    EXPECT_NEAR(valueOf(BuffType::PlayerOnlyBuff, 11), 0.2, 1e-8);
    EXPECT_NEAR(hub.damagedInvincibleDuration(), 0.2f, 1e-6f);
    EXPECT_EQ(followerShadows, (std::vector<Engine::Color>{Engine::Color(0, 0, 0, 1)}));

    // A second spawn replaces the set rather than adding to it.
    leader.SetCharacter(CharacterType::Player, 1, CharacterTeamType::Player, 1, false, FacingDirection::Right);
    // Adding a second set would read 2000 here.
    EXPECT_EQ(hub.GetPlayerOnlyBuffStat(PlayerOnlyBuff::Health).ToDouble(), 1000.0);
}

TEST_F(StatsTest, LeaderShieldShowsWhileSuperArmourHolds) {
    KelvaranCharacter& leader = SpawnLeader();
    auto& stats = *leader.gameObject().GetComponent<KelvaranCharacterStatManagerPlayer>();
    Engine::GameObject& shield = runtime.activeScene().CreateGameObject("Shield", &leader.transform());
    stats.superArmorShieldObj = &shield;
    std::vector<Engine::Color> followerShadows;
    // Set after the spawn, so the black sent by the spawn is not recorded. The single water entry
    // at the end then also shows that super armour leaves the followers' colour alone.
    CombatLinks::Current().setAllPartyHeroShadowColor = [&](const Engine::Color& c) { followerShadows.push_back(c); };
    // The total runs 1, 2, 1, 0, so the shield goes away only with the last hold.
    const std::vector<std::pair<double, bool>> steps = {{1.0, true}, {1.0, true}, {-1.0, true}, {-1.0, false}};
    for (const auto& [delta, shown] : steps) {
        stats.ModifyStat(CharacterStatType::SuperArmor, delta);
        EXPECT_EQ(shield.activeSelf(), shown) << stats.superArmor();
    }
    stats.ModifyStat(CharacterStatType::Slow, 1.0);
    EXPECT_EQ(followerShadows, (std::vector<Engine::Color>{COLOR_PRESET::KELVARAN_COLOR_WATER[3]}));
}

}  // namespace
}  // namespace CombatRules
