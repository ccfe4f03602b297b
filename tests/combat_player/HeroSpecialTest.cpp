/*
 * Covers hero specials from the gauge to the fired shots. A special component fills its gauge over
 * time, builds its skill from the table, the hero's level and the party's class, and tells a
 * caster when it is due. The tests watch the caster's fire index or count flying bullets rather
 * than look inside the routines. Hero data comes from the loaded tables, so heroes are searched
 * for by class and element where the exact id does not matter.
 */
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPartyHeroSkillCaster.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/common/PropertyType.h"
#include "game/tools/BattleEvent.h"
#include "tests/combat_player/MindsFixture.h"

namespace CombatPlayer {
namespace {

struct HeroSpecialTest : MindsFixture {
    // The first hero of that class (and element, unless All).
    int32_t HeroOf(SynergyAttribute heroClass, SynergyAttribute element = SynergyAttribute::All) const {
        for (int32_t hero = 1; hero <= 80; ++hero) {
            // The first attribute is the element and the second the class. The size check keeps
            // shorter lists from being indexed, and 0 means that no hero matched.
            const auto& a = assets.GetChampBasicStat(hero).attributes;
            if (a.size() >= 2 && a[1] == heroClass && (element == SynergyAttribute::All || a[0] == element)) return hero;
        }
        return 0;
    }
    static KelvaranHeroSpecial& Special(Engine::Component& c) { return *c.gameObject().GetComponent<KelvaranHeroSpecial>(); }
};

TEST_F(HeroSpecialTest, TheGaugeFillsOverTheCooldownTimesTheMultiplierAndFiresWhenFull) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    KelvaranHeroSpecial& special = Special(leader);
    KelvaranPlayerSkillCaster& caster = *leader.playerSkillCaster;
    // Slot 9 scales the cooldown: 10 s times 0.5 is 5 s, so the gauge is half full after 2.5 s.
    hub.playerOnlyBuffStats[9] = BigDecimal(0.5);
    special.SetBaseCooldown(10.0f);
    special.StartSpecialRoutine(leader.basicStat(), 7, -1);
    // The index goes up by one with each special that comes due, so it is compared with this
    // starting value and not with a fixed number.
    const int32_t fired = caster.specialFireRoutineIdx();
    Seconds(2.5);
    EXPECT_NEAR(special.gaugeFill(), 0.5f, 0.02f);
    EXPECT_EQ(caster.specialFireRoutineIdx(), fired);
    // This brings the total to 5.05 s, just past the full gauge. The refill has only begun, at
    // about 0.01.
    Seconds(2.55);
    EXPECT_EQ(caster.specialFireRoutineIdx(), fired + 1);
    EXPECT_LT(special.gaugeFill(), 0.05f);
    // The caster was never enabled: the special came due and fired nothing.
    EXPECT_EQ(Flying(*caster.specialSkillBulletEmitter), 0);

    special.SetBaseCooldown(0.0f);  // no cooldown at all: every 0.1 s
    int fires = 0;
    // Sixty frames are one second, so a special every 0.1 s comes due about ten times. The
    // tolerance of one allows for where the frames fall.
    for (int frame = 0, last = caster.specialFireRoutineIdx(); frame < 60; ++frame) {
        runtime.RunFrame();
        fires += caster.specialFireRoutineIdx() != last ? 1 : 0;
        last = caster.specialFireRoutineIdx();
    }
    EXPECT_NEAR(fires, 10, 1);
}

TEST_F(HeroSpecialTest, TheTierStrengthensTheSkillByClass) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    KelvaranHeroSpecial& special = Special(leader);
    auto& holdings = KelvaranPropertyManager::Instance();
    // Sets the hero's level before restarting the routine, since the skill is built from it. The
    // returned reference is to the component's own skill, so the next call overwrites what an
    // earlier result shows.
    auto at = [&](SynergyAttribute heroClass, int32_t level) -> const KelvaranSkill& {
        const int32_t hero = HeroOf(heroClass);
        EXPECT_GT(hero, 0);
        holdings.SetPropertyLevel(PropertyType::Hero, hero, level, false, false);
        special.StartSpecialRoutine(assets.GetChampBasicStat(hero), hero, -1);
        return special.specialKelvaranSkill;
    };
    EXPECT_EQ(at(SynergyAttribute::Knight, 40).projectileCnt, 6);
    EXPECT_EQ(at(SynergyAttribute::Knight, 40).skillID, 84);
    SynergyAttribute maxClass = SynergyAttribute::Hunter;
    // The lambda reads the variable by reference, so assigning maxClass later changes the answer
    // for the next skill that is built.
    SkillLinks::Current().maxSynergyClass = [&] { return maxClass; };
    const KelvaranSkill& hunter = at(SynergyAttribute::Hunter, 60);
    EXPECT_EQ(hunter.projectileCnt, 2);
    EXPECT_EQ(hunter.repeatCount, 9);
    maxClass = SynergyAttribute::All;
    // Same class and level as before, but Hunter is no longer the party's top class, so the
    // projectile count falls from 2 to 1.
    EXPECT_EQ(at(SynergyAttribute::Hunter, 60).projectileCnt, 1);
    // The unmodified table power is the baseline. Each update has to start from it: doubling an
    // already doubled power would give four times the table value.
    const double tablePower = assets.GetSkill(KelvaranHeroSpecial::SpecialSkillOf(assets.GetChampBasicStat(HeroOf(SynergyAttribute::Sage)))).power;
    const KelvaranSkill& sage = at(SynergyAttribute::Sage, 60);
    special.UpdateSpecialKelvaranSkill();  // a second update does not compound
    EXPECT_DOUBLE_EQ(sage.power, tablePower * 2.0);
    EXPECT_EQ(sage.kelvaranIdleSkillType, KelvaranIdleSkillType::Special);
    EXPECT_EQ(sage.dealingType, DealingType::HeroSpecial);

    CharacterBasicStat warrior;
    for (const auto& [element, skill] : {std::pair{SynergyAttribute::Fire, 82}, std::pair{SynergyAttribute::Electric, 83},
                                         std::pair{SynergyAttribute::Ice, 81}}) {
        // For warriors the element selects the special.
        warrior.attributes = {element, SynergyAttribute::Warrior};
        EXPECT_EQ(KelvaranHeroSpecial::SpecialSkillOf(warrior), skill);
    }
}

TEST_F(HeroSpecialTest, FollowersSpecialsCarryTheirPartySlotAndTheirOwnElement) {
    // Two heroes of one class and different elements: their specials come from one table row.
    int32_t first = 0, second = 0;
    // Searches pairs with a below b. Both loop conditions test second, so the first match ends the
    // inner and the outer loop together.
    for (int32_t a = 1; a <= 80 && !second; ++a)
        for (int32_t b = a + 1; b <= 80 && !second; ++b) {
            const auto& x = assets.GetChampBasicStat(a).attributes;
            const auto& y = assets.GetChampBasicStat(b).attributes;
            // Warriors are left out because their special depends on the element, so two of them
            // with different elements would not share a skill.
            if (x.size() >= 2 && y.size() >= 2 && x[1] == y[1] && x[0] != y[0] && x[1] != SynergyAttribute::Warrior) {
                first = a;
                second = b;
            }
        }
    ASSERT_GT(second, 0);
    Spawn({7, first, second});
    const KelvaranSkill& one = Special(*followers[0]).specialKelvaranSkill;
    const KelvaranSkill& two = Special(*followers[1]).specialKelvaranSkill;
    EXPECT_EQ(one.heroPos, 1);
    EXPECT_EQ(two.heroPos, 2);
    EXPECT_EQ(one.skillID, two.skillID);
    EXPECT_EQ(one.attributes, (std::vector<SynergyAttribute>{assets.GetChampBasicStat(first).attributes[0]}));
    EXPECT_EQ(two.attributes, (std::vector<SynergyAttribute>{assets.GetChampBasicStat(second).attributes[0]}));
    // The follower's emitter was set up for its own fire, owned by the leader.
    const auto& caster = *followers[1]->gameObject().GetComponent<KelvaranPartyHeroSkillCaster>();
    // partyPos counts followers from 0, while heroPos counts from 1, so the second follower has
    // partyPos 1 and heroPos 2.
    EXPECT_EQ(caster.bulletEmitter->partyPos, 1);
    EXPECT_EQ(caster.bulletEmitter->owner.Get(), manager.linkedCharacter.Get());
}

TEST_F(HeroSpecialTest, AFollowersFireRepeatsItsShotsUntilTheLeaderFalls) {
    Spawn({7, 9, 0});
    auto& caster = *followers[0]->gameObject().GetComponent<KelvaranPartyHeroSkillCaster>();
    // Three shots, 0.2 s apart. The bullets must stay in flight for the whole test, because the
    // counts below add up.
    const KelvaranSkill shot = StillShot(3, 0.2f);
    caster.bulletEmitter->SetBulletEmitter(shot, assets.GetProjectileInfo(1), manager.linkedCharacter.Get(),
                                           Engine::Color(1, 1, 1, 1), 0);
    caster.ActivateSpecial(9, shot);
    // The first shot leaves during the call itself, before any frame has run.
    EXPECT_EQ(Flying(*caster.bulletEmitter), 1);
    Seconds(0.21);
    EXPECT_EQ(Flying(*caster.bulletEmitter), 2);
    Seconds(0.2);
    EXPECT_EQ(Flying(*caster.bulletEmitter), 3);
    // Long enough for two more shots at this spacing, so an unchanged count shows that the repeat
    // stops at three.
    Seconds(0.5);
    EXPECT_EQ(Flying(*caster.bulletEmitter), 3);

    caster.ActivateSpecial(9, shot);
    // One new shot has already left, making four. The leader's death cancels the other two, which
    // would have brought the count to six.
    BattleEvent::Trigger(BattleEventType::PlayerDeath);
    Seconds(0.5);
    EXPECT_EQ(Flying(*caster.bulletEmitter), 4);
}

TEST_F(HeroSpecialTest, TheBarFadesInOverAThirdOfASecond) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    KelvaranHeroSpecial& special = Special(leader);
    special.StartShowBarRoutine();
    EXPECT_FLOAT_EQ(special.currentBarFill->color.a, 0.0f);
    // 0.15 s is a little under half of the third of a second, so the alpha is near 0.45 and inside
    // the bounds.
    Seconds(0.15);
    EXPECT_GT(special.currentBarFill->color.a, 0.2f);
    EXPECT_LT(special.currentBarFill->color.a, 0.8f);
    // At 0.4 s in total the fade is past its end, and the alpha must rest at exactly 1 without
    // overshooting.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(special.currentBarFill->color.a, 1.0f);
    EXPECT_FLOAT_EQ(special.currentBarBackground->color.a, 1.0f);
}

}  // namespace
}  // namespace CombatPlayer
