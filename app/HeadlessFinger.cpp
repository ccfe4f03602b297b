/*
 * Acts on the game's widgets as a player's finger would, through UIDriver, and logs a step once
 * the driver has carried it out. A tap stopped by a cover leaves its widget in a shared handle; a
 * caller can take it back, ask CoverOf what lies on top and have CloseWhatCovers tap that away.
 * Failures come back as false or null, so a step can be tried again later.
 */
#include "app/HeadlessFinger.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIDriver.h"
#include "game/ui/KelvaranPopup.h"

namespace {
// Starts so high that scrolling has no frame limit until EndRunAt sets one.
int64_t runEndFrame = INT64_MAX;
Engine::Handle<Engine::GameObject> coveredTarget;

void Say(const std::string& saying) {
    if (!saying.empty()) Engine::Log::Info("[player] " + saying);
}

bool Holds(const Engine::GameObject& outer, const Engine::GameObject& inner) {
    return &outer == &inner || inner.transform().IsChildOf(outer.transform());
}

// Looks at the object itself, then at its children depth first in their order; the first tappable
// close button wins.
Engine::GameObject* TappableCloseButtonBelow(Engine::GameObject& root) {
    if (root.name() == "CloseButton" && Engine::UIDriver::IsTappable(root)) return &root;
    for (const Engine::Transform* child : root.transform().children())
        if (Engine::GameObject* button = TappableCloseButtonBelow(child->gameObject())) return button;
    return nullptr;
}
}  // namespace

bool HeadlessFinger::IsTappable(Engine::GameObject* widget) { return widget && Engine::UIDriver::IsTappable(*widget); }

bool HeadlessFinger::LooksEnabled(Engine::GameObject* widget) {
    if (!widget) return false;
    const Engine::Selectable* control = widget->GetComponent<Engine::Selectable>();
    // A widget without a Selectable has no control to disable it and counts as enabled.
    return !control || control->IsInteractable();
}

Engine::GameObject* HeadlessFinger::CoverOf(Engine::GameObject* widget) {
    Engine::GameObject* top = widget ? Engine::UIDriver::CoverOf(*widget) : nullptr;
    // A label inside a button, or a panel around it, is no cover: the top object must lie outside
    // the widget's own line of parents and children.
    return top && !Holds(*widget, *top) && !Holds(*top, *widget) ? top : nullptr;
}

Engine::GameObject* HeadlessFinger::TakeCoveredTarget() {
    // Handed out once: after the reset the answer is null until another tap is stopped by a cover.
    Engine::GameObject* target = coveredTarget.Get();
    coveredTarget.Reset();
    return target;
}

bool HeadlessFinger::CloseWhatCovers(Engine::GameObject& widget, Engine::GameObject& coverOfWidget) {
    // With Root holding Shop/Buy and Popup/Panel, a Panel over Buy climbs to Popup and stops
    // there, since Root holds Buy as well.
    Engine::GameObject* cover = &coverOfWidget;
    // The covering screen: the outermost part of the cover's branch that does not hold the widget.
    Engine::Transform* screen = &cover->transform();
    while (screen->parent() && !Holds(screen->parent()->gameObject(), widget)) screen = screen->parent();
    // Named by the popup the cover is part of, where the screen is the registry holding them all.
    std::string name = screen->gameObject().name();
    for (Engine::Transform* t = &cover->transform(); t != screen; t = t->parent())
        if (t->gameObject().GetComponent<Kelvaran::Core::KelvaranPopup>()) {
            name = t->gameObject().name();
            break;
        }
    // Its close button: the nearest one around the cover.
    for (Engine::Transform* t = &cover->transform();; t = t->parent()) {
        if (Engine::GameObject* close = TappableCloseButtonBelow(t->gameObject()))
            return Tap(close, "closes " + name + ", which lies over " + widget.name());
        // Tested after the search, so the screen itself is searched too before giving up.
        if (t == screen) return false;
    }
}

bool HeadlessFinger::Tap(Engine::GameObject* widget, const std::string& saying) {
    if (!widget) return false;
    if (!Engine::UIDriver::Tap(*widget)) {
        if (CoverOf(widget)) coveredTarget = widget;
        return false;
    }
    Say(saying);
    return true;
}

bool HeadlessFinger::ScrollAndTap(Engine::GameObject* widget, const std::string& saying) {
    const auto frame = [] {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        // Once the run's last frame is reached the drag gets no further frames, so a long scroll
        // cannot carry the run past its end.
        if (runtime.time().frameCount < runEndFrame) runtime.RunFrame();
    };
    if (!widget || !Engine::UIDriver::DragIntoView(*widget, frame)) return false;
    return Tap(widget, saying);
}

void HeadlessFinger::EndRunAt(int64_t frame) { runEndFrame = frame; }

bool HeadlessFinger::Tap(Engine::GameObject& root, const std::string& nameOrPath, const std::string& saying) {
    return Tap(Engine::UIDriver::Find(root, nameOrPath), saying);
}

bool HeadlessFinger::TapWhereShown(Engine::GameObject* widget, const std::string& saying) {
    if (!widget || !Engine::UIDriver::TapWhereShown(*widget)) return false;
    Say(saying);
    return true;
}

bool HeadlessFinger::Type(Engine::GameObject* field, const std::string& text, const std::string& saying) {
    if (!field) return false;
    // The keyboard types into the field the finger has focused; the first call taps it.
    if (!Engine::UIDriver::Type(*field, text)) {
        Engine::UIDriver::Tap(*field);
        return false;
    }
    Say(saying);
    return true;
}

bool HeadlessFinger::Hold(Engine::GameObject* area, Engine::Vector2 offset, const std::string& saying) {
    if (!area) return false;
    const Engine::Vector2 middle = Engine::UIDriver::CenterOf(*area);
    if (!Engine::UIDriver::PressAt(*area, middle)) return false;
    // The press stays down until Lift. A middle of (100, 80) with an offset of (0, 30) puts the
    // finger at (100, 110).
    Engine::UIDriver::MoveTo(middle + offset);
    Say(saying);
    return true;
}

void HeadlessFinger::Lift(Engine::GameObject& widget) { Engine::UIDriver::Release(widget); }

void HeadlessFinger::Back(const std::string& saying) {
    Engine::UIDriver::PressKey();
    Say(saying);
}
