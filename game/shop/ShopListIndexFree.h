#pragma once

#include <cstdint>

#include "game/shop/ShopListIndex.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

// A free row ("FTD_000" free diamonds, "FTD_007" the booster's daily bonus).
class ShopListIndexFree : public ShopListIndex {
public:
    int32_t targetUpdateTabNotificationCategory = -1;
    Engine::Handle<KelvaranNotification> notification;

    void UpdateUI() override;
    void OnClickPurchaseButton() override;
};

}  // namespace Kelvaran::Core
