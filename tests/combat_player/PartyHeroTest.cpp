/*
 * Checks how the followers trail the leader: how fast they chase, how they form a chain in which
 * each active one runs after the active unit ahead, and what they take over from the leader at
 * spawn, join, removal and death. Tests spawn a party through the manager, let frames or seconds
 * pass, and read the results off the units' own components. For the chase tests the follower is
 * turned from the leader to a still object after the spawn, so the leader's place has no part in
 * the gap.
 */
#include "tests/combat_player/PlayerSideFixture.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/common/COLOR_PRESET.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"

namespace CombatPlayer {
namespace {

struct PartyHeroTest : PlayerSideFixture {
    // Initialised after the base fixture, so the runtime and its scene already exist. The chase
    // tests count on it standing at the origin, which makes the follower's distance equal to the
    // gap.
    Engine::GameObject& target = runtime.activeScene().CreateGameObject("Target");

    // Follower 1 of a spawned party, standing `gap` left of a still target, at velocity v.
    KelvaranPartyHero& Chase(float gap, Engine::Vector2 v, float leaderSpeed) {
        // Entry 0 of the party is the leader and 9 fills the first follower's slot. The leader
        // stands 20 up, well off the line the follower runs along.
        KelvaranCharacterPlayer& leader = Spawn({7, 9, 0}, {0.0f, 20.0f});
        leader.characterMovement()->gameObject().GetComponent<KelvaranCharacterMovementPlayer>()->currentSpeed =
            leaderSpeed;
        KelvaranPartyHero& hero = *followers[0];
        // The spawn has already set the follower running after the leader. Place, velocity and
        // target are all replaced before the routine is started again, so its first step sees the
        // case's own values.
        hero.InstantMove({-gap, 0.0f});
        hero.SetVelocity(v);
        hero.SetFollowTarget(&target.transform());
        hero.StartFollowTargetRoutine();
        return hero;
    }
    static float Speed(KelvaranPartyHero& hero) { return hero.heroRigidBody->velocity().Magnitude(); }
    static float Gap(KelvaranPartyHero& hero, Engine::GameObject& to) {
        return Engine::Vector2::Distance(hero.transform().position(), to.transform().position());
    }
};

// Each block spawns the party anew. A gap of 1.3 lies in the band between the two edges, where the
// follower's present motion decides: a standing one stays put, a moving one goes on and slows
// down. This keeps it from switching between running and standing at a single limit.
TEST_F(PartyHeroTest, FollowerStartsBeyondTheFarEdgeKeepsGoingInTheBandAndStopsNear) {
    {
        KelvaranPartyHero& hero = Chase(1.3f, {}, 4.0f);  // standing in the band: stays
        Seconds(0.2);
        EXPECT_FLOAT_EQ(Speed(hero), 0.0f);
        EXPECT_NEAR(Gap(hero, target), 1.3f, 1e-4f);
    }
    {
        KelvaranPartyHero& hero = Chase(1.3f, {5.0f, 0.0f}, 4.0f);  // moving in the band: slows
        runtime.RunFrames(2);
        const float first = Speed(hero);
        EXPECT_GT(first, 0.0f);
        EXPECT_LT(first, 5.0f);
        runtime.RunFrames(2);
        EXPECT_LT(Speed(hero), first);
    }
    {
        KelvaranPartyHero& hero = Chase(3.0f, {}, 4.0f);  // far behind: speeds up toward the leader's speed
        runtime.RunFrames(2);
        const float first = Speed(hero);
        EXPECT_GT(first, 0.0f);
        EXPECT_LE(first, 4.0f);
        // In 0.3 s at no more than 4 the follower covers about 1.2 of its gap of 3, so it is still
        // some 1.8 away and running when the speed is read.
        Seconds(0.3);
        EXPECT_NEAR(Speed(hero), 4.0f, 0.1f);
        EXPECT_EQ(hero.facingDirection(), FacingDirection::Right);
        Seconds(2.0);  // caught up: stands at the near edge or inside
        // The bound is the far edge, so a stop anywhere in the band passes, provided that the
        // speed is zero as well.
        EXPECT_LE(Gap(hero, target), KelvaranPartyHero::kFarDistance);
        EXPECT_FLOAT_EQ(Speed(hero), 0.0f);
    }
}

TEST_F(PartyHeroTest, DuringTheBossAwayRunAFollowerRunsAtTwelve) {
    PlayerSideLinks::Current().isPlayerBossAwayDoing = [] { return true; };
    KelvaranPartyHero& hero = Chase(2.0f, {}, 4.0f);
    runtime.RunFrames(2);
    // The leader's speed of 4 does not count here, and two frames are enough to be at the fixed
    // speed.
    EXPECT_NEAR(Speed(hero), KelvaranPartyHero::kBossAwaySpeed, 1e-4f);
}

// An index of 0 leaves a slot empty and its follower inactive, and the chain closes over it. Each
// active unit stands 1.2 left of the one ahead: from a leader at x = 2, {7, 0, 9} puts the second
// follower at 0.8, while {7, 9, 12} puts the two at 0.8 and -0.4.
TEST_F(PartyHeroTest, SpawnPlacesTheChainBehindTheUnitAhead) {
    struct Case {
        std::vector<int32_t> party;
        bool firstActive;
        bool secondActive;
    };
    const std::vector<Case> cases = {
        {{7, 0, 9}, false, true},  // follower 2 runs after the leader
        {{7, 9, 12}, true, true},  // follower 2 runs after follower 1
        {{7, 9, 0}, true, false},
    };
    for (const Case& c : cases) {
        KelvaranCharacterPlayer& leader = Spawn(c.party, {2.0f, 1.0f});
        // Asserted, because the loop below skips inactive followers and would otherwise pass
        // without checking anything.
        ASSERT_EQ(followers[0]->gameObject().activeSelf(), c.firstActive);
        ASSERT_EQ(followers[1]->gameObject().activeSelf(), c.secondActive);
        Engine::Transform* ahead = &leader.transform();
        float x = 2.0f;
        for (size_t i = 0; i < followers.size(); ++i) {
            KelvaranPartyHero& hero = *followers[i];
            // Neither x nor ahead moves for an empty slot, so the next active follower is expected
            // one step back, not two.
            if (!hero.gameObject().activeSelf()) continue;
            x -= 1.2f;
            EXPECT_EQ(hero.followTargetTransform(), ahead) << "follower " << i;
            EXPECT_NEAR(hero.transform().position().x, x, 1e-5f) << "follower " << i;
            EXPECT_FLOAT_EQ(hero.transform().position().y, 1.0f);
            EXPECT_EQ(hero.heroIdx(), c.party[i + 1]);
            EXPECT_EQ(LibraryName(hero.spriteLibrary), CharacterSpriteSets::HeroLibraryName(c.party[i + 1]));
            EXPECT_EQ(SpecialOf(hero).lastPartyPos, static_cast<int32_t>(i));
            EXPECT_TRUE(hero.isFollowing());
            ahead = &hero.transform();
        }
    }
}

TEST_F(PartyHeroTest, RemovingTheLeaderRemembersWhereItStoodAndARespawnReusesIt) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0}, {5.0f, -2.0f});
    Engine::Transform* poolParent = nullptr;
    manager.RemovePlayerCharacter();
    EXPECT_FALSE(manager.linkedCharacter.Get());
    EXPECT_FALSE(leader.gameObject().activeSelf());
    EXPECT_EQ(manager.playerLastRemovedPosition, (Engine::Vector2{5.0f, -2.0f}));
    // The parent after the first removal is the reference: after another spawn and removal the
    // leader must hang there again.
    poolParent = leader.transform().parent();
    // This call must also leave the saved position alone, since the respawn below starts from it.
    manager.RemovePlayerCharacter();  // none spawned: nothing
    manager.SpawnPlayerCharacter(manager.playerLastRemovedPosition);
    EXPECT_EQ(manager.linkedPlayer(), &leader);
    EXPECT_EQ(leader.transform().position(), (Engine::Vector2{5.0f, -2.0f}));
    manager.RemovePlayerCharacter();
    EXPECT_EQ(leader.transform().parent(), poolParent);
}

TEST_F(PartyHeroTest, GroupSpecialsSkipEmptySlotsAndADeadLeader) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 9});
    RecordingSpecial& lead = SpecialOf(leader);
    RecordingSpecial& second = SpecialOf(*followers[1]);
    RecordingSpecial& first = SpecialOf(*followers[0]);
    // Emptying the logs here keeps whatever the spawn recorded out of the comparison below.
    lead.Take();
    second.Take();
    first.Take();
    manager.FireOneTimeHeroSpecialSkills();
    manager.RefreshActiveHeroesSpecialSkillParams();
    manager.StopAndResetAllCharacterSpecialGauge();
    manager.HideAllHeroBars();
    // StopAndResetAllCharacterSpecialGauge accounts for two entries, Stop and then Reset; the
    // other three calls leave one each.
    EXPECT_EQ(lead.Take(), (Calls{"Fire", "Update", "Stop", "Reset", "BarOff"}));
    EXPECT_EQ(second.Take(), (Calls{"Fire", "Update", "Stop", "Reset", "BarOff"}));
    EXPECT_EQ(first.Take(), (Calls{"BarOff"}));  // its slot is empty
    manager.RestartAllCharacterSpecial();
    EXPECT_EQ(second.lastHero, 9);
    EXPECT_EQ(second.lastPartyPos, 1);
    EXPECT_EQ(lead.lastPartyPos, -1);
    lead.Take();
    second.Take();
    // Only the flag is set, so none of the other effects of a death run. The flag alone must
    // silence the followers as well as the leader.
    leader.characterHealth()->isDead = true;
    manager.FireOneTimeHeroSpecialSkills();
    EXPECT_TRUE(lead.Take().empty());
    EXPECT_TRUE(second.Take().empty());
}

}  // namespace
}  // namespace CombatPlayer

namespace CombatPlayer {
namespace {

// Links, wings, battle type and a running buff are all in place before the spawn, because the
// spawn is what must read or clear them.
TEST_F(PartyHeroTest, SpawnWiresTheBattleAroundTheLeader) {
    Calls calls;
    KelvaranPlayerBrain& brain = runtime.activeScene().CreateGameObject("PlayerBrain").AddComponent<KelvaranPlayerBrain>();
    PlayerSideLinks& links = PlayerSideLinks::Current();
    links.resetCameraTargetToPlayer = [&] { calls.push_back("Camera"); };
    Engine::GameObject& field = runtime.activeScene().CreateGameObject("FieldLayer3");
    links.playerFieldLayer = [&] { return &field.transform(); };
    CombatLinks::Current().currentBattleType = [] { return BattleType::Training; };
    KelvaranPropertyManager::Instance().equippedWings = {4, 0, 6};
    hub.AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_PowerUp, {}, 5.0f);

    KelvaranCharacterPlayer& leader = Spawn({7, 0, 9});
    EXPECT_EQ(calls, (Calls{"Camera"}));
    EXPECT_EQ(brain.linkedInputManager(), leader.linkedInputManager());
    EXPECT_EQ(leader.transform().parent(), &field.transform());
    EXPECT_TRUE(hub.timingBuffDewTimes().empty());
    EXPECT_TRUE(CombatRules::CombatFixture::PlayerHealth(leader).isCharging());
    const Engine::Color light = COLOR_PRESET::GetSpotlightColorByBattleType(BattleType::Training);
    EXPECT_EQ(leader.spotlightRenderer->color, light);
    EXPECT_EQ(followers[1]->spotlightRenderer->color, light);
    // The wings go by party position: entry 0 is the leader's, so 4 becomes WING_004, and entry 2
    // is the second follower's, so 6 becomes WING_006.
    EXPECT_EQ(LibraryName(leader.wingSpriteLibrary), "WING_004");
    EXPECT_EQ(LibraryName(followers[1]->wingSpriteLibrary), "WING_006");

    // A follower joined mid-battle is placed in the chain and fades its gauge in.
    SpecialOf(*followers[0]).Take();
    // Party position 1 is the first follower's slot, empty until now. The new unit goes between
    // two others, so the follower behind it has to be turned from the leader to the newcomer.
    manager.JoinCharacter(12, 1);
    ASSERT_TRUE(followers[0]->gameObject().activeSelf());
    EXPECT_EQ(followers[0]->heroIdx(), 12);
    EXPECT_EQ(followers[0]->followTargetTransform(), &leader.transform());
    EXPECT_EQ(followers[1]->followTargetTransform(), &followers[0]->transform());
    EXPECT_EQ(SpecialOf(*followers[0]).Take(), (Calls{"Start", "BarFade"}));
}

}  // namespace
}  // namespace CombatPlayer

namespace CombatPlayer {
namespace {

TEST_F(PartyHeroTest, FollowersFallWithTheLeaderAndTakeItsShadowColour) {
    KelvaranCharacterPlayer& leader = Spawn({7, 9, 12});
    const int32_t alive = KelvaranCharacter::AliveHash();
    // Asserted first, so that the false at the end is a change brought by the death and not the
    // state they began in.
    ASSERT_TRUE(followers[0]->heroAnimator->GetBool(alive));
    ASSERT_TRUE(followers[1]->heroAnimator->GetBool(alive));
    const Engine::Color slow(0.2f, 0.4f, 1.0f, 1.0f);
    CombatLinks::Current().setAllPartyHeroShadowColor(slow);
    for (KelvaranPartyHero* hero : followers) EXPECT_EQ(hero->characterBottomSpriteRenderer->color, slow);
    // A change of minus twice the maximum empties a full bar whatever positive maximum the hub
    // gives.
    leader.characterHealth()->ModifyHP(BigDecimal::Zero() - hub.maxHealth() * BigDecimal(2));
    EXPECT_TRUE(leader.characterHealth()->isDead);
    for (KelvaranPartyHero* hero : followers) EXPECT_FALSE(hero->heroAnimator->GetBool(alive));
}

}  // namespace
}  // namespace CombatPlayer
