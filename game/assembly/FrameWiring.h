#pragma once

namespace Kelvaran::Core {

class KelvaranPopupManager;
class PowerSaveManager;
struct Hud;
struct UILinks;

// Connects the frame and the UI layer of the running main scene to their neighbours, once the
// registry holds its popups: the footer buttons to the five main popups, the menu drawer's entries
// and badge, the slider popup, the resets of a return to the title and of the title's hand-over,
// the flow's camera, first battle and after-download steps, power save, the blocked account's
// contact button, the audio's shop state, the hero figures' facts, the HUD counters and the
// developer tools. The scene check (SceneLinkCheck) names whatever is left unset.
struct FrameWiring {
    static void LinkAll(KelvaranPopupManager& registry, const Hud& hud);
    static void LinkFooter();
    static void LinkDrawers(KelvaranPopupManager& registry, const Hud& hud);
    static void LinkSliderPopup(KelvaranPopupManager& registry);
    static void LinkFlowResets();
    static void LinkFlowSteps();
    static void LinkPowerSave(PowerSaveManager& powerSave);
    static void LinkCommonPopups(KelvaranPopupManager& registry);
    static void LinkHud(const Hud& hud);
    // Before the widgets are built, which read them while being built: the UI layer's shared links to
    // the asset registry's icons and the tutorial count.
    static void LinkWidgets(UILinks& links);
};

}  // namespace Kelvaran::Core
