#include "engine/ui/CanvasDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

const GameObject* ParentObject(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

bool CanvasDrawList::CanvasesShow(const GameObject& object) {
    for (const GameObject* o = &object; o; o = ParentObject(*o))
        if (auto* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

Rect CanvasDrawList::Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Rect CanvasDrawList::ClipOf(const GameObject& object, Vector2 canvasSize) {
    Rect clip{0.0f, 0.0f, canvasSize.x, canvasSize.y};
    for (const GameObject* o = ParentObject(object); o; o = ParentObject(*o)) {
        if (auto* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled())
            if (auto* own = o->GetComponent<RectTransform>()) clip = Intersection(clip, own->WorldRect());
        if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            if (const RectTransform* port = scroll->viewport ? scroll->viewport : o->GetComponent<RectTransform>())
                clip = Intersection(clip, port->WorldRect());
    }
    return clip;
}

std::vector<DrawnGraphic> CanvasDrawList::Collect(const Runtime& runtime, Vector2 canvasSize) {
    std::vector<DrawnGraphic> drawn;
    for (Graphic* g : runtime.FindObjectsOfType<Graphic>(false)) {
        if (!g->isActiveAndEnabled() || g->IsBeingDestroyed()) continue;
        Canvas* canvas = Canvas::Of(g->gameObject());
        if (!canvas || !CanvasesShow(g->gameObject())) continue;
        const Color color = g->EffectiveColor();
        if (color.a < kInvisible) continue;
        const RectTransform* rect = g->rectTransformOrNull();
        if (!rect) continue;
        const Rect box = rect->WorldRect();
        const Rect clip = ClipOf(g->gameObject(), canvasSize);
        if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
        // A text is set around its box, even an empty one; an image fills its box.
        const bool isText = dynamic_cast<const Text*>(g) != nullptr;
        const Rect shown = Intersection(box, clip);
        if (isText ? !clip.Contains(box.center()) && (shown.width <= 0.0f || shown.height <= 0.0f)
                   : box.width < kSmallest || box.height < kSmallest || shown.width <= 0.0f || shown.height <= 0.0f)
            continue;
        drawn.push_back({g, box, clip, color, canvas->EffectiveSortingOrder()});
    }
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const DrawnGraphic& a, const DrawnGraphic& b) { return a.sortingOrder < b.sortingOrder; });
    return drawn;
}

}  // namespace Engine
