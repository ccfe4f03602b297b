#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <vector>

#include "game/frame/DungeonType.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Turns stages and dungeon levels into enemy levels and kill gold. The waves themselves run in the
// battle scene; this holds the tables' numbers and the balancing curves.
class KelvaranLevelManager : public Wrenfold::Tools::WFSingleton<KelvaranLevelManager> {
public:
    static constexpr int32_t kBossGoldMultiplier = 100;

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
};

}  // namespace Kelvaran::Core
