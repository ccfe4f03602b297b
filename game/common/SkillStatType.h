/*
 * Numbers the stats of a skill and lists their names by value, so index 7 is "SkillPenetrate".
 * SpecBuff keeps these numbers as enumIdx for both its basic and its active skill family, so
 * renumbering a member changes which stat an index means.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Stats of one idle skill.
enum class SkillStatType : int32_t {
    SkillCooldown = 0,
    SkillCooldownMultiplier = 1,
    SkillProjectileCnt = 2,
    SkillRepeatCnt = 3,
    SkillRepeatTerm = 4,
    SkillRepeatTermMultiplier = 5,
    SkillRangeMultiplier = 6,
    SkillPenetrate = 7,
    SkillDurationMultiplier = 8,
};

inline constexpr std::array<std::string_view, 9> kSkillStatTypeNames = {
    "SkillCooldown",        "SkillCooldownMultiplier", "SkillProjectileCnt",
    "SkillRepeatCnt",       "SkillRepeatTerm",         "SkillRepeatTermMultiplier",
    "SkillRangeMultiplier", "SkillPenetrate",          "SkillDurationMultiplier",
};

constexpr std::span<const std::string_view> EnumNameTable(SkillStatType) { return kSkillStatTypeNames; }

}  // namespace Kelvaran::Core
