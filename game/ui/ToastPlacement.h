#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Kelvaran::Core {

// Where the toast stands on the screen (canvas units, y up): clear of the panel of the screen on top,
// which the message speaks about. It goes to the room above the panel, else to the room below it,
// passing over a place that would cover the point the player touched last (the control in use).
// Where there is no such room (a panel filling the screen: the footer's screens) and over the
// battle screen it stands at 0.7 of the height, over the rows the player reads rather than the
// footer and the lower buttons they go on to tap.
class ToastPlacement {
public:
    // The toast's place over the battle screen, as a fraction of the screen's height.
    static constexpr float kUsualHeight = 0.7f;
    // The least room between the toast and a panel or the screen's edge.
    static constexpr float kMargin = 20.0f;

    // The centre height of a toast of `toastSize`, shown centred across the screen.
    static float CentreY(Engine::Vector2 screen, Engine::Vector2 toastSize, const std::optional<Engine::Rect>& panel,
                         Engine::Vector2 touch);
};

}  // namespace Kelvaran::Core
