#pragma once

#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/common/CharacterType.h"
#include "game/combat/FacingDirection.h"
#include "game/data/SpawnPositionType.h"
#include "game/data/StageSpawnInfo.h"
#include "game/common/BattleType.h"
#include "game/common/BuffItemType.h"
#include "game/common/DungeonType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class TweenAnimation;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class ClearGuidePopup;
class KelvaranCharacter;
class KelvaranCharacterHealth;

// Fills the battlefield: turns stages and dungeon levels into enemy levels, kill gold and spawn
// plans, walks the player in, runs the waves under the 50-alive cap, keeps the live and slain counts
// with the clear they lead to, and runs the boss fights and the dungeon intros with their countdowns.
class KelvaranLevelManager : public Wrenfold::Tools::WFSingleton<KelvaranLevelManager>,
                             public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr int32_t kBossGoldMultiplier = 100;
    static constexpr int32_t kDummyEnemyIndex = 5;
    static constexpr float kBossTimerSeconds = 20.0f;

    // What the level asks of the battle around it; BattleWiring connects each.
    struct Links {
        // One pooled character set up on the enemies' field layer; null when none could be (no pool,
        // a stat row the table lacks), so nothing is counted on the field.
        std::function<KelvaranCharacter*(CharacterType type, int32_t enemyIndex, Engine::Vector2 pos, int32_t level,
                                         bool isBossUI, FacingDirection facing)>
            spawnEnemyCharacter;
        std::function<KelvaranCharacter*(Engine::Vector2 pos)> spawnScareCrow;
        // A still buff item of that kind on the field.
        std::function<void(BuffItemType kind, Engine::Vector2 pos)> createBuffItem;
        // The skill dock's cooldowns back to ready (a boss fight's start).
        std::function<void()> resetSkillCooldowns;
        // GuideTutorialManager.currentBasicTutorialIdx (0 while empty) and isTutorialIng (false while
        // empty: the first fight goes on without waiting).
        std::function<int32_t()> basicTutorialCount;
        std::function<bool()> isTutorialShowing;
        // KelvaranSynergyManager.CheckAndStartMaxSynergyBuff (every fight's start).
        std::function<void()> checkAndStartMaxSynergyBuff;
        // KelvaranPopupManager.clearGuidePopup, closed when a boss fight starts.
        std::function<ClearGuidePopup*()> clearGuidePopup;
        template <class F>
        void VisitLinks(F&& f) const {
            f("spawnEnemyCharacter", spawnEnemyCharacter);
            f("spawnScareCrow", spawnScareCrow);
            f("createBuffItem", createBuffItem);
            f("resetSkillCooldowns", resetSkillCooldowns);
            f("basicTutorialCount", basicTutorialCount);
            f("isTutorialShowing", isTutorialShowing);
            f("checkAndStartMaxSynergyBuff", checkAndStartMaxSynergyBuff);
            f("clearGuidePopup", clearGuidePopup);
        }
    };
    void SetLinks(Links links) { links_ = std::move(links); }
    const Links& links() const { return links_; }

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

    // Boss state: every boss-bar character since the last reset, their summed maximum health, the
    // player's run out of the way, and whether this stage battle has tried its boss.
    std::vector<Engine::Handle<KelvaranCharacterHealth>> bossEnemyHealthList;
    BigDecimal bossEnemyTotalHealth;
    bool isPlayerBossAwayDoing = false;
    bool isStageBossTried = false;
    // The boss-entrance animations of the HUD, played together.
    std::vector<Engine::Handle<Engine::TweenAnimation>> bossSpawnAnims;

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
    static constexpr double kCanvasPollSeconds = 0.1;
    static constexpr float kWalkInSpeed = 8.0f;
    static constexpr float kStopSpeed = 12.0f;

    // Builds the battle's spawn plan and starts its level routine (stages and dungeons).
    void StartLevel(BattleType type, int32_t difficulty);
    void StartLevelRoutine();
    // Stops every routine of the level: waves, boss fight, boss and mine spawning, buff items.
    void StopLevelRoutine();
    void StartBuffItemSpawnRoutine();
    void StopBuffItemSpawnRoutine();
    // The common start, the stage intro and the waves: eleven ticks a second apart while fewer than
    // 50 are alive, again from tick 0 once the field is empty, until the boss may be tried. The
    // dungeon kinds go on in their intro.
    Engine::Routine LevelRoutine();
    Engine::Routine BuffItemSpawnRoutine();
    // Whether the running stage's mode tries the boss now.
    bool ShouldTryStageBoss() const;
    // What every fight start does: everyone resumes, the player takes damage and input again, the
    // specials restart and auto move is read back.
    void BattleStartCommonRoutines();

    // The boss of the best stage may be fought: opened, not the last stage, and the bar showing.
    bool CanTryStageBoss() const;
    void OnClickTryStageBossButton() { StartStageBossRoutine(false); }
    // Replaces the running level routine by the stage's boss fight.
    void StartStageBossRoutine(bool exceptEnemyPool);
    Engine::Routine StageBossRoutine(bool exceptEnemyPool);
    // Every entry of the boss ticks a second apart, all on the boss bar; then spawning is complete.
    Engine::Routine BossSpawnRoutine();
    // The mine's eleven timed ticks under the cap, each character counting toward the kill share.
    Engine::Routine MineSpawnRoutine();
    Engine::Routine DungeonIntroRoutine(BattleType type);
    void SetBossAwayDoing(bool value) { isPlayerBossAwayDoing = value; }
    BigDecimal GetCurrentTotalBossHealth() const;
    void AddBossEnemyTotalHealth(const BigDecimal& value) { bossEnemyTotalHealth = bossEnemyTotalHealth + value; }
    void ResetBossEnemyHealthInfo();
    // The surviving boss-list characters can no longer be hurt (a lost or left fight fading out).
    void GetAllBossesSuperArmored();

    // count characters placed by the position rule, each through SpawnEnemyCharacter.
    void SpawnEnemy(CharacterType characterType, int32_t count, int32_t enemyIndex, int32_t level, float dist,
                    SpawnPositionType spawnPositionType, bool isBossUI);
    // One character on the field, counted only when it stands there; boss-bar characters join the
    // boss list and a boss makes its entrance.
    void SpawnEnemyCharacter(CharacterType type, int32_t enemyIndex, Engine::Vector2 spawnPos, int32_t level, bool isBossUI);
    void SpawnScareCrow(Engine::Vector2 pos);
    // Every entry of a wave tick, at the battle's enemy level.
    void SpawnTick(const std::vector<TickSpawnInfo>& tick, bool isBossUI);
    // The boss's burst over its head and its pop-in.
    void ShowBossAppear(Engine::Vector2 pos, Engine::Transform& characterTransform);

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
    // Every character of a plan's normal ticks, of any kind (the mine's kill target).
    static int32_t CountAllNormalSpawns(const StageSpawnInfo& plan);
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
    // Enemy health of a step level k (the reference curve the health table is written from).
    static BigDecimal GetEnemyHealthBaseForCsvInner(int32_t k);
    // Enemy health of a level: odd levels take their step level, even levels the midpoint to the next.
    static BigDecimal GetEnemyHealthBaseForCsv(int32_t level);

    // Gold of one kill at any level: the whole part of the enemy-gold table's entry, x 100 for a
    // boss. A level past the table's end (dungeon levels have no cap) takes the gold curve, so
    // no lookup runs off the table.
    mpz_class CalculateGoldByLevelInForce(int32_t level, bool isBoss) const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

private:
    // "CLEAR" when the field is empty, fully spawned and time is left on the battle watch.
    void ClearIfFieldEmpty();
    int32_t BasicTutorialCount() const;
    Engine::Routine WalkPlayerInUntil(float x);
    void StopPlayer();
    float PlayerX() const;
    void StartBossSpawning();
    // The leader runs out of the bosses' way; the run clears isPlayerBossAwayDoing on arrival.
    void StartPlayerBossAway();
    // The battle timer counts down the fight; its end loses it.
    void StartFightCountdown(float seconds);

    Engine::RoutineId buffItemRoutine_ = 0;
    Links links_;
};

}  // namespace Kelvaran::Core
