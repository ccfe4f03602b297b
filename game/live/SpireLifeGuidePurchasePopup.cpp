/*
 * Shows what the guide pass contains and costs, and starts its purchase. Opening reads the product
 * table and the premium steps of SpireLifeGuidePopup, so the offer follows the ladder's own table.
 * The buying itself is done by the linked purchaseByGem; this popup passes it the product id and
 * an action for success. That action closes the offer, reopens the guide popup and shows a toast.
 */
#include "game/live/SpireLifeGuidePurchasePopup.h"

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/UIManager.h"
#include "game/shop/ShopListIndex.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

// Creates the widgets empty and leaves the two links, purchaseByGem and spireLifeGuidePopup,
// unset.
SpireLifeGuidePurchasePopup& SpireLifeGuidePurchasePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SpireLifeGuidePurchasePopup");
    SpireLifeGuidePurchasePopup& popup = host.AddComponent<SpireLifeGuidePurchasePopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1100});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.93f}, {800, 80}), "", 46),
                     "GUIDE_PASS_TITLE");
    PopupCloseButton::Build(panel, {0.93f, 0.93f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    Engine::GameObject& wrapper = UIFactory::Box(panel, "RewardIcons", {0.5f, 0.6f}, {820, 260});
    popup.rewardIconsWrapper = &wrapper;
    // Two rows of four, spaced evenly about the middle.
    for (int32_t i = 0; i < kRewardIconCount; ++i) {
        // i % 4 - 1.5 runs through -1.5, -0.5, 0.5 and 1.5, so the columns stand at -300, -100,
        // 100 and 300. Icon 5 is in column 1 of the second row, at (-100, -65).
        const Engine::Vector2 offset{200.0f * (static_cast<float>(i % 4) - 1.5f), i < 4 ? 65.0f : -65.0f};
        popup.rewardIcons.emplace_back(
            &RewardIcon::Build(wrapper.transform(), fmt::format("RewardIcon{}", i), {0.5f, 0.5f}, {110, 110}, offset));
    }
    popup.honorMedalRewardIcon = &RewardIcon::Build(panel, "HonorMedalIcon", {0.35f, 0.33f}, {80, 80});
    // The icon shows the kind of reward only, hence the count 0; the amount goes into
    // honorMedalText on opening.
    popup.honorMedalRewardIcon.Get()->SetRewardIcon(Reward(RewardType::HonorMedal, 0));
    popup.honorMedalText = &UIFactory::AddText(UIFactory::Box(panel, "HonorMedalText", {0.6f, 0.33f}, {300, 60}), "", 32);
    // Under the title, over what it values.
    Engine::GameObject& efficiency = UIFactory::Box(panel, "Efficiency", {0.5f, 0.82f}, {400, 60});
    popup.efficiencyObj = &efficiency;
    popup.efficiencyText = &UIFactory::AddText(efficiency, "", 28);
    Engine::Button& buy = UIFactory::MakeButton(panel, "PurchaseButton", {0.5f, 0.12f}, {420, 120}, {}, "",
                                                [&popup] { popup.OnClickPurchaseByGemButton(); });
    popup.passPriceText = &UIFactory::AddText(UIFactory::Box(buy.transform(), "PriceText", {0.5f, 0.5f}, {400, 100}), "", 36);
    popup.passPriceIcon = &ShopListIndex::BuildPriceIcon(buy);
    return popup;
}

void SpireLifeGuidePurchasePopup::OpenPopup(bool playSound, bool playAnim) {
    const Product* product = KelvaranAssetManager::Instance().FindProduct(SpireLifeGuidePopup::kGuidePassProductId);
    // Leaving before the base OpenPopup means an offer without a product does not open at all.
    if (!product) {
        KelvaranTools::LogError("SpireLifeGuidePurchasePopup: the guide pass is not in the product table");
        return;
    }
    if (Engine::Text* text = passPriceText.Get()) text->text = product->price.get_str();
    ShopListIndex::ShowPriceIcon(passPriceIcon, passPriceText, ShopListIndex::PriceIconName(product->purchaseMethodType));
    if (Engine::Text* text = honorMedalText.Get()) text->text = fmt::format("+{}", product->honorMedal);
    // A value of 1.0 or less is hidden rather than shown as a gain, and its text is then left
    // untouched.
    const bool valued = product->efficiency > 1.0f;
    if (Engine::GameObject* obj = efficiencyObj.Get()) obj->SetActive(valued);
    if (Engine::Text* text = efficiencyText.Get(); text && valued)
        text->text = KelvaranTools::GetLocalizedString(
            "General", "PRODUCT_VALUE",
            NumberFormat::Format(static_cast<double>(product->efficiency), "#,0.#").value_or(""));
    const std::vector<Reward> rewards = SpireLifeGuidePopup::GetAllGuidePassPremiumRewardsList();
    for (size_t i = 0; i < rewardIcons.size(); ++i) {
        RewardIcon* icon = rewardIcons[i].Get();
        if (!icon) continue;
        // Icons beyond the reward list are hidden: the present table sums up to seven rewards, so
        // the eighth icon is off. A list longer than eight would show its first eight entries
        // only, so a new premium reward kind may need a higher kRewardIconCount.
        icon->gameObject().SetActive(i < rewards.size());
        if (i < rewards.size()) icon->SetRewardIcon(rewards[i]);
    }
    // The base opens last, when all texts and icons are filled.
    KelvaranPopup::OpenPopup(playSound, playAnim);
}

void SpireLifeGuidePurchasePopup::OnClickPurchaseByGemButton() {
    // Calling an empty std::function would throw, so an unlinked purchase source is logged and the
    // click ends here.
    if (!purchaseByGem) {
        KelvaranTools::LogError("SpireLifeGuidePurchasePopup: no purchase source; nothing is sold");
        return;
    }
    // The success action may run later, when this popup no longer exists. It therefore holds a
    // handle instead of a raw pointer and does nothing if the handle is empty.
    Engine::Handle<SpireLifeGuidePurchasePopup> self(this);
    purchaseByGem(SpireLifeGuidePopup::kGuidePassProductId, [self] {
        SpireLifeGuidePurchasePopup* popup = self.Get();
        if (!popup) return;
        // The offer closes before the guide opens, and the toast comes last. A null guide link
        // skips the reopening, but the toast is still shown.
        popup->ClosePopupWithNoSound();
        if (popup->spireLifeGuidePopup) popup->spireLifeGuidePopup->OpenPopupWithNoSound();
        UIManager::Instance().ShowToast(
            KelvaranTools::GetLocalizedString("General", "PRODUCT_ACTIVATED",
                                              KelvaranTools::GetLocalizedString("Shop", SpireLifeGuidePopup::kGuidePassProductId)),
            ToastType::INFO);
    });
}

}  // namespace Kelvaran::Core
