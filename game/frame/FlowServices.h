#pragma once

#include <functional>
#include <string>

#include "game/frame/BattleType.h"

namespace Kelvaran::Core {

// What the scene flow asks of the managers of the save, backend, battle, heroes, holdings and
// settings subsystems. Each owner sets its entries when its manager is created; an empty entry is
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
    std::function<void()> characterSelectPopupInit;   // CharacterSelectPopup.Init
    std::function<void()> serverManagerInit;          // ServerManager.Init
    std::function<void()> resetMaxSynergyAttributes;  // KelvaranSynergyManager
    std::function<void()> saveAndLoadManagerInit;     // SaveAndLoadManager.Init
    std::function<void()> playerManagerInit;          // KelvaranPlayerManager.Init
    std::function<void()> initProperties;             // KelvaranPropertyManager.InitProperties
    std::function<void()> collapseDamageMeter;        // the damage meter's CollapseView
    std::function<void()> closeSideIconDrawer;        // IconsDrawerManager: height 24, animated
    std::function<void()> settingsPopupReset;         // SettingsPopupManager.Reset
    std::function<void()> resetSynergyCnt;            // KelvaranSynergyManager

    // The resets of the hand-over from the title (TitleManager.Reset), in their order there.
    std::function<void()> closeMenuDrawer;
    std::function<void()> specManagerReset;      // KelvaranSpecManager.Reset
    std::function<void()> propertyPopupReset;
    std::function<void()> growthPopupReset;
    std::function<void()> missionPopupReset;
    std::function<void()> shopPopupReset;
    std::function<void()> collectionPopupReset;
    std::function<void()> skillDockReset;

    // Battle: CameraManager.PlayZoom, BattleManager.StartBattle, KelvaranPlayerManager.latestStage,
    // OfflineRewardPopup.CheckAndShowOfflinePopup.
    std::function<void(float from, float to, float speed, float delay)> playCameraZoom;
    std::function<void(BattleType battleType, int stage, float preDelay)> startBattle;
    std::function<int()> latestStage;
    std::function<void(bool isFirst)> checkAndShowOfflinePopup;
};

}  // namespace Kelvaran::Core
