#pragma once

#include "game/shop/ShopListIndex.h"

namespace Kelvaran::Core {

// A row paid in gems, with a confirmation first (the shop and the routine event's gem shop).
class ShopListIndexByGem : public ShopListIndex {
public:
    ShopValueBadges badges;

    void InitProduct() override;
    void UpdateUI() override;
    void OnClickPurchaseButton() override;

    // Builds the kind's widgets (called by Build).
    void BuildWidgets(int32_t rewardIconCount) override;
};

}  // namespace Kelvaran::Core
