/*
 * Shows one product for confirmation and starts its purchase, by store payment or by gems.
 * ShowPurchaseConfirmPopup has to run first: it stores the product that both buttons later hand to
 * PurchaseManager, fills the texts and opens the popup unseen until its layout has settled. Either
 * way of paying reports success to OnPaymentSuccessInner, which closes the popup and, for progress
 * passes, refreshes their tab and shows a toast.
 */
#include "game/shop/PurchaseConfirmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopListIndex.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// This and Shown do nothing for a handle that yields no object, so callers need no test of their
// own.
void Write(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
    if (Engine::Text* shown = handle.Get()) shown->text = text;
}
void Shown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}
}  // namespace

PurchaseConfirmPopup& PurchaseConfirmPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "PurchaseConfirmPopup");
    PurchaseConfirmPopup& popup = host.AddComponent<PurchaseConfirmPopup>();
    // From the top, each a gap apart: the title beside the close button, the product's picture between
    // its value and its medals, the description, the purchase button; the panel as tall as they are.
    constexpr float kWidth = 900.0f, kEdge = 30.0f, kGap = 24.0f, kTitle = 80.0f, kPicture = 260.0f, kDescription = 150.0f;
    // Each top is the one before plus its height and a gap: the picture starts at 30 + 80 + 24 =
    // 134, the description at 134 + 260 + 24 = 418, the button at 418 + 150 + 24 = 592. With the
    // button's 110 and the edge of 30 the panel is 732 high. A changed height moves everything
    // below it.
    constexpr float kPictureTop = kEdge + kTitle + kGap, kDescriptionTop = kPictureTop + kPicture + kGap;
    constexpr float kButtonTop = kDescriptionTop + kDescription + kGap;
    constexpr Engine::Vector2 kButtonSize{360, 110};
    Engine::Transform& panel = popup.BuildFrame({kWidth, kButtonTop + kButtonSize.y + kEdge});
    // Sits on popupObj, the same object that the layout routine switches off and on, so the alpha
    // covers the whole panel.
    if (Engine::GameObject* obj = popup.popupObj.Get()) popup.canvasGroup = &obj->AddComponent<Engine::CanvasGroup>();
    popup.titleText = &UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 1.0f}, {640, kTitle}, {0, -kEdge}), "", 40);
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {kTitle, kTitle}, {-kEdge, -kEdge}, [&popup] { popup.ClosePopup(); });
    popup.productImage =
        &UIFactory::AddImage(UIFactory::Box(panel, "ProductImage", {0.5f, 1.0f}, {kPicture, kPicture}, {0, -kPictureTop}), "PRD");
    Engine::Text& description =
        UIFactory::AddText(UIFactory::Box(panel, "DescriptionText", {0.5f, 1.0f}, {800, kDescription}, {0, -kDescriptionTop}), "", 28);
    description.autoSizing = true;
    popup.descriptionText = &description;
    popup.valueText = &UIFactory::AddText(UIFactory::Box(panel, "ValueText", {0.15f, 1.0f}, {240, 50}, {0, -kPictureTop}), "", 24);
    // Right of the product's picture, clear of it.
    popup.honorMedalObj = &ShopValueBadges::BuildHonorMedals(panel, {0.85f, 1.0f}, {200, 50}, 24, popup.honorMedalRewardIcon, popup.honorMedalText);
    // Puts the medals level with the value text on the other side of the picture.
    Engine::RectTransform::Of(*popup.honorMedalObj.Get()).anchoredPosition = {0, -kPictureTop};
    Engine::Button& iap = UIFactory::MakeButton(panel, "IAPButton", {0.5f, 1.0f}, kButtonSize, {0, -kButtonTop}, "",
                                                [&popup] { popup.OnPaymentSuccess(); });
    popup.iapButtonWrapper = &iap.gameObject();
    popup.priceText = &UIFactory::AddText(UIFactory::Box(iap.transform(), "Label", {0.5f, 0.5f}, {340, 90}), "", 30);
    // Takes the same place and size as the store button, so the two must not be shown together;
    // ShowPurchaseConfirmPopup shows one and hides the other.
    Engine::Button& gem = UIFactory::MakeButton(panel, "GemButton", {0.5f, 1.0f}, kButtonSize, {0, -kButtonTop}, "",
                                                [&popup] { popup.OnClickPurchaseByGemButton(); });
    popup.gemButtonWrapper = &gem.gameObject();
    popup.priceWithGemText = &UIFactory::AddText(UIFactory::Box(gem.transform(), "Label", {0.5f, 0.5f}, {340, 90}), "", 30);
    popup.gemPriceIcon = &ShopListIndex::BuildPriceIcon(gem);
    return popup;
}

// Goes by the first three letters, so "PPS_001" is a pass. An id shorter than three letters gives
// a shorter prefix and matches none.
bool PurchaseConfirmPopup::IsProgressPassSection() const {
    const std::string prefix = currentProductID.substr(0, 3);
    return prefix == "PPL" || prefix == "PPS" || prefix == "PPH";
}

void PurchaseConfirmPopup::ShowPurchaseConfirmPopup(const std::string& productID) {
    currentProductID = productID;
    kelvaranProduct = KelvaranAssetManager::Instance().GetProduct(productID);
    Shown(honorMedalObj, kelvaranProduct.honorMedal > 0);
    Write(honorMedalText, "+" + std::to_string(kelvaranProduct.honorMedal));
    const PurchaseManager& purchases = PurchaseManager::Instance();
    if (kelvaranProduct.purchaseMethodType == PurchaseMethodType::IAP) {
        Shown(iapButtonWrapper, true);
        Shown(gemButtonWrapper, false);
        Write(priceText, purchases.GetLocalizedPriceString(productID));
    } else if (kelvaranProduct.purchaseMethodType == PurchaseMethodType::Gem) {
        Shown(iapButtonWrapper, false);
        Shown(gemButtonWrapper, true);
        Write(priceWithGemText, kelvaranProduct.price.get_str());
        ShopListIndex::ShowPriceIcon(gemPriceIcon, priceWithGemText, ShopListIndex::PriceIconName(PurchaseMethodType::Gem));
    }
    // Passes have a title for each product but one description per kind: "PPL_001" is described by
    // "PPL_INFO". Other products get both texts through the links, and an unset link leaves the
    // text empty.
    if (IsProgressPassSection()) {
        Write(titleText, KelvaranTools::GetLocalizedString("Shop", productID));
        Write(descriptionText, KelvaranTools::GetLocalizedString("Shop", productID.substr(0, 3) + "_INFO"));
    } else {
        Write(titleText, purchases.links.localizedTitle ? purchases.links.localizedTitle(productID) : std::string());
        Write(descriptionText,
              purchases.links.localizedDescription ? purchases.links.localizedDescription(productID) : std::string());
    }
    // A number that cannot be formatted leaves its place in the text empty.
    Write(valueText, KelvaranTools::GetLocalizedString(
                         "General", "PRODUCT_VALUE",
                         NumberFormat::Format(static_cast<double>(kelvaranProduct.efficiency), "#,0.#").value_or("")));
    if (Engine::Image* image = productImage.Get()) image->spriteName = "PRD";
    // Has to be set before OpenPopup, or the popup would be seen with its layout unsettled. It
    // opens without animation for the same reason; the routine plays the opening animations at its
    // end.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
    OpenPopup(true, false);
    StartSetVerticalLayoutRoutine();
}

void PurchaseConfirmPopup::StartSetVerticalLayoutRoutine() {
    // Stops a run still under way when another product is shown, so that two routines never switch
    // popupObj against each other. The new run raises the loading display again and takes it down
    // at its end.
    if (_layoutRoutine != 0) StopRoutine(_layoutRoutine);
    _layoutRoutine = StartRoutine(SetVerticalLayoutRoutine());
}

// Texts of any length settle over a few passes; the popup stays transparent meanwhile.
Engine::Routine PurchaseConfirmPopup::SetVerticalLayoutRoutine() {
    UIManager::Instance().IsLoading(true, 0.75f);
    co_await Engine::NextFrame();
    // Each pass hides the popup for one frame and shows it for one, which makes the layout run
    // anew. With the frame waited before the loop, n passes take 2n + 1 frames.
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        Shown(popupObj, false);
        co_await Engine::NextFrame();
        Shown(popupObj, true);
        co_await Engine::NextFrame();
    }
    // Made visible only now, just before the animations restart, so that they play on the settled
    // layout.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
    for (const auto& anim : openAnims)
        if (Engine::TweenAnimation* tween = anim.Get()) tween->Restart();
    UIManager::Instance().IsLoading(false, 0.75f);
    // 0 means that no routine runs, which is what StartSetVerticalLayoutRoutine tests before it
    // stops one.
    _layoutRoutine = 0;
}

// Runs on the click and starts the store purchase; the success itself arrives in the callback.
// That can be much later, so the callback holds a handle instead of this and does nothing if the
// popup is gone by then.
void PurchaseConfirmPopup::OnPaymentSuccess() {
    PurchaseManager::Instance().BuyInAppProduct(
        kelvaranProduct,
        [handle = Engine::Handle<PurchaseConfirmPopup>(this)] {
            if (PurchaseConfirmPopup* popup = handle.Get()) popup->OnPaymentSuccessInner();
        },
        false);
}

// Passes the stored product on with the same kind of handle callback; the popup closes only when
// the purchase reports success.
void PurchaseConfirmPopup::OnClickPurchaseByGemButton() {
    PurchaseManager::Instance().OnClickPurchaseButtonByGem(kelvaranProduct, [handle = Engine::Handle<PurchaseConfirmPopup>(this)] {
        if (PurchaseConfirmPopup* popup = handle.Get()) popup->OnPaymentSuccessInner();
    });
}

// Every product closes the popup; the rest is for passes. The tab hook is optional, and the toast
// names the product by currentProductID as it stands at this moment.
void PurchaseConfirmPopup::OnPaymentSuccessInner() {
    ClosePopupWithNoSound();
    if (!IsProgressPassSection()) return;
    if (refreshProgressPassTab) refreshProgressPassTab();
    UIManager::Instance().ShowToast(
        KelvaranTools::GetLocalizedString("General", "PRODUCT_ACTIVATED", KelvaranTools::GetLocalizedString("Shop", currentProductID)),
        ToastType::INFO);
}

}  // namespace Kelvaran::Core
