#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

// The headless players' one way into the game: taps, drags, typing and the back key through the
// UI driver, so a widget that a finger could not reach is not reached. Each gesture that lands is
// one "[player]" line saying what the player meant by it.
class HeadlessFinger {
public:
    // Taps the widget when it is shown and on top; false (nothing said) when it is not.
    static bool Tap(Engine::GameObject* widget, const std::string& saying);
    // Taps the first widget of that name below the root.
    static bool Tap(Engine::GameObject& root, const std::string& nameOrPath, const std::string& saying);
    // Drags the lists around the widget until it lies in their viewports, the game's frames running
    // meanwhile (none past the run's end), then taps it.
    static bool ScrollAndTap(Engine::GameObject* widget, const std::string& saying);
    // The frame the run ends at: a drag runs no frame from it on, so a run plays its seconds exactly.
    static void EndRunAt(int64_t frame);
    // Taps the spot where the widget shows, whatever takes the tap there (a "tap anywhere" cover).
    static bool TapWhereShown(Engine::GameObject* widget, const std::string& saying);
    static bool IsTappable(Engine::GameObject* widget);
    // What lies over the widget where a finger would tap it (a screen opened over it); null when
    // the widget is hidden, out of view or on top.
    static Engine::GameObject* CoverOf(Engine::GameObject* widget);
    // The widget a tap last could not reach for something lying over it, forgotten once asked for.
    static Engine::GameObject* TakeCoveredTarget();
    // Taps the close button of the screen that lies over the widget, given what CoverOf found over
    // it this frame; false when that screen shows none.
    static bool CloseWhatCovers(Engine::GameObject& widget, Engine::GameObject& coverOfWidget);
    // The widget is not greyed out: a button or other control the player may operate now.
    static bool LooksEnabled(Engine::GameObject* widget);
    // Taps an input field, then types the text into it once it has the focus.
    static bool Type(Engine::GameObject* field, const std::string& text, const std::string& saying);
    // Puts the finger down in the middle of an area that takes touches (it need draw nothing) and
    // moves it by the offset, holding it there.
    static bool Hold(Engine::GameObject* area, Engine::Vector2 offset, const std::string& saying);
    // Lifts a finger that holds.
    static void Lift(Engine::GameObject& widget);
    static void Back(const std::string& saying);
};
