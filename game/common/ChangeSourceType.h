/*
 * Numbers the reasons for a change of amount and gives each a text name. The enum value is the
 * index into kChangeSourceTypeNames, and EnumNameTable hands that table to code that knows only
 * the enum's type.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Why an amount changed; its name goes into the currency telemetry. DungeonSweep and DungeonSkip keep
// the numbers 15 and 16 the dungeon telemetry was written with.
enum class ChangeSourceType : int32_t {
    StageEnemy = 0,
    StageEnemyBoss = 1,
    OfflineReward = 2,
    Summon = 3,
    DarkCubeSummon = 4,
    FarmingChest = 5,
    UpgradeGrowth = 6,
    UpgradeRune = 7,
    DisassembleRune = 8,
    DisassembleSoulWeapon = 9,
    ChangeNickname = 10,
    PurchaseByGem = 11,
    PurchaseByCurrency = 12,
    PurchaseReward = 13,
    DungeonEnter = 14,
    DungeonSweep = 15,
    DungeonSkip = 16,
    PurchaseRewardIAP = 17,
    ConditionalProduct = 18,
    HonorBox = 19,
    GuideTutorial = 20,
    GuideQuest = 21,
    DailyQuestClear = 22,
    WeeklyQuestClear = 23,
    RepeatableQuest = 24,
    DailyAndWeeklyMissionBonus = 25,
    ProgressPass = 26,
    MonthlyPassReward = 27,
    MonthlyPassQuest = 28,
    SpireLifeGuide = 29,
    DailyReward = 30,
    SupportEvent = 31,
    LaunchEvent = 32,
    RoutineEventDaily = 33,
    EventPurchasedDays = 34,
    Mail = 35,
    AdMailReward = 36,
    Coupon = 37,
    Cheat = 38,
};

// Entry n must name the enumerator with value n: entry 14 is "DungeonEnter" because DungeonEnter
// is 14. Inserting a name mid-list shifts the later ones. With the size fixed at 39, a surplus
// name fails to compile, but a missing one leaves an empty view at the end.
inline constexpr std::array<std::string_view, 39> kChangeSourceTypeNames = {
    "StageEnemy", "StageEnemyBoss", "OfflineReward", "Summon", "DarkCubeSummon", "FarmingChest",
    "UpgradeGrowth", "UpgradeRune", "DisassembleRune", "DisassembleSoulWeapon", "ChangeNickname",
    "PurchaseByGem", "PurchaseByCurrency", "PurchaseReward", "DungeonEnter", "DungeonSweep", "DungeonSkip",
    "PurchaseRewardIAP", "ConditionalProduct", "HonorBox", "GuideTutorial", "GuideQuest", "DailyQuestClear",
    "WeeklyQuestClear", "RepeatableQuest", "DailyAndWeeklyMissionBonus", "ProgressPass", "MonthlyPassReward",
    "MonthlyPassQuest", "SpireLifeGuide", "DailyReward", "SupportEvent", "LaunchEvent", "RoutineEventDaily",
    "EventPurchasedDays", "Mail", "AdMailReward", "Coupon", "Cheat",
};

// The argument's value is ignored; its type alone picks this overload, so other enums in the
// namespace can share the function name.
constexpr std::span<const std::string_view> EnumNameTable(ChangeSourceType) { return kChangeSourceTypeNames; }

}  // namespace Kelvaran::Core
