#pragma once

#include "game/shop/ShopListIndex.h"

namespace Kelvaran::Core {

// A row sold for an in-app price (the gem packs of the gem purchase popup).
class ShopListIndexIAP : public ShopListIndex {
public:
    ShopValueBadges badges;

    void InitProduct() override;
    void UpdateUI() override;
    void OnClickPurchaseButton() override;
    // Asks the store; a confirmed payment is granted and redraws the gem texts.
    virtual void OnPaymentSuccess();

    // Builds the kind's widgets (called by Build).
    void BuildWidgets(int32_t rewardIconCount) override;
};

}  // namespace Kelvaran::Core
