#pragma once

#include <cstdint>

#include "game/holdings/AdBuffType.h"
#include "game/shop/ShopListIndex.h"

namespace Kelvaran::Core {

// A rewarded-ad row ("SPA_" rows): its reward grows with the ad level, and after a watch the
// button waits termMinutes (the shop's cooldown routine drives UpdateButtonStatus).
class ShopListIndexAd : public ShopListIndex {
public:
    Engine::Handle<Engine::GameObject> adIcon;
    int32_t termMinutes = 0;
    int32_t targetUpdateTabNotificationCategory = -1;
    bool isAdBuff = false;
    AdBuffType adBuffType = AdBuffType::Power;

    void UpdateUI() override;
    void OnClickPurchaseButton() override;
    // Sold out, ready ("GET") or counting down the remaining seconds.
    virtual void UpdateButtonStatus(double remainingSeconds);

    // Builds the kind's widgets (called by Build).
    void BuildWidgets(int32_t rewardIconCount) override;

private:
    void GrantAfterAd();
};

}  // namespace Kelvaran::Core
