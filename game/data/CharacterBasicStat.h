/*
 * Holds the basic stats of one character as a plain value with no logic of its own. Numbers start
 * at zero and lists start empty, so a field left unset reads as zero rather than as garbage.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/common/ActionMoveType.h"
#include "game/data/ActionPattern.h"
#include "game/common/CharacterSourceType.h"
#include "game/common/SynergyAttribute.h"

namespace Kelvaran::Core {

// The basic stats of one character row (hero, normal enemy or boss).
struct CharacterBasicStat {
    std::vector<SynergyAttribute> attributes;  // a hero's element, then its class
    CharacterSourceType sourceType = CharacterSourceType::NoneType;
    double maxHP = 0.0;
    float spBaseCooldown = 0.0f;
    double defendMultiplier = 0.0;
    ActionMoveType moveType = ActionMoveType::Neutral;
    double moveSpeed = 0.0;
    float tenacity = 0.0f;
    double evasion = 0.0;
    double criticalMultiplierStep1 = 0.0;
    double criticalMultiplierStep2 = 0.0;
    double criticalMultiplierStep3 = 0.0;
    double criticalMultiplierStep4 = 0.0;
    float criticalChance = 0.0f;
    float distanceRadius = 0.0f;
    float modelOffsetY = 0.0f;
    float colOffsetY = 0.0f;
    float wingOffsetY = 0.0f;
    bool isWingFlatRun = false;
    float radius = 0.0f;
    float textOffset = 0.0f;
    int32_t shadowSize = 0;
    float shadowOffset = 0.0f;
    int32_t damagedExplosionID = 0;
    int32_t deathSfxID = 0;
    float mass = 0.0f;
    std::vector<ActionPattern> actionPatterns;

    // Compares member by member, floats exactly and lists in order. New fields join the comparison
    // automatically, but their types need an equality operator or this one becomes deleted.
    friend bool operator==(const CharacterBasicStat&, const CharacterBasicStat&) = default;
};

}  // namespace Kelvaran::Core
