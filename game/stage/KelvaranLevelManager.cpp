#include "game/stage/KelvaranLevelManager.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>

#include "game/data/KelvaranAssetManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

void KelvaranLevelManager::OnCreate() { WFSingleton<KelvaranLevelManager>::OnCreate(); }

void KelvaranLevelManager::SetStageEnemyCounts(std::vector<int32_t> counts) { stageEnemyCounts = std::move(counts); }

int32_t KelvaranLevelManager::GetStageEnemyCount(int32_t stage) {
    const auto grade = static_cast<size_t>(GetStageGrade(stage));
    return grade < stageEnemyCounts.size() ? stageEnemyCounts[grade] : 0;
}

int32_t KelvaranLevelManager::GetStageGrade(int32_t stageDifficulty) {
    struct Step {
        int32_t fromStage;
        int32_t grade;
    };
    static constexpr std::array<Step, 10> kSteps = {{{1000, 10}, {800, 9}, {600, 8}, {400, 7}, {200, 6},
                                                     {100, 5}, {50, 4}, {10, 3}, {5, 2}, {2, 1}}};
    if (stageDifficulty == 1) return 0;
    for (const Step& step : kSteps) {
        if (stageDifficulty >= step.fromStage) return step.grade;
    }
    return 1;
}

int32_t KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType dungeonType, int32_t difficulty) {
    constexpr int32_t term = CORE_CONFIG::DUNGEON_DIFFICULTY_STAGE_TERM;
    if (!Wrenfold::Tools::IsDefined(dungeonType)) return 0;
    if (dungeonType == DungeonType::Mine) return term * difficulty + term;
    const int32_t unlock = CORE_CONFIG::DUNGEON_UNLOCK_STAGE[static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType))];
    return (difficulty + unlock / term) * term;
}

mpz_class KelvaranLevelManager::CalculateGoldByLevelForCsv(int32_t level) {
    const int32_t h = level / 2;
    const int32_t odd = level - 2 * h;
    const double low = std::pow(1.03, h);
    const double high = std::pow(1.03, h + 1);
    return mpz_class(std::trunc((low + (high - low) * 0.5 * odd) * 100.0));
}

BigDecimal KelvaranLevelManager::GetBaseStepFactorByLevel(int32_t k) {
    if (k == 1) return BigDecimal(4);
    struct Threshold {
        int32_t level;
        double factor;
    };
    static constexpr std::array<Threshold, 10> kThresholds = {{{3, 5.0},
                                                               {4, 2.0},
                                                               {5, 2.0},
                                                               {6, 1.5 * 1.5},
                                                               {7, 1.5 * 1.5},
                                                               {8, 1.5},
                                                               {10, 1.5},
                                                               {13, 1.5},
                                                               {18, 1.5},
                                                               {23, 1.5}}};
    BigDecimal value(4);
    for (const Threshold& threshold : kThresholds) {
        if (k < threshold.level) break;
        value *= BigDecimal(threshold.factor);
    }
    return value * BigDecimal(std::pow(1.02, k));
}

mpz_class KelvaranLevelManager::CalculateGoldByLevelInForce(int32_t level, bool isBoss) const {
    const auto& table = KelvaranAssetManager::Instance().enemyGoldList();
    mpz_class gold;
    std::optional<BigDecimal> entry;
    if (level >= 0 && static_cast<size_t>(level) < table.size()) {
        entry = KelvaranTools::ParseCompressedString(table[static_cast<size_t>(level)]);
    }
    if (entry) {
        gold = entry->integerValue();
        if (BigDecimal::Compare(*entry, BigDecimal::Zero()) < 0) gold = -gold;
    } else {
        KelvaranTools::LogWarning(fmt::format("Enemy gold of level {} is not in the table ({} levels); the gold curve is used",
                                              level, table.size()));
        gold = CalculateGoldByLevelForCsv(std::max(0, level));
    }
    return isBoss ? mpz_class(gold * kBossGoldMultiplier) : gold;
}

}  // namespace Kelvaran::Core
