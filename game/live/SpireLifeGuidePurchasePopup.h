#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class SpireLifeGuidePopup;

// The offer of the guide pass ("PRD_002"): its price, honour medals, value and every premium step's
// reward of the stage guide.
class SpireLifeGuidePurchasePopup : public KelvaranPopup {
public:
    static constexpr int32_t kRewardIconCount = 8;

    Engine::Handle<Engine::GameObject> rewardIconsWrapper;
    Engine::Handle<Engine::Text> passPriceText;
    // The price's currency, left of it.
    Engine::Handle<Engine::Image> passPriceIcon;
    Engine::Handle<Engine::Text> honorMedalText;
    Engine::Handle<Engine::GameObject> efficiencyObj;
    Engine::Handle<Engine::Text> efficiencyText;
    Engine::Handle<RewardIcon> honorMedalRewardIcon;
    std::vector<Engine::Handle<RewardIcon>> rewardIcons;

    // The guide popup reopened (silently) after a purchase.
    SpireLifeGuidePopup* spireLifeGuidePopup = nullptr;
    // PurchaseManager.OnClickPurchaseButtonByGem: buys for gems, runs the success action after the
    // grant (whose Etc reward "GuidePass" activates the pass).
    std::function<void(const std::string& productId, std::function<void()> onSuccess)> purchaseByGem;

    static SpireLifeGuidePurchasePopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    void OpenPopup(bool playSound, bool playAnim) override;
    void OnClickPurchaseByGemButton();

    template <class F>
    void VisitLinks(F&& f) const {
        f("spireLifeGuidePopup", spireLifeGuidePopup);
        f("purchaseByGem", purchaseByGem);
    }
};

}  // namespace Kelvaran::Core
