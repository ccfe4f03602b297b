/*
 * Sells a row through the store: a click that passes the validity check goes to PurchaseManager,
 * and the success callback updates the gem products.
 */
#include "game/shop/ShopListIndexIAP.h"

#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

void ShopListIndexIAP::BuildWidgets(int32_t rewardIconCount) {
    ShopListIndex::BuildWidgets(rewardIconCount);
    badges.Build(transform());
}

void ShopListIndexIAP::InitProduct() {
    ShopListIndex::InitProduct();
    badges.Init(product, true);
}

void ShopListIndexIAP::UpdateUI() {
    ShopListIndex::UpdateUI();
    badges.UpdateValueText(product);
    SetCaption(PurchaseManager::Instance().GetLocalizedPriceString(productId));
}

void ShopListIndexIAP::OnClickPurchaseButton() {
    // A row that can no longer be bought is redrawn instead, so the player sees its present state.
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(6);
    OnPaymentSuccess();
}

void ShopListIndexIAP::OnPaymentSuccess() {
    // The callback captures nothing of this row, which may be gone when the store answers.
    PurchaseManager::Instance().BuyInAppProduct(product, [] { KelvaranGemManager::Instance().UpdateEarnGemProducts(); }, true);
}

}  // namespace Kelvaran::Core
