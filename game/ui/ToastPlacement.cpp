#include "game/ui/ToastPlacement.h"

#include <vector>

namespace Kelvaran::Core {

float ToastPlacement::CentreY(Engine::Vector2 screen, Engine::Vector2 toastSize, const std::optional<Engine::Rect>& panel,
                              Engine::Vector2 touch) {
    const float usual = screen.y * kUsualHeight;
    std::vector<float> places;
    if (panel) {
        const float needed = toastSize.y + 2.0f * kMargin;
        const float panelTop = panel->y + panel->height;
        if (screen.y - panelTop >= needed) places.push_back((panelTop + screen.y) * 0.5f);
        if (panel->y >= needed) places.push_back(panel->y * 0.5f);
        places.push_back(kFooterCentre);
    }
    places.push_back(usual);
    places.push_back(screen.y - usual);
    for (const float centre : places) {
        const Engine::Rect box{(screen.x - toastSize.x) * 0.5f, centre - toastSize.y * 0.5f, toastSize.x, toastSize.y};
        if (!box.Contains(touch)) return centre;
    }
    // Every place covers the point (a toast as tall as the screen): the first one.
    return places.front();
}

}  // namespace Kelvaran::Core
