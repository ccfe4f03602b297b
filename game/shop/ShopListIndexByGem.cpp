/*
 * Runs a shop row priced in gems by adding value badges and a price caption to the shared row. The
 * base step comes first in building, loading and refreshing, since the badges and the price depend
 * on its widgets and product.
 */
#include "game/shop/ShopListIndexByGem.h"

#include "game/shop/PurchaseManager.h"

namespace Kelvaran::Core {

void ShopListIndexByGem::BuildWidgets(int32_t rewardIconCount) {
    ShopListIndex::BuildWidgets(rewardIconCount);
    badges.Build(transform());
}

void ShopListIndexByGem::InitProduct() {
    ShopListIndex::InitProduct();
    badges.Init(product, true);
    ShowPriceIcon(purchasePriceIcon, purchaseButtonText, PurchaseMethodType::Gem);
    SetCaption(product.price.get_str());
}

void ShopListIndexByGem::UpdateUI() {
    ShopListIndex::UpdateUI();
    badges.UpdateValueText(product);
    // Written after the base refresh so that the price is the caption that remains.
    SetCaption(product.price.get_str());
}

void ShopListIndexByGem::OnClickPurchaseButton() {
    // A refused click still refreshes the row, so it shows the count that blocked it.
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    PurchaseManager::Instance().OnClickPurchaseButtonByGem(product, nullptr);
}

}  // namespace Kelvaran::Core
