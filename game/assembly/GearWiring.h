#pragma once

namespace Engine {
class SettingsStore;
}  // namespace Engine

namespace Kelvaran::Core {

class KelvaranPopupManager;
struct Hud;

// Connects the runes and the soul weapons to the running scene: the managers to the stat hub, the
// reward grant and their screens; the screens to one another, to the HUD, the shop, the ads, the
// save layer and the telemetry. One Link... per part; the scene builder calls LinkAll once the
// registry holds its popups.
struct GearWiring {
    static void LinkAll(KelvaranPopupManager& registry, Engine::SettingsStore* settingsStore, const Hud& hud);
    static void LinkRunes(KelvaranPopupManager& registry);
    static void LinkSoulWeaponManager(KelvaranPopupManager& registry, const Hud& hud);
    static void LinkSoulWeaponScreens(KelvaranPopupManager& registry, Engine::SettingsStore* settingsStore);
};

}  // namespace Kelvaran::Core
