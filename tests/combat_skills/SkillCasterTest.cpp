/*
 * Covers what happens around the launch of a skill: finding a target among the contacts of a
 * sensing circle, placing and turning the emitter, running special fires in a fixed ring of slots,
 * and copying skill records. The searches read contacts that physics has already found, so
 * Sensing() creates the bodies and runs frames before it returns. CountingCaster gives each
 * special fire its own frame counter, which shows from outside which coroutines are still running.
 */
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/KelvaranSkillCaster.h"
#include "tests/combat_skills/SkillFixture.h"

namespace CombatSkills {

// A caster whose special fires count the frames they run.
class CountingCaster : public KelvaranSkillCaster {
public:
    // Kept in order of launch, not by slot: entry 10 is the eleventh fire, which runs in slot 0.
    // The list shares ownership of the counters, so a count can still be read after its coroutine
    // was stopped.
    std::vector<std::shared_ptr<int>> fires;
    void ActivateSpecial(int32_t, const KelvaranSkill&) override {
        auto frames = std::make_shared<int>(0);
        fires.push_back(frames);
        StartSpecialFire(Fire(frames));
    }

private:
    // The loop has no end of its own, so a counter that no longer grows proves that the caster
    // stopped the fire. The pointer is passed by value because the coroutine outlives the call and
    // needs its own share of the counter.
    static Engine::Routine Fire(std::shared_ptr<int> frames) {
        for (;;) {
            ++*frames;
            co_await Engine::NextFrame();
        }
    }
};

struct SkillCasterTest : SkillFixture {
    Engine::GameObject& Object(const char* name, Engine::Vector2 pos) {
        Engine::GameObject& o = runtime.activeScene().CreateGameObject(name);
        o.transform().setPosition(pos);
        return o;
    }
    // A sensing circle at the origin touching bodies at the given places, after one physics step.
    Engine::CircleCollider2D& Sensing(const std::vector<Engine::Vector2>& bodies) {
        auto& sensing = Object("Sensing", {0, 0}).AddComponent<Engine::CircleCollider2D>();
        // Radius 10 takes in each body the tests place, the farthest being 8 away. Range limits
        // are thus decided by the search and not by the size of the circle.
        sensing.setRadius(10.0f);
        sensing.setIsTrigger(true);
        for (Engine::Vector2 pos : bodies) {
            Engine::GameObject& body = Object("Body", pos);
            body.AddComponent<Engine::Rigidbody2D>();
            body.AddComponent<Engine::CircleCollider2D>().setRadius(0.1f);
        }
        runtime.RunFrame();
        runtime.RunFrame();
        return sensing;
    }
    static KelvaranSkill Skill(SkillStartingType start, SkillCastingType casting, float range, int32_t id = 3) {
        KelvaranSkill skill;
        skill.skillID = id;
        skill.skillStartingType = start;
        skill.skillCastingType = casting;
        skill.skillRange = range;
        return skill;
    }
};

TEST_F(SkillCasterTest, NearestSearchKeepsToTheRangeAndTheEarlierContactWinsTies) {
    auto& empty = Sensing({});
    // Without contacts the direction is the zero vector, not some default heading.
    EXPECT_EQ(KelvaranSkill::FindNearestEnemyDir(empty), (Engine::Vector2{}));
    // Both circles lie at the origin. Switching the first one off keeps it from being counted
    // among the contacts of the second, which must be exactly 4.
    empty.setEnabled(false);

    auto& sensing = Sensing({{3, 0}, {0, 2}, {-2, 0}, {0, 6}});
    ASSERT_EQ(sensing.GetContactCount(), 4);
    // The bodies at {0, 2} and {-2, 0} are both 2 away, and the one created first wins. With range
    // 1 no body qualifies and the result is empty.
    EXPECT_EQ(KelvaranSkill::FindNearestEnemyPos(sensing, 5.0f), (Engine::Vector2{0, 2}));
    EXPECT_EQ(KelvaranSkill::FindNearestEnemyPos(sensing, 1.0f), std::nullopt);
    const Engine::Vector2 dir = KelvaranSkill::FindNearestEnemyDir(sensing);
    EXPECT_NEAR(dir.x, 0.0f, 1e-5f);
    EXPECT_NEAR(dir.y, 1.0f, 1e-5f);
}

TEST_F(SkillCasterTest, RandomSearchPicksOnlyContactsInRangeElseAPointInTheSquare) {
    auto& sensing = Sensing({{1, 0}, {0, 8}});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(KelvaranSkill::FindRandomEnemyPosInRange(sensing, 2.0f), (Engine::Vector2{1, 0}));
    for (int i = 0; i < 200; ++i) {
        // Neither body is within 0.5, so a random point is returned. Each axis is limited on its
        // own: {0.5, 0.5} is allowed although it lies about 0.71 away.
        const Engine::Vector2 p = KelvaranSkill::FindRandomEnemyPosInRange(sensing, 0.5f);
        EXPECT_LE(std::abs(p.x), 0.5f);
        EXPECT_LE(std::abs(p.y), 0.5f);
    }
}

TEST_F(SkillCasterTest, EmittersArePlacedByTheStartingType) {
    auto& sensing = Sensing({{0, 6}});
    const Engine::Vector2 center{1, 1};
    const Engine::Vector2 lastDir{1, 0};
    struct Case {
        const char* name;
        KelvaranSkill skill;
        Engine::Vector2 expected;
        bool local;
    };
    // The body at {0, 6} is used within range 8. With range 3 it is out of reach, and the emitter
    // goes to center + lastDir * 3 = {4, 1}. Pivot takes the center itself. Self is measured
    // relative to the caster, and skill 15 sits 0.5 lower.
    const std::vector<Case> cases = {
        {"target in range", Skill(SkillStartingType::Target, SkillCastingType::Front, 8.0f), {0, 6}, false},
        {"target beyond range", Skill(SkillStartingType::Target, SkillCastingType::Front, 3.0f), {4, 1}, false},
        {"pivot", Skill(SkillStartingType::Pivot, SkillCastingType::Front, 3.0f), {1, 1}, false},
        {"self", Skill(SkillStartingType::Self, SkillCastingType::Front, 3.0f), {0, 0}, true},
        {"self, skill 15", Skill(SkillStartingType::Self, SkillCastingType::Front, 3.0f, 15), {0, -0.5f}, true},
    };
    Engine::GameObject& caster = Object("Caster", {5, 5});
    Engine::GameObject& emitter = Object("Emitter", {0, 0});
    emitter.transform().SetParent(&caster.transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A position that no row expects, so a call that moves nothing cannot pass on the result
        // of the row before.
        emitter.transform().localPosition = {9, 9};
        KelvaranSkillCaster::SetEmitterPosition(emitter.transform(), center, &sensing, lastDir,
                                                c.skill.skillStartingType, c.skill);
        const Engine::Vector2 got = c.local ? emitter.transform().localPosition : emitter.transform().position();
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
    }
    // A random target with none in range: a point in the square around the sensing circle.
    KelvaranSkill random = Skill(SkillStartingType::Target, SkillCastingType::RandomTargetInRange, 2.0f);
    // The only body is 6 away, outside range 2. The square lies around the sensing circle at the
    // origin; around center {1, 1} it would reach 3 and break the limits below.
    for (int i = 0; i < 50; ++i) {
        KelvaranSkillCaster::SetEmitterPosition(emitter.transform(), center, &sensing, lastDir, random.skillStartingType, random);
        const Engine::Vector2 p = emitter.transform().position();
        EXPECT_LE(std::abs(p.x), 2.0f);
        EXPECT_LE(std::abs(p.y), 2.0f);
    }
}

TEST_F(SkillCasterTest, OnlyFacingSkillsTurnAndArePushedOut) {
    Engine::GameObject& emitter = Object("Emitter", {0, 0});
    for (bool facing : {true, false}) {
        KelvaranSkill skill = Skill(SkillStartingType::Pivot, SkillCastingType::Front, 1.0f);
        skill.isFacingTarget = facing;
        skill.startingDist = 2.0f;
        // Starting from 33 shows that the 0 expected of a skill that does not face its target is a
        // reset and not a rotation left alone.
        emitter.transform().localRotation = 33.0f;
        // The facing skill turns along the last argument {1, 0} and moves startingDist = 2 out
        // from the pivot to {2, 0}; the other ignores that distance. A Pivot start needs no
        // contacts, so the sensing circle may be null.
        KelvaranSkillCaster::RefreshAim(skill, emitter.transform(), {0, 0}, nullptr, {0, 1}, {1, 0});
        const Engine::Vector2 p = emitter.transform().position();
        // Heading +x is -90 degrees from +y.
        EXPECT_FLOAT_EQ(emitter.transform().localRotation, facing ? -90.0f : 0.0f);
        EXPECT_NEAR(p.x, facing ? 2.0f : 0.0f, 1e-5f);
        EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    }
}

TEST_F(SkillCasterTest, TheEleventhSpecialStopsTheFirstAndTakesItsSlot) {
    CountingCaster& caster = Object("Caster", {0, 0}).AddComponent<CountingCaster>();
    for (int i = 0; i < 10; ++i) caster.ActivateSpecial(1, KelvaranSkill{});
    // Ten starts fill slots 0 to 9 and bring the index round to 0, so the next start meets the
    // oldest fire there.
    EXPECT_EQ(caster.specialFireRoutineIdx(), 0);
    caster.ActivateSpecial(1, KelvaranSkill{});
    EXPECT_EQ(caster.specialFireRoutineIdx(), 1);
    const int firstBefore = *caster.fires[0];
    const int secondBefore = *caster.fires[1];
    runtime.RunFrame();
    runtime.RunFrame();
    EXPECT_EQ(*caster.fires[0], firstBefore);
    EXPECT_GT(*caster.fires[1], secondBefore);
    EXPECT_GT(*caster.fires[10], 0);

    caster.StopAllSpecialFireRoutines();
    std::vector<int> stopped;
    // Copies the numbers, because the counters behind the pointers would go on changing if a fire
    // were still running.
    for (const auto& f : caster.fires) stopped.push_back(*f);
    runtime.RunFrame();
    for (size_t i = 0; i < caster.fires.size(); ++i) EXPECT_EQ(*caster.fires[i], stopped[i]) << i;
    for (int slot = 0; slot < KelvaranSkillCaster::kSpecialFireSlots; ++slot)
        EXPECT_FALSE(caster.SpecialFireRoutineAt(slot).has_value());
}

TEST(SkillRecord, ACopyOwnsItsListsAndStartsWithoutItsUsersMarks) {
    KelvaranSkill row;
    row.skillID = 9;
    row.attributes = {SynergyAttribute::All};
    row.targetBuffSpecs = {BuffSpec{}};
    row.dealingType = DealingType::HeroSpecial;
    row.referenceIdx = 4;
    KelvaranSkill a = row.DeepCopy();
    KelvaranSkill b = row.DeepCopy();
    // The copy takes over the row's lists but sets dealingType and referenceIdx back to BasicSkill
    // and 0, so one user's marks do not pass to the next.
    EXPECT_EQ(a.dealingType, DealingType::BasicSkill);
    EXPECT_EQ(a.referenceIdx, 0);
    a.attributes[0] = SynergyAttribute::Assassin;
    // Adds 2.0 to the value of the spec with this type. The change must show neither in b nor in
    // row, as shared lists would let one user's boost reach the others.
    a.ModifyBuffSpec(a.targetBuffSpecs[0].buffType, 2.0, 1.0f);
    EXPECT_EQ(b.attributes[0], SynergyAttribute::All);
    EXPECT_EQ(row.targetBuffSpecs[0].buffValue, b.targetBuffSpecs[0].buffValue);
    EXPECT_EQ(a.targetBuffSpecs[0].buffValue, row.targetBuffSpecs[0].buffValue + 2.0);
}

}  // namespace CombatSkills
