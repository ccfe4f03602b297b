#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "game/shop/ShopListIndexIAP.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The gem packs ("kelvaran.cash.N"), each an in-app row; opened when a gem price is not covered.
class PurchaseGemPopup : public KelvaranPopup {
public:
    std::vector<Engine::Handle<ShopListIndexIAP>> shopListIndices;

    // One row per gem pack of the product table.
    static PurchaseGemPopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    void OpenPopup(bool playSound, bool playAnim) override;
    // Every row's product again (after loading, after a chart replaced the products).
    void UpdateProductInfo();
};

}  // namespace Kelvaran::Core
