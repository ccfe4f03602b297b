#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

class ItemInfoPopup;

// The offer of the monthly premium pass: the pass ("PRD_000") and the pass plus ("PRD_001", whose
// package adds the rewards shown), with their values, prices, honour medals and the pass hero.
class MonthlyPassPurchasePopup : public KelvaranPopup {
public:
    static constexpr const char* kPremiumPassId = "PRD_000";
    static constexpr const char* kPremiumPassPlusId = "PRD_001";
    static constexpr int32_t kPlusRewardIconCount = 4;

    Engine::Handle<UICharacter> uiCharacter;
    Engine::Handle<Engine::Text> characterNameText;
    Engine::Handle<Engine::Text> premiumPassValueText;
    Engine::Handle<Engine::Text> premiumPassPlusValueText;
    Engine::Handle<Engine::Text> premiumPassPriceText;
    Engine::Handle<Engine::Text> premiumPassPlusPriceText;
    Engine::Handle<Engine::Text> premiumPassHonorMedalText;
    Engine::Handle<Engine::Text> premiumPassPlusHonorMedalText;
    Engine::Handle<Engine::GameObject> plusRewardIconsWrapper;
    Engine::Handle<RewardIcon> honorMedalRewardIcon1;
    Engine::Handle<RewardIcon> honorMedalRewardIcon2;
    Engine::Handle<Engine::Button> premiumPassPurchaseButton;
    Engine::Handle<Engine::Button> premiumPassPlusPurchaseButton;
    float premiumPassValue = 0.0f;
    float premiumPassPlusValue = 0.0f;
    std::vector<Engine::Handle<RewardIcon>> plusRewardIcons;

    ItemInfoPopup* itemInfoPopup = nullptr;
    // PurchaseManager.OnClickPurchaseButtonByGem: buys the product for gems and runs the success
    // action after the grant (whose Etc reward activates the pass).
    std::function<void(const std::string& productId, std::function<void()> onSuccess)> purchaseByGem;

    static MonthlyPassPurchasePopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    void OpenPopup() override;
    // Reloads the products: the plus package's contents (from its second entry) in the plus icons,
    // the two values.
    void UpdateProductInfo();
    void OnClickPurchasePremiumPassButton();
    void OnClickPurchasePremiumPassPlusButton();
    void OnClickHero();

    template <class F>
    void VisitLinks(F&& f) const {
        f("itemInfoPopup", itemInfoPopup);
        f("purchaseByGem", purchaseByGem);
    }

private:
    // A sale after the 28-day cycle ended would be wiped by the next cycle check: start the new
    // cycle with a fresh server time first, then sell.
    void PurchaseInCurrentCycle(const std::string& productId);
};

}  // namespace Kelvaran::Core
