/*
 * Follows a hit from its roll to its reward. GetDamage turns a base amount into a Damage with a
 * critical level; InflictDamage puts that through the target's evasion and defence, then its
 * health, the floating text, the burst and the damage meter, and a kill made by the leader in a
 * stage battle pays gold and sometimes loot. The tests watch the results through lambdas placed in
 * CombatLinks, through the text and explosion pools and through the holdings. CombatLinks starts
 * empty for every fixture test, so each link a test relies on has to be set before the hit.
 */
#include "tests/combat_rules/CombatFixture.h"

#include <cmath>
#include <map>

#include "game/combat/KelvaranDamagingSystem.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/ItemType.h"
#include "game/common/MonetaryType.h"
#include "game/frame/PowerSaveManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/common/COLOR_PRESET.h"

namespace CombatRules {
namespace {

using DamageTest = CombatFixture;

// The whole part of the chance gives sure multiplications and the fraction is the chance of one
// more. At multiplier 1.5 and chance 2.4 the damage is raised twice for certain, 1.5 * 1.5 = 2.25,
// and a third time in about 40% of the draws, giving 3.375.
TEST_F(DamageTest, CriticalStepsFollowTheWholeAndTheFractionalChance) {
    struct Case {
        double multiplier;
        double chance;
        std::map<double, int> factorToLevel;  // every factor a hit may get, with its level
    };
    const std::vector<Case> cases = {
        {1.5, 2.4, {{2.25, 3}, {3.375, 3}}},
        {2.0, 1.0, {{2.0, 1}, {4.0, 1}}},  // the extra step only on a draw of exactly 0
        {2.0, 0.3, {{1.0, 0}, {2.0, 1}}},
        {0.8, 0.9, {{1.0, 0}}},            // a multiplier below 1 never raises the damage
        {1.0, 2.0, {{1.0, 2}}},
        {2.0, -0.5, {{1.0, -1}}},          // no critical at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        std::map<double, int> seen;
        for (int i = 0; i < 400; ++i) {
            const Damage d = KelvaranDamagingSystem::GetDamage(nullptr, c.multiplier, c.chance, BigDecimal(1000));
            // Dividing by the base of 1000 leaves the bare factor. The map is searched by exact
            // double, which works because 2.25, 3.375 and the whole factors have exact binary
            // forms; a new case needs factors for which that also holds.
            const double factor = d.amount.ToDouble() / 1000.0;
            // This has to be an ASSERT, because at() on the next line throws for a factor that is
            // not in the map.
            ASSERT_TRUE(c.factorToLevel.contains(factor)) << factor;
            EXPECT_EQ(d.criticalLevel, c.factorToLevel.at(factor)) << factor;
            seen[factor] += 1;
        }
        // Both outcomes are demanded only where 400 draws are sure enough to show them. The second
        // factor of the chance 1.0 case needs a draw of exactly 0, so it is allowed but cannot be
        // required.
        if (c.chance == 2.4) {
            EXPECT_EQ(seen.size(), 2u);
        }
    }
}

// 1e200 cubed is 1e600, far beyond the largest double of about 1.8e308, so the first check asks
// for a lower bound instead of an exact amount. A NaN multiplier has to leave the base amount of 2
// as it was.
TEST_F(DamageTest, ABrokenMultiplierNeverStopsTheHit) {
    const Damage huge = KelvaranDamagingSystem::GetDamage(nullptr, 1e200, 3.0, BigDecimal(2));
    EXPECT_EQ(huge.criticalLevel, 3);
    EXPECT_GT(huge.amount, BigDecimal(1e300));
    const Damage nan = KelvaranDamagingSystem::GetDamage(nullptr, std::nan(""), 1.0, BigDecimal(2));
    EXPECT_EQ(nan.amount.ToDouble(), 2.0);
}

// With a chance below 1 the level is either 0 or 1, so summing the levels counts the critical
// hits. For 4000 draws at 0.3 the standard deviation is about 0.007, which puts the tolerance of
// 0.03 at roughly four deviations.
TEST_F(DamageTest, AFractionalChanceCritsAboutThatOften) {
    int crits = 0;
    const int hits = 4000;
    for (int i = 0; i < hits; ++i)
        crits += KelvaranDamagingSystem::GetDamage(nullptr, 2.0, 0.3, BigDecimal(10)).criticalLevel;
    EXPECT_NEAR(static_cast<double>(crits) / hits, 0.3, 0.03);
}

// The defence multiplier scales the hit before anything else sees it: 300 * 0.5 = 150 is the value
// returned, taken from health (1000 to 850), floated as text and sent to the meter.
TEST_F(DamageTest, HitsAreDefendedShownMeteredAndTaken) {
    struct Meter {
        DealingType type;
        int32_t ref;
        double amount;
    };
    std::vector<Meter> meter;
    // The lambda keeps a reference to the local list, so no damage may be reported through this
    // link once the test body has ended.
    CombatLinks::Current().addDealingAmount = [&](DealingType t, int32_t r, const BigDecimal& a) {
        meter.push_back({t, r, a.ToDouble()});
    };
    KelvaranCharacter& enemy = SpawnEnemy();
    // The arguments are the current health, the lower bound and the maximum. Round numbers replace
    // the health from the character row so that the results can be checked exactly.
    enemy.characterHealth()->InitHP(BigDecimal(1000), BigDecimal::Zero(), BigDecimal(1000));
    auto& stats = *enemy.characterStatManager();
    // Without evasion the hit must land, which keeps the random draw out of the expected values.
    stats.characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 0.0;
    stats.characterStats[static_cast<size_t>(CharacterStatType::DefendMultiplier)] = 0.5;
    ClearFloating();

    const BigDecimal dealt =
        KelvaranDamagingSystem::InflictDamage(enemy, Damage(nullptr, 1, BigDecimal(300)), DealingType::ActiveSkill, 7);
    EXPECT_EQ(dealt.ToDouble(), 150.0);
    EXPECT_EQ(enemy.characterHealth()->currentHP().ToDouble(), 850.0);
    EXPECT_EQ(Floating(), (std::vector<std::string>{"150"}));
    ASSERT_EQ(meter.size(), 1u);
    EXPECT_EQ(meter[0].type, DealingType::ActiveSkill);
    EXPECT_EQ(meter[0].ref, 7);
    EXPECT_EQ(meter[0].amount, 150.0);
    EXPECT_EQ(Bursts(), 1);

    // No defence at all: nothing taken, but still shown and metered.
    stats.characterStats[static_cast<size_t>(CharacterStatType::DefendMultiplier)] = 0.0;
    // The zero answer alone does not tell a fully defended hit from a dodge, which answers zero
    // too. The floating "0" and the new meter entry are what set them apart.
    EXPECT_TRUE(KelvaranDamagingSystem::InflictDamage(enemy, Damage(nullptr, 0, BigDecimal(300)), DealingType::BasicSkill, 0).IsZero());
    EXPECT_EQ(Floating().back(), "0");
    EXPECT_EQ(meter.back().amount, 0.0);
    // A multiplier below 0 deals 0, not a heal.
    stats.characterStats[static_cast<size_t>(CharacterStatType::DefendMultiplier)] = -1.0;
    EXPECT_TRUE(KelvaranDamagingSystem::InflictDamage(enemy, Damage(nullptr, 0, BigDecimal(300)), DealingType::BasicSkill, 0).IsZero());
    // Health stands at 850 of 1000 here, so a negative hit that healed would have had room to
    // show.
    EXPECT_EQ(enemy.characterHealth()->currentHP().ToDouble(), 850.0);
}

// A dodge and a hit on a dead target both answer zero and reach neither health nor the meter, but
// only the dodge shows a text.
TEST_F(DamageTest, EvadedAndDeadTargetsTakeNothingAndShowNoHit) {
    int metered = 0;
    CombatLinks::Current().addDealingAmount = [&](DealingType, int32_t, const BigDecimal&) { ++metered; };
    KelvaranCharacter& enemy = SpawnEnemy();
    const BigDecimal full = enemy.characterHealth()->currentHP();
    enemy.characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 1.0;
    ClearFloating();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(KelvaranDamagingSystem::InflictDamage(enemy, Damage(nullptr, 0, BigDecimal(5)), DealingType::BasicSkill, 0).IsZero());
    // One text for each of the 20 attempts; an evasion of 1.0 lets no hit through.
    EXPECT_EQ(Floating(), std::vector<std::string>(20, "Dodge!"));
    EXPECT_EQ(enemy.characterHealth()->currentHP().ToString(), full.ToString());
    EXPECT_EQ(metered, 0);
    EXPECT_EQ(Bursts(), 0);

    ClearFloating();
    // Evasion goes back to 0 so that the missing text below comes from the target being dead and
    // not from a missed dodge text.
    enemy.characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 0.0;
    // Taking the full health directly through ModifyHP kills the target without going through the
    // damaging system, so the kill itself adds no text or meter entry to the counts that follow.
    enemy.characterHealth()->ModifyHP(-full);
    EXPECT_TRUE(KelvaranDamagingSystem::InflictDamage(enemy, Damage(nullptr, 0, BigDecimal(5)), DealingType::BasicSkill, 0).IsZero());
    EXPECT_TRUE(Floating().empty());
    EXPECT_EQ(metered, 0);
}

// The meter must get the damage as dealt, 40 + 2 = 42, even though the dummy's health answers no
// change. Metering by the health actually lost would leave it at 0.
TEST_F(DamageTest, DummyHitsAreMeteredWhileItsHealthStays) {
    double metered = 0.0;
    CombatLinks::Current().addDealingAmount = [&](DealingType, int32_t, const BigDecimal& a) { metered += a.ToDouble(); };
    Engine::GameObject& object = runtime.activeScene().Instantiate(KelvaranCharacterTemplates::ScareCrow());
    KelvaranCharacter& dummy = *object.GetComponent<KelvaranCharacter>();
    dummy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Left);
    // A defence multiplier of 1 passes the whole hit, whatever the character row holds.
    dummy.characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::DefendMultiplier)] = 1.0;
    dummy.characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 0.0;
    const BigDecimal full = dummy.characterHealth()->currentHP();
    KelvaranDamagingSystem::InflictDamage(dummy, Damage(nullptr, 0, BigDecimal(40)), DealingType::HeroSpecial, 1);
    KelvaranDamagingSystem::InflictDamage(dummy, Damage(nullptr, 0, BigDecimal(2)), DealingType::HeroSpecial, 1);
    EXPECT_EQ(metered, 42.0);
    EXPECT_EQ(dummy.characterHealth()->currentHP().ToString(), full.ToString());
}

// The leader's damage is scaled twice, by the multiplier on the character and by the hub's, while
// evasion comes from the hub alone. If the 1.0 on the character counted, no hit would ever land
// and the final count would stay 0.
TEST_F(DamageTest, TheLeaderDefendsAndEvadesWithTheHubsStats) {
    int metered = 0;
    CombatLinks::Current().addDealingAmount = [&](DealingType, int32_t, const BigDecimal&) { ++metered; };
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacterHealthPlayer& health = PlayerHealth(leader);
    health.InitHP(BigDecimal(1000), BigDecimal::Zero(), BigDecimal(1000));
    auto& stats = *leader.characterStatManager();
    stats.characterStats[static_cast<size_t>(CharacterStatType::DefendMultiplier)] = 0.5;
    stats.characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 1.0;  // not the leader's: the hub's counts
    const double hubDefend = hub.defendMultiplier();
    // The loop can only end with a landed hit if the hub leaves some chance of one.
    ASSERT_LT(hub.GetPlayerCharacterStat(CharacterStatType::Evasion), 1.0);
    ClearFloating();
    Engine::Random::Seed(3);
    int taken = 0;
    // Some tries may be dodged, so up to ten are made and the loop stops at the first that lands.
    // The fixed seed makes the number of tries repeatable.
    for (int i = 0; i < 10 && taken == 0; ++i) {
        const BigDecimal dealt =
            KelvaranDamagingSystem::InflictDamage(leader, Damage(nullptr, 0, BigDecimal(100)), DealingType::BasicSkill, 0);
        if (!dealt.IsZero()) {
            ++taken;
            EXPECT_NEAR(dealt.ToDouble(), 100.0 * 0.5 * hubDefend, 1e-6);
        }
        health.PlayerCanDamage();
    }
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(metered, 0);  // the meter counts only the player's side's damage
}

// ---- kill rewards ----

struct KillRewardTest : DamageTest {
    // Receives the gold and items that kills pay. It is created in the fresh battle scene and
    // starts with nothing, so tests with a single payout can compare against plain numbers instead
    // of differences.
    KelvaranPropertyManager& holdings = runtime.activeScene().CreateGameObject("Holdings").AddComponent<KelvaranPropertyManager>();
    GuideTutorialManager& tutorial = GuideTutorialManager::Instance();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    KelvaranCharacter* leader = nullptr;
    // The enemy count as the game sees it through the links. Tests set it by hand just before a
    // kill: 1 makes the target the last enemy, a higher number leaves others on the field.
    int live = 0;
    int syncs = 0;
    std::vector<KillRewardIcon> icons;

    // Sets up a stage battle past the tutorial with a leader to do the killing. The lambdas read
    // the members through this pointer, so a test can change the difficulty, the enemy count or
    // the tutorial index later and the next kill sees the new value.
    KillRewardTest() {
        CombatLinks& links = CombatLinks::Current();
        links.currentBattleType = [] { return BattleType::Stage; };
        links.currentBattleDifficulty = [this] { return difficulty; };
        links.currentGoldBase = [] { return mpz_class(70); };
        links.currentBossGoldBase = [] { return mpz_class(7000); };
        links.currentEnemyCnt = [this] { return live; };
        links.modifyEnemyCnt = [this](int32_t d) { live += d; };
        links.syncData = [this] { ++syncs; };
        links.flyKillRewardIcon = [this](KillRewardIcon icon, Engine::Vector2) { icons.push_back(icon); };
        links.basicTutorialCount = [this] { return tutorial.currentBasicTutorialIdx; };
        // With 10 basic tutorials and the index at 30, tutorial conditions are met by default;
        // tests that need them unmet lower the index.
        Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM = 10;
        tutorial.currentBasicTutorialIdx = 30;
        leader = &SpawnLeader();
    }
    // The number is static and outlives the test, so it is put back to 0 for the tests that run
    // afterwards.
    ~KillRewardTest() override { Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM = 0; }

    // Makes one hit lethal: no evasion, no reduction and an amount equal to the current health.
    // The second argument becomes the source of the damage, which decides whether the kill pays.
    // The ASSERT leaves only this helper, so the calling test goes on after a failure.
    void Kill(KelvaranCharacter& target, KelvaranCharacter* by) {
        target.characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 0.0;
        target.characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::DefendMultiplier)] = 1.0;
        KelvaranDamagingSystem::InflictDamage(target, Damage(by, 0, target.characterHealth()->currentHP()),
                                              DealingType::BasicSkill, 0);
        ASSERT_TRUE(target.characterHealth()->isDead);
    }
    mpz_class Gold() const { return holdings.GetMonetary(MonetaryType::Gold); }
    int32_t difficulty = 12;
};

// Gold and three chests are paid in every case, while soul fire needs both stage conditions. Stage
// 10 pays it with a best of 11 but not with a best of 12, which is two ahead, and stage 9 pays
// none even as the best stage because it lies below 10.
TEST_F(KillRewardTest, TheLastBossOfTheBestStagePaysChestsAndSoulFire) {
    struct Case {
        int32_t stage, best;
        int soulFire;
    };
    // From stage 10 on, at the best stage or the one before it.
    for (const Case& c : {Case{12, 12, 1}, Case{11, 12, 1}, Case{10, 12, 0}, Case{10, 11, 1}, Case{10, 10, 1}, Case{9, 9, 0}}) {
        SCOPED_TRACE(c.stage);
        difficulty = c.stage;
        player.bestStage = c.best;
        // The holdings add up over the six rounds, so each round compares with the amounts from
        // just before its kill.
        const mpz_class gold = Gold();
        const int32_t chests = holdings.GetItem(ItemType::FarmingChest);
        const int32_t fire = holdings.GetItem(ItemType::SoulFire);
        const int before = syncs;
        icons.clear();
        // Set again in each round, since a kill may change the count through the modifyEnemyCnt
        // link.
        live = 1;
        Kill(SpawnEnemy(CharacterType::EnemyBoss), leader);
        // The expected value uses the same MultiplyGold helper, so this checks that the boss base
        // of 7000 and the hub's multiplier are used. The arithmetic itself is tested in KillGold.
        EXPECT_EQ(Gold() - gold, KelvaranDamagingSystem::MultiplyGold(7000, hub.goldEarningMultiplier()));
        EXPECT_EQ(holdings.GetItem(ItemType::FarmingChest) - chests, 3);
        EXPECT_EQ(holdings.GetItem(ItemType::SoulFire) - fire, c.soulFire);
        EXPECT_EQ(syncs - before, 1);
        std::vector<KillRewardIcon> expected = {KillRewardIcon::Gold, KillRewardIcon::FarmingChest};
        if (c.soulFire) expected.push_back(KillRewardIcon::SoulFire);
        // Comparing the lists checks the order as well: gold first, then the chest, then soul
        // fire. The three chests share a single icon.
        EXPECT_EQ(icons, expected);
    }
}

// Chests and the data sync belong to clearing the field and not to the boss itself, so a boss that
// dies while another enemy is counted brings neither.
TEST_F(KillRewardTest, ABossWithOthersStillOnTheFieldPaysOnlyGold) {
    live = 2;
    Kill(SpawnEnemy(CharacterType::EnemyBoss), leader);
    EXPECT_GT(Gold(), 0);
    EXPECT_EQ(holdings.GetItem(ItemType::FarmingChest), 0);
    EXPECT_EQ(syncs, 0);
}

// An index of 5 lies below the 10 basic tutorials, which holds back the chests although the boss
// is the last enemy.
TEST_F(KillRewardTest, BeforeTheTutorialsEndBossesPayNoChests) {
    tutorial.currentBasicTutorialIdx = 5;
    live = 1;
    Kill(SpawnEnemy(CharacterType::EnemyBoss), leader);
    EXPECT_EQ(holdings.GetItem(ItemType::FarmingChest), 0);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulFire), 1);  // the soul fire needs only the stage
    EXPECT_EQ(icons, (std::vector<KillRewardIcon>{KillRewardIcon::Gold}));  // its icon waits for tutorial 22
}

TEST_F(KillRewardTest, EnemiesPayGoldAndSometimesAChest) {
    // A loot chance of 1 makes the chest certain, and the 0 further down rules it out, so neither
    // kill depends on the random draw.
    CombatLinks::Current().farmingChestLootChance = [] { return 1.0f; };
    live = 5;
    Kill(SpawnEnemy(CharacterType::Enemy), leader);
    EXPECT_EQ(Gold(), KelvaranDamagingSystem::MultiplyGold(70, hub.goldEarningMultiplier()));
    EXPECT_EQ(holdings.GetItem(ItemType::FarmingChest), 1);
    EXPECT_EQ(icons, (std::vector<KillRewardIcon>{KillRewardIcon::Gold, KillRewardIcon::FarmingChest}));
    EXPECT_EQ(syncs, 0);

    CombatLinks::Current().farmingChestLootChance = [] { return 0.0f; };
    icons.clear();
    tutorial.currentBasicTutorialIdx = 1;  // the gold icon waits for the tutorial's first inner step
    Kill(SpawnEnemy(CharacterType::Enemy), leader);
    // Still the one chest from the first kill.
    EXPECT_EQ(holdings.GetItem(ItemType::FarmingChest), 1);
    EXPECT_TRUE(icons.empty());
}

// Covers each reason for no reward on its own: an enemy as the killer, a hit without a source, and
// the leader killing in a battle that is not a stage.
TEST_F(KillRewardTest, KillsOutsideAStageOrNotByThePlayerPayNothing) {
    live = 5;
    KelvaranCharacter& other = SpawnEnemy(CharacterType::Enemy, 0, "Other");
    Kill(SpawnEnemy(CharacterType::Enemy), &other);
    Kill(SpawnEnemy(CharacterType::Enemy), nullptr);
    for (BattleType battle : {BattleType::Mine, BattleType::Training}) {
        // The battle type is captured by value because the loop variable is gone after each round
        // while the link stays set.
        CombatLinks::Current().currentBattleType = [battle] { return battle; };
        Kill(SpawnEnemy(CharacterType::Enemy), leader);
        Kill(SpawnEnemy(CharacterType::EnemyBoss), leader);
    }
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(icons.empty());
}

// The two totals follow different rules. Gold counts only the normal kill's base of 70 and leaves
// out the boss's 7000, while the loot count takes the chests of both kills, 1 + 3.
TEST_F(KillRewardTest, PowerSavingCountsNormalKillsGoldAndTheChests) {
    PowerSaveManager& powerSave = runtime.activeScene().CreateGameObject("PowerSave").AddComponent<PowerSaveManager>();
    powerSave.isPowerSaving = true;
    CombatLinks::Current().farmingChestLootChance = [] { return 1.0f; };
    live = 1;
    Kill(SpawnEnemy(CharacterType::Enemy), leader);
    live = 1;
    Kill(SpawnEnemy(CharacterType::EnemyBoss), leader);
    EXPECT_EQ(powerSave.earnedGold, KelvaranDamagingSystem::MultiplyGold(70, hub.goldEarningMultiplier()));
    EXPECT_EQ(powerSave.earnedLoots, 1 + 3);
}

// The base is given as text because the larger ones do not fit a built-in integer. The 41-digit
// case also shows that 1.1 must act as the decimal 1.1: the nearest double is about 9e-17 larger,
// which at this size would disturb the digits after the leading 11. Results are cut towards zero,
// so 7 * 0.001 pays 0, and a negative multiplier pays 0 as well.
TEST(KillGold, MultipliesExactlyBeyondTheFixedPointRange) {
    struct Case {
        const char* base;
        double multiplier;
        const char* gold;
    };
    const std::vector<Case> cases = {
        {"1000", 1.5, "1500"},
        {"999", 1.1, "1098"},  // 1098.9 truncated
        {"10000000000000000000000000000000000000000", 1.1, "11000000000000000000000000000000000000000"},
        {"123456789012345678901234567890", 2.0, "246913578024691357802469135780"},
        {"100", 0.0, "0"},
        {"100", -2.0, "0"},
        {"3", 1e20, "300000000000000000000"},
        {"7", 1e-3, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KelvaranDamagingSystem::MultiplyGold(mpz_class(c.base), c.multiplier).get_str(), c.gold) << c.base;
}

}  // namespace
}  // namespace CombatRules

namespace CombatRules {
namespace {

TEST_F(DamageTest, LandedHitsBurstOnTheTargetInItsColour) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacter& leader = SpawnLeader();
    // Moves the leader away from the enemy, so that a burst placed on the wrong target falls
    // outside the allowed spread.
    leader.transform().localPosition = {4.0f, 0.0f};
    for (KelvaranCharacter* target : {&enemy, &leader}) {
        CharacterBasicStat row = target->basicStat();
        row.shadowOffset = -0.4f;  // a spread of 0.3 each way
        row.damagedExplosionID = 1;
        target->AssignCharacterBasicStats(row, 1);
        // Done after the row is assigned, so that the assignment cannot put the row's own evasion
        // back.
        target->characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 0.0;
    }
    // The leader dodges by the hub's evasion, which the line above does not touch. Adding -10
    // pushes it below zero so that his hit lands too.
    hub.AddBuff("TEST_EVASION", {SpecBuff{BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::Evasion), 0,
                                          BigDecimal(-10), SpecBuffCalcType::Add}});
    for (KelvaranCharacter* target : {&enemy, &leader}) {
        SCOPED_TRACE(target->gameObject().name());
        const int before = Bursts();
        KelvaranDamagingSystem::InflictDamage(*target, Damage(nullptr, 0, BigDecimal(1)), DealingType::BasicSkill, 0);
        ASSERT_EQ(Bursts(), before + 1);
        // The pool is filled from the front and no time passes between the hits, so the number of
        // bursts shown before the hit is also the index of the new one.
        Engine::GameObject& burst = *explosions->pooledObjects()[static_cast<size_t>(before)];
        const Explosion& explosion = *burst.GetComponent<Explosion>();
        EXPECT_EQ(explosion.currentControllerId, 1);
        EXPECT_EQ(explosion.currentExplosionSfxId, 0);
        const Engine::SpriteRenderer& sprite = *burst.GetComponent<Engine::SpriteRenderer>();
        // The burst is tinted only on the leader; on an enemy it keeps plain white.
        EXPECT_EQ(sprite.color, target == &leader ? COLOR_PRESET::ColorPresetPopupTextPhysicalDamage
                                                  : Engine::Color(1, 1, 1, 1));
        EXPECT_EQ(sprite.sortingLayerName, "Explosion");
        const Engine::Vector2 centre = target->transform().position() + target->centerOffset();
        // The spread applies to each axis separately around the target's centre, and the small
        // extra allows for float rounding.
        EXPECT_LE(std::abs(burst.transform().position().x - centre.x), 0.3f + 1e-5f);
        EXPECT_LE(std::abs(burst.transform().position().y - centre.y), 0.3f + 1e-5f);
    }
}

}  // namespace
}  // namespace CombatRules
