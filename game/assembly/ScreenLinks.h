#pragma once

namespace Kelvaran::Core {

class KelvaranPopupManager;
class SynergyDetailPopup;

// Connects the screens of the synergies and the quests to the managers and services of the running
// scene, once the registry holds its popups (the passes, events, mail and rankings: LiveWiring). A
// service the scene lacks (no backend) is skipped when it is asked for.
struct ScreenLinks {
    static void LinkAll(KelvaranPopupManager& registry);
    // Every synergy icon opens this detail popup; none leaves the icons without one.
    static void LinkSynergyIcon(SynergyDetailPopup* detail);
    static void LinkMissions(KelvaranPopupManager& registry);
};

}  // namespace Kelvaran::Core
