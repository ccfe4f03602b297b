/*
 * Covers how a stage plan is built, where enemies are placed, what their base values are and when
 * a battle counts as cleared. The LevelPlans tests call static functions that return plans,
 * positions and buff kinds, and create no runtime. The fixture tests use the manager instance with
 * a spawn callback that records its arguments instead of creating enemies. Spawns raise the enemy
 * count, deaths lower it, and at zero the manager may end the battle, which EndRecorder hears as
 * an event. Kills also feed the stage bar of the battle manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/EventRegister.h"

namespace Kelvaran::Core {
namespace {

// Stays registered for its whole lifetime and unregisters in the destructor, so no event is sent
// to a recorder that is gone. Keeps the extra text of EndBattle events and ignores the other
// kinds.
struct EndRecorder : Wrenfold::Tools::WFEventListener<BattleEvent> {
    std::vector<std::string> ends;
    EndRecorder() { Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this); }
    ~EndRecorder() override { Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this); }
    void OnWFEvent(const BattleEvent& e) override {
        if (e.battleEventType == BattleEventType::EndBattle) ends.push_back(e.extraInfo);
    }
};

struct LevelManagerTest : ::testing::Test {
    // Comes first so that the managers are fetched with a runtime in place, and so that the
    // recorder below unregisters before the runtime is destroyed.
    Engine::Runtime runtime;
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    EndRecorder recorder;
    BattleManager& battle = BattleManager::Instance();
    BattleWatch& watch = BattleWatch::Instance();
    struct Spawned {
        CharacterType type;
        int32_t index;
        Engine::Vector2 pos;
        int32_t level;
    };
    std::vector<Spawned> spawned;
    // Who stands on the field after a spawn; a row of -1 stands for one that could not be placed.
    KelvaranCharacter& standing = runtime.activeScene().CreateGameObject("Standing").AddComponent<KelvaranCharacter>();

    void SetUp() override {
        level.SetLinks({.spawnEnemyCharacter = [this](CharacterType t, int32_t i, Engine::Vector2 p, int32_t l, bool,
                                                      FacingDirection) -> KelvaranCharacter* {
            spawned.push_back({t, i, p, l});
            return i < 0 ? nullptr : &standing;
        }});
        battle.currentBattleType = BattleType::Stage;
        watch.currentTimer = 5.0f;
    }
};

void ExpectNear(Engine::Vector2 got, Engine::Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

TEST(LevelPlans, PlaceholdersBecomeTheStageKindsInKindOrder) {
    StageSpawnInfo stageTemplate;
    auto entry = [](int32_t index, int32_t size) {
        return TickSpawnInfo{.characterType = CharacterType::Enemy, .spawnIndex = index, .spawnSize = size};
    };
    // Negative indices are placeholders: -1 is the stage's first kind, -2 the second, -3 the
    // third. They are listed out of order to show that the plan sorts them, and the fixed index 7
    // appears in none of the plans checked below.
    stageTemplate.normalSpawnInfo = {{entry(-2, 1), entry(-1, 2), entry(-3, 3), entry(7, 9)}, {entry(-1, 4)}};
    // Bosses are listed backwards as well; with one boss only the -1 entry stays.
    stageTemplate.bossSpawnInfo = {{TickSpawnInfo{.characterType = CharacterType::EnemyBoss, .spawnIndex = -2},
                                    TickSpawnInfo{.characterType = CharacterType::EnemyBoss, .spawnIndex = -1}}};
    struct Case {
        int32_t stage;
        std::vector<int32_t> tick0;  // indices in the order they spawn
        std::vector<int32_t> bosses;
        std::string id;
    };
    const std::vector<Case> cases = {
        {1, {2, 11, 4}, {11}, "STAGE_REAL_001"},     // grade 0: three kinds
        {2, {11}, {12}, "STAGE_REAL_002"},           // grade 1: only the first kind
        {17, {2, 4}, {11}, "STAGE_REAL_017"},        // d = 2
        {999, {10, 9, 8}, {13}, "STAGE_REAL_999"},   // one boss below the double-boss stage
        {1000, {3, 10, 9}, {11, 12}, "STAGE_REAL_1000"},  // two bosses, taken in kind order
    };
    for (const Case& c : cases) {
        const StageSpawnInfo plan = KelvaranLevelManager::BuildStageSpawnInfo(stageTemplate, c.stage);
        // Ids are padded to three digits, so 1 gives 001 while 1000 keeps its four.
        EXPECT_EQ(plan.stageID, c.id);
        ASSERT_EQ(plan.normalSpawnInfo.size(), 2u);
        std::vector<int32_t> indices;
        for (const auto& e : plan.normalSpawnInfo[0]) indices.push_back(e.spawnIndex);
        EXPECT_EQ(indices, c.tick0) << c.stage;
        std::vector<int32_t> bosses;
        for (const auto& e : plan.bossSpawnInfo[0]) bosses.push_back(e.spawnIndex);
        EXPECT_EQ(bosses, c.bosses) << c.stage;
    }
    EXPECT_EQ(KelvaranLevelManager::GetBossIndices(1017), (std::vector<int32_t>{12, 22}));
    // Kill target: the normal Enemy entries that survive the substitution.
    EXPECT_EQ(KelvaranLevelManager::CountNormalEnemies(KelvaranLevelManager::BuildStageSpawnInfo(stageTemplate, 2)), 6);
    // Stage 1 keeps three kinds: 2 + 1 + 3 from the first tick and 4 from the second make 10,
    // without the 9 of index 7. Stage 2 keeps only the -1 entries, 2 + 4 = 6.
    EXPECT_EQ(KelvaranLevelManager::CountNormalEnemies(KelvaranLevelManager::BuildStageSpawnInfo(stageTemplate, 1)), 10);
}

TEST(LevelPlans, PositionRules) {
    const float d = 3.0f;
    struct Case {
        SpawnPositionType type;
        int32_t count;
        std::vector<Engine::Vector2> want;
    };
    // Units sharing a point are shifted by 0.01 in x and y each, so they do not stand on the same
    // spot. Justify spreads them over a circle of radius 3: four units are 90 degrees apart, from
    // the top counter-clockwise. Diagonals scale by 0.7071, so 3 becomes 2.1213 on each axis and
    // the distance stays 3. The type value 12 and a count of 0 give an empty list.
    const std::vector<Case> cases = {
        {SpawnPositionType::Center, 2, {{0, 0}, {0.01f, 0.01f}}},
        {SpawnPositionType::Justify, 4, {{0, d}, {-d, 0}, {0, -d}, {d, 0}}},
        {SpawnPositionType::Right, 3, {{d, 0}, {d + 0.01f, 0.01f}, {d + 0.02f, 0.02f}}},
        {SpawnPositionType::Up, 1, {{0, d}}},
        {SpawnPositionType::DownLeft, 1, {{-d * 0.70710678f, -d * 0.70710678f}}},
        {SpawnPositionType::UpLeft, 1, {{-d * 0.70710678f, d * 0.70710678f}}},
        {static_cast<SpawnPositionType>(12), 3, {}},
        {SpawnPositionType::Center, 0, {}},
    };
    for (const Case& c : cases) {
        const auto got = KelvaranLevelManager::GetSpawnPositions(c.count, d, c.type);
        ASSERT_EQ(got.size(), c.want.size()) << static_cast<int>(c.type);
        for (size_t i = 0; i < got.size(); ++i) ExpectNear(got[i], c.want[i], std::to_string(static_cast<int>(c.type)));
    }
    // A fixed seed makes the random positions repeatable.
    Engine::Random::Seed(7);
    for (const auto& p : KelvaranLevelManager::GetSpawnPositions(20, d, SpawnPositionType::Random)) {
        EXPECT_NEAR(std::hypot(p.x, p.y), d, 1e-4);
    }
    const auto cluster = KelvaranLevelManager::GetSpawnPositions(2, d, SpawnPositionType::RandomCluster);
    // Both share one random point, the second shifted by 0.01 like the fixed positions.
    ExpectNear(cluster[1], {cluster[0].x + 0.01f, cluster[0].y + 0.01f}, "cluster");
}

TEST(LevelPlans, BuffItemShares) {
    // Upper bounds belong to their band: 0.2 still gives MoveSpeedUp and 0.5 SuperArmor. Rolls
    // above 0.5 give CastSkill, which is half of the range.
    const std::vector<std::pair<float, BuffItemType>> cases = {
        {0.0f, BuffItemType::MoveSpeedUp}, {0.2f, BuffItemType::MoveSpeedUp}, {0.21f, BuffItemType::GetHealth},
        {0.25f, BuffItemType::GetHealth},  {0.3f, BuffItemType::PowerUp},     {0.4f, BuffItemType::DefendUp},
        {0.5f, BuffItemType::SuperArmor},  {0.51f, BuffItemType::CastSkill},  {1.0f, BuffItemType::CastSkill}};
    for (const auto& [r, kind] : cases) EXPECT_EQ(KelvaranLevelManager::GetBuffItemTypeForRoll(r), kind) << r;
}

TEST_F(LevelManagerTest, EnemyLevelsAndBasesClampPastTheTables) {
    const std::vector<std::tuple<BattleType, int32_t, int32_t>> levels = {
        {BattleType::Mine, 0, 10}, {BattleType::Vault, 0, 50}, {BattleType::Obelisk, 2, 120},
        {BattleType::Stage, 57, 57}, {BattleType::Training, 1, 1}};
    for (const auto& [type, difficulty, want] : levels) {
        EXPECT_EQ(KelvaranLevelManager::GetEnemyLevelByDifficulty(type, difficulty), want) << difficulty;
    }
    auto& assets = KelvaranAssetManager::Instance();
    // The index is the enemy level. Stage 1 reads the second entries: 2.5a is 2500 health, 10
    // power x 13 = 130 for the boss, and 5 gold x 100 = 500.
    ASSERT_TRUE(assets.SetEnemyHealthList({"1", "2.5a", "3b"}));
    ASSERT_TRUE(assets.SetEnemyPowerList({"1", "10", "20"}));
    ASSERT_TRUE(assets.SetEnemyGoldList({"1", "5", "7"}));
    level.SetEnemyLevelInfo(BattleType::Stage, 1);
    EXPECT_EQ(level.currentEnemyHealthBase.integerValue(), 2500);
    EXPECT_EQ(level.currentGoldBase, 5);
    EXPECT_EQ(level.currentBossGoldBase, 500);
    EXPECT_EQ(level.currentEnemyBossPowerBase.integerValue(), 130);
    // A vault level far past the tables' end: the last entries, no throw.
    EXPECT_NO_THROW(level.SetEnemyLevelInfo(BattleType::Vault, 5000));
    // 50 + 5000 x 10 = 50050, while the tables end at index 2.
    EXPECT_EQ(level.currentEnemyLevel, 50050);
    EXPECT_EQ(level.currentEnemyHealthBase.integerValue(), 3000000);
    EXPECT_EQ(level.currentEnemyPowerBase.integerValue(), 20);
    // Gold past the table follows the curve, which leaves the double range at such levels.
    EXPECT_GT(level.currentGoldBase, mpz_class(1) << 1000);
    EXPECT_EQ(level.currentBossGoldBase, level.currentGoldBase * 100);
    level.SetFarmingChestLootChangeWithMultiplier(1.5f);
    EXPECT_NEAR(level.FARMING_CHEST_LOOT_CHANCE, 0.006f, 1e-7);
}

TEST_F(LevelManagerTest, TheLastDeathClearsOnlyWhenSpawningIsDoneAndTimeIsLeft) {
    struct Case {
        bool spawnComplete;
        float timeLeft;
        size_t clears;
    };
    // Both conditions are needed: with spawning unfinished more enemies may still come, and with
    // no time left the battle does not count as cleared.
    const std::vector<Case> cases = {{false, 5.0f, 0}, {true, 5.0f, 1}, {true, 0.0f, 0}};
    for (const Case& c : cases) {
        recorder.ends.clear();
        // Resets the enemy count and the spawn flag, so no case inherits from the one before; the
        // flag is therefore set after this event.
        BattleEvent::Trigger(BattleEventType::InitBattle);
        EXPECT_EQ(level.currentEnemyCnt, 0);
        EXPECT_FALSE(level.isSpawnComplete);
        level.SpawnEnemy(CharacterType::Enemy, 2, 4, 3, 1.0f, SpawnPositionType::Center, false);
        level.isSpawnComplete = c.spawnComplete;
        watch.currentTimer = c.timeLeft;
        // Two enemies are on the field: the first death leaves one and ends nothing, the second
        // empties it and decides.
        level.ModifyEnemyCnt(-1);
        EXPECT_TRUE(recorder.ends.empty());
        level.ModifyEnemyCnt(-1);
        EXPECT_EQ(recorder.ends.size(), c.clears) << c.spawnComplete << " " << c.timeLeft;
        if (c.clears) {
            EXPECT_EQ(recorder.ends[0], "CLEAR");
        }
    }
}

TEST_F(LevelManagerTest, TicksSpawnAtTheBattleLevelAndKillsDriveTheStageBar) {
    level.currentEnemyLevel = 40;
    // spawnLevel is added to the battle's level: 40 + 2 = 42. A size of 3 calls the spawner three
    // times.
    level.SpawnTick({TickSpawnInfo{.characterType = CharacterType::Enemy, .spawnIndex = 9, .spawnLevel = 2,
                                   .spawnSize = 3, .spawnPositionType = SpawnPositionType::Center}},
                    false);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[2].level, 42);
    EXPECT_EQ(spawned[2].index, 9);
    EXPECT_EQ(level.currentEnemyCnt, 3);
    // A spawn that places nobody (an empty pool, a row the table lacks) leaves the count alone, so
    // the field can still empty and the stage clear.
    level.SpawnEnemyCharacter(CharacterType::Enemy, -1, {}, 1, false);
    EXPECT_EQ(level.currentEnemyCnt, 3);

    level.targetTotalEnemyCnt = 4;
    // Kills add up against the target of 4: 1 is 25 percent, 3 are 75.
    level.ModifyCurrentSlayedEnemyCnt(1);
    EXPECT_EQ(battle.battleProgressPercent, 25);
    level.ModifyCurrentSlayedEnemyCnt(2);
    EXPECT_EQ(battle.battleProgressPercent, 75);
    EXPECT_EQ(level.GetSlainPercentage(), 75);
    // Outside a stage the bar is left alone; a target of 0 shows 0 instead of dividing by it.
    battle.currentBattleType = BattleType::Mine;
    // The bar keeps its 75 from before, although a fourth kill is reported.
    level.ModifyCurrentSlayedEnemyCnt(1);
    EXPECT_EQ(battle.battleProgressPercent, 75);
    battle.currentBattleType = BattleType::Stage;
    level.targetTotalEnemyCnt = 0;
    level.ModifyCurrentSlayedEnemyCnt(1);
    EXPECT_EQ(battle.battleProgressPercent, 0);
    EXPECT_EQ(level.GetSlainPercentage(), 0);
}

}  // namespace
}  // namespace Kelvaran::Core
