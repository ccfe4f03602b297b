#pragma once

namespace Engine {
class Transform;
}

namespace Kelvaran::Core {

class KelvaranPopupManager;
class UIManager;

// The dungeons and the rewards of time away in the main scene: the dungeon manager's services and
// its HUD auto-dungeon buttons, the selection popup with its HUD badge, the result popup, the clear
// guide and the offline reward, each connected to the managers and services it calls; and the
// screens the lobby's interaction buttons open.
struct DungeonWiring {
    // Before the scene is switched on (managers: where the managers live; uiRoot: the canvases and
    // popups): the HUD parts, the auto-dungeon group and the dungeon button's badge.
    static void BuildHud(Engine::Transform& managers, Engine::Transform& uiRoot, UIManager& ui);
    // Once the registry holds its popups: every service.
    static void Link(KelvaranPopupManager& registry);

    static void LinkDungeonManager(KelvaranPopupManager& registry);
    static void LinkDungeonSelect(KelvaranPopupManager& registry);
    static void LinkDungeonResult(KelvaranPopupManager& registry);
    static void LinkClearGuide(KelvaranPopupManager& registry);
    static void LinkOfflineReward(KelvaranPopupManager& registry);
    static void LinkLobby();
};

}  // namespace Kelvaran::Core
