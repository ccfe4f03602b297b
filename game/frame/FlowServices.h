#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/common/BattleType.h"


namespace Kelvaran::Core {

// What the scene flow asks of the backend, sign-in and save layers, of the managers and screens it
// resets (menu drawer, side-icon drawer, settings, property, growth, mission, shop and collection
// screens, the quests, synergies, player, holdings, specs and skill dock), of the camera and of the
// first battle. The scene's wiring connects each entry to its owner (SceneLinkCheck names any left
// empty); an empty entry is skipped, an empty question answers no or 0, and an empty wait condition
// counts as met (there is nothing to wait for).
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
    std::function<void()> characterSelectPopupInit;   // CharacterSelectPopup.Init
    std::function<void()> serverManagerInit;          // ServerManager.Init
    std::function<void()> guideQuestManagerInit;      // GuideQuestManager.Init
    std::function<void()> resetMaxSynergyAttributes;  // KelvaranSynergyManager.ResetMaxSynergyAttributes
    std::function<void()> saveAndLoadManagerInit;     // SaveAndLoadManager.Init
    std::function<void()> playerManagerInit;          // KelvaranPlayerManager.Init
    std::function<void()> initProperties;             // KelvaranPropertyManager.InitProperties
    std::function<void()> collapseDealingStatus;      // DealingStatusManager.CollapseView
    std::function<void()> closeSideIconDrawer;        // IconsDrawerManager: height 24, animated
    std::function<void()> settingsPopupReset;         // SettingsPopupManager.Reset
    std::function<void()> resetSynergyCnt;            // KelvaranSynergyManager.ResetSynergyCnt

    // The title's camera (CameraManager.PlayZoom).
    std::function<void(float from, float to, float zoomSpeed, float preDelay)> playCameraZoom;

    // The first battle after the sign-in: a training battle while the tutorial asks for one, else
    // the stage the player last fought.
    std::function<bool()> shouldStartTrainingBattle;  // GuideTutorialManager.ShouldStartTrainingBattle
    std::function<int32_t()> latestStage;             // KelvaranPlayerManager.latestStage
    // BattleManager.StartBattle.
    std::function<void(BattleType type, int32_t difficulty, float startPreDelay)> startBattle;
    // The popups of the first stage battle: the daily reward when the login is due one
    // (DailyRewardPopup.NeedRewardedAtLoginTime, then DisplayPopup), and the offline reward.
    std::function<void(const std::string& loginTime)> showDailyRewardAtLogin;
    std::function<void(bool isFirst)> checkAndShowOfflinePopup;  // OfflineRewardPopup.CheckAndShowOfflinePopup

    // The resets of the hand-over from the title (TitleManager.Reset), in their order there.
    std::function<void()> closeMenuDrawer;
    std::function<void()> specManagerReset;           // KelvaranSpecManager.Reset
    std::function<void()> propertyPopupReset;
    std::function<void()> growthPopupReset;
    std::function<void()> missionPopupReset;
    std::function<void()> shopPopupReset;
    std::function<void()> collectionPopupReset;       // CollectionPopup.Reset
    std::function<void()> skillDockManagerReset;      // KelvaranSkillDockManager.Reset

    // Once the account's data and the charts are loaded, every screen and manager brought up to
    // them (KelvaranPopupManager.ResetAfterDownload), before the battle starts.
    std::function<void()> resetAfterDownload;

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
        f("characterSelectPopupInit", characterSelectPopupInit);
        f("serverManagerInit", serverManagerInit);
        f("guideQuestManagerInit", guideQuestManagerInit);
        f("resetMaxSynergyAttributes", resetMaxSynergyAttributes);
        f("saveAndLoadManagerInit", saveAndLoadManagerInit);
        f("playerManagerInit", playerManagerInit);
        f("initProperties", initProperties);
        f("collapseDealingStatus", collapseDealingStatus);
        f("closeSideIconDrawer", closeSideIconDrawer);
        f("settingsPopupReset", settingsPopupReset);
        f("resetSynergyCnt", resetSynergyCnt);
        f("playCameraZoom", playCameraZoom);
        f("shouldStartTrainingBattle", shouldStartTrainingBattle);
        f("latestStage", latestStage);
        f("startBattle", startBattle);
        f("showDailyRewardAtLogin", showDailyRewardAtLogin);
        f("checkAndShowOfflinePopup", checkAndShowOfflinePopup);
        f("closeMenuDrawer", closeMenuDrawer);
        f("specManagerReset", specManagerReset);
        f("propertyPopupReset", propertyPopupReset);
        f("growthPopupReset", growthPopupReset);
        f("missionPopupReset", missionPopupReset);
        f("shopPopupReset", shopPopupReset);
        f("collectionPopupReset", collectionPopupReset);
        f("skillDockManagerReset", skillDockManagerReset);
        f("resetAfterDownload", resetAfterDownload);
    }
};

}  // namespace Kelvaran::Core
