/*
 * Checks what the leader's own object shows and holds: its wing, layer, health and offsets, its
 * special's cooldown, the synergy aura and the icons of timed buffs. Tests spawn a leader, change
 * the hero, wing, class or buffs through the manager, the hub or the leader itself, and compare
 * its components with the hero's data row. Effects and icons are reached through links, so a test
 * connects the ones it needs before it sets them off.
 */
#include "tests/combat_player/PlayerSideFixture.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/SkillLinks.h"
#include "game/common/SceneLayers.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/HoldingsLinks.h"

namespace CombatPlayer {
namespace {

struct PlayerCharacterTest : PlayerSideFixture {};

// The controller depends on wing and leader together: wing 5 takes WING_MainFlat under a leader
// that runs flat and WING_Main under an upright one, while wings 3 and 23 keep WING_Main even
// under the flat one. Wing 0 hides the object.
TEST_F(PlayerCharacterTest, WingControllerAndSpriteSetFollowTheWingAndTheLeadersRun) {
    struct Case {
        int32_t wing;
        bool flatLeader;
        bool shown;
        const char* controller;
        const char* library;
    };
    const std::vector<Case> cases = {
        {0, true, false, "", ""},
        {23, true, true, "WING_Main", "WING_023"},
        {3, true, true, "WING_Main", "WING_003"},
        {5, true, true, "WING_MainFlat", "WING_005"},
        {5, false, true, "WING_Main", "WING_005"},
    };
    // The heroes are looked up by their flag, so the test does not depend on particular rows; 0
    // means that none was found.
    const int32_t flatHero = HeroWithFlatRun(true);
    const int32_t uprightHero = HeroWithFlatRun(false);
    ASSERT_GT(flatHero, 0);
    ASSERT_GT(uprightHero, 0);
    KelvaranCharacterPlayer& leader = Spawn({flatHero, 0, 0});
    for (const Case& c : cases) {
        // Comes before SetWing, which has to see the new leader's flag when it picks the
        // controller.
        manager.SetCharacterNameType(c.flatLeader ? flatHero : uprightHero, 0, false);  // the new leader's row
        // Cleared because the last two cases share WING_005, and a library left from the case
        // before would pass unnoticed.
        leader.wingSpriteLibrary->setSpriteLibraryAsset(nullptr);
        leader.SetWing(c.wing);
        const std::string label = "wing " + std::to_string(c.wing) + (c.flatLeader ? " flat" : "");
        EXPECT_EQ(leader.wingObject()->activeSelf(), c.shown) << label;
        if (!c.shown) continue;
        EXPECT_EQ(ControllerName(leader.wingAnimator), c.controller) << label;
        EXPECT_EQ(LibraryName(leader.wingSpriteLibrary), c.library) << label;
    }
}

// Health is compared with the hub and the offsets with hero 7's row, so changed data does not
// break the test. The two sensing areas share colOffsetY, while the wing has an offset of its own.
TEST_F(PlayerCharacterTest, SpawnedLeaderStandsOnThePlayerLayerFullAtTheHubsMaximum) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0}, {3.0f, 4.0f});
    EXPECT_EQ(leader.gameObject().layer(), SceneLayers::NameToLayer("Player"));
    EXPECT_EQ(leader.characterType(), CharacterType::Player);
    EXPECT_EQ(leader.characterIndex(), 7);
    EXPECT_EQ(leader.transform().position(), (Engine::Vector2{3.0f, 4.0f}));
    EXPECT_EQ(leader.characterHealth()->currentHP(), hub.maxHealth());
    EXPECT_EQ(leader.characterHealth()->maxHP(), hub.maxHealth());
    EXPECT_EQ(LibraryName(leader.spriteLibrary), "CHAMP_007");
    const CharacterBasicStat& row = assets.GetChampBasicStat(7);
    EXPECT_FLOAT_EQ(leader.wingObject()->transform().localPosition.y, row.wingOffsetY);
    EXPECT_FLOAT_EQ(leader.enemyCognitiveAreaCollider->transform().localPosition.y, row.colOffsetY);
    EXPECT_FLOAT_EQ(leader.collectingAreaCollider->transform().localPosition.y, row.colOffsetY);
    RecordingSpecial& special = SpecialOf(leader);
    EXPECT_FLOAT_EQ(special.baseCooldown, row.spBaseCooldown);
    // The leader's position is -1, because followers count from 0.
    EXPECT_EQ(special.lastPartyPos, -1);
}

TEST_F(PlayerCharacterTest, ChangingTheLeaderSwapsSpritesButKeepsTheController) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    const auto controller = leader.animator()->controller();
    // Asserted, since two null controllers would compare equal at the end.
    ASSERT_TRUE(controller);
    // Position 0 is the leader's, so this replaces hero 7 on the same object.
    manager.JoinCharacter(12, 0);
    EXPECT_EQ(LibraryName(leader.spriteLibrary), "CHAMP_012");
    EXPECT_EQ(leader.animator()->controller(), controller);
    EXPECT_EQ(leader.basicStat().spBaseCooldown, assets.GetChampBasicStat(12).spBaseCooldown);
    EXPECT_EQ(manager.GetLeader(), 12);
}

TEST_F(PlayerCharacterTest, AuraVariantIsTheLeadersElementOnlyForTheSage) {
    // Both start at -1, so a call that never came is told apart from a variant of 0.
    struct Played {
        int32_t synergyClass = -1;
        int32_t variant = -1;
    } played;
    PlayerSideLinks::Current().playSynergyBuffAnim = [&](Engine::GameObject&, int32_t c, int32_t v) {
        played = {c, v};
    };
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    EXPECT_FALSE(leader.classSynergyBuffAnim->activeSelf());
    auto& synergy = KelvaranSynergyManager::Instance();
    // The aura reads the synergy manager's max class through the skill links, as the game links them.
    SkillLinks::Current().maxSynergyClass = [&synergy] { return synergy.maxSynergyClass; };
    // The hero may have several attributes; the variant is the number of the first.
    const int32_t element = static_cast<int32_t>(assets.GetChampBasicStat(7).attributes.at(0));

    synergy.maxSynergyClass = SynergyAttribute::Sage;
    leader.PlayMaxSynergyAnims();
    EXPECT_TRUE(leader.classSynergyBuffAnim->activeSelf());
    EXPECT_EQ(played.synergyClass, 13);
    EXPECT_EQ(played.variant, element);

    synergy.maxSynergyClass = SynergyAttribute::Knight;
    leader.PlayMaxSynergyAnims();
    EXPECT_EQ(played.variant, 0);

    synergy.maxSynergyClass = SynergyAttribute::All;
    leader.PlayMaxSynergyAnims();
    EXPECT_FALSE(leader.classSynergyBuffAnim->activeSelf());
    // PlayerSideFixture's destructor does not touch SkillLinks, so the test takes its own function
    // out again.
    SkillLinks::Current().maxSynergyClass = nullptr;
}

}  // namespace
}  // namespace CombatPlayer


namespace CombatPlayer {
namespace {

// The hub reports each icon through the link below, which passes it on to the leader of this test.
TEST_F(PlayerCharacterTest, TimedBuffIconsShowTheirShareOfFiveSecondsAndHideAtTheEnd) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    HoldingsLinks::Current().timingBuffIcon = [&leader](SpecTimingBuffType type, bool shown, float fill) {
        leader.SetTimingBuffIcon(type, shown, fill);
    };
    const size_t power = static_cast<size_t>(SpecTimingBuffType::BUFF_ITEM_PowerUp);
    BattleEvent::Trigger(BattleEventType::StartBattle);
    hub.AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_PowerUp, {}, 5.0f);
    Seconds(1.0);
    EXPECT_TRUE(leader.specTimingBuffIconWrappers[power]->activeSelf());
    // After 1 s of 5 the share left is 4 / 5 = 0.8. The tolerance of 0.05 stands for 0.25 s of the
    // buff's time.
    EXPECT_NEAR(leader.specTimingBuffIconFillImages[power]->fillAmount(), 0.8f, 0.05f);
    EXPECT_FALSE(leader.specTimingBuffIconWrappers[0]->activeSelf());
    // Brings the total to 5.5 s, past the buff's end.
    Seconds(4.5);
    EXPECT_FALSE(leader.specTimingBuffIconWrappers[power]->activeSelf());
    hub.AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_SuperArmor, {}, 5.0f);
    Seconds(0.5);
    // The second buff still has about 4.5 s to run, so a hidden icon here is the work of this call
    // and not of the buff's end.
    leader.DisableAllTimingBuffIcons();
    for (Engine::GameObject* icon : leader.specTimingBuffIconWrappers) EXPECT_FALSE(icon->activeSelf());
}

}  // namespace
}  // namespace CombatPlayer
