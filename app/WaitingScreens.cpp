#include "app/WaitingScreens.h"

#include "app/HeadlessFinger.h"
#include "game/holdings/RewardManager.h"
#include "game/live/RatePopup.h"
#include "game/shop/SummonManager.h"
#include "game/shop/UnlockPopup.h"

using namespace Kelvaran::Core;

namespace {
bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
}  // namespace

bool WaitingScreens::CloseOne(Engine::Runtime& runtime) {
    KelvaranPopupManager* popups = _popups.Get(runtime);
    if (UnlockPopup* unlock = popups ? popups->unlockPopup.Get() : nullptr; unlock && unlock->isOpen())
        return HeadlessFinger::Tap(unlock->gameObject(), "ConfirmButton", "confirms what was presented");
    if (RatePopup* rate = popups ? popups->ratePopup.Get() : nullptr; rate && rate->isOpen())
        return HeadlessFinger::Tap(rate->gameObject(), "YesButton", "gives the game a good rating");
    if (SummonManager::HasInstance())
        if (Engine::GameObject* results = SummonManager::Instance().popup.Get(); Shown(results))
            return HeadlessFinger::Tap(*results, "SkipButton", "skips the summon's reveal") ||
                   HeadlessFinger::Tap(*results, "CloseButton", "closes the summon's results");
    if (RewardManager::HasInstance())
        if (Engine::GameObject* rewards = RewardManager::Instance().rewardInfoPopupObject.Get(); Shown(rewards))
            return HeadlessFinger::Tap(*rewards, "CloseButton", "closes the rewards");
    return false;
}
