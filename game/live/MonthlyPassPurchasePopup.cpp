/*
 * Builds and runs the popup that sells the two premium pass products for gems. Build lays out the
 * widgets and reads the product table once for icons and value factors; OpenPopup then fills in
 * the texts and the hero of the manager's current pass each time it opens. Both purchase buttons
 * lead into one routine that fetches the server time, lets MonthlyPassManager begin a new cycle if
 * one is due, and only then hands the product id to purchaseByGem. Widgets are held as handles and
 * checked before use.
 */
#include "game/live/MonthlyPassPurchasePopup.h"

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/live/LiveServices.h"
#include "game/live/MonthlyPassManager.h"
#include "game/quests/StoredTime.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {
void SetText(const Engine::Handle<Engine::Text>& handle, std::string value) {
    if (Engine::Text* text = handle.Get()) text->text = std::move(value);
}
// Pads to three digits, so hero 7 gives "HR_007"; the result serves both as localization key and
// as item id.
std::string HeroId(int32_t heroIdx) { return fmt::format("HR_{:03d}", heroIdx); }
}  // namespace

// The button callbacks capture the popup by plain reference, so the buttons must not outlive the
// component.
MonthlyPassPurchasePopup& MonthlyPassPurchasePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "MonthlyPassPurchasePopup");
    MonthlyPassPurchasePopup& popup = host.AddComponent<MonthlyPassPurchasePopup>();
    Engine::Transform& panel = popup.BuildFrame({980, 1400});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.95f}, {800, 80}), "", 46),
                     "PREMIUM_PASS_TITLE");
    PopupCloseButton::Build(panel, {0.94f, 0.95f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });

    Engine::GameObject& hero = UIFactory::Box(panel, "Hero", {0.5f, 0.75f}, {400, 400});
    popup.uiCharacter = &UICharacter::Build(hero.transform(), "UICharacter");
    UIFactory::MakeButton(hero.transform(), "HeroButton", {0.5f, 0.5f}, {400, 400}, {}, "",
                          [&popup] { popup.OnClickHero(); });
    popup.characterNameText = &UIFactory::AddText(UIFactory::Box(panel, "CharacterName", {0.5f, 0.58f}, {600, 60}), "", 36);

    // One column per product: value, honour medals, price button.
    auto column = [&](const std::string& name, float x, Engine::Handle<Engine::Text>& value,
                      Engine::Handle<Engine::Text>& medal, Engine::Handle<RewardIcon>& medalIcon,
                      Engine::Handle<Engine::Text>& price, Engine::Handle<Engine::Button>& button,
                      std::function<void()> onClick) -> Engine::GameObject& {
        // The caller's handles are filled through reference parameters, which lets one layout
        // serve both products; the column is returned so that the plus product can add its icon
        // row.
        Engine::GameObject& col = UIFactory::Box(panel, name, {x, 0.3f}, {440, 500});
        value = &UIFactory::AddText(UIFactory::Box(col.transform(), "ValueText", {0.5f, 0.92f}, {420, 50}), "", 30);
        medalIcon = &RewardIcon::Build(col.transform(), "HonorMedalIcon", {0.3f, 0.72f}, {80, 80});
        medal = &UIFactory::AddText(UIFactory::Box(col.transform(), "HonorMedalText", {0.65f, 0.72f}, {200, 50}), "", 30);
        Engine::Button& buy = UIFactory::MakeButton(col.transform(), "PurchaseButton", {0.5f, 0.08f}, {360, 110}, {}, "",
                                                    std::move(onClick));
        button = &buy;
        // The button is made with an empty label and the price is a child text of its own, so
        // OpenPopup can rewrite it through the handle.
        price = &UIFactory::AddText(UIFactory::Box(buy.transform(), "PriceText", {0.5f, 0.5f}, {340, 90}), "", 34);
        return col;
    };
    column("PremiumPass", 0.27f, popup.premiumPassValueText, popup.premiumPassHonorMedalText, popup.honorMedalRewardIcon1,
           popup.premiumPassPriceText, popup.premiumPassPurchaseButton,
           [&popup] { popup.OnClickPurchasePremiumPassButton(); });
    Engine::GameObject& plus = column("PremiumPassPlus", 0.73f, popup.premiumPassPlusValueText,
                                      popup.premiumPassPlusHonorMedalText, popup.honorMedalRewardIcon2,
                                      popup.premiumPassPlusPriceText, popup.premiumPassPlusPurchaseButton,
                                      [&popup] { popup.OnClickPurchasePremiumPassPlusButton(); });
    Engine::GameObject& wrapper = UIFactory::Box(plus.transform(), "PlusRewardIcons", {0.5f, 0.45f}, {420, 100});
    popup.plusRewardIconsWrapper = &wrapper;
    // Centres are spaced a quarter of the wrapper apart: 0.125, 0.375, 0.625, 0.875 for i = 0 to
    // 3. An index of 4 would land at 1.125, outside the wrapper.
    for (int32_t i = 0; i < kPlusRewardIconCount; ++i)
        popup.plusRewardIcons.emplace_back(
            &RewardIcon::Build(wrapper.transform(), fmt::format("RewardIcon{}", i), {0.125f + 0.25f * i, 0.5f}, {90, 90}));
    // Has to come last: it fills the medal icons and loops over plusRewardIcons, which are empty
    // until the steps above have run.
    popup.UpdateProductInfo();
    return popup;
}

// Needs both products: if either is missing, it logs and leaves icons and value factors as they
// were.
void MonthlyPassPurchasePopup::UpdateProductInfo() {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const Product* plus = assets.FindProduct(kPremiumPassPlusId);
    const Product* pass = assets.FindProduct(kPremiumPassId);
    if (!plus || !pass) {
        KelvaranTools::LogError("MonthlyPassPurchasePopup: the premium pass products are not in the product table");
        return;
    }
    // The plus product's reward names a second product, the package, in extraInfo; the icons come
    // from that package's contents. Without a package the list is empty and the row is hidden.
    const Product* package = assets.FindProduct(plus->reward.extraInfo);
    const std::vector<Reward> contents = package ? package->packageContents : std::vector<Reward>{};
    if (!package) KelvaranTools::LogError(fmt::format("MonthlyPassPurchasePopup: no package \"{}\"", plus->reward.extraInfo));
    // The first entry is the pass itself; the others are what the plus adds.
    for (size_t i = 0; i < plusRewardIcons.size(); ++i) {
        RewardIcon* icon = plusRewardIcons[i].Get();
        if (!icon) continue;
        // With three contents, icons 0 and 1 show entries 1 and 2 and the rest are hidden. Adding
        // 1 to i rather than subtracting it from the unsigned size keeps the test right for an
        // empty list.
        const bool shown = i + 1 < contents.size();
        icon->gameObject().SetActive(shown);
        if (shown) icon->SetRewardIcon(contents[i + 1]);
    }
    // The amount is 0 because these icons only show the type; OpenPopup writes the "+n" beside
    // them.
    for (const auto* medal : {&honorMedalRewardIcon1, &honorMedalRewardIcon2})
        if (RewardIcon* icon = medal->Get()) icon->SetRewardIcon(Reward(RewardType::HonorMedal, 0));
    premiumPassValue = pass->efficiency;
    premiumPassPlusValue = plus->efficiency;
}

// Prices and medal counts are read from the table on each opening, while the value factors are
// those stored by UpdateProductInfo. A product that is not found leaves its texts unchanged.
void MonthlyPassPurchasePopup::OpenPopup() {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    auto value = [](float factor) {
        return KelvaranTools::GetLocalizedString("General", "PRODUCT_VALUE",
                                                 NumberFormat::Format(static_cast<double>(factor), "#,0.#").value_or(""));
    };
    SetText(premiumPassValueText, value(premiumPassValue));
    SetText(premiumPassPlusValueText, value(premiumPassPlusValue));
    if (const Product* pass = assets.FindProduct(kPremiumPassId)) {
        SetText(premiumPassPriceText, pass->price.get_str());
        SetText(premiumPassHonorMedalText, fmt::format("+{}", pass->honorMedal));
    }
    if (const Product* plus = assets.FindProduct(kPremiumPassPlusId)) {
        SetText(premiumPassPlusPriceText, plus->price.get_str());
        SetText(premiumPassPlusHonorMedalText, fmt::format("+{}", plus->honorMedal));
    }
    KelvaranPopup::OpenPopup(true, true);
    // Before any pass has started the index is -1, which maps to hero 0, so the name is looked up
    // as "HR_000".
    const int32_t hero = MonthlyPassManager::GetMonthlyPassHeroIdx(MonthlyPassManager::Instance().currentMonthlyPassIdx);
    if (UICharacter* figure = uiCharacter.Get()) figure->SetCharacterGeneral(hero, 0, true);
    SetText(characterNameText, KelvaranTools::GetLocalizedString("CharacterName", HeroId(hero)));
}

void MonthlyPassPurchasePopup::OnClickPurchasePremiumPassButton() { PurchaseInCurrentCycle(kPremiumPassId); }

void MonthlyPassPurchasePopup::OnClickPurchasePremiumPassPlusButton() { PurchaseInCurrentCycle(kPremiumPassPlusId); }

// Nothing is fetched or sold until purchaseByGem is set.
void MonthlyPassPurchasePopup::PurchaseInCurrentCycle(const std::string& productId) {
    if (!purchaseByGem) {
        KelvaranTools::LogError("MonthlyPassPurchasePopup: no purchase; nothing is sold");
        return;
    }
    UIManager::Instance().IsLoading(true, 0.75f);
    // The popup may be destroyed while the request runs, so the callbacks hold a handle and look
    // it up again instead of capturing this.
    Engine::Handle<MonthlyPassPurchasePopup> self(this);
    Live::FetchServerTime([self, productId](bool success, const std::string& serverTime) {
        MonthlyPassPurchasePopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        // A time that does not parse counts as a failed fetch, since the cycle check would change
        // nothing on it and the sale could fall into a cycle that is already over.
        if (!success || !StoredTime::ReadKst(serverTime)) {
            // A retry starts from the top with a newly fetched time, for the same product.
            Live::ShowNetworkCheck([self, productId] {
                if (MonthlyPassPurchasePopup* again = self.Get()) again->PurchaseInCurrentCycle(productId);
            });
            return;
        }
        // Must precede the purchase: a new cycle resets tickets and the premium flag. Bought 28
        // days after the start without this step, the pass would be wiped by the next check. The
        // sale goes on whether or not a new cycle began.
        MonthlyPassManager::Instance().CheckAndInitPassCycleInner(serverTime);
        // Closing is left to this callback, so the popup stays open until purchaseByGem calls it.
        popup->purchaseByGem(productId, [self] {
            if (MonthlyPassPurchasePopup* bought = self.Get()) bought->ClosePopup();
        });
    });
}

// Reads the pass index at click time, so a cycle that began while the popup was open is taken into
// account. Without an itemInfoPopup the click does nothing.
void MonthlyPassPurchasePopup::OnClickHero() {
    if (!itemInfoPopup) return;
    const int32_t hero = MonthlyPassManager::GetMonthlyPassHeroIdx(MonthlyPassManager::Instance().currentMonthlyPassIdx);
    itemInfoPopup->OpenPopup(RewardType::Hero, HeroId(hero));
}

}  // namespace Kelvaran::Core
