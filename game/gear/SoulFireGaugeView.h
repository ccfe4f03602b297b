#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// What the soul-weapon screens show of the soul-fire summon: the summon level with its gauge, and
// the soul fire held on a badge (hidden at 0).
class SoulFireGaugeView {
public:
    Engine::Handle<Engine::GameObject> soulFireCountTextObj;
    Engine::Handle<Engine::Text> soulWeaponSoulFireCountText;
    Engine::Handle<Engine::Text> soulWeaponSummonLevelText;
    Engine::Handle<Engine::Text> soulWeaponSummonCountText;
    Engine::Handle<Engine::Image> soulWeaponSummonGaugeFillImage;

    virtual ~SoulFireGaugeView() = default;

    void UpdateSoulFireText();
    // "LEVEL_N" of the summon level; the count within the level over its span, the gauge filled
    // that far in cyan ("MAX", full, in green at the top level); then the badge.
    void UpdateSoulFireGauge();
};

}  // namespace Kelvaran::Core
