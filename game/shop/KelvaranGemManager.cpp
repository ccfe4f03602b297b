/*
 * Keeps the gem holding in step with the totals earned and used, and passes each change on.
 * Earning and spending both end in SetGem, which stores the holding, redraws the registered texts
 * and raises the event. The telemetry callback runs last, when the new holding is already stored.
 */
#include "game/shop/KelvaranGemManager.h"

#include <limits>

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/holdings/RewardIcon.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/MonetaryDataEvent.h"

namespace Kelvaran::Core {

void KelvaranGemManager::OnCreate() { WFSingleton<KelvaranGemManager>::OnCreate(); }

void KelvaranGemManager::SetGem(int32_t amount, bool isTrigger) {
    gem = amount;
    UpdateGemTexts(amount);
    if (isTrigger) MonetaryDataEvent::Trigger(MonetaryDataEventType::ModifyGem);
}

void KelvaranGemManager::EarnGem(int32_t amount, std::string_view changeSource) {
    if (amount <= 0) return;
    const int32_t before = gem;
    // Summed in 64 bits so that passing the limit can be seen: 2147483000 + 1000 gives 2147484000,
    // which is cut to 2147483647, and 647 is what gets booked and reported as added.
    int64_t after = int64_t{before} + amount;
    if (after > std::numeric_limits<int32_t>::max()) {
        KelvaranTools::LogError(fmt::format("EarnGem: {} + {} passes the gem limit; held at the limit", before, amount));
        after = std::numeric_limits<int32_t>::max();
    }
    const int64_t added = after - before;
    totalEarnedGem += added;
    SetGem(static_cast<int32_t>(after), true);
    if (onGemChanged) onGemChanged(changeSource, before, added, gem);
}

void KelvaranGemManager::UseGem(int32_t amount, std::string_view changeSource) {
    if (amount <= 0) return;
    const int32_t before = gem;
    // Booked before SetGem raises the event, so a listener finds the holding and the total in
    // step.
    usedGem += amount;
    const int64_t after = int64_t{before} - amount;
    SetGem(static_cast<int32_t>(std::max<int64_t>(after, std::numeric_limits<int32_t>::min())), true);
    if (onGemChanged) onGemChanged(changeSource, before, -int64_t{amount}, gem);
}

// With 500 earned, 200 used and 300 held the score is 0; gems put in through SetGem alone enter no
// total and push it below 0.
void KelvaranGemManager::ReCalculateGemAbusingScore() { gemAbusingScore = totalEarnedGem - gem - usedGem; }

void KelvaranGemManager::UpdateGemTexts(int32_t gems) {
    for (const auto& handle : gemAmountTexts)
        if (Engine::Text* text = handle.Get()) text->text = std::to_string(gems);
}

void KelvaranGemManager::AddGemCounter(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size, float fontSize) {
    using Engine::UIFactory;
    Engine::GameObject& counter = UIFactory::Box(parent, "GemCounter", anchor, size);
    // The gem's own picture, as its prices show it: a bare count would read as diamonds.
    UIFactory::AddImage(UIFactory::Box(counter.transform(), "GemIcon", {0.0f, 0.5f}, {size.y, size.y}),
                        RewardIcon::GetRewardIconName(Reward(RewardType::Gem, 0)), Engine::Color{1, 1, 1, 1}, false);
    // In a 200 by 50 box the icon takes 50 and the text 146, which leaves a gap of 4.
    Engine::Text& text = UIFactory::AddText(UIFactory::Box(counter.transform(), "GemAmountText", {1.0f, 0.5f}, {size.x - size.y - 4.0f, size.y}),
                                            std::to_string(gem), fontSize, Engine::TextAlignment::Left);
    gemAmountTexts.emplace_back(&text);
}

// Does nothing without a linked, open shop, or while another tab than these two has the focus.
void KelvaranGemManager::UpdateEarnGemProducts() {
    ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup);
    if (!shop || !shop->isOpen()) return;
    if (shop->currentFocusedTabType == ShopCategory::Periodic || shop->currentFocusedTabType == ShopCategory::Package)
        shop->UpdateShopListIndices(shop->currentFocusedTabType);
}

}  // namespace Kelvaran::Core
