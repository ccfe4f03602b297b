#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/common/RewardType.h"
#include "game/holdings/RewardIcon.h"
#include "game/data/Product.h"

namespace Kelvaran::Core {

// The badges of a priced row: the honour medals that come with it (the medal's icon beside their
// count), the value ("PRODUCT_VALUE") and the one-plus-one mark of the double currency offers.
struct ShopValueBadges {
    Engine::Handle<Engine::GameObject> honorMedalWrapperObj;
    Engine::Handle<Engine::Text> honorMedalText;
    Engine::Handle<RewardIcon> honorMedalRewardIcon;
    Engine::Handle<Engine::GameObject> efficiencyObj;
    Engine::Handle<Engine::Text> efficiencyText;
    Engine::Handle<Engine::GameObject> onePlusOneObj;

    void Build(Engine::Transform& row);
    // A box under parent with the medal's icon at its left and the count beside it (set with "+n").
    static Engine::GameObject& BuildHonorMedals(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size,
                                                float fontSize, Engine::Handle<RewardIcon>& icon, Engine::Handle<Engine::Text>& count);
    // Medals "+n" when the product carries any, the value badge above an efficiency of 1 (and
    // when valueShown allows), one-plus-one for MON_006 to MON_011.
    void Init(const Product& product, bool valueShown);
    void UpdateValueText(const Product& product);
};

// One product offer on screen: title, reward icons, remaining purchases and the purchase button.
// It loads its product by id and refreshes itself from the purchase counts. The row is shown
// exactly while its scene object is active.
class ShopListIndex : public Engine::Component {
public:
    std::string productId;  // empty: a row that is never shown
    Product product;

    Engine::Handle<Engine::GameObject> rewardIconWrapper;
    Engine::Handle<Engine::Button> purchaseButton;
    Engine::Handle<Engine::Text> purchaseButtonText;
    // The picture of the currency the purchase button's price is paid in; hidden for none.
    Engine::Handle<Engine::Image> purchasePriceIcon;
    Engine::Handle<Engine::GameObject> purchaseCountObj;
    Engine::Handle<Engine::Text> purchaseCountText;
    Engine::Handle<Engine::GameObject> soldOutDimmingObj;
    Engine::Handle<Engine::Text> titleText;
    std::vector<Engine::Handle<RewardIcon>> shopRewardIcons;
    Engine::Color originalPurchaseButtonColor{1, 1, 1, 1};

    // Makes a row of that kind with the shared widgets (and the kind's own) under parent.
    template <class Row>
    static Row& Build(Engine::Transform& parent, const std::string& productId, int32_t rewardIconCount = 4,
                      Engine::Vector2 anchor = {0.5f, 0.5f}, Engine::Vector2 size = {1000, 240}) {
        Engine::GameObject& host =
            Engine::UIFactory::Box(parent, productId.empty() ? "ShopListIndex" : productId, anchor, size);
        Row& row = host.AddComponent<Row>();
        row.productId = productId;
        row.BuildWidgets(rewardIconCount);
        return row;
    }

    // Loads the product and fills the icons (the contents of a package, else its reward).
    virtual void InitProduct();
    // Visibility, limit, captions and colours from the current counts.
    virtual void UpdateUI();
    virtual void OnClickPurchaseButton() {}

    static RewardType GetRewardTypeByPurchaseMethod(PurchaseMethodType method);
    // The picture of the currency a method pays in (the same as its reward icon's); empty for a
    // method that pays in none (free, ad, in-app).
    static std::string PriceIconName(PurchaseMethodType method);
    // The limit check every click runs first: false (with the toast "CANNOT_PURCHASE") when the
    // product's count has reached a positive maximum, whatever its period.
    bool CheckIsValidPurchase() const;

    bool isShown() const { return gameObject().activeSelf(); }
    bool isPurchasable() const;
    int32_t purchasedCount() const;

    // Builds the shared widgets (called by Build).
    virtual void BuildWidgets(int32_t rewardIconCount);
    // The panel a shop row lies on (also the summon tab's rows), drawn under the row's widgets.
    static void AddRowPanel(Engine::GameObject& row);

    // A price's currency picture at the left of a button (whose caption is a box centred on it),
    // hidden until ShowPriceIcon: the shop's price buttons and any other screen's.
    static Engine::Image& BuildPriceIcon(Engine::Button& button);
    // Shows the picture beside the caption, the caption moved right of it; with no picture (empty)
    // the caption has the whole button.
    static void ShowPriceIcon(const Engine::Handle<Engine::Image>& icon, const Engine::Handle<Engine::Text>& caption,
                              const std::string& picture);
    // Moves a button's caption right of a picture `pictureWidth` wide at the button's left edge (where a
    // price picture lies); 0 gives it the whole button.
    static void PlaceCaptionBeside(const Engine::Handle<Engine::Text>& caption, float pictureWidth);

protected:
    // Hidden for an empty id, a stage below the unlock, a sold-out Once product (except product
    // indices 8 to 10) and the MON pair rule; true when the row may show.
    bool PassesVisibilityRule(int32_t purchased);
    // Count text, button state and sold-out cover of a limited product; true when sold out.
    void ApplyLimit(int32_t purchased);
    void SetButtonState(bool interactable);
    void SetShown(bool shown);
    void SetCaption(const std::string& caption);
    void SetTitle(const std::string& title);
    void HideAllRewardIcons();
    // Shows the picture of the method's currency beside the caption, the caption moved right of it;
    // without a currency the caption has the whole button.
    static void ShowPriceIcon(const Engine::Handle<Engine::Image>& icon, const Engine::Handle<Engine::Text>& caption,
                              PurchaseMethodType method);
    static void SetObjectShown(const Engine::Handle<Engine::GameObject>& handle, bool shown);
};

}  // namespace Kelvaran::Core
