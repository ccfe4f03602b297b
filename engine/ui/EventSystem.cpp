#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastHole.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

EventSystem& EventSystem::Current() { return RuntimeService<EventSystem>("[EventSystem]"); }

void EventSystem::OnCreate() {
    systemId_ = gameObject().scene().runtime().AddSystem(FramePhase::Input, [this] { Deliver(); });
}

void EventSystem::OnDestroy() {
    if (systemId_) gameObject().scene().runtime().RemoveSystem(systemId_);
    systemId_ = 0;
}

void EventSystem::QueuePointerDown(Vector2 p) { queue_.push_back({Event::Kind::Down, p}); }
void EventSystem::QueuePointerMove(Vector2 p) { queue_.push_back({Event::Kind::Move, p}); }
void EventSystem::QueuePointerUp(Vector2 p) { queue_.push_back({Event::Kind::Up, p}); }
void EventSystem::QueueTap(Vector2 p) {
    QueuePointerDown(p);
    QueuePointerUp(p);
}
void EventSystem::QueueKeyDown(KeyCode k) { queue_.push_back({Event::Kind::KeyDown, {}, k}); }
void EventSystem::QueueKeyUp(KeyCode k) { queue_.push_back({Event::Kind::KeyUp, {}, k}); }
void EventSystem::QueueKeyPress(KeyCode k) {
    QueueKeyDown(k);
    keys_[Index(k)].releaseNextFrame = true;
}
void EventSystem::QueueScroll(Vector2 p, Vector2 steps) {
    Event e{Event::Kind::Scroll, p};
    e.steps = steps;
    queue_.push_back(e);
}

namespace {

struct Hit {
    int order;
    size_t drawIndex;
    GameObject* object;
};

// A cut-out that the point passes through, and what it shows.
struct Aim {
    int order;
    size_t drawIndex;
    const GameObject* shows;
};

// Clears a point only when it lies well past the box, so the overlap of several cuts, whose
// edges may round by a hair, never holds a point this check turned away.
bool FarOutside(const Rect& box, Vector2 p) {
    constexpr float kMargin = 1.0f;
    return p.x < box.x - kMargin || p.x > box.x + box.width + kMargin || p.y < box.y - kMargin ||
           p.y > box.y + box.height + kMargin;
}

// What the walk looks for in a component, asked of each component class once: the walk passes
// every component of every shown object, and one look at a table beats a cast for each kind.
enum PartKind : uint8_t { kGraphic = 1, kCanvas = 2, kMask = 4, kScroll = 8, kRect = 16, kAsked = 128 };

uint8_t KindOf(Component& c) {
    static std::vector<uint8_t> kinds;  // by component class number
    const uint32_t type = c.typeIndex();
    if (type >= kinds.size()) kinds.resize(type + 1, 0);
    uint8_t& kind = kinds[type];
    if (!kind)
        kind = kAsked | (ComponentCast<Graphic>(&c) ? kGraphic : 0) | (ComponentCast<Canvas>(&c) ? kCanvas : 0) |
               (ComponentCast<RectMask2D>(&c) ? kMask : 0) | (ComponentCast<ScrollRect>(&c) ? kScroll : 0) |
               (ComponentCast<RectTransform>(&c) ? kRect : 0);
    return kind;
}

// The components of an object the walk looks at, found in one pass over them (the first of
// each kind).
struct Parts {
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* rect = nullptr;
    bool hasGraphic = false;
};

Parts PartsOf(const GameObject& o) {
    Parts parts;
    for (const auto& component : o.components()) {
        Component* c = component.get();
        const uint8_t kind = KindOf(*c);
        if (kind & kGraphic) parts.hasGraphic = true;
        if ((kind & kCanvas) && !parts.canvas) parts.canvas = static_cast<Canvas*>(c);
        if ((kind & kMask) && !parts.mask) parts.mask = static_cast<RectMask2D*>(c);
        if ((kind & kScroll) && !parts.scroll) parts.scroll = static_cast<ScrollRect*>(c);
        if ((kind & kRect) && !parts.rect) parts.rect = static_cast<RectTransform*>(c);
    }
    return parts;
}

// Walks the objects in drawing order (scene roots in order, each tree depth first, inactive
// objects left out) and tests each graphic under the point. Whole branches that no tap can
// reach are passed over: under a disabled canvas, inside a mask or a scroll view's viewport the
// point lies outside of.
class HitWalk {
public:
    explicit HitWalk(Vector2 position) : position_(position) {}

    void Visit(GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (std::find(skipped_.begin(), skipped_.end(), &o) != skipped_.end()) return;
        const Parts parts = PartsOf(o);
        if (parts.canvas && !parts.canvas->enabled()) return;
        if (parts.hasGraphic)
            for (const auto& component : o.components())
                if (KindOf(*component) & kGraphic) Test(static_cast<Graphic&>(*component), drawIndex_++);
        if (o.transform().children().empty()) return;
        // A mask or a list clips what it holds, not its own back.
        if (const auto* mask = parts.mask; mask && mask->enabled())
            if (const auto* rect = parts.rect; rect && FarOutside(rect->WorldRect(), position_)) return;
        const size_t skippedBefore = skipped_.size();
        if (const auto* scroll = parts.scroll; scroll && scroll->enabled()) {
            const RectTransform* port = scroll->viewport ? scroll->viewport : parts.rect;
            if (port && FarOutside(port->WorldRect(), position_)) {
                if (&port->gameObject() == &o) return;
                skipped_.push_back(&port->gameObject());
                if (scroll->content) skipped_.push_back(&scroll->content->gameObject());
            }
        }
        for (Transform* child : o.transform().children()) Visit(child->gameObject());
        skipped_.resize(skippedBefore);
    }

    std::vector<Hit>& hits() { return hits_; }
    const std::vector<Aim>& aims() const { return aims_; }

private:
    void Test(Graphic& g, size_t drawIndex) {
        if (!g.raycastTarget || !g.isActiveAndEnabled() || g.IsBeingDestroyed()) return;
        // The point first: the walks up the parents below look only at the few graphics under it.
        const RectTransform* rect = g.rectTransformOrNull();
        if (!rect || !rect->WorldRect().Contains(position_)) return;
        Canvas* canvas = Canvas::Of(g.gameObject());
        // A switched-off canvas is neither drawn nor touched.
        if (!canvas || !CanvasGroup::AllowsRaycasts(g.gameObject()) || !CanvasDrawList::CanvasesShow(g.gameObject())) return;
        if (RaycastHole::PassesThrough(g.gameObject(), position_)) {
            if (const GameObject* shows = RaycastHole::AimedAt(g.gameObject())) aims_.push_back({canvas->EffectiveSortingOrder(), drawIndex, shows});
            return;
        }
        if (!ClipArea::Shows(g.gameObject(), position_)) return;
        hits_.push_back({canvas->EffectiveSortingOrder(), drawIndex, &g.gameObject()});
    }

    Vector2 position_;
    size_t drawIndex_ = 0;
    std::vector<const GameObject*> skipped_;  // viewports and contents the point lies outside of
    std::vector<Hit> hits_;
    std::vector<Aim> aims_;
};

}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 position) const {
    HitWalk walk(position);
    for (Scene* scene : gameObject().scene().runtime().AllScenes())
        for (Transform* root : scene->roots()) walk.Visit(root->gameObject());
    std::vector<Hit>& hits = walk.hits();
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.drawIndex > b.drawIndex;
    });
    // Below a cut-out, what it shows comes first: what lies between is passed over.
    for (const Aim& aim : walk.aims()) {
        auto shown = std::find_if(hits.begin(), hits.end(), [&aim](const Hit& h) {
            return h.object == aim.shows || h.object->transform().IsChildOf(aim.shows->transform());
        });
        if (shown == hits.end()) continue;
        auto between = [&aim](const Hit& h) { return h.order != aim.order ? h.order < aim.order : h.drawIndex < aim.drawIndex; };
        hits.erase(std::remove_if(hits.begin(), shown, between), shown);
    }
    std::vector<GameObject*> out;
    for (const Hit& h : hits)
        if (std::find(out.begin(), out.end(), h.object) == out.end()) out.push_back(h.object);
    return out;
}

GameObject* EventSystem::Raycast(Vector2 position) const {
    auto all = RaycastAll(position);
    return all.empty() ? nullptr : all.front();
}

Component* EventSystem::HandlerOf(GameObject& object) {
    for (GameObject* o = &object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (const auto& c : o->components())
            if (ComponentCast<PointerHandler>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

ScrollRect* EventSystem::ScrollViewAbove(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) return scroll;
    return nullptr;
}

ScrollRect* EventSystem::ScrollViewAt(Vector2 position) const {
    GameObject* top = Raycast(position);
    return top ? DragTargetOf(*top) : nullptr;
}

ScrollRect* EventSystem::DragTargetOf(GameObject& top) {
    if (auto* handler = ComponentCast<PointerHandler>(HandlerOf(top)); handler && handler->FollowsDrag()) return nullptr;
    return ScrollViewAbove(top);
}

Component* EventSystem::HandlerAt(Vector2 position) const {
    GameObject* top = Raycast(position);
    return top ? HandlerOf(*top) : nullptr;
}

PointerHandler* EventSystem::PressedHandler() const {
    Component* c = pressed_.Get();
    return c && c->isActiveAndEnabled() ? ComponentCast<PointerHandler>(c) : nullptr;
}

void EventSystem::BeginDragIfMoved(Vector2 position) {
    ScrollRect* scroll = dragCandidate_.Get();
    if (dragging_ || !scroll || !scroll->isActiveAndEnabled()) return;
    if (Vector2::Distance(position, pressPosition_) <= kDragThreshold) return;
    dragCandidate_.Reset();
    dragging_ = Handle<ScrollRect>(scroll);
    // The widget under the finger lets go without a click.
    if (PointerHandler* h = PressedHandler()) {
        if (pressedInside_) h->OnPointerExit({position, pressPosition_});
        h->OnPointerUp({position, pressPosition_});
    }
    pressed_.Reset();
    pressedInside_ = false;
    scroll->OnBeginDrag(pressPosition_);
}

void EventSystem::Deliver() {
    pointerDown_ = pointerUp_ = false;
    for (KeyState& k : keys_) {
        k.down = k.up = false;
        if (k.releaseNextFrame && k.held) {
            k.held = false;
            k.up = true;
            k.releaseNextFrame = false;
        }
    }
    auto events = std::exchange(queue_, {});
    for (const Event& e : events) Apply(e);
}

void EventSystem::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::KeyDown:
            keys_[Index(e.key)].down = true;
            keys_[Index(e.key)].held = true;
            return;
        case Event::Kind::KeyUp:
            if (keys_[Index(e.key)].held) keys_[Index(e.key)].up = true;
            keys_[Index(e.key)].held = false;
            return;
        case Event::Kind::Scroll:
            if (ScrollRect* scroll = ScrollViewAt(e.position)) scroll->OnScroll(e.steps);
            return;
        case Event::Kind::Down: {
            pointerDown_ = pointerHeld_ = true;
            pointerPosition_ = pressPosition_ = e.position;
            // One hit test for both what the press lands on and what a drag from it would move.
            GameObject* top = Raycast(e.position);
            Component* target = top ? HandlerOf(*top) : nullptr;
            pressed_ = Handle<Component>(target);
            pressedInside_ = target != nullptr;
            dragCandidate_ = Handle<ScrollRect>(top ? DragTargetOf(*top) : nullptr);
            dragging_.Reset();
            if (PointerHandler* h = PressedHandler()) {
                h->OnPointerEnter({e.position, pressPosition_});
                h->OnPointerDown({e.position, pressPosition_});
            }
            return;
        }
        case Event::Kind::Move: {
            pointerPosition_ = e.position;
            if (!pointerHeld_) return;
            BeginDragIfMoved(e.position);
            if (ScrollRect* scroll = dragging_.Get()) {
                scroll->OnDrag(e.position);
                return;
            }
            PointerHandler* h = PressedHandler();
            if (!h || !pointerHeld_) return;
            bool inside = HandlerAt(e.position) == pressed_.Get();
            if (pressedInside_ && !inside) h->OnPointerExit({e.position, pressPosition_});
            if (!pressedInside_ && inside) h->OnPointerEnter({e.position, pressPosition_});
            pressedInside_ = inside;
            h->OnDrag({e.position, pressPosition_});
            return;
        }
        case Event::Kind::Up: {
            pointerUp_ = true;
            pointerHeld_ = false;
            pointerPosition_ = e.position;
            if (ScrollRect* scroll = dragging_.Get()) scroll->OnEndDrag();
            dragging_.Reset();
            dragCandidate_.Reset();
            Component* pressed = pressed_.Get();
            pressed_.Reset();
            PointerHandler* h = pressed && pressed->isActiveAndEnabled() ? ComponentCast<PointerHandler>(pressed) : nullptr;
            if (!h) return;
            h->OnPointerUp({e.position, pressPosition_});
            if (HandlerAt(e.position) == pressed) h->OnPointerClick({e.position, pressPosition_});
            return;
        }
    }
}

}  // namespace Engine
