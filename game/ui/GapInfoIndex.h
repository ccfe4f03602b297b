#pragma once

#include <string>
#include <vector>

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
    // The icon animator: enabled, its integer parameter "IconType" (0 power up, 1 power down,
    // 2 health up, 3 health down) and how often it was restarted.
    bool iconAnimatorEnabled = true;
    int iconTypeParameter = 0;
    int iconAnimatorRestarts = 0;

    // Nothing is shown for a change below 0.01.
    virtual void ShowGapInfo(const BigDecimal& beforeValue, const BigDecimal& afterValue, GapInfoType gapInfoType,
                             int targetIdx);

    static GapInfoIndex& Build(Engine::Transform& parent, const std::string& name);
};

}  // namespace Kelvaran::Core
