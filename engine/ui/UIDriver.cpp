/*
 * Checks whether a widget can be reached by a finger, then queues pointer input on the current
 * EventSystem. The checks return a reason as text, and an empty string means that nothing is in
 * the way. They run in stages: shown and drawn, then the part left by the clipping, then the hit
 * test at that part's centre. Drags play whole gestures through the caller's frame callback, while
 * taps and presses only queue and return. One static string holds the last refusal, and actions
 * that pass their checks clear it.
 */
#include "engine/ui/UIDriver.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Alpha below this draws nothing a player could see (the window's own limit).
constexpr float kVisibleAlpha = 1.0f / 512.0f;
// Drags a list takes to bring a row into view before the driver gives up.
constexpr int kMostDrags = 60;
// A finger keeps within this share of a viewport while it drags the list.
constexpr float kDragReach = 0.8f;

// One string shared by all callers; the WhyNot checks leave it alone, so asking about a widget
// does not disturb the last refusal.
std::string& Refusal() {
    static std::string refusal;
    return refusal;
}

// Returns false so that an action can refuse and leave in one statement.
bool Refuse(const std::string& why) {
    Refusal() = why;
    Log::Warning("UIDriver: " + why);
    return false;
}

GameObject* FindByName(GameObject& root, const std::string& name) {
    for (Transform* child : root.transform().children()) {
        GameObject& c = child->gameObject();
        // The root itself is not a candidate. Each child is tested before its own subtree, so a
        // match higher up in a branch wins over one below it.
        if (c.name() == name && !c.IsBeingDestroyed()) return &c;
        if (GameObject* deeper = FindByName(c, name)) return deeper;
    }
    return nullptr;
}

std::string Quoted(const GameObject& object) { return "'" + PathOf(object) + "'"; }

std::string PointText(Vector2 p) { return fmt::format("({:.0f}, {:.0f})", p.x, p.y); }

bool AtOrUnder(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.transform().IsChildOf(ancestor.transform());
}

// A graphic a player can see: shown, not see-through, with its picture or text.
bool Shows(const Graphic& g) {
    if (!g.isActiveAndEnabled() || g.IsBeingDestroyed() || g.EffectiveColor().a < kVisibleAlpha) return false;
    if (auto* image = ComponentCast<Image>(&g)) return !image->spriteName.empty();
    if (auto* text = ComponentCast<Text>(&g)) return !text->PlainText().empty();
    // Graphics of other kinds have no content to test here, so their alpha alone decides.
    return true;
}

// Empty when some picture or text of the widget can be seen; else what is missing. An area that
// draws nothing at all (a cover that takes taps) shows as the widget it lies on.
std::string WhyNotDrawn(GameObject& widget) {
    // The two flags separate the three failures: no active graphic at all, graphics that are all
    // see-through, and visible graphics that have neither picture nor text.
    bool anyGraphic = false, anyVisible = false;
    for (Graphic* g : widget.GetComponentsInChildren<Graphic>()) {
        if (!g->isActiveAndEnabled() || g->IsBeingDestroyed()) continue;
        anyGraphic = true;
        if (g->EffectiveColor().a < kVisibleAlpha) continue;
        anyVisible = true;
        if (Shows(*g)) return {};
    }
    // Only the parent's own graphics count here, not those of siblings. The fallback applies when
    // no graphic of the widget passes the alpha limit, so an opaque Image with no sprite does not
    // borrow its parent's picture.
    if (!anyVisible)
        if (Transform* parent = widget.transform().parent())
            for (Graphic* g : parent->gameObject().GetComponents<Graphic>())
                if (Shows(*g)) return {};
    if (!anyGraphic) return "draws nothing";
    if (!anyVisible) return "is invisible (alpha 0 through its canvas groups)";
    return "shows no picture or text";
}

// The widget's part that can be seen, or why none can: the innermost cut that leaves nothing of it.
std::string VisiblePart(GameObject& widget, Rect& part) {
    const Rect box = RectTransform::Of(widget).WorldRect();
    const std::vector<ClipArea::Cut> cuts = ClipArea::CutsOf(widget);
    // Starts from the widget's own box, so each cut can only shrink the part. It is written even
    // when nothing is left; callers use it only after an empty answer.
    part = box;
    for (const ClipArea::Cut& cut : cuts) part = ClipArea::Overlap(part, cut.box);
    if (!ClipArea::IsEmpty(part)) return {};
    // Each cut is tried alone against the full box, searching from the back of the list, to name a
    // single culprit.
    auto culprit = std::find_if(cuts.rbegin(), cuts.rend(),
                                [&box](const ClipArea::Cut& cut) { return ClipArea::IsEmpty(ClipArea::Overlap(box, cut.box)); });
    // No single cut need be to blame: for a box spanning 0 to 100, a mask leaving 0 to 40 and a
    // viewport leaving 60 to 100 each overlap it, but together they leave nothing.
    if (culprit == cuts.rend()) return cuts.empty() ? "lies on no canvas" : "lies outside what its masks and lists leave of the screen";
    switch (culprit->kind) {
        case ClipArea::Cut::Kind::Canvas: return "lies outside the screen";
        case ClipArea::Cut::Kind::Mask: return "lies outside the mask " + Quoted(*culprit->by);
        case ClipArea::Cut::Kind::Viewport: return "lies outside the viewport of the list " + Quoted(*culprit->by);
    }
    return {};
}

// Empty when the topmost tap target at the point is the widget or a part of it; `cover` is told
// what lies over the widget there when that is why.
std::string WhyNotOnTop(GameObject& widget, Vector2 point, GameObject** cover = nullptr) {
    // Uses the event system's own hit test, so the answer reflects the objects as they stand now,
    // before any input still in the queue has been handled.
    GameObject* top = EventSystem::Current().Raycast(point);
    if (!top) return "takes no tap at " + PointText(point);
    Component* own = EventSystem::HandlerOf(widget);
    Component* reached = EventSystem::HandlerOf(*top);
    if (AtOrUnder(*top, widget)) {
        // A part with a handler of its own takes the tap from a widget that has one.
        const bool ownsHandler = own && &own->gameObject() == &widget;
        // A widget without a handler on its own object, such as a plain panel, passes when any
        // part of it is hit. One with a handler passes only if that same handler would get the
        // tap.
        if (!ownsHandler || reached == own) return {};
        return "a tap at " + PointText(point) + " reaches " + Quoted(reached->gameObject()) + " inside it";
    }
    // A label or icon of a button: the tap lands on the button.
    if (AtOrUnder(widget, *top) && own && reached == own) return {};
    // The only place that writes `cover`; the other returns leave it untouched, so a caller must
    // set it to null beforehand.
    if (cover) *cover = top;
    return "is covered by " + Quoted(*top) + " at " + PointText(point);
}

// Runs from the broadest reason to the narrowest, so a hidden widget is reported as hidden and not
// as clipped. `part` is filled in only by the last check, and is meaningful only when the answer
// is empty.
std::string WhyNotSeen(GameObject& widget, Rect& part) {
    if (!widget.activeInHierarchy() || widget.IsBeingDestroyed()) return "it is hidden";
    if (!widget.GetComponent<RectTransform>()) return "it is no UI widget";
    if (!Canvas::Of(widget)) return "it lies on no canvas";
    if (!CanvasDrawList::CanvasesShow(widget)) return "its canvas is switched off";
    if (std::string why = WhyNotDrawn(widget); !why.empty()) return "it " + why;
    if (std::string why = VisiblePart(widget, part); !why.empty()) return "it " + why;
    return {};
}

// The common gate of Tap, Press and Drag. `point` is written only on success, and the old refusal
// is cleared then too.
bool Act(GameObject& widget, const char* what, Vector2& point) {
    const std::string why = UIDriver::WhyNotTappable(widget);
    if (!why.empty()) return Refuse(std::string("cannot ") + what + " " + Quoted(widget) + ": " + why);
    Refusal().clear();
    point = UIDriver::TapPointOf(widget);
    return true;
}

// Gives each queued event a frame of its own, so the game sees the finger down, at every point of
// the path, and lifted. A path of 8 points takes 11 frames: one down, eight moves, one rest, one
// up.
void PlayGesture(Vector2 from, const std::vector<Vector2>& path, const UIDriver::FrameStep& frame) {
    EventSystem& events = EventSystem::Current();
    events.QueuePointerDown(from);
    frame();
    for (Vector2 p : path) {
        // Looked up again after each frame, so the reference taken before the first one is not
        // used across the callback.
        EventSystem::Current().QueuePointerMove(p);
        frame();
    }
    frame();  // the finger rests before it lifts
    EventSystem::Current().QueuePointerUp(path.empty() ? from : path.back());
    frame();
}

// Leaves out the start and includes the end: 4 steps from 0 to 100 give 25, 50, 75 and 100. With
// no steps the path is empty.
std::vector<Vector2> Straight(Vector2 from, Vector2 to, int steps) {
    std::vector<Vector2> path;
    for (int i = 1; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    return path;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Drags the list until the widget lies inside its viewport along the axes it scrolls.
bool DragListUntilShown(ScrollRect& scroll, GameObject& widget, const UIDriver::FrameStep& frame) {
    const RectTransform* port = scroll.viewRect();
    if (!port || !scroll.content) return Refuse("cannot drag the list " + Quoted(scroll.gameObject()) + ": it has no content");
    for (int drag = 0; drag < kMostDrags; ++drag) {
        // Measured afresh on every pass, since one drag may cover only part of the way and the
        // layout may change while frames run.
        Vector2 shift = scroll.ShiftToShow(RectTransform::Of(widget).WorldRect());
        // Within half a point on both axes counts as arrived, so rounding cannot keep the loop
        // going.
        if (std::fabs(shift.x) < 0.5f && std::fabs(shift.y) < 0.5f) return true;
        // The viewport may itself be cut by outer lists or the screen; the finger has to stay in
        // what remains of it.
        Rect area = ClipArea::Overlap(port->WorldRect(), ClipArea::Of(port->gameObject()));
        if (ClipArea::IsEmpty(area))
            return Refuse("cannot drag the list " + Quoted(scroll.gameObject()) + ": its viewport cannot be seen");
        // In an area 400 high, a shift of 1000 is cut to 320. The finger then runs from 160 on one
        // side of the centre to 160 on the other, inside the 200 available each way; later passes
        // do the rest.
        shift.x = std::clamp(shift.x, -area.width * kDragReach, area.width * kDragReach);
        shift.y = std::clamp(shift.y, -area.height * kDragReach, area.height * kDragReach);
        const Vector2 from = area.center() - shift * 0.5f;
        // The press must reach this very list; otherwise an inner list or a widget on top would
        // receive the drag.
        if (EventSystem::Current().ScrollViewAt(from) != &scroll) {
            GameObject* top = EventSystem::Current().Raycast(from);
            return Refuse("cannot drag the list " + Quoted(scroll.gameObject()) + ": " +
                          (top ? Quoted(*top) + " lies on top" : std::string("nothing takes a press")) + " at " + PointText(from));
        }
        std::vector<Vector2> path;
        const float distance = Length(shift);
        // The half-point check and the non-empty area keep `distance` above zero, which the
        // division below relies on.
        if (distance < 2.0f * EventSystem::kDragThreshold) {
            // Too short to pass for a drag: out past the threshold first, then back to the mark.
            const Vector2 out = from + shift * ((distance + 2.0f * EventSystem::kDragThreshold) / distance);
            // With a shift of 6 and a threshold of 10, `out` lies 26 points from the start, and
            // the second leg comes back to 6.
            path = Straight(from, out, 4);
            for (Vector2 p : Straight(out, from + shift, 4)) path.push_back(p);
        } else {
            path = Straight(from, from + shift, 8);
        }
        const Vector2 before = scroll.content->anchoredPosition;
        PlayGesture(from, path, frame);
        // Content that did not move has nothing more to give, so the loop stops here instead of
        // spending its remaining drags.
        if (scroll.content->anchoredPosition == before)
            return Refuse("cannot bring " + Quoted(widget) + " into view: the list " + Quoted(scroll.gameObject()) +
                          " does not move further");
    }
    return Refuse("cannot bring " + Quoted(widget) + " into view: the list " + Quoted(scroll.gameObject()) +
                  " is still short of it after " + std::to_string(kMostDrags) + " drags");
}

}  // namespace

GameObject* UIDriver::Find(GameObject& root, const std::string& nameOrPath) {
    // A name without a slash is searched at every depth, while a path is followed part by part and
    // fails at the first missing one. A trailing slash adds no part, so "a/" takes the path route
    // for the single name "a".
    if (nameOrPath.find('/') == std::string::npos) return FindByName(root, nameOrPath);
    std::stringstream parts(nameOrPath);
    std::string part;
    GameObject* at = &root;
    while (std::getline(parts, part, '/')) {
        Transform* next = at->transform().Find(part);
        if (!next) return nullptr;
        at = &next->gameObject();
    }
    return at;
}

GameObject& UIDriver::Require(GameObject& root, const std::string& nameOrPath) {
    if (GameObject* found = Find(root, nameOrPath)) return *found;
    throw std::runtime_error("no widget '" + nameOrPath + "' under '" + root.name() + "'");
}

// The middle of the whole box, clipped or not; TapPointOf is the one that respects masks and
// viewports.
Vector2 UIDriver::CenterOf(GameObject& widget) { return RectTransform::Of(widget).WorldRect().center(); }

std::string UIDriver::WhyNotTappable(GameObject& widget) {
    Rect part;
    if (std::string why = WhyNotSeen(widget, part); !why.empty()) return why;
    // Tests the centre of the visible part: a button spanning 0 to 100 in a viewport that begins
    // at 40 is tested at 70, not 50.
    if (std::string why = WhyNotOnTop(widget, part.center()); !why.empty()) return "it " + why;
    return {};
}

GameObject* UIDriver::CoverOf(GameObject& widget) {
    Rect part;
    if (!WhyNotSeen(widget, part).empty()) return nullptr;
    GameObject* cover = nullptr;
    // The reason is dropped. The result stays null when no tap target is there, or when a part
    // inside the widget takes the tap.
    WhyNotOnTop(widget, part.center(), &cover);
    return cover;
}

Vector2 UIDriver::TapPointOf(GameObject& widget) {
    Rect part;
    // With no visible part there is still an answer, the plain centre, which lets Release lift a
    // finger from a widget that has since gone out of view.
    if (!VisiblePart(widget, part).empty()) return CenterOf(widget);
    return part.center();
}



bool UIDriver::Tap(GameObject& widget) {
    Vector2 point;
    if (!Act(widget, "tap", point)) return false;
    // True means the tap was queued, not that the widget has reacted to it.
    EventSystem::Current().QueueTap(point);
    return true;
}

bool UIDriver::Tap(GameObject& root, const std::string& nameOrPath) { return Tap(Require(root, nameOrPath)); }

bool UIDriver::TapWhereShown(GameObject& widget) {
    Rect part;
    // Skips the on-top test on purpose, as a cover is expected to take this tap.
    if (std::string why = WhyNotSeen(widget, part); !why.empty())
        return Refuse("cannot tap where " + Quoted(widget) + " shows: " + why);
    Refusal().clear();
    EventSystem::Current().QueueTap(part.center());
    return true;
}

void UIDriver::TapAt(Vector2 point) { EventSystem::Current().QueueTap(point); }

bool UIDriver::Press(GameObject& widget) {
    Vector2 point;
    if (!Act(widget, "press", point)) return false;
    EventSystem::Current().QueuePointerDown(point);
    return true;
}

bool UIDriver::PressAt(GameObject& area, Vector2 point) {
    std::string why;
    // WhyNotSeen is not used here because it would refuse an area that draws nothing. The caller's
    // point is tested as given, without moving it into the visible part.
    if (!area.activeInHierarchy() || area.IsBeingDestroyed())
        why = "it is hidden";
    else if (!Canvas::Of(area) || !CanvasDrawList::CanvasesShow(area))
        why = "its canvas is switched off";
    else if (std::string top = WhyNotOnTop(area, point); !top.empty())
        why = "it " + top;
    if (!why.empty()) return Refuse("cannot press " + Quoted(area) + ": " + why);
    Refusal().clear();
    EventSystem::Current().QueuePointerDown(point);
    return true;
}

// Makes no check, so a held finger can be lifted whatever happened to the widget. The point is
// worked out now, so it follows a widget that moved since the press.
void UIDriver::Release(GameObject& widget) { EventSystem::Current().QueuePointerUp(TapPointOf(widget)); }

void UIDriver::SlideOff() {
    // Far outside any canvas.
    EventSystem::Current().QueuePointerMove(Vector2{-100000.0f, -100000.0f});
}

void UIDriver::MoveTo(Vector2 point) { EventSystem::Current().QueuePointerMove(point); }

bool UIDriver::Type(GameObject& field, const std::string& text) {
    InputField* input = field.GetComponent<InputField>();
    if (!input || !input->isFocused()) return false;
    // Goes straight to the field and not through the event queue. A tap meant to focus it
    // therefore needs a frame to run first.
    input->Type(text);
    return true;
}

void UIDriver::PressKey(KeyCode key) { EventSystem::Current().QueueKeyPress(key); }

bool UIDriver::Drag(GameObject& widget, Vector2 by, const FrameStep& frame, int steps) {
    Vector2 from;
    if (!Act(widget, "drag", from)) return false;
    // At least one step, since an empty path would press and lift without moving.
    PlayGesture(from, Straight(from, from + by, std::max(1, steps)), frame);
    return true;
}

bool UIDriver::DragIntoView(GameObject& widget, const FrameStep& frame) {
    if (!widget.activeInHierarchy()) return Refuse("cannot bring " + Quoted(widget) + " into view: it is hidden");
    std::vector<ScrollRect*> lists;  // outermost first
    for (Transform* t = widget.transform().parent(); t; t = t->parent()) {
        auto* scroll = t->gameObject().GetComponent<ScrollRect>();
        // Only lists whose content holds the widget count: scrolling does not move something
        // placed beside the content, such as a fixed header.
        if (scroll && scroll->isActiveAndEnabled() && scroll->content && AtOrUnder(widget, scroll->content->gameObject()))
            lists.insert(lists.begin(), scroll);
    }
    Refusal().clear();
    // Outer lists go first because an inner viewport must be on screen before a finger can drag in
    // it. With no list around the widget this succeeds at once.
    for (ScrollRect* scroll : lists)
        if (!DragListUntilShown(*scroll, widget, frame)) return false;
    return true;
}

const std::string& UIDriver::LastRefusal() { return Refusal(); }

}  // namespace Engine
