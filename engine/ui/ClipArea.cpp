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

// Hands each mask and viewport over the object to `visit`, innermost first, and returns the root
// canvas's object (null off every canvas).
template <class Visit>
const GameObject* WalkCuts(const GameObject& object, Visit&& visit) {
    const GameObject* root = nullptr;
    for (const GameObject* o = &object; o; o = ParentOf(*o)) {
        if (o->GetComponent<Canvas>()) root = o;
        if (o == &object) continue;  // a mask or a list clips what it holds, not its own back
        if (const auto* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled())
            if (const auto* rect = o->GetComponent<RectTransform>()) visit(ClipArea::Cut{rect->WorldRect(), o, ClipArea::Cut::Kind::Mask});
        const auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->enabled()) continue;
        const RectTransform* port = scroll->viewport ? scroll->viewport : o->GetComponent<RectTransform>();
        if (!port) continue;
        // The viewport clips what it holds and what the content holds, not the scroll view's other parts.
        const bool held = AtOrUnder(object, port->gameObject()) ||
                          (scroll->content && AtOrUnder(object, scroll->content->gameObject()));
        if (held) visit(ClipArea::Cut{port->WorldRect(), o, ClipArea::Cut::Kind::Viewport});
    }
    return root;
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
    std::optional<Rect> inner;
    const GameObject* root =
        WalkCuts(object, [&inner](const Cut& cut) { inner = inner ? Overlap(*inner, cut.box) : cut.box; });
    const auto* canvasRect = root ? root->GetComponent<RectTransform>() : nullptr;
    if (!canvasRect) return {};
    return inner ? Overlap(canvasRect->WorldRect(), *inner) : canvasRect->WorldRect();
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
