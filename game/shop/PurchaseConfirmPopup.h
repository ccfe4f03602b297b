#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Product.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// One product before it is bought: price, honour medals, value, title and description, with the
// in-app or the gem purchase button. It stays transparent until its layout passes are done.
class PurchaseConfirmPopup : public KelvaranPopup {
public:
    static constexpr int kLayoutPasses = 4;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Text> titleText, descriptionText, priceText, priceWithGemText, valueText, honorMedalText;
    // The medal's icon beside honorMedalText.
    Engine::Handle<RewardIcon> honorMedalRewardIcon;
    // The medals' icon and count, shown only for a product that brings medals.
    Engine::Handle<Engine::GameObject> honorMedalObj;
    // The gem picture beside priceWithGemText.
    Engine::Handle<Engine::Image> gemPriceIcon;
    Engine::Handle<Engine::Image> productImage;
    Engine::Handle<Engine::GameObject> iapButtonWrapper;
    Engine::Handle<Engine::GameObject> gemButtonWrapper;
    std::string currentProductID;
    Product kelvaranProduct;

    // After a progress-pass section is bought: its open tab is refreshed (ProgressPassManager).
    std::function<void()> refreshProgressPassTab;

    static PurchaseConfirmPopup& Build(Engine::Transform& parent);

    void ShowPurchaseConfirmPopup(const std::string& productID);
    // The in-app button: the store first, then the grant.
    void OnPaymentSuccess();
    void OnClickPurchaseByGemButton();
    void OnPaymentSuccessInner();
    bool isLayingOut() const { return _layoutRoutine != 0; }

private:
    Engine::Routine SetVerticalLayoutRoutine();
    void StartSetVerticalLayoutRoutine();
    bool IsProgressPassSection() const;

    Engine::RoutineId _layoutRoutine = 0;
};

}  // namespace Kelvaran::Core
