/*
 * Checks how the leader's caster turns equipped sets of skills into shots. A fake dock stands
 * behind the skill links: the caster asks it for sets, records and readiness, and reports
 * cooldowns and bans back to it. The battle's resume event enables the caster, and a pause, a stun
 * or the leader's death keeps it from firing. The shots used hang in the air for 100 s, so the
 * bullets in flight from a skill's emitter count how often it has fired.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/tools/BattleEvent.h"
#include "tests/combat_player/MindsFixture.h"

namespace CombatPlayer {
namespace {

// The skill dock as the caster sees it: sets of skill indices, records, cooldown end times and bans,
// with a log of what the caster asked.
struct FakeDock {
    // The first index is the kind, 0 for basic and 1 for active, and the second is the set. Each
    // set lists skill indices, which are looked up in the records.
    std::array<std::array<std::vector<int32_t>, 4>, 2> sets;
    std::map<std::pair<int32_t, int32_t>, KelvaranSkill> records;
    // Absolute game times, so the initial 0 means ready from the start.
    std::array<std::array<double, 4>, 2> endTimes{};
    std::array<bool, 4> banned{};
    std::array<bool, 4> focused{};
    std::vector<std::string> log;

    static size_t Kind(SkillType t) { return t == SkillType::BasicSkill ? 0 : 1; }
    // The index goes into the record as well as the key, because the cooldown's stat is looked up
    // by referenceIdx.
    void Add(SkillType type, int32_t idx, float cooldown, int32_t repeatCount = 1) {
        KelvaranSkill skill = MindsFixture::StillShot(repeatCount);
        skill.skillCooldown = cooldown;
        skill.referenceIdx = idx;
        skill.kelvaranIdleSkillType = type == SkillType::BasicSkill ? KelvaranIdleSkillType::Basic : KelvaranIdleSkillType::Active;
        records[{static_cast<int32_t>(Kind(type)), idx}] = skill;
    }
    // The functions keep a pointer to this dock, so it must stay where it is once installed.
    void Install() {
        SkillLinks& links = SkillLinks::Current();
        links.dockSkill = [this](SkillType t, int32_t idx) -> std::optional<KelvaranSkill> {
            auto found = records.find({static_cast<int32_t>(Kind(t)), idx});
            return found == records.end() ? std::nullopt : std::optional<KelvaranSkill>(found->second);
        };
        links.equippedSkillIndices = [this](SkillType t, int32_t set) { return sets[Kind(t)][static_cast<size_t>(set)]; };
        links.canUseBasicSkill = [this](int32_t set) { return endTimes[0][static_cast<size_t>(set)] <= Engine::Time::time(); };
        links.availableActiveSkillNums = [this] {
            std::vector<int32_t> out;
            // A set is offered if it holds skills, is not banned and has cooled down. The ban is
            // what keeps a running cast from being started again, since its cooldown has not begun
            // yet.
            for (int32_t s = 0; s < 4; ++s)
                if (!sets[1][static_cast<size_t>(s)].empty() && !banned[static_cast<size_t>(s)] &&
                    endTimes[1][static_cast<size_t>(s)] <= Engine::Time::time())
                    out.push_back(s);
            return out;
        };
        links.triggerCooldown = [this](SkillType t, int32_t set, float cooldown) {
            // Counted from now, so a new trigger replaces whatever was left of the old cooldown.
            endTimes[Kind(t)][static_cast<size_t>(set)] = Engine::Time::time() + cooldown;
            log.push_back(std::string(t == SkillType::BasicSkill ? "cool B" : "cool A") + std::to_string(set));
        };
        links.banActiveSkillSlot = [this](int32_t set) {
            banned[static_cast<size_t>(set)] = true;
            log.push_back("ban " + std::to_string(set));
        };
        links.unBanActiveSkillSlot = [this](int32_t set) {
            banned[static_cast<size_t>(set)] = false;
            log.push_back("unban " + std::to_string(set));
        };
        // Focus is kept out of the log, so comparisons of the log cover bans and cooldowns alone.
        links.showActiveSetFocus = [this](int32_t set, bool shown) { focused[static_cast<size_t>(set)] = shown; };
    }
};

struct PlayerSkillCasterTest : MindsFixture {
    FakeDock dock;
    bool autoSkill = false;

    PlayerSkillCasterTest() {
        // Runs after MindsFixture's constructor, which empties the skill links and would otherwise
        // wipe the dock's functions.
        dock.Install();
        CombatLinks::Current().isAutoSkillOn = [this] { return autoSkill; };
    }
    KelvaranPlayerSkillCaster& Caster() {
        KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
        // The large health keeps hits during a long run from killing the leader, whose caster
        // would then stay off.
        leader.characterHealth()->InitHP(BigDecimal(1e12), BigDecimal::Zero(), BigDecimal(1e12));
        return *leader.playerSkillCaster;
    }
    static int Fired(const KelvaranPlayerSkillCaster& caster, SkillType type, int32_t idx) {
        // Emitters are found by the skill's index itself, not by its place in a set.
        return Flying(*caster.bulletEmitters[type == SkillType::BasicSkill ? 0 : 1].at(static_cast<size_t>(idx)));
    }
};

// Each skill's multiplier is raised to at least 0.01 before the mean is taken, and the floor of
// 0.1 applies to the result. So (2 + 4 + 6) / 3 = 4, and 100 x 0.01 = 1. It is a plain test
// because it needs the case in which there is no hub.
TEST(PlayerSkillCasterCooldown, IsTheMeanOfTheSetsTermsTimesTheKindsMultiplierAndAtLeastATenth) {
    struct Case {
        const char* name;
        std::vector<float> cooldowns;
        float skillMultiplier, expected;
    };
    for (const Case& c : {Case{"cooldowns 2, 4 and 6", {2, 4, 6}, 1.0f, 4.0f},
                          Case{"a multiplier of 0 counts as 0.01", {100}, 0.0f, 1.0f},
                          Case{"a mean of 0.05 becomes 0.1", {0.05f}, 1.0f, 0.1f}}) {
        std::vector<KelvaranSkill> skills;
        for (float cooldown : c.cooldowns) {
            KelvaranSkill skill;
            skill.skillCooldown = cooldown;
            skill.skillCooldownMultiplier = c.skillMultiplier;
            skills.push_back(skill);
        }
        // Without a stat hub every stat counts as 1.
        EXPECT_NEAR(KelvaranPlayerSkillCaster::SetCooldown(SkillType::BasicSkill, skills), c.expected, 1e-5f) << c.name;
    }
}

TEST_F(PlayerSkillCasterTest, AStatOfZeroCountsAsAHundredthAndTheKindsMultiplierScales) {
    KelvaranSkill skill;
    skill.skillCooldown = 100.0f;
    skill.referenceIdx = 2;
    hub.playerSkillStats[0][2][static_cast<size_t>(SkillStatType::SkillCooldownMultiplier)] = 0.0;
    EXPECT_NEAR(KelvaranPlayerSkillCaster::SetCooldown(SkillType::BasicSkill, {skill}), 1.0f, 1e-4f);
    // Entry 7 scales the active kind: 100 x 0.5 = 50. The fixture has set the skill's own
    // multiplier to 1, so nothing else changes the result.
    hub.playerOnlyBuffStats[7] = BigDecimal(0.5);
    skill.referenceIdx = 3;
    EXPECT_NEAR(KelvaranPlayerSkillCaster::SetCooldown(SkillType::ActiveSkill, {skill}), 50.0f, 1e-3f);
}

// The set's cooldown is the mean of 2, 4 and 6, so all three skills wait 4 s whatever their own
// times. The readings at 3.9 s and 4.1 s lie on either side of it.
TEST_F(PlayerSkillCasterTest, ABasicSetFiresAllItsSkillsTogetherOnTheSetsCooldown) {
    dock.sets[0][0] = {1, 2, 3};
    dock.Add(SkillType::BasicSkill, 1, 2.0f);
    dock.Add(SkillType::BasicSkill, 2, 4.0f);
    dock.Add(SkillType::BasicSkill, 3, 6.0f);
    KelvaranPlayerSkillCaster& caster = Caster();
    Seconds(0.5);
    EXPECT_EQ(Fired(caster, SkillType::BasicSkill, 1), 0) << "disabled until the battle resumes the characters";
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    // No time has passed since the event, so the caster must poll at once when it is enabled.
    for (int32_t idx : {1, 2, 3}) EXPECT_EQ(Fired(caster, SkillType::BasicSkill, idx), 1) << idx;
    EXPECT_EQ(dock.log, (std::vector<std::string>{"cool B0"}));
    Seconds(3.9);
    EXPECT_EQ(Fired(caster, SkillType::BasicSkill, 1), 1);
    Seconds(0.2);
    for (int32_t idx : {1, 2, 3}) EXPECT_EQ(Fired(caster, SkillType::BasicSkill, idx), 2) << idx;
    // The shots carry the set's number for its damage factor.
    EXPECT_EQ(caster.bulletEmitters[0][2]->skill.kelvaranSkillSetNum, 1);
}

// Set 0 fires its three skills about a quarter of a second apart, so the readings at 0.26 s and
// 0.51 s find the second and then the third. Set 1 has a single skill, so its ban, cooldown and
// release all happen within the first poll.
TEST_F(PlayerSkillCasterTest, AutoSkillStartsEveryReadySetInOnePollAndACastIsBannedUntilItsLastSkill) {
    dock.sets[1][0] = {1, 2, 3};
    dock.sets[1][1] = {4};
    for (int32_t idx : {1, 2, 3, 4}) dock.Add(SkillType::ActiveSkill, idx, 8.0f);
    KelvaranPlayerSkillCaster& caster = Caster();
    autoSkill = true;
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    EXPECT_EQ(dock.log, (std::vector<std::string>{"ban 0", "ban 1", "cool A1", "unban 1"}));
    EXPECT_TRUE(dock.banned[0]);
    EXPECT_TRUE(dock.focused[0]);
    EXPECT_EQ(Fired(caster, SkillType::ActiveSkill, 1), 1);
    EXPECT_EQ(Fired(caster, SkillType::ActiveSkill, 2), 0);
    Seconds(0.26);
    EXPECT_EQ(Fired(caster, SkillType::ActiveSkill, 2), 1);
    EXPECT_EQ(Fired(caster, SkillType::ActiveSkill, 3), 0);
    EXPECT_TRUE(dock.banned[0]);
    Seconds(0.25);
    EXPECT_EQ(Fired(caster, SkillType::ActiveSkill, 3), 1);
    EXPECT_FALSE(dock.banned[0]);
    EXPECT_FALSE(dock.focused[0]);
    EXPECT_EQ(dock.log.back(), "unban 0");
    EXPECT_EQ(caster.bulletEmitters[1][3]->skill.kelvaranSkillSetNum, 5);
    // Auto skill off: the sets wait for a tap.
    autoSkill = false;
    // Nine seconds outlast the set's mean cooldown of 8, so only the switch holds it back. The
    // first shot is still in flight, which is why the count stays at 1.
    Seconds(9.0);
    EXPECT_EQ(Fired(caster, SkillType::ActiveSkill, 1), 1);
}

// A full cast takes about half a second, so the pause at 0.1 s falls between the first skill and
// the second. A ban left behind would keep the set from being offered ever again.
TEST_F(PlayerSkillCasterTest, ACastCutShortByAPauseFreesItsSet) {
    dock.sets[1][2] = {1, 2, 3};
    for (int32_t idx : {1, 2, 3}) dock.Add(SkillType::ActiveSkill, idx, 8.0f);
    KelvaranPlayerSkillCaster& caster = Caster();
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    // Started by hand, as a tap would do it; auto skill stays off in this test.
    caster.StartOneActiveSkillRoutine(2);
    EXPECT_TRUE(dock.banned[2]);
    Seconds(0.1);
    BattleEvent::Trigger(BattleEventType::PauseAllCharacters);
    EXPECT_FALSE(dock.banned[2]);
    EXPECT_FALSE(dock.focused[2]);
    EXPECT_FALSE(caster.isEnabled);
}

// The extra comes from the player's stat for that skill: 2 + 1 = 3 fires, or 2 when the count is
// fixed. A count of 0 still fires once. Each case uses another skill index, so its bullets are not
// mixed with those of the case before.
TEST_F(PlayerSkillCasterTest, RepeatsAddThePlayersExtraUnlessTheSkillFixesThem) {
    KelvaranPlayerSkillCaster& caster = Caster();
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    struct Case {
        const char* name;
        int32_t idx, repeatCount;
        double extra;
        bool fixed;
        int fires;
    };
    for (const Case& c : {Case{"no repeats fires once", 5, 0, 0.0, false, 1}, Case{"two plus one extra", 6, 2, 1.0, false, 3},
                          Case{"fixed: the extra does not count", 7, 2, 1.0, true, 2}}) {
        SCOPED_TRACE(c.name);
        hub.playerSkillStats[1][static_cast<size_t>(c.idx)][static_cast<size_t>(SkillStatType::SkillRepeatCnt)] = c.extra;
        dock.Add(SkillType::ActiveSkill, c.idx, 1.0f, c.repeatCount);
        // A copy of the dock's record, so the fixed flag set below does not reach the dock.
        KelvaranSkill skill = *SkillLinks::Current().dockSkill(SkillType::ActiveSkill, c.idx);
        skill.fixedRepeatCnt = c.fixed;
        KelvaranBulletEmitter& emitter = *caster.bulletEmitters[1][static_cast<size_t>(c.idx)];
        emitter.SetBulletEmitter(skill, assets.GetProjectileInfo(1), manager.linkedCharacter.Get(), Engine::Color(1, 1, 1, 1), -1);
        caster.FireOneCustomSkill(skill, emitter, 1);
        // Repeats are 0.1 s apart, so even three fires are over well within the second.
        Seconds(1.0);
        EXPECT_EQ(Flying(emitter), c.fires);
    }
}

TEST_F(PlayerSkillCasterTest, TheAimFollowsTheNearestEnemyElseTheLastRunWithTheArrowHidden) {
    KelvaranPlayerSkillCaster& caster = Caster();
    KelvaranCharacterPlayer& leader = *manager.linkedPlayer();
    // A downward run, so the fallback aim cannot be mistaken for the sideways aim at the enemy
    // later.
    leader.characterMovement()->lastDir = {0.0f, -1.0f};
    Seconds(0.1);
    EXPECT_FALSE(caster.nearestEnemyFound);
    EXPECT_EQ(caster.nearestEnemyDir, (Engine::Vector2{0.0f, -1.0f}));
    EXPECT_FALSE(caster.directionIndicator->activeSelf());

    // The sensing area is set off from the leader's feet by its row, so the enemy is placed from
    // the area's own centre to give an aim of exactly (1, 0).
    const Engine::Vector2 sensing = leader.enemyCognitiveAreaCollider->transform().position();
    SpawnEnemy(CharacterType::Enemy, 5).transform().setPosition(sensing + Engine::Vector2{3.0f, 0.0f});
    Seconds(0.1);
    EXPECT_TRUE(caster.nearestEnemyFound);
    EXPECT_NEAR(caster.nearestEnemyDir.x, 1.0f, 1e-3f);
    EXPECT_TRUE(caster.directionIndicator->activeSelf());
    // The aim (1, 0) has an angle of 0, and the arrow is turned a quarter less than that.
    EXPECT_NEAR(caster.directionIndicator->transform().localRotation, -90.0f, 0.1f);
}

TEST_F(PlayerSkillCasterTest, AStunPausesTheCasterAndOnlyALivingLeaderResumesIt) {
    KelvaranPlayerSkillCaster& caster = Caster();
    KelvaranCharacterPlayer& leader = *manager.linkedPlayer();
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    leader.Stun();
    EXPECT_FALSE(caster.isEnabled);
    leader.UnStun();
    EXPECT_TRUE(caster.isEnabled);
    leader.Stun();
    // The flag is set while the leader is stunned. Neither the end of the stun nor the resume
    // event may then turn the caster back on.
    leader.characterHealth()->isDead = true;
    leader.UnStun();
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    EXPECT_FALSE(caster.isEnabled);
}

// The skill fires as soon as the caster is resumed, and its cooldown runs from there. The element
// is read again through the link when the cooldown ends, so a synergy lost in between must leave
// nothing to fire.
TEST_F(PlayerSkillCasterTest, TheMaxElementSkillFiresOnceTheSynergyHoldsAndNothingWhenItEndsDuringTheCooldown) {
    SynergyAttribute element = SynergyAttribute::Fire;
    float dimming = -1.0f;
    // Both functions refer to locals of this test and are called while time runs, so a new value
    // of element is seen without linking again.
    SkillLinks::Current().maxSynergyElem = [&] { return element; };
    SkillLinks::Current().updateMaxElemCooldownDimming = [&](float ratio) { dimming = ratio; };
    KelvaranPlayerSkillCaster& caster = Caster();
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    EXPECT_EQ(caster.currentMaxElemAttribute, SynergyAttribute::Fire);
    // A reference to the caster's own field, which may change once the element does. Its cooldown
    // is therefore read before the last stretch of time runs.
    const KelvaranSkill& skill = caster.currentMaxElemKelvaranSkill;
    EXPECT_EQ(skill.skillID, 95);
    EXPECT_EQ(skill.dealingType, DealingType::MaxElemSkill);
    EXPECT_EQ(skill.referenceIdx, 3);
    EXPECT_EQ(skill.attributes, (std::vector<SynergyAttribute>{SynergyAttribute::Fire}));
    EXPECT_GT(caster.maxElemCooldownStamp, Engine::Time::time());
    Seconds(0.1);
    // At 0.1 s the cooldown has begun but is not over, so the ratio lies strictly between its
    // ends; the starting -1 would show that no call came.
    EXPECT_GT(dimming, 0.0f);
    EXPECT_LT(dimming, 1.0f);

    element = SynergyAttribute::All;
    // Runs half a second past the end of the cooldown, so the caster has had time to look at the
    // element again.
    Seconds(static_cast<double>(skill.skillCooldown) + 0.5);
    EXPECT_EQ(caster.currentMaxElemAttribute, SynergyAttribute::All) << "nothing fired for element 0";
}

}  // namespace
}  // namespace CombatPlayer
