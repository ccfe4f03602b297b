#pragma once

#include <functional>
#include <string>


namespace Kelvaran::Core {

// What the scene flow asks of the backend, sign-in and save layers and of the screens it resets
// (menu drawer, side-icon drawer, settings, property, growth, mission and shop screens). The scene's
// wiring connects each entry to its owner (SceneLinkCheck names any left empty); an empty entry is
// skipped, and an empty wait condition counts as met (there is nothing to wait for).
struct FlowServices {
    // KelvaranLogger.SendThirdPartyLog.
    std::function<void(const std::string& eventName)> sendThirdPartyLog;

    // ServerManager: the splash, the sign-in and the loading of the account's data.
    std::function<void()> initializeBackEnd;
    std::function<bool()> isBackendInitialized;
    std::function<void()> loadLoginType;
    std::function<void()> tokenLogin;
    std::function<void()> onClickGoogleLogin;
    std::function<void()> onClickAppleLogin;
    std::function<void()> onClickGuestLogin;
    std::function<void()> chartLoadingStart;
    std::function<void()> dataLoadingStart;
    std::function<bool()> dataLoadingDone;
    std::function<bool()> chartLoadingDone;
    std::function<std::string()> myLoginTime;

    // SaveAndLoadManager.
    std::function<void()> loadLocalData;
    std::function<void()> startAutoSave;
    std::function<void()> stopAutoSave;

    // The resets of a return to the title (FlowManager.Init), in their order there.
    std::function<void()> serverManagerInit;          // ServerManager.Init
    std::function<void()> saveAndLoadManagerInit;     // SaveAndLoadManager.Init
    std::function<void()> closeSideIconDrawer;        // IconsDrawerManager: height 24, animated
    std::function<void()> settingsPopupReset;         // SettingsPopupManager.Reset

    // The resets of the hand-over from the title (TitleManager.Reset), in their order there.
    std::function<void()> closeMenuDrawer;
    std::function<void()> propertyPopupReset;
    std::function<void()> growthPopupReset;
    std::function<void()> missionPopupReset;
    std::function<void()> shopPopupReset;

    template <class F>
    void VisitLinks(F&& f) const {
        f("sendThirdPartyLog", sendThirdPartyLog);
        f("initializeBackEnd", initializeBackEnd);
        f("isBackendInitialized", isBackendInitialized);
        f("loadLoginType", loadLoginType);
        f("tokenLogin", tokenLogin);
        f("onClickGoogleLogin", onClickGoogleLogin);
        f("onClickAppleLogin", onClickAppleLogin);
        f("onClickGuestLogin", onClickGuestLogin);
        f("chartLoadingStart", chartLoadingStart);
        f("dataLoadingStart", dataLoadingStart);
        f("dataLoadingDone", dataLoadingDone);
        f("chartLoadingDone", chartLoadingDone);
        f("myLoginTime", myLoginTime);
        f("loadLocalData", loadLocalData);
        f("startAutoSave", startAutoSave);
        f("stopAutoSave", stopAutoSave);
        f("serverManagerInit", serverManagerInit);
        f("saveAndLoadManagerInit", saveAndLoadManagerInit);
        f("closeSideIconDrawer", closeSideIconDrawer);
        f("settingsPopupReset", settingsPopupReset);
        f("closeMenuDrawer", closeMenuDrawer);
        f("propertyPopupReset", propertyPopupReset);
        f("growthPopupReset", growthPopupReset);
        f("missionPopupReset", missionPopupReset);
        f("shopPopupReset", shopPopupReset);
    }
};

}  // namespace Kelvaran::Core
