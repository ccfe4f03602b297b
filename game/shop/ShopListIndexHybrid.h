#pragma once

#include "game/shop/ShopListIndexPopupPackage.h"

namespace Kelvaran::Core {

// A shop package with an in-app price and a gem or ad alternative ("kelvaran.pack" rows). It pays
// as the pop-up package rows do; after a purchase only the shop's Package tab is refreshed.
class ShopListIndexHybrid : public ShopListIndexPopupPackage {
public:
    void InitProduct() override;
    void OnPaymentSuccessInner() override;
};

}  // namespace Kelvaran::Core
