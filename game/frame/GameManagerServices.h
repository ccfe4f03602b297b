#pragma once

#include <functional>
#include <string>

#include "game/common/GameConfiguration.h"

namespace Kelvaran::Core {

// What the game manager asks of managers that are built after it. Each owner sets its entries
// when it is created; an entry left empty is skipped (a flag answers off, a text the empty text).
struct GameManagerServices {
    // KelvaranLogger.SendThirdPartyLog: the analytics events of the start-up.
    std::function<void(const std::string& eventName)> sendThirdPartyLog;
    // The settings popup's joystick setters (they store the state back at once).
    std::function<void(bool)> setJoystickTouchFollowState;
    std::function<void(bool)> setJoystickCenterFixedState;
    // PowerSaveManager.SetAutoPowerSave.
    std::function<void(bool)> setAutoPowerSave;
    // ServerManager.myInDate: the signed-in account's key.
    std::function<std::string()> accountKey;
    // SettingsPopupManager.IsPushEnabled; without it the account setting "_PushEnabled" decides.
    std::function<bool()> isPushEnabled;

    template <class F>
    void VisitLinks(F&& f) const {
        f("sendThirdPartyLog", sendThirdPartyLog);
        f("setJoystickTouchFollowState", setJoystickTouchFollowState);
        f("setJoystickCenterFixedState", setJoystickCenterFixedState);
        f("setAutoPowerSave", setAutoPowerSave);
        f("accountKey", accountKey);
        f("isPushEnabled", isPushEnabled);
    }
};

}  // namespace Kelvaran::Core
