#include "engine/ui/ClipArea.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

namespace {

const GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

bool AtOrUnder(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.transform().IsChildOf(ancestor.transform());
}

}  // namespace

Rect ClipArea::Overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

namespace {

// Hands each mask and viewport from `first` up to `visit`, innermost first, and returns the
// topmost canvas's object on the way (null for none). `holds(x)` says whether what is cut lies at
// or under x; `unheld(x)` hears of each viewport or content that does not hold it.
template <class Holds, class Unheld, class Visit>
const GameObject* WalkCutsFrom(const GameObject* first, Holds&& holds, Unheld&& unheld, Visit&& visit) {
    const GameObject* root = nullptr;
    for (const GameObject* o = first; o; o = ParentOf(*o)) {
        if (o->GetComponent<Canvas>()) root = o;
        if (const auto* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled())
            if (const auto* rect = o->GetComponent<RectTransform>()) visit(ClipArea::Cut{rect->WorldRect(), o, ClipArea::Cut::Kind::Mask});
        const auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->enabled()) continue;
        const RectTransform* port = scroll->viewport ? scroll->viewport : o->GetComponent<RectTransform>();
        if (!port) continue;
        // The viewport clips what it holds and what the content holds, not the scroll view's other parts.
        const bool held = holds(port->gameObject()) || (scroll->content && holds(scroll->content->gameObject()));
        if (held) {
            visit(ClipArea::Cut{port->WorldRect(), o, ClipArea::Cut::Kind::Viewport});
        } else {
            unheld(port->gameObject());
            if (scroll->content) unheld(scroll->content->gameObject());
        }
    }
    return root;
}

// The cuts over one object: a mask or a list clips what it holds, not its own back.
template <class Visit>
const GameObject* WalkCuts(const GameObject& object, Visit&& visit) {
    const GameObject* root = WalkCutsFrom(
        ParentOf(object), [&object](const GameObject& x) { return AtOrUnder(object, x); }, [](const GameObject&) {},
        visit);
    if (!root && object.GetComponent<Canvas>()) root = &object;
    return root;
}

// The area of the innermost cuts folded in turn, cut by the root canvas's box.
template <class Walk>
Rect FoldCuts(Walk&& walk) {
    std::optional<Rect> inner;
    const GameObject* root = walk([&inner](const ClipArea::Cut& cut) {
        inner = inner ? ClipArea::Overlap(*inner, cut.box) : cut.box;
    });
    const auto* canvasRect = root ? root->GetComponent<RectTransform>() : nullptr;
    if (!canvasRect) return {};
    return inner ? ClipArea::Overlap(canvasRect->WorldRect(), *inner) : canvasRect->WorldRect();
}

}  // namespace

std::vector<ClipArea::Cut> ClipArea::CutsOf(const GameObject& object) {
    std::vector<Cut> inner;
    const GameObject* root = WalkCuts(object, [&inner](const Cut& cut) { inner.push_back(cut); });
    std::vector<Cut> cuts;
    if (!root) return cuts;
    if (const auto* rect = root->GetComponent<RectTransform>()) cuts.push_back({rect->WorldRect(), root, Cut::Kind::Canvas});
    cuts.insert(cuts.end(), inner.rbegin(), inner.rend());
    return cuts;
}

// Without building the list of cuts: the draw list and the hit test ask it of every graphic.
Rect ClipArea::Of(const GameObject& object) {
    return FoldCuts([&object](auto&& visit) { return WalkCuts(object, visit); });
}

// A child lies under what its parent lies under, and is itself a viewport or content only when
// named apart.
ClipArea::HeldArea ClipArea::OfHeldBy(const GameObject& parent) {
    HeldArea held;
    held.area = FoldCuts([&](auto&& visit) {
        return WalkCutsFrom(
            &parent, [&parent](const GameObject& x) { return AtOrUnder(parent, x); },
            [&held](const GameObject& x) { held.apart.push_back(&x); }, visit);
    });
    return held;
}

bool ClipArea::Shows(const GameObject& object, Vector2 point) {
    const Rect area = Of(object);
    return !IsEmpty(area) && area.Contains(point);
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = ParentOf(object); o; o = ParentOf(*o)) path = o->name() + "/" + path;
    return path;
}

}  // namespace Engine
