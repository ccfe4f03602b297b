/*
 * Finds the first screen that holds up play and taps the button that moves it on, at most one
 * successful tap per call, so a caller clears a stack of them by calling again. Power save is
 * tried first, then the popups in a fixed order. Once an open popup is found the search ends
 * there, even if its button could not be tapped; false therefore means either that nothing was
 * waiting or that the tap failed.
 */
#include "app/WaitingScreens.h"

#include "app/HeadlessFinger.h"
#include "game/frame/PowerSaveManager.h"
#include "game/holdings/RewardManager.h"
#include "game/holdings/UpgradeResultPopup.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/RatePopup.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/shop/SummonManager.h"
#include "game/shop/UnlockPopup.h"

using namespace Kelvaran::Core;

namespace {
// Accepts null, and counts an object as shown only if its parents are active too.
bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
}  // namespace

bool WaitingScreens::CloseOne(Engine::Runtime& runtime) {
    // HasInstance is asked first so that Instance is used only when the manager exists. If neither
    // tap succeeds, the search goes on to the popups.
    if (PowerSaveManager::HasInstance() && PowerSaveManager::Instance().isPowerSaving) {
        const PowerSaveManager& saving = PowerSaveManager::Instance();
        if (Engine::Image* dimmer = saving.dimmingImage.Get();
            dimmer && HeadlessFinger::Tap(&dimmer->gameObject(), "touches the dimmed screen"))
            return true;
        if (Engine::GameObject* screen = saving.powerSaveObj.Get();
            screen && HeadlessFinger::Tap(*screen, "PowerSaveOffButton", "leaves power save"))
            return true;
    }
    // The popup manager may be absent; each lookup below then gives null and its branch is
    // skipped.
    KelvaranPopupManager* popups = _popups.Get(runtime);
    if (UnlockPopup* unlock = popups ? popups->unlockPopup.Get() : nullptr; unlock && unlock->isOpen())
        return HeadlessFinger::Tap(unlock->gameObject(), "ConfirmButton", "confirms what was presented");
    if (OfflineRewardPopup* offline = popups ? popups->offlineRewardPopup.Get() : nullptr; offline && offline->isOpen()) {
        Engine::Button* collect = offline->collectButton.Get();
        return collect && HeadlessFinger::Tap(&collect->gameObject(), "collects the offline reward");
    }
    if (DailyRewardPopup* daily = popups ? popups->dailyRewardPopup.Get() : nullptr; daily && daily->isOpen()) {
        Engine::Button* get = daily->board.getButton.Get();
        // The reward is claimed only while its button looks enabled; otherwise, or if that tap
        // fails, the popup is closed instead.
        if (get && HeadlessFinger::LooksEnabled(&get->gameObject()) &&
            HeadlessFinger::Tap(&get->gameObject(), "claims the daily reward"))
            return true;
        return HeadlessFinger::Tap(daily->gameObject(), "CloseButton", "closes the daily reward");
    }
    if (DungeonResultPopup* result = popups ? popups->dungeonResultPopup.Get() : nullptr; result && result->isOpen()) {
        Engine::Button* exit = result->exitButton.Get();
        return exit && HeadlessFinger::Tap(&exit->gameObject(), "leaves the dungeon's results");
    }
    // The close button is tried only if the skip tap fails. A successful skip ends this call, and
    // closing the results is left to a later one.
    if (UpgradeResultPopup* upgrade = popups ? popups->upgradeResultPopup.Get() : nullptr; upgrade && upgrade->isOpen())
        return HeadlessFinger::Tap(upgrade->gameObject(), "SkipButton", "skips the levelling's reveal") ||
               HeadlessFinger::Tap(upgrade->gameObject(), "CloseButton", "closes the levelling's results");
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
