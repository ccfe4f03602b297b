#pragma once

#include "engine/core/Transform.h"

namespace Kelvaran::Core {

class KelvaranPopupManager;
struct Hud;
struct MainSceneContext;
struct ShopLinks;

// Where the shop's subsystem meets the scene: its windows and HUD buttons are built here, and
// every link and service of its managers and screens is set here (server time, the save layer,
// the in-app store, the ad SDKs, the offline gold formula, the neighbours' screens).
class ShopWiring {
public:
    // The shop's windows under the popup registry and its buttons in the HUD's side-icon cells.
    static void BuildScreens(Engine::Transform& popupParent, const Hud& hud);
    // Once the scene's objects run and the UI manager exists.
    static void Link(KelvaranPopupManager& registry, const MainSceneContext& context);
    // The registry's windows and the tutorial's progress, as every screen of the shop reads them.
    static void LinkWindows(ShopLinks& links);
};

}  // namespace Kelvaran::Core
