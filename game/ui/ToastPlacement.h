#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Kelvaran::Core {

// Where the toast stands on the screen (canvas units, y up): clear of the panel of the screen on top,
// which the message speaks about, and of the point the player touched last, the control they are
// using. Over a screen with a panel it goes to the room above the panel, else below it, else over
// the footer bar at the bottom; over the battle screen (no panel) at 0.7 of the height, else at 0.3.
// A place that would cover the touched point is passed over for the next one.
class ToastPlacement {
public:
    // The toast's place over the battle screen, as a fraction of the screen's height.
    static constexpr float kUsualHeight = 0.7f;
    // The centre of the footer bar, which the toast covers when a panel fills the screen.
    static constexpr float kFooterCentre = 90.0f;
    // The least room between the toast and a panel or the screen's edge.
    static constexpr float kMargin = 20.0f;

    // The centre height of a toast of `toastSize`, shown centred across the screen.
    static float CentreY(Engine::Vector2 screen, Engine::Vector2 toastSize, const std::optional<Engine::Rect>& panel,
                         Engine::Vector2 touch);
};

}  // namespace Kelvaran::Core
