#pragma once

namespace Kelvaran::Core {

class KelvaranPopupManager;

// Connects the passes, events, mail, notices, coupons and rankings of the running main scene to
// their neighbours: the server and save managers, the backend's post box, notice board, coupons
// and rankings, the holdings, the menu drawer and the mission window. Called once the registry
// holds its popups.
struct LiveWiring {
    static void LinkAll(KelvaranPopupManager& registry);
    static void LinkServices();
    static void LinkPassesAndEvents(KelvaranPopupManager& registry);
    static void LinkMailAndNotices(KelvaranPopupManager& registry);
    static void LinkRankings(KelvaranPopupManager& registry);
};

}  // namespace Kelvaran::Core
