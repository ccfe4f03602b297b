#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "game/common/DealingType.h"
#include "game/common/BattleType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

// Where the icon of a kill reward flies to; the owner of the link picks the widget (the drawer's
// farming-chest button while the drawer is open, else its first toggle, and so on).
enum class KillRewardIcon { Gold, FarmingChest, SoulFire, DarkCube };

// What the fighting characters ask of the battle around them: the level manager's counts and bases,
// the battle manager's kind, boss bar and auto choices, the camera's shake, the damage meter, the
// party's followers, the flying reward icons, the save, the guided tutorial's progress and the
// routine event's dark cubes. The battle scene links each to its owner. A link left empty is
// skipped; the values read through an empty link are the neutral ones given below.
struct CombatLinks {
    // Level manager.
    std::function<BigDecimal()> currentEnemyHealthBase;  // 1 when absent
    std::function<void(int32_t delta)> modifyEnemyCnt;
    std::function<void(int32_t delta)> modifyCurrentSlayedEnemyCnt;
    std::function<int32_t()> currentEnemyCnt;  // 0 when absent
    std::function<mpz_class()> currentGoldBase;
    std::function<mpz_class()> currentBossGoldBase;
    std::function<float()> farmingChestLootChance;  // 0 when absent

    // Battle manager.
    std::function<BattleType()> currentBattleType;  // Empty when absent
    std::function<int32_t()> currentBattleDifficulty;
    std::function<void(bool isDead)> updateBossUI;
    std::function<bool()> isAutoSkillOn;   // false when absent
    std::function<bool()> isAutoMoveOn;    // false when absent
    std::function<bool()> isBossUIShown;   // the boss bar is up (a boss fight); false when absent

    // Camera manager: the small shake of an explosion in a clip.
    std::function<void()> cameraShakeSmallExplosion;

    // Damage meter.
    std::function<void(DealingType, int32_t referenceIdx, const BigDecimal& amount)> addDealingAmount;

    // The party's followers: their "Alive" flag and their ground shadows.
    std::function<void(bool alive)> setFollowersAlive;
    std::function<void(const Engine::Color&)> setAllPartyHeroShadowColor;

    // Kill rewards: an icon flying from a world point, and the save file written.
    std::function<void(KillRewardIcon, Engine::Vector2 worldFrom)> flyKillRewardIcon;
    std::function<void()> syncData;
    // The guided tutorial's count of finished tutorials and its inner step (0 when absent).
    std::function<int32_t()> basicTutorialCount;  // GuideTutorialManager.currentBasicTutorialIdx
    std::function<int32_t()> currentBasicTutorialInnerIdx;
    // The routine event's dark cubes of a kill: the base amount with the event's stage bonus; none
    // outside the event (RoutineEventManager.isInEvent, GetBonusFactoredAmountStageAndDungeon).
    std::function<std::optional<mpz_class>(int32_t baseAmount)> routineEventDarkCubes;

    static CombatLinks& Current();

    bool AutoSkillOn() const { return isAutoSkillOn && isAutoSkillOn(); }
    bool AutoMoveOn() const { return isAutoMoveOn && isAutoMoveOn(); }
    bool BossUIShown() const { return isBossUIShown && isBossUIShown(); }
    BigDecimal EnemyHealthBase() const { return currentEnemyHealthBase ? currentEnemyHealthBase() : BigDecimal::One(); }
    BattleType BattleKind() const { return currentBattleType ? currentBattleType() : BattleType::Empty; }
    int32_t EnemyCount() const { return currentEnemyCnt ? currentEnemyCnt() : 0; }

    template <class F>
    void VisitLinks(F&& f) const {
        f("currentEnemyHealthBase", currentEnemyHealthBase);
        f("modifyEnemyCnt", modifyEnemyCnt);
        f("modifyCurrentSlayedEnemyCnt", modifyCurrentSlayedEnemyCnt);
        f("currentEnemyCnt", currentEnemyCnt);
        f("currentGoldBase", currentGoldBase);
        f("currentBossGoldBase", currentBossGoldBase);
        f("farmingChestLootChance", farmingChestLootChance);
        f("currentBattleType", currentBattleType);
        f("currentBattleDifficulty", currentBattleDifficulty);
        f("updateBossUI", updateBossUI);
        f("isAutoSkillOn", isAutoSkillOn);
        f("isAutoMoveOn", isAutoMoveOn);
        f("isBossUIShown", isBossUIShown);
        f("cameraShakeSmallExplosion", cameraShakeSmallExplosion);
        f("addDealingAmount", addDealingAmount);
        f("setFollowersAlive", setFollowersAlive);
        f("setAllPartyHeroShadowColor", setAllPartyHeroShadowColor);
        f("flyKillRewardIcon", flyKillRewardIcon);
        f("syncData", syncData);
        f("basicTutorialCount", basicTutorialCount);
        f("currentBasicTutorialInnerIdx", currentBasicTutorialInnerIdx);
        f("routineEventDarkCubes", routineEventDarkCubes);
    }
};

}  // namespace Kelvaran::Core
