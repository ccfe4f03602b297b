/*
 * Turns the pop-up package row into a row of the shop's own list, changing only which badges show
 * and what is refreshed after a purchase.
 */
#include "game/shop/ShopListIndexHybrid.h"

#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"

namespace Kelvaran::Core {

void ShopListIndexHybrid::InitProduct() {
    ShopListIndexPopupPackage::InitProduct();
    // The honour medals always show on these rows; the one-plus-one mark never.
    if (Engine::GameObject* medals = badges.honorMedalWrapperObj.Get()) medals->SetActive(true);
    if (Engine::GameObject* mark = badges.onePlusOneObj.Get()) mark->SetActive(false);
    // Hidden after the base InitProduct, which has already chosen its sprite.
    if (Engine::Image* icon = packageIconImage.Get()) icon->gameObject().SetActive(false);
}

void ShopListIndexHybrid::OnPaymentSuccessInner() {
    if (ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup)) shop->UpdateShopListIndices(ShopCategory::Package);
}

}  // namespace Kelvaran::Core
