#pragma once

#include "game/data/ServerManager.h"

namespace Kelvaran::Core {

class KelvaranPlayerManager;
class MaintenancePopup;
class UpdatePopup;
class SettingsPopupManager;
struct FlowServices;

// Connects the sign-in layer's hooks to the screens and managers of the running scene. Screens the
// game does not have yet stay unbound (UnboundHooks names them).
struct SignInWiring {
    static void BindSignInHooks(ServerManager::SignInHooks& hooks, ServerManager::Hooks& serverHooks);
    // The player manager's backend services: account key, ranking admission, the ranking write,
    // save file and server time.
    static void BindPlayerManager(KelvaranPlayerManager& player);
    // The settings page's account links: nickname, sign-out, withdrawal, push token, manual upload.
    static void BindSettingsPage(SettingsPopupManager& settings);
    // The publisher gate's maintenance and update popups' buttons.
    static void BindGatePopups(MaintenancePopup& maintenance, UpdatePopup& update);
    // The title's sign-in steps of the scene flow (the splash's LoginType, the tap, the buttons).
    static void BindFlow(FlowServices& services);
    static std::vector<std::string_view> UnboundHooks(const ServerManager::SignInHooks& hooks);
};

}  // namespace Kelvaran::Core
