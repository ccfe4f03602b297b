#pragma once

#include <optional>
#include <string>

namespace Kelvaran::Core {

// What the soul-weapon screens show of the soul-fire summon: the summon level and its gauge, and the
// soul fire held on the badge (nothing: hidden).
struct SoulFireGaugeView {
    std::string summonLevelText;
    std::string summonCountText;
    float summonGaugeFill = 0.0f;
    bool isSummonGaugeMax = false;
    std::optional<std::string> soulFireCountText;

    void UpdateSoulFireText();
    // The gauge of the lifetime summon count, then the badge.
    void UpdateSoulFireGauge();
};

}  // namespace Kelvaran::Core
