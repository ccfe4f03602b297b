#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <vector>

#include <functional>

#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/combat/CharacterType.h"
#include "game/data/SpawnPositionType.h"
#include "game/data/StageSpawnInfo.h"
#include "game/frame/BattleType.h"
#include "game/frame/BuffItemType.h"
#include "game/frame/DungeonType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Turns stages and dungeon levels into enemy levels, kill gold and spawn plans, places the spawns
// and keeps the live and slain counts with the clear they lead to.
class KelvaranLevelManager : public Wrenfold::Tools::WFSingleton<KelvaranLevelManager>,
                             public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr int32_t kBossGoldMultiplier = 100;
    static constexpr int32_t kDummyEnemyIndex = 5;

    // What the level asks of the battle around it; an absent link is skipped (or reads as given).
    struct Links {
        // Takes one character from its pool and sets it up on the enemies' field layer.
        std::function<void(CharacterType type, int32_t enemyIndex, Engine::Vector2 pos, int32_t level, bool isBossUI)>
            spawnEnemyCharacter;
        std::function<void(Engine::Vector2 pos)> spawnScareCrow;
        // A still buff item of that kind on the field.
        std::function<void(BuffItemType kind, Engine::Vector2 pos)> createBuffItem;
        // Stage intro: walks the player in (or keeps the tutorial's intro); the waves wait for isPlayerInPlace.
        std::function<void()> startStageIntro;
        std::function<bool()> isPlayerInPlace;  // true when absent
        // Every fight start after the characters resume (player input, hero specials, auto move, synergies).
        std::function<void()> onFightStart;
        // The boss routine takes over from the waves when it may be tried.
        std::function<bool()> canTryStageBoss;  // false when absent
        std::function<void()> startStageBossRoutine;
        // Buff items do not drop before the first basic tutorial is finished.
        std::function<bool()> isBeforeFirstTutorial;  // false when absent
    };
    void SetLinks(Links links) { links_ = std::move(links); }

    int32_t currentEnemyCnt = 0;
    int32_t currentSlayedEnemyCnt = 0;
    int32_t targetTotalEnemyCnt = 0;
    bool isSpawnComplete = false;
    StageSpawnInfo stageSpawnInfo;
    int32_t currentEnemyLevel = 0;
    BigDecimal currentEnemyHealthBase;
    BigDecimal currentEnemyPowerBase;
    BigDecimal currentEnemyBossPowerBase;
    mpz_class currentGoldBase;
    mpz_class currentBossGoldBase;
    float FARMING_CHEST_LOOT_CHANCE = 0.0f;

    // Enemy level and its health, power and gold bases for a battle.
    void SetEnemyLevelInfo(BattleType type, int32_t difficulty);
    // Live count change; the last enemy leaving a fully spawned field with time left on the battle
    // watch clears it.
    void ModifyEnemyCnt(int32_t amount);
    // Slain count change; a stage battle shows slain / target on its progress bar.
    void ModifyCurrentSlayedEnemyCnt(int32_t amount);
    void ResetCurrentEnemyCnt() { currentEnemyCnt = 0; }
    void ResetCurrentSlayedEnemyCnt() { currentSlayedEnemyCnt = 0; }
    void InitLevel();
    // Share of the kill target slain, in whole per cent (0 while the target is 0).
    int32_t GetSlainPercentage() const;
    mpz_class CalculateGoldByLevel(bool isBoss) const { return isBoss ? currentBossGoldBase : currentGoldBase; }
    void SetFarmingChestLootChangeWithMultiplier(float multiplier);

    static constexpr double kTickSeconds = 1.0;
    static constexpr double kBuffItemSeconds = 2.0;
    static constexpr double kIntroSettleSeconds = 0.25;

    // Builds the battle's spawn plan and starts its level routine (stages and dungeons).
    void StartLevel(BattleType type, int32_t difficulty);
    void StartLevelRoutine();
    // Stops every routine of the level: waves, boss and buff items.
    void StopLevelRoutine() { StopAllRoutines(); }
    void StartBuffItemSpawnRoutine();
    void StopBuffItemSpawnRoutine();
    // Waits the intro out, then runs the waves: eleven ticks a second apart while fewer than 50 are
    // alive, again from tick 0 once the field is empty, until the boss may be tried.
    Engine::Routine LevelRoutine();
    Engine::Routine BuffItemSpawnRoutine();
    // Whether the running stage's mode tries the boss now.
    bool ShouldTryStageBoss() const;

    // count characters placed by the position rule, each through SpawnEnemyCharacter.
    void SpawnEnemy(CharacterType characterType, int32_t count, int32_t enemyIndex, int32_t level, float dist,
                    SpawnPositionType spawnPositionType, bool isBossUI);
    void SpawnEnemyCharacter(CharacterType type, int32_t enemyIndex, Engine::Vector2 spawnPos, int32_t level, bool isBossUI);
    void SpawnScareCrow(Engine::Vector2 pos);
    // Every entry of a wave tick, at the battle's enemy level.
    void SpawnTick(const std::vector<TickSpawnInfo>& tick);

    // Where count spawns of one order stand (random rules draw from the gameplay stream).
    static std::vector<Engine::Vector2> GetSpawnPositions(int32_t count, float dist, SpawnPositionType type);
    // A point at distance dist from the field centre in a random direction.
    static Engine::Vector2 GetRandomPositionFromCenter(float dist);
    static BuffItemType GetBuffItemTypeForRoll(float r);
    static BuffItemType GetRandomBuffItemType();

    // The stage's spawn plan: the grade's template with its placeholders turned into the stage's kinds.
    static StageSpawnInfo GetStageSpawnInfo(int32_t stageDifficulty);
    // Builds a stage's plan from a given template (the table lookup left to the caller).
    static StageSpawnInfo BuildStageSpawnInfo(const StageSpawnInfo& stageTemplate, int32_t stageDifficulty);
    // Boss records of a stage: one, or two from the double-boss stage on.
    static std::vector<int32_t> GetBossIndices(int32_t stage);
    // Enemy kinds taking part in a stage of that grade.
    static int32_t GetEnemyKindCount(int32_t grade);
    // Normal enemies of one pass of a plan's waves (its kill target).
    static int32_t CountNormalEnemies(const StageSpawnInfo& plan);
    // Enemy level of any battle: the dungeon rule for the dungeon kinds, else the difficulty.
    static int32_t GetEnemyLevelByDifficulty(BattleType battleType, int32_t difficulty);
    // Whole part of the enemy-health table at that level; past the table's end its last entry.
    static BigDecimal GetEnemyHealthBase(int32_t enemyLevel);

    // Normal enemies of each stage template, in table order (index = stage grade).
    static inline std::vector<int32_t> stageEnemyCounts;
    static void SetStageEnemyCounts(std::vector<int32_t> counts);
    // The enemy count of a stage's grade; 0 when the table has no such grade.
    static int32_t GetStageEnemyCount(int32_t stage);

    // Stage grade 0 to 10 (stage 1 is 0; 0 and below count as 1).
    static int32_t GetStageGrade(int32_t stageDifficulty);
    // The enemy level of a dungeon level: Mine 10d + 10, the others 10d + their unlock stage.
    static int32_t GetEnemyLevelByDifficulty(DungeonType dungeonType, int32_t difficulty);

    // 100 x (1.03^h + (1.03^(h+1) - 1.03^h) x 0.5 x odd) with h = level / 2, truncated.
    static mpz_class CalculateGoldByLevelForCsv(int32_t level);
    // 4, times the factors of each threshold the step level reaches, times 1.02^k.
    static BigDecimal GetBaseStepFactorByLevel(int32_t k);

    // Gold of one kill at any level: the whole part of the enemy-gold table's entry, x 100 for a
    // boss. A level past the table's end (dungeon levels have no cap) takes the gold curve, so
    // no lookup runs off the table.
    mpz_class CalculateGoldByLevelInForce(int32_t level, bool isBoss) const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

private:
    Engine::RoutineId buffItemRoutine_ = 0;
    Links links_;
};

}  // namespace Kelvaran::Core
