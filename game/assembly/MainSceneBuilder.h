#pragma once

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {
class SettingsStore;
}
namespace Platform {
class AdMediationSdk;
class BackendClient;
class InAppStore;
class LocalNotifications;
class RewardedAdSdk;
}

namespace Kelvaran::Core {

// What the scenes are built on: the device's settings store, local notifications and backend
// client, the folder of the save file, the in-app store and the two rewarded-ad SDKs. All must
// outlive every scene built from it. Without a backend client the flow stops at the title.
struct MainSceneContext {
    Engine::SettingsStore* settingsStore = nullptr;
    Platform::LocalNotifications* localNotifications = nullptr;
    Platform::BackendClient* backendClient = nullptr;
    std::filesystem::path dataFolder{"data"};
    Platform::InAppStore* inAppStore = nullptr;
    Platform::RewardedAdSdk* rewardedAds = nullptr;
    Platform::AdMediationSdk* adMediation = nullptr;
};

// Builds the two scenes in code: the loading scene, and the main scene with every manager,
// canvas, popup and widget the start-up and the popup registry name, in the creation order the
// flow relies on (the game manager first, then the flow manager, then the canvas manager).
class MainSceneBuilder {
public:
    static constexpr const char* LOADING_SCENE = "LoadingScene";
    static constexpr const char* MAIN_SCENE = "MainScene";

    // Registers both scenes with the runtime.
    static void Register(Engine::Runtime& runtime, MainSceneContext context);
    static void BuildLoadingScene(Engine::Scene& scene);
    static void BuildMainScene(Engine::Scene& scene, const MainSceneContext& context);
};

}  // namespace Kelvaran::Core
