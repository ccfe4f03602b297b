#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/shop/CPSelectionButton.h"
#include "game/tools/MonetaryDataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/ui/IStackableUI.h"

namespace Kelvaran::Core {

// The three-choice selection of an offer's scenario: each choice opens its prediction window,
// which shows what it gives and its price (free, one rewarded ad, or gems) with its purchase
// button. The "later" button leaves the offer for later; so does the back key.
class CPSelectionPopup : public Engine::Component,
                         public IStackableUI,
                         public Wrenfold::Tools::WFEventListener<MonetaryDataEvent> {
public:
    static constexpr int kChoices = 3;
    static constexpr int kRewardIcons = 5;
    static constexpr int kOpenSound = 17;
    static constexpr int kCloseSound = 18;

    Engine::Handle<Engine::Image> sceneImage;  // the scenario's scene picture
    std::vector<Engine::Handle<CPSelectionButton>> selectionButtons;
    Engine::Handle<Engine::Button> laterButton;
    Engine::Handle<Engine::Text> laterButtonText;
    Engine::Handle<Engine::Text> predictionText;
    Engine::Handle<Engine::GameObject> predictWrapperObj;
    Engine::Handle<Engine::GameObject> basicDimmingObj;
    Engine::Handle<Engine::Button> purchaseFreeButton, purchaseAdButton, purchaseGemButton;
    Engine::Handle<Engine::Text> currentGemText;
    Engine::Handle<Engine::Text> purchaseByGemPriceText;
    Engine::Handle<Engine::GameObject> gemProudctValueObj;
    Engine::Handle<Engine::Text> gemProudctValueText;
    std::vector<Engine::Handle<RewardIcon>> rewardIcons;
    Engine::Handle<Engine::TweenAnimation> rewardsWrapperAnim;

    // The popup (hidden), with its panel and buttons, under `parent`.
    static CPSelectionPopup& Build(Engine::Transform& parent);

    void SetProductList(std::vector<int32_t> productList) { _productList = std::move(productList); }
    // The scenario's choice and prediction keys, no choice selected, the gem count.
    void InitializeUI(int32_t scenario);
    void Show();
    void Hide();
    bool isShown() const;
    // A second tap on the selected choice closes and reopens its window.
    void HandleSelectionButtonClick(int32_t index);
    void ShowPredictionWindow(int32_t index);
    void ClosePredictionWindow();
    std::string LoadPredictionText(int32_t index) const;

    int32_t CurrentSelected() const { return _currentSelected; }
    // The choice value on display (-1 free, 0 ad, n the gem product of parameter n).
    int32_t CurrentProduct() const { return _currentProduct; }
    const std::vector<Reward>& CurrentRewardList() const { return _rewardList; }

    void OnWFEvent(const MonetaryDataEvent& event) override;
    void PushToUIStack() override;
    // The back key: the offer is left for later.
    void OnPopUIStack() override;
    void OnDestroy() override;

private:
    void UpdateGemText();
    void StopListening();

    int32_t _scenario = -1;
    std::array<std::string, kChoices> _selectionKeys;
    std::array<std::string, kChoices> _predictionKeys;
    int32_t _currentSelected = -1;
    std::vector<int32_t> _productList;
    std::vector<Reward> _rewardList;
    int32_t _currentProduct = 0;
    bool _listening = false;
};

}  // namespace Kelvaran::Core
