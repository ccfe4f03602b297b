#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tools/BigDecimal.h"
#include "game/ui/GapInfoType.h"

namespace Kelvaran::Core {

// One row of the gap-info ring: a stat's new value and its change, with an up or down arrow.
class GapInfoIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Image> backgroundImage;
    std::vector<Engine::Handle<Engine::TweenAnimation>> gapInfoAnims;
    Engine::Handle<Engine::Text> currentValueText;
    Engine::Handle<Engine::Text> gapValueText;
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Image> arrowIconImage;
    // Plays the battle-power and health icons, chosen by its integer parameter "IconType" (0 power
    // up, 1 power down, 2 health up, 3 health down); off while a synergy's icon shows.
    Engine::Handle<Engine::Animator> iconAnimator;

    // The icon animator's controller and sprite set, and its states by "IconType".
    static constexpr const char* kIconAnimationSet = "GapInfoIcon";
    static constexpr std::array<const char*, 4> kIconStates = {"PowerUp", "PowerDown", "HealthUp", "HealthDown"};

    // Nothing is shown for a change below 0.01.
    virtual void ShowGapInfo(const BigDecimal& beforeValue, const BigDecimal& afterValue, GapInfoType gapInfoType,
                             int targetIdx);

    static GapInfoIndex& Build(Engine::Transform& parent, const std::string& name);
};

}  // namespace Kelvaran::Core
