/*
 * Turns graphics in scene order into the list to draw. Each graphic goes through a chain of tests,
 * from being active to having something inside its clip, and the first failed test drops it. What
 * a graphic takes from the objects above it is worked out once per parent and kept only for the
 * length of one call. The closing sort goes by canvas order alone, so graphics of equal order stay
 * in the order they came in.
 */
#include "engine/ui/CanvasDrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

Rect CanvasDrawList::SetBox(const Text& text, Rect box) {
    const GameObject* holder = &text.gameObject();
    // Looks one step up at most, so a text two levels below a button keeps its whole box.
    if (!holder->GetComponent<Button>()) holder = ParentObject(*holder);
    const RectTransform* button = holder && holder->GetComponent<Button>() ? holder->GetComponent<RectTransform>() : nullptr;
    if (!button) return box;
    const Rect edges = button->WorldRect();
    // A caption at the button's edge (a count, a countdown) is not its label.
    if (!box.Contains(edges.center())) return box;
    // A button 300 wide pads by 10, since 5% would be 15; one 100 wide pads by 5. On the wide one
    // at x 0, a text box from 0 to 300 becomes 10 to 290, while a box already inside those edges
    // is not widened.
    const float padX = std::min(kLabelPadding, edges.width * kLabelPaddingShare);
    const float padY = std::min(kLabelPadding, edges.height * kLabelPaddingShare);
    const float left = std::max(box.x, edges.x + padX), right = std::min(box.x + box.width, edges.x + edges.width - padX);
    const float bottom = std::max(box.y, edges.y + padY), top = std::min(box.y + box.height, edges.y + edges.height - padY);
    // Falls back to the text's own box when nothing is left between the edges, so no box of zero
    // or negative size is made here.
    if (right <= left || top <= bottom) return box;
    return {left, bottom, right - left, top - bottom};
}

Rect CanvasDrawList::ClipOf(const GameObject& object, Vector2 canvasSize) {
    return ClipArea::Overlap(Rect{0.0f, 0.0f, canvasSize.x, canvasSize.y}, ClipArea::Of(object));
}

namespace {

// What a graphic takes from the objects above it, the same for every child of one parent without
// a canvas or group of its own.
struct Above {
    Canvas* canvas = nullptr;
    bool canvasesShow = false;
    float groupAlpha = 1.0f;
    ClipArea::HeldArea held;
};

}  // namespace

std::vector<DrawnGraphic> CanvasDrawList::Collect(const Runtime& runtime, Vector2 canvasSize) {
    return Collect(runtime.FindObjectsOfType<Graphic>(false), canvasSize);
}

std::vector<DrawnGraphic> CanvasDrawList::Collect(const std::vector<Graphic*>& graphics, Vector2 canvasSize) {
    std::vector<DrawnGraphic> drawn;
    // Most graphics share their parent with others (rows, icons, labels): ask the walk up once.
    std::unordered_map<const GameObject*, Above> parents;
    for (Graphic* g : graphics) {
        if (!g->isActiveAndEnabled() || g->IsBeingDestroyed()) continue;
        const GameObject& object = g->gameObject();
        const GameObject* parent = ParentObject(object);
        // A canvas or group on the object itself makes its answers differ from its parent's, even
        // a switched-off canvas, so it is asked directly. So is an object without a parent.
        const bool alone = !parent || object.GetComponent<Canvas>() || object.GetComponent<CanvasGroup>();
        const Above* above = nullptr;
        if (!alone) {
            // The entry goes in empty and is filled only when new, so ten icons under one parent
            // cost one set of walks.
            auto [it, added] = parents.try_emplace(parent);
            if (added)
                it->second = Above{Canvas::Of(*parent), CanvasesShow(*parent), CanvasGroup::EffectiveAlpha(*parent),
                                   ClipArea::OfHeldBy(*parent)};
            above = &it->second;
        }
        Canvas* canvas = above ? above->canvas : Canvas::Of(object);
        if (!canvas || !(above ? above->canvasesShow : CanvasesShow(object))) continue;
        // As Graphic::EffectiveColor: the groups' opacity times the graphic's own.
        Color color = g->color;
        // A graphic at 0.5 under groups that multiply to 0.5 is drawn at 0.25.
        color.a *= above ? above->groupAlpha : CanvasGroup::EffectiveAlpha(object);
        if (color.a < kInvisible) continue;
        const RectTransform* rect = g->rectTransformOrNull();
        if (!rect) continue;
        const Text* text = ComponentCast<Text>(g);
        const Rect world = rect->WorldRect();
        const Rect box = text ? SetBox(*text, world) : world;
        // The shared area leaves out the cut of a scroll view whose viewport or content is this
        // very child, so such a child must have its clip worked out by itself.
        const bool apart = above && std::find(above->held.apart.begin(), above->held.apart.end(), &object) !=
                                        above->held.apart.end();
        const Rect clip = above && !apart ? ClipArea::Overlap(Rect{0.0f, 0.0f, canvasSize.x, canvasSize.y}, above->held.area)
                                          : ClipOf(object, canvasSize);
        if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
        // A text is set around its box, even an empty one; an image fills its box.
        const bool isText = text != nullptr;
        const Rect shown = ClipArea::Overlap(box, clip);
        // A text is dropped only when its box's middle is outside the clip and no part of the box
        // overlaps it. An empty text box in view therefore stays, while an image 0.2 wide goes.
        if (isText ? !clip.Contains(box.center()) && (shown.width <= 0.0f || shown.height <= 0.0f)
                   : box.width < kSmallest || box.height < kSmallest || shown.width <= 0.0f || shown.height <= 0.0f)
            continue;
        float fontScale = 1.0f;
        if (isText) {
            const Vector2 scale = rect->WorldScale();
            // A box scaled 2 by 0.5 draws its text at 0.5. The absolute values keep a mirrored box
            // from giving a negative font scale.
            fontScale = std::min(std::fabs(scale.x), std::fabs(scale.y));
        }
        drawn.push_back({g, box, clip, color, canvas->EffectiveSortingOrder(), fontScale});
    }
    // Must stay a stable sort: with equal orders a later graphic lies on top, and the hit test
    // counts on the same order.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const DrawnGraphic& a, const DrawnGraphic& b) { return a.sortingOrder < b.sortingOrder; });
    return drawn;
}

}  // namespace Engine
