/*
 * Builds a window with one in-app row for each product of the Gem section and keeps those rows up
 * to date. Build reads the product table once, sizes the panel to the number of packs and stores a
 * handle to each row. After that, UpdateProductInfo reloads the product behind the rows, and
 * opening the window redraws them.
 */
#include "game/shop/PurchaseGemPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

// The product table has to be filled before this runs: the set of rows is fixed here, and the
// later updates only walk the rows that exist.
PurchaseGemPopup& PurchaseGemPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "PurchaseGemPopup");
    PurchaseGemPopup& popup = host.AddComponent<PurchaseGemPopup>();
    std::vector<std::string> packs;
    for (const auto& [id, product] : KelvaranAssetManager::Instance().productDic())
        if (product.purchaseSectionType == PurchaseSectionType::Gem) packs.push_back(id);
    // The title between the gems held and the close button, then the packs one under the other (the
    // smallest first), each on its own panel; the panel as tall as they are.
    constexpr float kWidth = 1000.0f, kEdge = 30.0f, kHeader = 90.0f, kRowHeight = 170.0f, kRowGap = 16.0f;
    const auto rows = static_cast<float>(packs.size());
    // Three packs take 3 * 170 + 2 * 16 = 542, which makes the panel 722 high. The max keeps an
    // empty list at 0 instead of -16.
    const float listHeight = rows * kRowHeight + std::max(0.0f, rows - 1.0f) * kRowGap;
    Engine::Transform& panel = popup.BuildFrame({kWidth, kEdge + kHeader + kEdge + listHeight + kEdge});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 1.0f}, {560, kHeader}, {0, -kEdge}), "", 40),
                     "TITLE_PURCHASE_GEM");
    KelvaranGemManager::Instance().AddGemCounter(panel, {0.0f, 1.0f}, {200, 50}, 30);
    // The counter is found by its object name. It is placed 30 + (90 - 50) / 2 = 50 below the
    // panel's top, which centres its 50 units of height in the 90 of the header.
    if (Engine::Transform* counter = panel.Find("GemCounter"))
        Engine::RectTransform::Of(counter->gameObject()).anchoredPosition = {kEdge, -kEdge - (kHeader - 50.0f) / 2};
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {kHeader, kHeader}, {-kEdge, -kEdge}, [&popup] { popup.ClosePopup(); });
    Engine::GameObject& wrapper = UIFactory::Box(panel, "ShopListIndices", {0.5f, 0.0f}, {kWidth - 2 * kEdge, listHeight}, {0, kEdge});
    for (size_t i = 0; i < packs.size(); ++i) {
        auto& row = ShopListIndex::Build<ShopListIndexIAP>(wrapper.transform(), packs[i], 1, {0.5f, 1.0f}, {kWidth - 2 * kEdge, kRowHeight});
        // Each row hangs 186 below the one before it, so the third starts at -372.
        Engine::RectTransform::Of(row.gameObject()).anchoredPosition = {0, -static_cast<float>(i) * (kRowHeight + kRowGap)};
        popup.shopListIndices.emplace_back(&row);
    }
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
