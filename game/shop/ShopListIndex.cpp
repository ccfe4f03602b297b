/*
 * Builds a shop row's widgets and keeps them in step with its product and purchase count.
 * BuildWidgets creates the widgets and stores handles to them, InitProduct then loads the product
 * and fills the reward icons, and UpdateUI decides whether the row shows and applies title, count
 * and button state. Counts are read from PurchaseManager on every refresh, not kept in the row.
 * ShopValueBadges adds the medal, value and one-plus-one marks in the same build-then-init order.
 * A step whose widget handle is empty does nothing.
 */
#include "game/shop/ShopListIndex.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// The purchase button's place in its row (its pivot is its anchor) and its size.
constexpr Engine::Vector2 kPurchaseButtonAnchor{0.82f, 0.45f}, kPurchaseButtonSize{150, 64};
// The medals with a count of four digits, and their gap from the purchase button.
constexpr Engine::Vector2 kMedalsSize{104, 40};
constexpr float kMedalsGap = 16.0f;
}  // namespace

// Creates the three badges with their handles; the value text stays empty until UpdateValueText,
// and Init decides which badges are visible.
void ShopValueBadges::Build(Engine::Transform& row) {
    using Engine::UIFactory;
    // Right of the purchase button, a gap apart, so that they keep clear of it and of the row's edge.
    Engine::GameObject& medals = BuildHonorMedals(row, kPurchaseButtonAnchor, kMedalsSize, 24, honorMedalRewardIcon, honorMedalText);
    // With the pivot at 0.82 of a width of 150, 27 units of the button lie to the right of the
    // shared anchor.
    const float buttonRight = (1.0f - kPurchaseButtonAnchor.x) * kPurchaseButtonSize.x;
    // The medals hang on the same anchor and pivot, so their own part left of the pivot is added
    // too: 27 + 16 + 0.82 x 104 = 128.28, which puts their left edge 16 units past the button.
    Engine::RectTransform::Of(medals).anchoredPosition = {buttonRight + kMedalsGap + kPurchaseButtonAnchor.x * kMedalsSize.x, 0.0f};
    honorMedalWrapperObj = &medals;
    Engine::GameObject& value = UIFactory::Box(row, "Efficiency", {0.1f, 0.85f}, {140, 24});
    efficiencyObj = &value;
    efficiencyText = &UIFactory::AddText(value, "", 22);
    // On one line, set smaller where a language words it longer.
    efficiencyText->autoSizing = true;
    Engine::GameObject& onePlusOne = UIFactory::Box(row, "OnePlusOne", {0.05f, 0.5f}, {40, 40});
    UIFactory::AddImage(onePlusOne, "OnePlusOne", Engine::Color{1, 1, 1, 1}, false);
    onePlusOneObj = &onePlusOne;
}

// Static-style builder for any parent: the icon is a square as high as the box, the count takes
// the rest. The two handles passed in are overwritten with the new widgets.
Engine::GameObject& ShopValueBadges::BuildHonorMedals(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size,
                                                      float fontSize, Engine::Handle<RewardIcon>& icon,
                                                      Engine::Handle<Engine::Text>& count) {
    using Engine::UIFactory;
    Engine::GameObject& medals = UIFactory::Box(parent, "HonorMedalWrapper", anchor, size);
    // The kind alone: the count stands beside it, not on it.
    RewardIcon& medal = RewardIcon::Build(medals.transform(), "HonorMedalRewardIcon", {0.0f, 0.5f}, {size.y, size.y});
    medal.SetRewardIcon(Reward(RewardType::HonorMedal, 0));
    icon = &medal;
    // The width left beside the square icon and a gap of 4: for a box of 104 by 40 that is 60.
    count = &UIFactory::AddText(UIFactory::Box(medals.transform(), "HonorMedalText", {1.0f, 0.5f}, {size.x - size.y - 4.0f, size.y}),
                                "", fontSize, Engine::TextAlignment::Left);
    return medals;
}

// Sets which badges the product shows. The efficiency mark needs both the caller's consent and a
// value above 1, so an efficiency of exactly 1 stays hidden.
void ShopValueBadges::Init(const Product& product, bool valueShown) {
    if (Engine::GameObject* medals = honorMedalWrapperObj.Get()) medals->SetActive(product.honorMedal > 0);
    if (Engine::Text* text = honorMedalText.Get()) text->text = "+" + std::to_string(product.honorMedal);
    if (Engine::GameObject* value = efficiencyObj.Get()) value->SetActive(valueShown && product.efficiency > 1.0f);
    // Indices 6 to 11 of the "MON" products are the double offers that PassesVisibilityRule pairs
    // with the single offers 0 to 5.
    const bool onePlusOne = product.productID.starts_with("MON") && product.productIdx >= 6 && product.productIdx <= 11;
    if (Engine::GameObject* mark = onePlusOneObj.Get()) mark->SetActive(onePlusOne);
}

// Call it after Init: the text is written only while the badge is active, so a badge that Init has
// hidden keeps its old text. At most one decimal is shown, so 2.5 reads "2.5" and 3 reads "3".
void ShopValueBadges::UpdateValueText(const Product& product) {
    Engine::GameObject* value = efficiencyObj.Get();
    Engine::Text* text = efficiencyText.Get();
    if (!value || !value->activeSelf() || !text) return;
    text->text = KelvaranTools::GetLocalizedString(
        "General", "PRODUCT_VALUE", NumberFormat::Format(static_cast<double>(product.efficiency), "#,0.#").value_or(""));
}

void ShopListIndex::BuildWidgets(int32_t rewardIconCount) {
    using Engine::UIFactory;
    Engine::Transform& root = transform();
    AddRowPanel(gameObject());
    // Room for two lines at the top of the row (an ad buff's duration stands on a line of its own
    // in some languages); a product a language names longer is set smaller.
    titleText = &UIFactory::AddText(UIFactory::Box(root, "TitleText", {0.5f, 0.95f}, {480, 56}), "", 26);
    titleText->autoSizing = true;
    Engine::GameObject& icons = UIFactory::Box(root, "RewardIconWrapper", {0.3f, 0.4f}, {300, 80});
    rewardIconWrapper = &icons;
    // Side by side with a gap, so that a finger meant for one icon's info never opens its neighbour's.
    constexpr float kIconSize = 70.0f, kIconPitch = 75.0f;
    // Four icons span 3 x 75 + 70 = 295 and just fit the wrapper's 300; a larger count would reach
    // beyond it.
    for (int32_t i = 0; i < rewardIconCount; ++i)
        shopRewardIcons.emplace_back(&RewardIcon::Build(
            icons.transform(), fmt::format("RewardIcon{}", i), {0.5f, 0.5f}, {kIconSize, kIconSize},
            UIFactory::RowOffset(static_cast<size_t>(i), static_cast<size_t>(rewardIconCount), kIconPitch)));
    // The click handler holds a plain pointer to this row, so the row must live as long as its
    // button can be tapped.
    Engine::Button& button =
        UIFactory::MakeButton(root, "PurchaseButton", kPurchaseButtonAnchor, kPurchaseButtonSize, {}, "",
                              [this] { OnClickPurchaseButton(); });
    purchaseButton = &button;
    purchaseButtonText = &UIFactory::AddText(UIFactory::Box(button.transform(), "Label", {0.5f, 0.5f}, {140, 56}), "", 24);
    purchasePriceIcon = &BuildPriceIcon(button);
    Engine::GameObject& count = UIFactory::Box(root, "PurchaseCount", {0.82f, 0.1f}, {150, 24});
    purchaseCountObj = &count;
    purchaseCountText = &UIFactory::AddText(count, "", 24);
    // Covers the whole row and starts hidden; ApplyLimit switches it on once the limit is reached.
    Engine::GameObject& soldOut = UIFactory::Stretched(root, "SoldOutDimming");
    UIFactory::AddImage(soldOut, "SoldOut", Engine::Color{0, 0, 0, 0.6f}, false);
    soldOutDimmingObj = &soldOut;
    soldOut.SetActive(false);
}

void ShopListIndex::AddRowPanel(Engine::GameObject& row) {
    // Each offer on a panel of its own, so that a price is read with its row; drags pass to the list.
    Engine::UIFactory::AddImage(row, "ShopRowBackground", Engine::Color{1, 1, 1, 1}, false);
}

RewardType ShopListIndex::GetRewardTypeByPurchaseMethod(PurchaseMethodType method) {
    switch (method) {
        case PurchaseMethodType::Diamond: return RewardType::Diamond;
        case PurchaseMethodType::DarkStone: return RewardType::DarkStone;
        case PurchaseMethodType::HeroCrystal: return RewardType::HeroCrystal;
        case PurchaseMethodType::RelicFragment: return RewardType::RelicFragment;
        case PurchaseMethodType::Feather: return RewardType::Feather;
        case PurchaseMethodType::HonorMedal: return RewardType::HonorMedal;
        case PurchaseMethodType::Gem: return RewardType::Gem;
        // Etc marks a method without a currency picture, and PriceIconName turns it into an empty
        // name.
        default: return RewardType::Etc;
    }
}

std::string ShopListIndex::PriceIconName(PurchaseMethodType method) {
    const RewardType currency = GetRewardTypeByPurchaseMethod(method);
    return currency == RewardType::Etc ? std::string() : RewardIcon::GetRewardIconName(Reward(currency, 0));
}

namespace {
// The price icon's room at the left of its button, and the caption's margin at the right.
constexpr float kPriceIconSize = 52.0f, kPriceIconMargin = 4.0f, kCaptionMargin = 6.0f;
}  // namespace

// The icon starts inactive, so a button whose price picture is never set shows its caption alone.
Engine::Image& ShopListIndex::BuildPriceIcon(Engine::Button& button) {
    using Engine::UIFactory;
    Engine::GameObject& box =
        UIFactory::Box(button.transform(), "PriceIcon", {0.0f, 0.5f}, {kPriceIconSize, kPriceIconSize}, {kPriceIconMargin, 0});
    box.SetActive(false);
    // Not a target: a tap on the price buys, as anywhere on its button.
    return UIFactory::AddImage(box, "", Engine::Color{1, 1, 1, 1}, false);
}

// Resolves the method to a sprite name and leaves the rest to the overload by name.
void ShopListIndex::ShowPriceIcon(const Engine::Handle<Engine::Image>& icon, const Engine::Handle<Engine::Text>& caption,
                                  PurchaseMethodType method) {
    ShowPriceIcon(icon, caption, PriceIconName(method));
}

// An empty name hides the icon and gives its room back to the caption. Without a caption nothing
// changes, not even the sprite, so icon and text cannot fall out of step.
void ShopListIndex::ShowPriceIcon(const Engine::Handle<Engine::Image>& icon, const Engine::Handle<Engine::Text>& caption,
                                  const std::string& name) {
    Engine::Image* image = icon.Get();
    if (!image || !caption.Get()) return;
    image->spriteName = name;
    image->gameObject().SetActive(!name.empty());
    PlaceCaptionBeside(caption, name.empty() ? 0.0f : kPriceIconSize);
}

// Fits the caption into the part of its button that the picture leaves free. The button is found
// as the caption's parent, so the caption must be its direct child, anchored at the centre as
// BuildWidgets does.
void ShopListIndex::PlaceCaptionBeside(const Engine::Handle<Engine::Text>& caption, float pictureWidth) {
    Engine::Text* text = caption.Get();
    Engine::Transform* button = text ? text->transform().parent() : nullptr;
    if (!button) return;
    const float width = Engine::RectTransform::Of(button->gameObject()).sizeDelta.x;
    // For a picture of 52 the caption starts at 4 + 52 + 2 = 58; without one it starts at the
    // margin of 6.
    const float left = pictureWidth <= 0.0f ? kCaptionMargin : kPriceIconMargin + pictureWidth + 2.0f;
    Engine::RectTransform& rect = Engine::RectTransform::Of(text->gameObject());
    rect.sizeDelta.x = width - left - kCaptionMargin;
    // Half the difference of the two margins moves the centred box. On a button 150 wide with a
    // picture, the width is 150 - 58 - 6 = 86 and the shift (58 - 6) / 2 = 26; without a picture
    // the shift is 0.
    rect.anchoredPosition.x = (left - kCaptionMargin) / 2.0f;
}

void ShopListIndex::HideAllRewardIcons() {
    for (auto& icon : shopRewardIcons)
        if (RewardIcon* shown = icon.Get()) shown->gameObject().SetActive(false);
}

// Loads the product named by productId and shows its rewards. Run it before UpdateUI, which reads
// the product's limits, index and section.
void ShopListIndex::InitProduct() {
    product = KelvaranAssetManager::Instance().GetProduct(productId);
    // Remembers the enabled colour that SetButtonState puts back. It must be read while the button
    // still has that colour, since a disabled button would hand over its disabled tint.
    if (Engine::Button* button = purchaseButton.Get())
        if (auto* image = button->gameObject().GetComponent<Engine::Image>()) originalPurchaseButtonColor = image->color;
    // Clears icons left from an earlier product, because the code below only switches icons on.
    HideAllRewardIcons();
    // Rows built with no reward icons end here; front() below needs at least one.
    if (shopRewardIcons.empty()) return;
    // A package reward names another product in its extra text, and that product's contents are
    // what the icons show.
    if (product.reward.rewardType == RewardType::Package) {
        const auto& products = KelvaranAssetManager::Instance().productDic();
        const auto package = products.find(product.reward.extraInfo);
        if (package == products.end()) {
            KelvaranTools::Log(fmt::format("Package of {} not found: {}", productId, product.reward.extraInfo));
            return;
        }
        const auto& contents = package->second.packageContents;
        // Stops at the shorter of the two lists: five contents on three icons show the first
        // three, and two contents leave the third icon hidden.
        for (size_t i = 0; i < contents.size() && i < shopRewardIcons.size(); ++i) {
            if (RewardIcon* icon = shopRewardIcons[i].Get()) {
                icon->gameObject().SetActive(true);
                icon->SetRewardIcon(contents[i]);
            }
        }
        return;
    }
    if (RewardIcon* icon = shopRewardIcons.front().Get()) {
        icon->gameObject().SetActive(true);
        icon->SetRewardIcon(product.reward);
    }
}

int32_t ShopListIndex::purchasedCount() const {
    return PurchaseManager::Instance().GetShopPurchasedCount(product.purchaseSectionType, product.productIdx);
}

// True only for a visible row with an enabled button, so a row that is sold out or hidden by its
// visibility rule answers false.
bool ShopListIndex::isPurchasable() const {
    const Engine::Button* button = purchaseButton.Get();
    return isShown() && button && button->interactable;
}

// Tests the limit against the current count, apart from the button's state, which may date from an
// earlier refresh. With a maximum of 3, a count of 2 passes and a count of 3 shows the error toast
// and answers false.
bool ShopListIndex::CheckIsValidPurchase() const {
    // A product whose count never starts again is limited by its button alone.
    if (product.purchasePeriodType == PurchasePeriodType::Normal || product.maxPurchaseCount <= 0) return true;
    if (purchasedCount() < product.maxPurchaseCount) return true;
    if (UIManager::HasInstance())
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "CANNOT_PURCHASE"), ToastType::ERROR);
    return false;
}

void ShopListIndex::SetShown(bool shown) { gameObject().SetActive(shown); }

void ShopListIndex::SetObjectShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}

void ShopListIndex::SetCaption(const std::string& caption) {
    if (Engine::Text* text = purchaseButtonText.Get()) text->text = caption;
}

void ShopListIndex::SetTitle(const std::string& title) {
    if (Engine::Text* text = titleText.Get()) text->text = title;
}

// Changes interactability, button tint and caption colour together. Enabling restores the colour
// stored by InitProduct, so that must have run first.
void ShopListIndex::SetButtonState(bool interactable) {
    Engine::Button* button = purchaseButton.Get();
    if (!button) return;
    button->interactable = interactable;
    if (auto* image = button->gameObject().GetComponent<Engine::Image>())
        image->color = interactable ? originalPurchaseButtonColor : COLOR_PRESET::KELVARAN_COLOR_POISON[2];
    if (Engine::Text* caption = purchaseButtonText.Get())
        caption->color = interactable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
}

// Decides whether the row appears at all for the given count. An empty product id or a best stage
// below the unlock stage hides it before any other rule is tried.
bool ShopListIndex::PassesVisibilityRule(int32_t purchased) {
    if (productId.empty() || KelvaranPlayerManager::Instance().bestStage < product.unlockProgress) return false;
    const bool soldOut = product.maxPurchaseCount > 0 && purchased >= product.maxPurchaseCount;
    // A one-time product disappears once bought, except for indices 8 to 10, which stay in the
    // list and are dimmed by ApplyLimit instead.
    if (product.purchasePeriodType == PurchasePeriodType::Once && soldOut &&
        (product.productIdx < 8 || product.productIdx > 10))
        return false;
    // Single and double offers share one place: MON_002 waits for MON_008. While the double has
    // purchases left the single is hidden; once it is sold out the double hides and the single
    // passes.
    if (productId.starts_with("MON")) {
        const int32_t idx = product.productIdx;
        if (idx >= 0 && idx <= 5) {
            // The single offer shows only once its double offer (index + 6) is sold out.
            const std::string pairId = fmt::format("MON_{:03}", idx + 6);
            const Product pair = KelvaranAssetManager::Instance().GetProduct(pairId);
            const int32_t pairCount = PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::Monetary, idx + 6);
            if (pairCount < pair.maxPurchaseCount) return false;
        } else if (idx >= 6 && idx <= 11 && soldOut) {
            return false;
        }
    }
    return true;
}

// Shows the purchases left, not those made: a maximum of 5 with 2 bought reads "3/5". A maximum of
// 0 or less means no limit, so the counter is hidden and the button enabled.
void ShopListIndex::ApplyLimit(int32_t purchased) {
    const int32_t max = product.maxPurchaseCount;
    bool soldOut = false;
    if (max <= 0) {
        SetObjectShown(purchaseCountObj, false);
        SetButtonState(true);
    } else {
        SetObjectShown(purchaseCountObj, true);
        if (Engine::Text* text = purchaseCountText.Get()) text->text = fmt::format("{}/{}", max - purchased, max);
        SetButtonState(purchased < max);
        soldOut = purchased >= max;
    }
    // Set on both paths, so the dimming also goes away when a period reset brings the count back
    // below the maximum.
    SetObjectShown(soldOutDimmingObj, soldOut);
}

// Refreshes the row after its product or count has changed. The count is read once, so visibility,
// counter and button all judge the same value. A hidden row returns early with its old texts,
// which are renewed before it is shown again.
void ShopListIndex::UpdateUI() {
    const int32_t purchased = purchasedCount();
    if (!PassesVisibilityRule(purchased)) {
        SetShown(false);
        return;
    }
    SetTitle(KelvaranTools::GetLocalizedString("Shop", productId));
    ApplyLimit(purchased);
    SetShown(true);
}

}  // namespace Kelvaran::Core
