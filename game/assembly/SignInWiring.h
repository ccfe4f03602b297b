#pragma once

#include "game/data/ServerManager.h"

namespace Kelvaran::Core {

class KelvaranPlayerManager;
class MaintenancePopup;
class SaveAndLoadManager;
class UpdatePopup;
class SettingsPopupManager;
struct FlowServices;

// Connects the sign-in layer's hooks to the screens and managers of the running scene; the scene
// check (SceneLinkCheck) names any hook left unbound.
struct SignInWiring {
    // The backend layer's managers as they are created: the server manager's hooks and its sign-in
    // hooks, the save manager's hooks and save keys (when there is one), and the scene flow's
    // sign-in steps (when there is one; without it the server manager returns to the title
    // itself). The builder calls it, and so do the fixtures that build these managers by hand.
    static void BindBackend(ServerManager& server, SaveAndLoadManager* save, FlowServices* flow);
    static void BindSignInHooks(ServerManager::SignInHooks& hooks, ServerManager::Hooks& serverHooks, bool hasFlow);
    // The player manager's backend services: account key, ranking admission, the ranking write,
    // save file and server time.
    static void BindPlayerManager(KelvaranPlayerManager& player);
    // The settings page's account steps of the server manager: the nickname update, sign-out, the
    // withdrawal's routines, the push token and the dark-cube ranking write.
    static void BindSettingsPage(SettingsPopupManager& settings);
    // The publisher gate's maintenance and update popups' buttons.
    static void BindGatePopups(MaintenancePopup& maintenance, UpdatePopup& update);
    // The title's sign-in steps of the scene flow (the splash's LoginType, the tap, the buttons).
    static void BindFlow(FlowServices& services);
};

}  // namespace Kelvaran::Core
