/*
 * Gives the quest measures consecutive numbers from 0 to 21 and a name table in the same order, so
 * that a measure's number finds its name directly.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What a quest measures; the quest table's "QUEST_TYPE".
enum class QuestType : int32_t {
    ReachStage = 0,
    StageClear = 1,
    ReachPartyLevel = 2,
    SummonSkill = 3,
    SummonEquipment = 4,
    SummonRelic = 5,
    SummonWing = 6,
    SummonHero = 7,
    LevelUpSkill = 8,
    LevelUpEquipment = 9,
    LevelUpRelic = 10,
    LevelUpWing = 11,
    LevelUpHero = 12,
    ReachPropertyLevel = 13,
    ReachGrowthLevel = 14,
    ReachTraitLevel = 15,
    DungeonCleared = 16,
    ReachDungeonLevel = 17,
    ReachSoulWeaponSummonLevel = 18,
    ReachSummonLevel = 19,
    AdWatched = 20,
    OfflineRewarded = 21,
};

// Adding a measure takes a member, a name at the same index and a larger array size. For example,
// DungeonCleared = 16 needs the seventeenth text; swapping two lines here would still compile and
// give both measures the wrong name.
inline constexpr std::array<std::string_view, 22> kQuestTypeNames = {
    "ReachStage",
    "StageClear",
    "ReachPartyLevel",
    "SummonSkill",
    "SummonEquipment",
    "SummonRelic",
    "SummonWing",
    "SummonHero",
    "LevelUpSkill",
    "LevelUpEquipment",
    "LevelUpRelic",
    "LevelUpWing",
    "LevelUpHero",
    "ReachPropertyLevel",
    "ReachGrowthLevel",
    "ReachTraitLevel",
    "DungeonCleared",
    "ReachDungeonLevel",
    "ReachSoulWeaponSummonLevel",
    "ReachSummonLevel",
    "AdWatched",
    "OfflineRewarded",
};

constexpr std::span<const std::string_view> EnumNameTable(QuestType) { return kQuestTypeNames; }

}  // namespace Kelvaran::Core
