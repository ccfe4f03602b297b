/*
 * Runs the shop row that opens the player's honour boxes, all three kinds at once. A refresh shows
 * the held amount and the cap per kind, and a click turns the boxes into their contents, empties
 * the holdings, then grants and displays the result. Counts come from KelvaranPropertyManager each
 * time, so the row keeps no copy of its own.
 */
#include "game/shop/ShopListIndexHonorBox.h"

#include "game/common/ItemType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
// The order matters: index k stands for box number k + 1, used both for the cap lookup and as the
// reward's extra info.
constexpr ItemType kBoxes[3] = {ItemType::HonorBox1, ItemType::HonorBox2, ItemType::HonorBox3};
}

// The base refresh is not called, so the row is shown whatever the stage or purchase count, even
// with no boxes held.
void ShopListIndexHonorBox::UpdateUI() {
    SetTitle(KelvaranTools::GetLocalizedString("Shop", productId));
    SetObjectShown(purchaseCountObj, false);
    SetObjectShown(soldOutDimmingObj, false);
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const int32_t level = holdings.GetCurrentHonorLevel();
    bool any = false;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t held = holdings.GetItem(kBoxes[k]);
        // Counted before the icon checks, so a held box enables the button even when its icon is
        // missing or hidden.
        any = any || held > 0;
        RewardIcon* icon = k < std::ssize(shopRewardIcons) ? shopRewardIcons[static_cast<size_t>(k)].Get() : nullptr;
        if (!icon) continue;
        const int32_t cap = KelvaranPropertyManager::GetHonorBoxMaxCount(k + 1, level);
        // A kind whose cap is 0 at the current honour level has its icon hidden.
        icon->gameObject().SetActive(cap > 0);
        if (cap <= 0) continue;
        icon->SetRewardIcon(Reward(RewardType::HonorBox, held, std::to_string(k + 1)));
        if (Engine::Text* amount = icon->rewardAmountLabel.Get()) {
            amount->text = std::to_string(held) + " / " + std::to_string(cap);
            amount->color = held <= 0 ? COLOR_PRESET::KELVARAN_PASTEL_RED : COLOR_PRESET::KELVARAN_WHITE;
        }
    }
    SetButtonState(any);
    SetCaption(KelvaranTools::GetLocalizedString("General", any ? "OPEN_ALL" : "NO_CHEST"));
    SetShown(true);
}

// Lists only the kinds with a positive count, then unpacks them into their contents. It changes no
// holdings.
std::vector<Reward> ShopListIndexHonorBox::GetCurrentAllHonorBoxRewards() const {
    std::vector<Reward> boxes;
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    for (int32_t k = 0; k < 3; ++k)
        if (const int32_t held = holdings.GetItem(kBoxes[k]); held > 0)
            boxes.emplace_back(RewardType::HonorBox, held, std::to_string(k + 1));
    return PurchaseManager::ConvertRewardsToUnpackedRewards(boxes);
}

void ShopListIndexHonorBox::OnClickPurchaseButton() {
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    // Must come before the counts are set to 0, since the list is built from them. It is unpacked
    // once and reused, so the popup shows the same list that was granted.
    const std::vector<Reward> rewards = GetCurrentAllHonorBoxRewards();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    for (ItemType box : kBoxes) holdings.SetItem(box, 0, true);
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::HonorBox, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, false);
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(7);
    UpdateUI();
    // A negative target is raised to 0 here, so category 0 is updated when none was set.
    if (ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup))
        shop->UpdateTabNotification(static_cast<ShopCategory>(std::max(0, targetUpdateTabNotificationCategory)));
}

}  // namespace Kelvaran::Core
