#pragma once

#include <cstdint>

#include "engine/Transform.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The stage guide pass: bought once, with a free and a premium ladder whose last claimed steps it
// keeps (-1 none). Setters raise their data event when isTrigger is true.
class SpireLifeGuidePopup : public KelvaranPopup {
public:
    int32_t guidePassPurchased = 0;
    int32_t guidePassNormalRewarded = -1;
    int32_t guidePassPremiumRewarded = -1;

    static SpireLifeGuidePopup& Build(Engine::Transform& parent);

    void SetGuidePassPurchased(int32_t value, bool isTrigger);
    void SetGuidePassNormalRewarded(int32_t value, bool isTrigger);
    void SetGuidePassPremiumRewarded(int32_t value, bool isTrigger);
    // Toast "GUIDE_PASS_ACTIVATED", the pass marked bought, the popup opened.
    void ActivateGuidePass();
};

}  // namespace Kelvaran::Core
