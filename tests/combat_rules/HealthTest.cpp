/*
 * Checks how health parts change, show and end a character's life, first for enemies, bosses and
 * the training dummy, then for the leader. The tests spawn a character, change its health mostly
 * through ModifyHP, which answers the size of the change really made, and then read the bar, the
 * events or the battle links. Effects that take time, such as fading, invincibility, regeneration
 * and removal, run on the simulated clock, so they move on only when a test calls Seconds. The
 * last tests raise the maximum through hub buffs and check that the leader keeps his share of
 * health.
 */
#include "tests/combat_rules/CombatFixture.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/combat/KelvaranCharacterHealthEnemy.h"
#include "game/common/SceneLayers.h"
#include "game/common/COLOR_PRESET.h"
#include "support/DataEventRecorder.h"

namespace CombatRules {
namespace {

using HealthTest = CombatFixture;

// The result is used without a null check, so the character must carry the enemy health part; the
// leader carries KelvaranCharacterHealthPlayer instead.
KelvaranCharacterHealthEnemy& EnemyHealth(KelvaranCharacter& c) {
    return *c.gameObject().GetComponent<KelvaranCharacterHealthEnemy>();
}

// A bar is hidden by making its fill transparent while its object stays active, so the alpha tells
// whether it can be seen: 0 is hidden and 1 is fully shown.
float BarAlpha(KelvaranCharacter& c) { return EnemyHealth(c).currentHealthFill->color.a; }

// The steps build on each other and start from 100 of 100. The answer is the size of the change
// without a sign: from 90 a heal of 40 answers 10, and from 100 a hit of 250 answers 100.
TEST_F(HealthTest, HitsAndHealsStayWithinTheBoundsAndAnswerTheChangeMade) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterHealth& health = *enemy.characterHealth();
    health.InitHP(BigDecimal(100), BigDecimal::Zero(), BigDecimal(100));
    struct Step {
        int amount;
        int answered;
        int hp;
    };
    const std::vector<Step> steps = {
        {50, 0, 100},   // a heal at full health changes nothing
        {-30, 30, 70},
        {20, 20, 90},
        {40, 10, 100},  // clamped at the maximum
        {-250, 100, 0}, // the rest of the health, not the size of the hit
    };
    for (const Step& s : steps) {
        EXPECT_EQ(health.ModifyHP(BigDecimal(s.amount)).ToDouble(), s.answered) << s.amount;
        EXPECT_EQ(health.currentHP().ToDouble(), s.hp) << s.amount;
    }
    EXPECT_TRUE(health.isDead);
    // The fill's horizontal scale follows the health ratio, so an empty bar has no width.
    EXPECT_FLOAT_EQ(EnemyHealth(enemy).currentHealthFill->transform().localScale.x, 0.0f);
}

// Times count from the second hit. At 0.45 seconds the bar is still full although the first hit is
// 0.85 seconds old; at 0.65 it is partly faded and at 1.05 it is gone.
TEST_F(HealthTest, NormalBarShowsAfterEachHitAndFadesHalfASecondLater) {
    KelvaranCharacter& enemy = SpawnEnemy();
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 0.0f);
    EXPECT_TRUE(EnemyHealth(enemy).currentHealthObj->activeSelf());
    enemy.characterHealth()->ModifyHP(BigDecimal(std::string_view("-0.1")));
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 1.0f);
    Seconds(0.4);
    enemy.characterHealth()->ModifyHP(BigDecimal(std::string_view("-0.1")));  // starts the half second again
    Seconds(0.45);
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 1.0f);
    Seconds(0.2);
    EXPECT_GT(BarAlpha(enemy), 0.0f);
    EXPECT_LT(BarAlpha(enemy), 1.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 0.0f);
}

TEST_F(HealthTest, BossBarIsAlwaysShownAndItsElementIconOnlyInAStage) {
    struct Case {
        BattleType battle;
        bool icon;
    };
    for (const Case& c : {Case{BattleType::Stage, true}, Case{BattleType::Mine, false}, Case{BattleType::Training, false}}) {
        // The link is set before the spawn, so the boss is set up under the battle type being
        // tested.
        CombatLinks::Current().currentBattleType = [battle = c.battle] { return battle; };
        KelvaranCharacter& boss = SpawnEnemy(CharacterType::EnemyBoss, 0);
        // Guards the read of the first attribute below, which needs a list that is not empty.
        ASSERT_FALSE(boss.basicStat().attributes.empty());
        KelvaranCharacterHealthEnemy& health = EnemyHealth(boss);
        EXPECT_EQ(health.elemAttributeIconObj->activeSelf(), c.icon) << static_cast<int>(c.battle);
        if (c.icon) {
            EXPECT_EQ(health.elemAttributeIconSpriteRenderer->sprite,
                      assets.GetIconDic("SynergyIcons_" + std::to_string(static_cast<int>(boss.basicStat().attributes[0]))).name);
        }
        EXPECT_FLOAT_EQ(BarAlpha(boss), 1.0f);
        health.ModifyHP(BigDecimal(-1));
        // Longer than a normal enemy's bar needs to wait and fade away, so a boss bar that
        // followed the same rule would be hidden by now.
        Seconds(1.5);
        EXPECT_FLOAT_EQ(BarAlpha(boss), 1.0f);
    }
    // A normal enemy never shows the icon.
    CombatLinks::Current().currentBattleType = [] { return BattleType::Stage; };
    EXPECT_FALSE(EnemyHealth(SpawnEnemy()).elemAttributeIconObj->activeSelf());
}

// The link must be called exactly twice over the spawn and the death, with false first and then
// true. It is installed before SetCharacter so that no call is missed.
TEST_F(HealthTest, BossHealthDrivesTheBossBar) {
    std::vector<bool> bossBar;
    CombatLinks::Current().updateBossUI = [&](bool dead) { bossBar.push_back(dead); };
    KelvaranCharacter& boss = NewEnemy();
    // Called directly because SpawnEnemy passes false for the fifth argument and this test needs
    // true.
    boss.SetCharacter(CharacterType::EnemyBoss, 0, CharacterTeamType::Enemy, 1, true, FacingDirection::Left);
    boss.characterHealth()->ModifyHP(-boss.characterHealth()->currentHP());
    EXPECT_EQ(bossBar, (std::vector<bool>{false, true}));
}

TEST_F(HealthTest, TrainingDummyNeverChangesOrDies) {
    Engine::GameObject& object = runtime.activeScene().Instantiate(KelvaranCharacterTemplates::ScareCrow());
    KelvaranCharacter& dummy = *object.GetComponent<KelvaranCharacter>();
    dummy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Left);
    EXPECT_EQ(object.layer(), SceneLayers::NameToLayer("EnemyWithCollision"));
    const BigDecimal full = dummy.characterHealth()->currentHP();
    // A huge hit, a heal and a zero change all answer zero, so callers see that nothing was taken.
    for (int amount : {-1000000, 5, 0}) EXPECT_TRUE(dummy.characterHealth()->ModifyHP(BigDecimal(amount)).IsZero());
    EXPECT_EQ(dummy.characterHealth()->currentHP().ToString(), full.ToString());
    EXPECT_FALSE(dummy.characterHealth()->isDead);
    // Nor can it be knocked back.
    dummy.characterMovement()->Dash({1, 0}, 10.0f, 0.2f, 0.5f, 0.0f, 0.0f, false);
    EXPECT_FALSE(dummy.characterMovement()->isDashing);
}

// Without a set-up there is no maximum to compare with, and the ratio then reads as full. In
// between, a quarter taken from full health gives 0.75.
TEST_F(HealthTest, RatioIsOneUntilSetAndAfterRemoval) {
    KelvaranCharacter& enemy = NewEnemy();
    KelvaranCharacterHealth& health = *enemy.characterHealth();
    EXPECT_FLOAT_EQ(health.GetCurrentHealthRatio(), 1.0f);
    health.ModifyCurrentHealthWithRatio(0.5f);  // nothing before the first set-up
    EXPECT_TRUE(health.currentHP().IsZero());
    enemy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
    health.ModifyHP(-health.currentHP() / BigDecimal(4));
    EXPECT_FLOAT_EQ(health.GetCurrentHealthRatio(), 0.75f);
    health.Destroy();
    EXPECT_FLOAT_EQ(health.GetCurrentHealthRatio(), 1.0f);
}

// ---- the leader ----

TEST_F(HealthTest, AnyHitOnTheLeaderStartsABriefInvincibility) {
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacterHealthPlayer& health = PlayerHealth(leader);
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Current();
    const int player = SceneLayers::NameToLayer("Player");
    const int impacts = SceneLayers::NameToLayer("ImpactOnTouchEnemy");
    const BigDecimal full = health.currentHP();

    EXPECT_TRUE(health.ModifyHP(BigDecimal::Zero()).IsZero());  // a zero hit still counts as a hit
    EXPECT_TRUE(health.isIgnoreDamage);
    // The invincibility also switches off contact between the two layers. That setting belongs to
    // the physics world and not to the character, so it has to be turned back on when the time
    // ends.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(player, impacts));
    EXPECT_EQ(leader.characterSpriteRenderer->color, COLOR_PRESET::DAMAGED);
    EXPECT_EQ(health.currentHP().ToString(), full.ToString());
    Seconds(0.1);
    health.ModifyHP(BigDecimal(-10));  // a later hit does not move the end
    // This is 0.22 seconds after the first hit but only 0.12 after the second, so the end is timed
    // from the first.
    Seconds(0.12);
    EXPECT_FALSE(health.isIgnoreDamage);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(player, impacts));
    EXPECT_EQ(leader.characterSpriteRenderer->color, Engine::Color(1, 1, 1, 1));

    // Super armour tints gold and also ends after the same time.
    health.SuperArmorRoutine();
    EXPECT_EQ(leader.characterSpriteRenderer->color, COLOR_PRESET::GOLD);
    EXPECT_TRUE(health.isIgnoreDamage);
    Seconds(0.25);
    EXPECT_FALSE(health.isIgnoreDamage);
}

// Listeners have to find the leader still alive when the defeat is announced, so both events come
// before the animator's alive flag is cleared.
TEST_F(HealthTest, LeaderDeathRaisesDefeatBeforeDyingAndOnlyOnce) {
    TestSupport::BattleEventRecorder battle;
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacterHealthPlayer& health = PlayerHealth(leader);
    std::vector<bool> aliveAtEvent;
    struct AliveProbe : Wrenfold::Tools::WFEventListener<BattleEvent> {
        KelvaranCharacter* c;
        std::vector<bool>* seen;
        // Notes the alive flag at the moment of each event; reading it after the hit would only
        // show the final state.
        void OnWFEvent(const BattleEvent&) override { seen->push_back(c->animator()->GetBool(KelvaranCharacter::AliveHash())); }
    } probe;
    probe.c = &leader;
    probe.seen = &aliveAtEvent;
    Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(&probe);
    std::vector<bool> followers;
    CombatLinks::Current().setFollowersAlive = [&](bool alive) { followers.push_back(alive); };

    // Five more than the health left, so the death also covers a hit larger than needed.
    health.ModifyHP(-health.currentHP() - BigDecimal(5));
    ASSERT_EQ(battle.events.size(), 2u);
    EXPECT_EQ(battle.events[0], std::make_pair(BattleEventType::PlayerDeath, std::string()));
    EXPECT_EQ(battle.events[1], std::make_pair(BattleEventType::EndBattle, std::string("DEFEAT")));
    EXPECT_EQ(aliveAtEvent, (std::vector<bool>{true, true}));
    EXPECT_FALSE(leader.animator()->GetBool(KelvaranCharacter::AliveHash()));
    EXPECT_EQ(followers, (std::vector<bool>{false}));

    // Within the two seconds before removal a ratio change or a heal changes nothing and loses nothing again.
    health.ModifyCurrentHealthWithRatio(0.0f);
    // Going back to a full ratio must not revive a leader who has already lost, and the count of
    // two events shows that defeat is not raised again.
    health.ModifyCurrentHealthWithRatio(1.0f);
    EXPECT_TRUE(health.ModifyHP(BigDecimal(100)).IsZero());
    EXPECT_TRUE(health.currentHP().IsZero());
    EXPECT_EQ(battle.events.size(), 2u);
    // The register was given the address of a local listener, so it must be taken out before the
    // test ends.
    Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(&probe);
    Seconds(2.0);
    EXPECT_FALSE(leader.gameObject().activeSelf());
}

TEST_F(HealthTest, LeaderRegeneratesATenthOfItsRateEveryTenthOfASecondUntilDeath) {
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacterHealthPlayer& health = PlayerHealth(leader);
    // A rate of 0.01 of the 1000 maximum is 10 health a second. Each tick comes after a tenth of a
    // second and gives a tenth of that, so 1.
    hub.AddBuff("TEST_REGEN", {SpecBuff{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::HealthChargingSpeed),
                                        0, BigDecimal(std::string_view("0.01")), SpecBuffCalcType::Add}});
    health.InitHP(BigDecimal(500), BigDecimal::Zero(), BigDecimal(1000));
    health.StartHealthChargingRoutine();
    Seconds(1.0);  // ten ticks of 1
    EXPECT_EQ(health.currentHP().ToDouble(), 510.0);
    // Two routines running side by side would add 20 in the next second and reach 530 instead of
    // 520.
    health.StartHealthChargingRoutine();  // a restart replaces the running one
    Seconds(1.0);
    EXPECT_EQ(health.currentHP().ToDouble(), 520.0);
    // InitHP leaves the running routine alone, so ten more ticks would reach 1005 without the
    // clamp.
    health.InitHP(BigDecimal(995), BigDecimal::Zero(), BigDecimal(1000));
    Seconds(1.0);
    EXPECT_EQ(health.currentHP().ToDouble(), 1000.0);  // clamped

    health.ModifyHP(BigDecimal(-1000));
    Seconds(0.1);
    EXPECT_FALSE(health.isCharging());
    // Health above 0 is not enough to start the regeneration again: the 10 added here are still 10
    // a second later.
    health.AddHP(BigDecimal(10));  // even were it to come back, nothing regenerates until the next spawn
    Seconds(1.0);
    EXPECT_EQ(health.currentHP().ToDouble(), 10.0);
}

TEST_F(HealthTest, LeaderKeepsItsHealthShareWhenTheMaximumRises) {
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacterHealthPlayer& health = PlayerHealth(leader);
    // Half of the 1000 maximum is taken, and the ratio is read before the buff because it is the
    // share to keep.
    health.ModifyHP(-health.currentHP() / BigDecimal(2));
    const float ratio = health.GetCurrentHealthRatio();
    EXPECT_FLOAT_EQ(ratio, 0.5f);
    hub.AddBuff("TEST_HEALTH", {SpecBuff{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::Health), 0,
                                         BigDecimal(1000), SpecBuffCalcType::Add}});
    // The maximum has to be renewed before the ratio is applied: half of the new 2000 is 1000,
    // while half of the old maximum would leave the leader at 500.
    health.UpdateMaxHealth();
    health.ModifyCurrentHealthWithRatio(ratio);
    EXPECT_EQ(health.maxHP().ToDouble(), 2000.0);
    EXPECT_EQ(health.currentHP().ToDouble(), 1000.0);
    EXPECT_EQ(health.initialHP().ToDouble(), 1000.0);
}

// At 3 a second the alpha is about 0.6 after 0.2 seconds, with a tolerance for frame steps. After
// 0.4 seconds it would be 1.2 and is held at 1.
TEST_F(HealthTest, LeaderBarFadesInAtThreeASecond) {
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacterHealthPlayer& health = PlayerHealth(leader);
    // The bar's parts are made by hand and linked to the health part before the routine that uses
    // them starts.
    Engine::GameObject& bar = runtime.activeScene().CreateGameObject("Bar", &leader.transform());
    health.currentBarFill = &bar.AddComponent<Engine::SpriteRenderer>();
    health.hpBarTransform = &bar.transform();
    health.StartShowBarRoutine();
    EXPECT_FLOAT_EQ(health.currentBarFill->color.a, 0.0f);
    Seconds(0.2);
    EXPECT_NEAR(health.currentBarFill->color.a, 0.6f, 0.06f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(health.currentBarFill->color.a, 1.0f);
    health.ModifyHP(-health.currentHP() / BigDecimal(4));
    EXPECT_FLOAT_EQ(bar.transform().localScale.x, 0.75f);
}

}  // namespace
}  // namespace CombatRules

#include "game/combat/KelvaranPlayerManager.h"

namespace CombatRules {
namespace {

// The manager answers no ratio, instead of 0 or 1, when there is no leader or he is not set up, so
// callers have to check for a value before restoring it.
TEST_F(HealthTest, ScreensThatRaiseTheMaximumKeepTheLeadersShare) {
    KelvaranPlayerManager& party = KelvaranPlayerManager::Instance();
    EXPECT_FALSE(party.GetPlayerHealthRatio().has_value());
    party.RestorePlayerHealthRatio(0.5);  // nothing to restore without a leader

    KelvaranCharacter& leader = SpawnLeader();
    party.linkedCharacter = &leader;
    KelvaranCharacterHealthPlayer& health = PlayerHealth(leader);
    health.ModifyHP(-health.currentHP() / BigDecimal(4));
    const std::optional<double> ratio = party.GetPlayerHealthRatio();
    ASSERT_TRUE(ratio.has_value());
    EXPECT_FLOAT_EQ(static_cast<float>(*ratio), 0.75f);
    hub.AddBuff("TEST_HEALTH", {SpecBuff{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::Health), 0,
                                         BigDecimal(1000), SpecBuffCalcType::Add}});
    // One call is enough here: the share is applied to the raised maximum of 2000, and 0.75 of it
    // is 1500, without a separate UpdateMaxHealth.
    party.RestorePlayerHealthRatio(*ratio);
    EXPECT_EQ(health.currentHP().ToDouble(), 1500.0);

    health.Destroy();  // removed: no longer set up
    // The manager still has its linked character at this point, so the link alone does not make a
    // ratio available.
    EXPECT_FALSE(party.GetPlayerHealthRatio().has_value());
}

}  // namespace
}  // namespace CombatRules
