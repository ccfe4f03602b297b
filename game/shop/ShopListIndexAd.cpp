/*
 * Runs a shop row whose reward is paid for by watching an ad. A refresh decides whether the row
 * shows and rewrites the reward from the current ad level, while the button's state and countdown
 * are set separately by UpdateButtonStatus. A click passes the limit check, plays the ad and then
 * waits for a server time before the product goes to PurchaseManager with two callbacks, one
 * recording the use and one refreshing the shop. The row's product is shared by these steps, so
 * the reward last written by a refresh is the one handed over for granting.
 */
#include "game/shop/ShopListIndexAd.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/common/GameConfiguration.h"
#include "game/common/KstCalendar.h"
#include "game/shop/AdManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// May be null when no popup is linked, so callers check the result before using it.
ShopPopup* Shop() { return PurchaseManager::LinkedPopup(&ShopLinks::shopPopup); }
constexpr float kAdIconSize = 30.0f, kAdIconMargin = 4.0f;
void SetLoading(bool on) {
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(on, 0.75f);
}
}  // namespace

// The base builds the shared widgets first, because the ad mark is attached to the purchase button
// and the caption is then moved beside it.
void ShopListIndexAd::BuildWidgets(int32_t rewardIconCount) {
    ShopListIndex::BuildWidgets(rewardIconCount);
    if (Engine::Button* button = purchaseButton.Get()) {
        // The video mark at the button's left edge, the caption beside it rather than over it.
        Engine::GameObject& icon =
            Engine::UIFactory::Box(button->transform(), "AdIcon", {0.0f, 0.5f}, {kAdIconSize, kAdIconSize}, {kAdIconMargin, 0});
        Engine::UIFactory::AddImage(icon, "AdIcon", Engine::Color{1, 1, 1, 1}, false);
        adIcon = &icon;
        PlaceCaptionBeside(purchaseButtonText, kAdIconSize);
    }
}

// Replaces the base refresh without calling it, so the visibility and limit rules of this kind are
// all decided here. The purchase button is left alone; its state and caption come from
// UpdateButtonStatus.
void ShopListIndexAd::UpdateUI() {
    const int32_t purchased = purchasedCount();
    // A maximum of 0 or less means no limit, so such a row is never sold out here.
    const bool soldOut = product.maxPurchaseCount > 0 && purchased >= product.maxPurchaseCount;
    const bool boosterHides = PurchaseManager::Instance().isBoosterOn == 1 &&
                              (productId == "SPA_002" || productId == "SPA_003" || productId == "SPA_004");
    // A sold-out row disappears only if its period is Once. With other periods it stays visible
    // under the sold-out cover.
    if (productId.empty() || KelvaranPlayerManager::Instance().bestStage < product.unlockProgress ||
        (product.purchasePeriodType == PurchasePeriodType::Once && soldOut) || boosterHides) {
        SetShown(false);
        return;
    }
    std::string prefix;
    // Once products keep the reward they were loaded with; the others have it recomputed on every
    // refresh, so it follows the ad level.
    if (product.purchasePeriodType != PurchasePeriodType::Once) {
        const int32_t level = AdManager::Instance().GetCurrentAdLevel();
        RewardIcon* first = shopRewardIcons.empty() ? nullptr : shopRewardIcons.front().Get();
        switch (product.reward.rewardType) {
            case RewardType::GoldPack:
                // Integer division raises the count by one every ten levels: level 9 gives 1,
                // level 10 gives 2 and level 25 gives 3.
                product.reward = Reward(RewardType::GoldPack, level / 10 + 1, "1");
                if (first) first->SetRewardIcon(product.reward);
                break;
            case RewardType::Diamond:
                // Levels 0 and 1 both give 500, and each further level adds 50, so level 3 gives 2
                // * 50 + 500 = 600.
                product.reward = Reward(RewardType::Diamond, std::max(0, level - 1) * 50 + 500);
                if (first) first->SetRewardIcon(product.reward);
                break;
            case RewardType::Buff:
                // A buff's reward does not scale; its title gets the duration from termMinutes
                // instead, on a line of its own in Japanese.
                prefix = "<size=9>[" + KelvaranTools::GetLocalizedString("General", "N_MINUTES_SHORT", termMinutes) +
                         "]</size>" + (Kelvaran::GameConfiguration::language == LanguageType::ja ? "\n" : " ");
                break;
            default: break;
        }
    }
    SetTitle(prefix + KelvaranTools::GetLocalizedString("Shop", productId));
    if (product.maxPurchaseCount <= 0) {
        SetObjectShown(purchaseCountObj, false);
    } else {
        // The text shows what is left, not what was used: a maximum of 5 with 2 purchases reads
        // "3/5".
        SetObjectShown(purchaseCountObj, true);
        if (Engine::Text* text = purchaseCountText.Get())
            text->text = fmt::format("{}/{}", product.maxPurchaseCount - purchased, product.maxPurchaseCount);
    }
    SetObjectShown(soldOutDimmingObj, soldOut);
    SetShown(true);
}

// Reads the count afresh instead of relying on an earlier UpdateUI. Sold out is tested first and
// returns, so a running countdown cannot overwrite that caption.
void ShopListIndexAd::UpdateButtonStatus(double remainingSeconds) {
    Engine::Button* button = purchaseButton.Get();
    Engine::Text* caption = purchaseButtonText.Get();
    const int32_t purchased =
        PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::SpecialAd, product.productIdx);
    if (purchased == product.maxPurchaseCount) {
        if (button) button->interactable = false;
        if (caption) {
            caption->color = COLOR_PRESET::KELVARAN_PASTEL_RED;
            caption->text = KelvaranTools::GetLocalizedString("General", "SOLD_OUT");
        }
        SetObjectShown(adIcon, false);
        return;
    }
    SetObjectShown(adIcon, true);
    const bool ready = remainingSeconds <= 0;
    if (button) button->interactable = ready;
    if (!caption) return;
    if (ready) {
        caption->color = COLOR_PRESET::KELVARAN_WHITE;
        caption->text = KelvaranTools::GetLocalizedString("General", "GET");
    } else {
        caption->color = COLOR_PRESET::KELVARAN_PASTEL_RED;
        // The cast drops the fraction, so 59.9 seconds show as 59, and in the last second the
        // caption shows zero while the button is still disabled.
        caption->text = KelvaranTools::GetLocalizedRemainingTimeStringColon(
            std::chrono::seconds(static_cast<int64_t>(remainingSeconds)));
    }
}

void ShopListIndexAd::OnClickPurchaseButton() {
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    SetLoading(true);
    // The ad outlives this call and the row may be destroyed meanwhile, so the callback holds a
    // handle and checks it instead of capturing this.
    AdManager::Instance().PlayRewardedAd([handle = Engine::Handle<ShopListIndexAd>(this)](bool rewarded) {
        ShopListIndexAd* row = handle.Get();
        if (!rewarded || !row) {
            SetLoading(false);
            return;
        }
        row->GrantAfterAd();
    });
}

// The ad is watched: the reward waits only for a server time, and a failed fetch retries the
// grant without asking for another ad.
void ShopListIndexAd::GrantAfterAd() {
    PurchaseManager& purchases = PurchaseManager::Instance();
    if (!purchases.links.getServerTimeStrAsync) {
        SetLoading(false);
        KelvaranTools::LogError("No server time source; the watched ad is not paid");
        return;
    }
    // Needed again for a retry, since the failed fetch before it has already switched the loading
    // display off.
    SetLoading(true);
    purchases.links.getServerTimeStrAsync([handle = Engine::Handle<ShopListIndexAd>(this)](bool success,
                                                                                         const std::string& serverTime) {
        SetLoading(false);
        ShopListIndexAd* row = handle.Get();
        if (!row) return;
        // An invalid time counts as a failure even when the call reports success, because the
        // value is stored as the product's last ad time.
        if (!success || serverTime == KstCalendar::kInvalidTime) {
            if (NetworkCheckPopup* check = UIManager::SharedPopup(&UIManagerServices::networkCheckPopup))
                check->ShowNetworkCheck([handle] {
                    if (ShopListIndexAd* again = handle.Get()) again->GrantAfterAd();
                });
            return;
        }
        // Copied so that the callbacks below do not depend on the row, which may be gone by the
        // time they run.
        const Product product = row->product;
        const int32_t target = row->targetUpdateTabNotificationCategory;
        // Nothing is deducted for an ad; this stores the server time as the product's last use and
        // logs the purchase. It returns true in every case.
        auto spend = [product, serverTime] {
            PurchaseManager::Instance().SetSpecialAdLastTime(product.productIdx, serverTime, true);
            if (KelvaranLogger::HasInstance())
                KelvaranLogger::Instance().SendPurchaseProductLog(
                    PurchaseMethodType::Ad, product.productID, KelvaranTools::GetLocalizedString("Shop", product.productID),
                    "Ad", std::to_string(PurchaseManager::Instance().inAppPurchaseScore), "Ad", "0", "0", "0");
            return true;
        };
        auto success_ = [product, target] {
            KelvaranTools::Log("ShopListIndexAd SuccessAction");
            if (ShopPopup* shop = Shop()) {
                // The ad level is updated before the rows, whose refresh computes rewards from a
                // level; the cooldown routine is restarted after both.
                shop->UpdateAdLevel();
                shop->UpdateShopListIndices(ShopCategory::Special);
                shop->RestartSpecialAdButtonRoutine(product.productIdx);
                if (target >= 0) shop->UpdateTabNotification(static_cast<ShopCategory>(target));
            }
            if (KelvaranLogger::HasInstance()) {
                // A package is logged by its extraInfo, as its reward type alone would not tell
                // which one it was.
                const bool package = product.reward.rewardType == RewardType::Package;
                KelvaranLogger::Instance().SendAdWatchedLog(
                    "PurchasedByAd", package ? product.reward.extraInfo : Wrenfold::Tools::EnumName(product.reward.rewardType),
                    product.reward.rewardCount.get_str());
            }
            if (product.productID == "SPA_005") KelvaranLogger::SendThirdPartyLog("first_ad");
        };
        PurchaseManager::Instance().PurchaseGeneralProduct(product, success_, spend, true);
    });
}

}  // namespace Kelvaran::Core
