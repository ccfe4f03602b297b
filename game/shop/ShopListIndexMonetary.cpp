/*
 * Sells rows paid from the player's own holdings. A click asks for confirmation, then Buy tests
 * the balance and hands PurchaseManager a spend step that tests it again, takes the price and logs
 * the balance before and after. While enabled, the row listens for currency changes and redraws,
 * so that a limited product's button follows what can be paid.
 */
#include "game/shop/ShopListIndexMonetary.h"

#include "game/data/KelvaranLogger.h"
#include "game/common/ItemType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// Relies on the currencies from Diamond to Feather standing together in the enum; a method added
// between them would count as a currency.
bool IsCurrencyMethod(PurchaseMethodType method) {
    return method >= PurchaseMethodType::Diamond && method <= PurchaseMethodType::Feather;
}
}  // namespace

void ShopListIndexMonetary::OnEnable() {
    Wrenfold::Tools::EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
}

void ShopListIndexMonetary::OnDisable() {
    Wrenfold::Tools::EventRegister::WFEventStopListening<MonetaryDataEvent>(this);
}

void ShopListIndexMonetary::OnWFEvent(const MonetaryDataEvent& monetaryDataEvent) {
    if (monetaryDataEvent.monetaryDataEventType == MonetaryDataEventType::ModifyMonetary) UpdateUI();
}

MonetaryType ShopListIndexMonetary::GetMonetaryTypeByPurchaseMethodType(PurchaseMethodType method) {
    // The cast checks nothing, so callers test IsCurrencyMethod first. A method of value 5 gives
    // currency value 3.
    return static_cast<MonetaryType>(static_cast<int32_t>(method) - 2);
}

mpz_class ShopListIndexMonetary::GetCurrentHavings(PurchaseMethodType method) {
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    if (IsCurrencyMethod(method)) return holdings.GetMonetary(GetMonetaryTypeByPurchaseMethodType(method));
    if (method == PurchaseMethodType::HonorMedal) return holdings.GetItem(ItemType::HonorMedal);
    return 0;
}

void ShopListIndexMonetary::InitProduct() {
    ShopListIndex::InitProduct();
    ShowPriceIcon(purchasePriceIcon, purchaseButtonText, product.purchaseMethodType);
    SetCaption(KelvaranTools::GetCompressedStr(product.price));
}

void ShopListIndexMonetary::UpdateUI() {
    const int32_t purchased = purchasedCount();
    const int32_t max = product.maxPurchaseCount;
    // A maximum of 0 or less means no limit, so such a product is not sold out by its count.
    const bool soldOut = max > 0 && purchased >= max;
    // The shared rule, so the currency offers keep their single/double pairing.
    if (!PassesVisibilityRule(purchased)) {
        SetShown(false);
        return;
    }
    SetTitle(KelvaranTools::GetLocalizedString("Shop", productId));
    if (max > 0) {
        SetObjectShown(purchaseCountObj, true);
        // An unlimited product leaves its button state alone here; Buy tests the holdings for both
        // kinds.
        SetButtonState(purchased < max && GetCurrentHavings(product.purchaseMethodType) >= product.price);
        // Shows what is left, not what was bought: 2 bought of 5 reads "3/5".
        if (Engine::Text* text = purchaseCountText.Get()) text->text = std::to_string(max - purchased) + "/" + std::to_string(max);
    } else {
        SetObjectShown(purchaseCountObj, false);
    }
    SetObjectShown(soldOutDimmingObj, soldOut);
    SetShown(true);
}

void ShopListIndexMonetary::OnClickPurchaseButton() {
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(6);
    ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
    if (!confirm) {
        KelvaranTools::LogError("Confirm popup missing; currency purchase not asked");
        return;
    }
    confirm->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", "CONFIRM_PURCHASE"),
                              [handle = Engine::Handle<ShopListIndexMonetary>(this)] {
                                  // The row may be destroyed while the question is open, so it is
                                  // looked up again through its handle.
                                  if (ShopListIndexMonetary* row = handle.Get()) row->Buy();
                              },
                              nullptr, false, false, Engine::TextAlignment::Center);
}

void ShopListIndexMonetary::Buy() {
    auto failed = [] {
        if (UIManager::HasInstance())
            UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "FAILED_TO_PURCHASE"),
                                            ToastType::ERROR);
    };
    // A negative price would pass the balance test, so it is refused on its own.
    if (GetCurrentHavings(product.purchaseMethodType) < product.price || product.price < 0) {
        failed();
        return;
    }
    // The spend step works on this copy, so it needs neither the row nor its current product when
    // it runs later.
    const Product bought = product;
    auto spend = [bought, failed] {
        const PurchaseMethodType method = bought.purchaseMethodType;
        // Read before the price is taken, since the log needs both this balance and the one after.
        const mpz_class before = GetCurrentHavings(method);
        // Tested again here: a retry after a network failure may come after the holdings fell.
        if (before < bought.price) {
            failed();
            return false;
        }
        KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        if (IsCurrencyMethod(method))
            holdings.UseMonetary(GetMonetaryTypeByPurchaseMethodType(method), bought.price, ChangeSourceType::PurchaseByCurrency);
        else if (method == PurchaseMethodType::HonorMedal && bought.price.fits_sint_p())
            holdings.UseItem(ItemType::HonorMedal, static_cast<int32_t>(bought.price.get_si()));
        const mpz_class after = GetCurrentHavings(method);
        if (KelvaranLogger::HasInstance())
            KelvaranLogger::Instance().SendPurchaseProductLog(
                method, bought.productID, KelvaranTools::GetLocalizedString("Shop", bought.productID), bought.price.get_str(),
                std::to_string(PurchaseManager::Instance().inAppPurchaseScore), Wrenfold::Tools::EnumName(method),
                before.get_str(), bought.price.get_str(), after.get_str());
        // True reports the price as paid; the failed balance test above returns false.
        return true;
    };
    PurchaseManager::Instance().PurchaseGeneralProduct(product, nullptr, spend, true);
}

}  // namespace Kelvaran::Core
