/*
 * Runs package rows that can be paid in the store, with gems or by watching an ad. UpdateUI shows
 * the buttons that fit the product's method, and each button checks the purchase again before it
 * starts its own path. The store and gem paths both end in OnPaymentSuccessInner, which derived
 * rows may replace, while the ad path brings its own success step and refreshes the Special tab.
 */
#include "game/shop/ShopListIndexPopupPackage.h"

#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/shop/AdManager.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// May be null when no such popup is linked, so callers test the result.
ShopPopup* Shop() { return PurchaseManager::LinkedPopup(&ShopLinks::shopPopup); }
PopupPackagePopup* Packages() { return PurchaseManager::LinkedPopup(&ShopLinks::popupPackagePopup); }
void SetShownButton(const Engine::Handle<Engine::Button>& handle, bool shown) {
    if (Engine::Button* button = handle.Get()) button->gameObject().SetActive(shown);
}
}  // namespace

void ShopListIndexPopupPackage::BuildWidgets(int32_t rewardIconCount) {
    using Engine::UIFactory;
    ShopListIndex::BuildWidgets(rewardIconCount);
    badges.Build(transform());
    packageIconImage = &UIFactory::AddImage(UIFactory::Box(transform(), "PackageIcon", {0.1f, 0.5f}, {70, 70}), "PRD");
    Engine::Button& ad = UIFactory::MakeButton(transform(), "PurchaseByAdButton", {0.82f, 0.45f}, {150, 64}, {}, "",
                                               [this] { OnClickPurchaseByAdButton(); });
    purchaseByAdButton = &ad;
    Engine::Button& gem = UIFactory::MakeButton(transform(), "PurchaseByGemButton", {0.58f, 0.45f}, {150, 64}, {}, "",
                                                [this] { OnClickPurchaseByGemButton(); });
    purchaseByGemButton = &gem;
    gemPriceText = &UIFactory::AddText(UIFactory::Box(gem.transform(), "Label", {0.5f, 0.5f}, {140, 56}), "", 24);
    // Built on the gem button itself, beside its price text; InitProduct gives it the gem picture.
    gemPriceIcon = &BuildPriceIcon(gem);
}

void ShopListIndexPopupPackage::InitProduct() {
    ShopListIndex::InitProduct();
    badges.Init(product, true);
    ShowPriceIcon(gemPriceIcon, gemPriceText, PurchaseMethodType::Gem);
    // A product without an icon of its own falls back to the shared "PRD" picture.
    if (Engine::Image* icon = packageIconImage.Get())
        icon->spriteName = KelvaranAssetManager::Instance().HasIcon(productId) ? productId : "PRD";
}

void ShopListIndexPopupPackage::UpdateUI() {
    ShopListIndex::UpdateUI();
    badges.UpdateValueText(product);
    const PurchaseMethodType method = product.purchaseMethodType;
    // Hybrid counts as in-app here and also gets the gem button below, so it shows two buttons;
    // IAP, Ad and Gem show one each.
    const bool inApp = method != PurchaseMethodType::Ad && method != PurchaseMethodType::Gem;
    if (Engine::Button* button = purchaseButton.Get()) button->gameObject().SetActive(inApp);
    SetShownButton(purchaseByAdButton, method == PurchaseMethodType::Ad);
    SetShownButton(purchaseByGemButton, method == PurchaseMethodType::Gem || method == PurchaseMethodType::Hybrid);
    if (inApp) SetCaption(PurchaseManager::Instance().GetLocalizedPriceString(productId));
    // Written for every method, even while the gem button is hidden.
    if (Engine::Text* gem = gemPriceText.Get()) gem->text = product.price.get_str();
}

void ShopListIndexPopupPackage::OnClickPurchaseButton() {
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(6);
    OnPaymentSuccess();
}

void ShopListIndexPopupPackage::OnPaymentSuccess() {
    PurchaseManager::Instance().BuyInAppProduct(
        product,
        [handle = Engine::Handle<ShopListIndexPopupPackage>(this)] {
            // A virtual call through a handle: a derived row runs its own refresh, and a row
            // destroyed during payment is skipped.
            if (ShopListIndexPopupPackage* row = handle.Get()) row->OnPaymentSuccessInner();
        },
        true);
}

void ShopListIndexPopupPackage::OnClickPurchaseByGemButton() {
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    PurchaseManager::Instance().OnClickPurchaseButtonByGem(product, [handle = Engine::Handle<ShopListIndexPopupPackage>(this)] {
        if (ShopListIndexPopupPackage* row = handle.Get()) row->OnPaymentSuccessInner();
    });
}

void ShopListIndexPopupPackage::OnClickPurchaseByAdButton() {
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(true, 0.75f);
    // Copied because the ad outlasts this call; the callbacks below use the copy and never the
    // row.
    const Product bought = product;
    AdManager::Instance().PlayRewardedAd([bought](bool rewarded) {
        // Taken down before the reward test, so an ad left early does not leave the loading cover
        // up.
        if (UIManager::HasInstance()) UIManager::Instance().IsLoading(false, 0.75f);
        if (!rewarded) return;
        // Nothing is deducted, as watching the ad was the price; the step only logs and reports
        // success.
        auto spend = [bought] {
            if (KelvaranLogger::HasInstance())
                KelvaranLogger::Instance().SendPurchaseProductLog(
                    PurchaseMethodType::Ad, bought.productID, KelvaranTools::GetLocalizedString("Shop", bought.productID),
                    "Ad", std::to_string(PurchaseManager::Instance().inAppPurchaseScore), "Ad", "0", "0", "0");
            return true;
        };
        auto success = [bought] {
            if (ShopPopup* shop = Shop()) {
                // The ad level is redrawn together with the Special rows because both stand on
                // that tab.
                shop->UpdateAdLevel();
                shop->UpdateShopListIndices(ShopCategory::Special);
            }
            if (KelvaranLogger::HasInstance())
                KelvaranLogger::Instance().SendAdWatchedLog("PurchasedByAd", bought.productID,
                                                            bought.reward.rewardCount.get_str());
            if (PopupPackagePopup* packages = Packages()) packages->CheckAndClosePopup(std::string());
        };
        PurchaseManager::Instance().PurchaseGeneralProduct(bought, success, spend, true);
    });
}

void ShopListIndexPopupPackage::OnPaymentSuccessInner() {
    PopupPackagePopup* packages = Packages();
    if (packages) packages->CheckAndShowGradePackageButton();
    if (ShopPopup* shop = Shop()) shop->UpdateShopListIndices(ShopCategory::Package);
    // Without the package popup there is no offer to close and no next grade to open.
    if (!packages) return;
    packages->CheckAndClosePopup(std::string());
    // Asked after the purchase and after the open offer was told to close, so the grade found here
    // is the one to offer next. A value of 0 or less means there is none.
    const int32_t grade = PopupPackagePopup::GetCurrentGradePackageIdx();
    if (grade > 0 && PopupPackagePopup::CanBuyGradePackage(grade)) packages->OnClickGradePackageButton();
}

}  // namespace Kelvaran::Core
