#pragma once

#include <vector>

#include "game/common/Reward.h"
#include "game/shop/ShopListIndex.h"

namespace Kelvaran::Core {

// The honour-box row ("SPH_000"): opens every honour box held at once.
class ShopListIndexHonorBox : public ShopListIndex {
public:
    int32_t targetUpdateTabNotificationCategory = -1;

    void UpdateUI() override;
    void OnClickPurchaseButton() override;
    // One HonorBox reward per box kind held (count held, extra "1" to "3"), unpacked.
    std::vector<Reward> GetCurrentAllHonorBoxRewards() const;
};

}  // namespace Kelvaran::Core
