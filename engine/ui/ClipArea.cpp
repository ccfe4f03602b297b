#include "engine/ui/ClipArea.h"

#include <algorithm>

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

std::vector<ClipArea::Cut> ClipArea::CutsOf(const GameObject& object) {
    std::vector<Cut> inner;
    const GameObject* root = nullptr;
    for (const GameObject* o = &object; o; o = ParentOf(*o)) {
        if (o->GetComponent<Canvas>()) root = o;
        if (o == &object) continue;  // a mask or a list clips what it holds, not its own back
        if (const auto* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled())
            if (const auto* rect = o->GetComponent<RectTransform>()) inner.push_back({rect->WorldRect(), o, Cut::Kind::Mask});
        const auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->enabled()) continue;
        const RectTransform* port = scroll->viewport ? scroll->viewport : o->GetComponent<RectTransform>();
        if (!port) continue;
        // The viewport clips what it holds and what the content holds, not the scroll view's other parts.
        const bool held = AtOrUnder(object, port->gameObject()) ||
                          (scroll->content && AtOrUnder(object, scroll->content->gameObject()));
        if (held) inner.push_back({port->WorldRect(), o, Cut::Kind::Viewport});
    }
    std::vector<Cut> cuts;
    if (!root) return cuts;
    if (const auto* rect = root->GetComponent<RectTransform>()) cuts.push_back({rect->WorldRect(), root, Cut::Kind::Canvas});
    cuts.insert(cuts.end(), inner.rbegin(), inner.rend());
    return cuts;
}

Rect ClipArea::Of(const GameObject& object) {
    const std::vector<Cut> cuts = CutsOf(object);
    if (cuts.empty()) return {};
    Rect area = cuts.front().box;
    for (size_t i = 1; i < cuts.size(); ++i) area = Overlap(area, cuts[i].box);
    return area;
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
