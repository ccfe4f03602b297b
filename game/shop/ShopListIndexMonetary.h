#pragma once

#include <gmpxx.h>

#include "game/common/MonetaryType.h"
#include "game/shop/ShopListIndex.h"
#include "game/tools/MonetaryDataEvent.h"
#include "game/tools/WFEventListener.h"

namespace Kelvaran::Core {

// A row priced in a game currency (Diamond to Feather) or in honour medals; it follows the
// holdings while it is shown. Its price shows the currency's plain picture on the purchase button,
// not a tappable reward icon, so that a tap on the price buys.
class ShopListIndexMonetary : public ShopListIndex, public Wrenfold::Tools::WFEventListener<MonetaryDataEvent> {
public:
    void InitProduct() override;
    void UpdateUI() override;
    void OnClickPurchaseButton() override;
    void OnWFEvent(const MonetaryDataEvent& monetaryDataEvent) override;
    void OnEnable() override;
    void OnDisable() override;

    // Diamond to Feather: the currency; HonorMedal: the medal item count; any other method 0.
    static mpz_class GetCurrentHavings(PurchaseMethodType method);
    // The method minus 2 (Diamond -> Diamond ... Feather -> Feather).
    static MonetaryType GetMonetaryTypeByPurchaseMethodType(PurchaseMethodType method);

private:
    void Buy();
};

}  // namespace Kelvaran::Core
