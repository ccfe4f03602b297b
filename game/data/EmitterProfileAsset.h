#pragma once

#include <cstdint>
#include <string>

#include "game/common/KelvaranEmitterProfileType.h"

namespace Kelvaran::Core {

// The pattern parameters of one bullet emitter profile. Counts, speed, range and lifetime of the
// bullets come from the skill that fires it.
struct EmitterProfileAsset {
    std::string name;  // a KelvaranEmitterProfileType member name
    KelvaranEmitterProfileType type = KelvaranEmitterProfileType::SKILL_BOOMERANG;
    std::string pattern;  // "Linear", "Homing", "Orbit" ...
    std::string aim;      // "Target", "Behind", "Player"
    std::string spread;   // "Skill", "Sector", "Circle"
    float speedScale = 1.0f;
    float deceleration = 0.0f;
    float homingTurnDegPerSec = 0.0f;
    float orbitDegPerSec = 0.0f;
    float scaleUpPerSec = 0.0f;
    bool returnsToCaster = false;
    bool followsCaster = false;
    int32_t inARow = 1;
    bool playsFlyingSound = false;

    friend bool operator==(const EmitterProfileAsset&, const EmitterProfileAsset&) = default;
};

}  // namespace Kelvaran::Core
