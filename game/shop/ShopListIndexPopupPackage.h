#pragma once

#include "engine/ui/Image.h"
#include "game/shop/ShopListIndex.h"

namespace Kelvaran::Core {

// A package row with an in-app price and, by its method, a gem or an ad alternative (the rows of
// the pop-up package window and the shop's packages).
class ShopListIndexPopupPackage : public ShopListIndex {
public:
    ShopValueBadges badges;
    Engine::Handle<Engine::Image> packageIconImage;
    Engine::Handle<Engine::Button> purchaseByAdButton;
    Engine::Handle<Engine::Button> purchaseByGemButton;
    Engine::Handle<Engine::Text> gemPriceText;
    Engine::Handle<Engine::Image> gemPriceIcon;

    void InitProduct() override;
    void UpdateUI() override;
    // The in-app button.
    void OnClickPurchaseButton() override;
    virtual void OnClickPurchaseByAdButton();
    virtual void OnClickPurchaseByGemButton();
    // Asks the store; a confirmed payment is granted, then OnPaymentSuccessInner.
    virtual void OnPaymentSuccess();
    // After a purchase: the grade button, the shop's Package tab, the open offer, the next grade.
    virtual void OnPaymentSuccessInner();

    // Builds the kind's widgets (called by Build).
    void BuildWidgets(int32_t rewardIconCount) override;
};

}  // namespace Kelvaran::Core
