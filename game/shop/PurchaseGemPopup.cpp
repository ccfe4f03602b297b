#include "game/shop/PurchaseGemPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/shop/KelvaranGemManager.h"

namespace Kelvaran::Core {

PurchaseGemPopup& PurchaseGemPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "PurchaseGemPopup");
    PurchaseGemPopup& popup = host.AddComponent<PurchaseGemPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1400});
    KelvaranGemManager::Instance().AddGemCounter(panel, {0.85f, 0.97f}, {254, 50}, 30);
    Engine::GameObject& wrapper = UIFactory::Box(panel, "ShopListIndices", {0.5f, 0.45f}, {960, 1200});
    std::vector<std::string> packs;
    for (const auto& [id, product] : KelvaranAssetManager::Instance().productDic())
        if (product.purchaseSectionType == PurchaseSectionType::Gem) packs.push_back(id);
    // One row under the other, the smallest pack first.
    const auto rows = static_cast<float>(std::max<size_t>(1, packs.size()));
    for (size_t i = 0; i < packs.size(); ++i)
        popup.shopListIndices.emplace_back(&ShopListIndex::Build<ShopListIndexIAP>(
            wrapper.transform(), packs[i], 1, {0.5f, 1.0f - (static_cast<float>(i) + 0.5f) / rows}, {940, 1150.0f / rows}));
    popup.UpdateProductInfo();
    return popup;
}

void PurchaseGemPopup::UpdateProductInfo() {
    for (const auto& handle : shopListIndices)
        if (ShopListIndexIAP* row = handle.Get()) row->InitProduct();
}

void PurchaseGemPopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    for (const auto& handle : shopListIndices)
        if (ShopListIndexIAP* row = handle.Get()) row->UpdateUI();
}

}  // namespace Kelvaran::Core
