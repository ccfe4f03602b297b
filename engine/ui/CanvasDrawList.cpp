#include "engine/ui/CanvasDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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

Rect CanvasDrawList::ClipOf(const GameObject& object, Vector2 canvasSize) {
    return ClipArea::Overlap(Rect{0.0f, 0.0f, canvasSize.x, canvasSize.y}, ClipArea::Of(object));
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
        const Rect shown = ClipArea::Overlap(box, clip);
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
