/*
 * Lists the roomy places, above the panel before below it, and returns the first whose toast box
 * does not hold the touch point.
 */
#include "game/ui/ToastPlacement.h"

#include <vector>

namespace Kelvaran::Core {

float ToastPlacement::CentreY(Engine::Vector2 screen, Engine::Vector2 toastSize, const std::optional<Engine::Rect>& panel,
                              Engine::Vector2 touch) {
    std::vector<float> places;
    if (panel) {
        // On a screen 1920 high, a toast 100 high needs 140. A panel from 400 to 1500 leaves 420
        // above (centre 1710) and 400 below (centre 200).
        const float needed = toastSize.y + 2.0f * kMargin;
        const float panelTop = panel->y + panel->height;
        if (screen.y - panelTop >= needed) places.push_back((panelTop + screen.y) * 0.5f);
        if (panel->y >= needed) places.push_back(panel->y * 0.5f);
    }
    for (const float centre : places) {
        const Engine::Rect box{(screen.x - toastSize.x) * 0.5f, centre - toastSize.y * 0.5f, toastSize.x, toastSize.y};
        if (!box.Contains(touch)) return centre;
    }
    return screen.y * kUsualHeight;
}

}  // namespace Kelvaran::Core
