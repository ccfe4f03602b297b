#include "game/shop/PurchaseGemPopup.h"

#include "engine/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"

namespace Kelvaran::Core {

PurchaseGemPopup& PurchaseGemPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "PurchaseGemPopup");
    PurchaseGemPopup& popup = host.AddComponent<PurchaseGemPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1400});
    Engine::GameObject& wrapper = UIFactory::Box(panel, "ShopListIndices", {0.5f, 0.45f}, {960, 1200});
    for (const auto& [id, product] : KelvaranAssetManager::Instance().productDic())
        if (product.purchaseSectionType == PurchaseSectionType::Gem)
            popup.shopListIndices.emplace_back(&ShopListIndex::Build<ShopListIndexIAP>(wrapper.transform(), id, 1));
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
