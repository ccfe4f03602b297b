#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastHole.h"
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
bool CanvasesShow(const GameObject& object) {
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (auto* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}
}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 position) const {
    struct Hit {
        int order;
        size_t drawIndex;
        GameObject* object;
    };
    std::vector<Hit> hits;
    // A cut-out that the point passes through, and what it shows.
    struct Aim {
        int order;
        size_t drawIndex;
        const GameObject* shows;
    };
    std::vector<Aim> aims;
    // Objects come in drawing order: scene roots in order, each tree depth first.
    std::vector<Graphic*> graphics = gameObject().scene().runtime().FindObjectsOfType<Graphic>(false);
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->raycastTarget || !g->isActiveAndEnabled() || g->IsBeingDestroyed()) continue;
        // The point first: the walks up the parents below look only at the few graphics under it.
        const RectTransform* rect = g->rectTransformOrNull();
        if (!rect || !rect->WorldRect().Contains(position)) continue;
        Canvas* canvas = Canvas::Of(g->gameObject());
        if (!canvas || !CanvasesShow(g->gameObject())) continue;
        if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
        if (RaycastHole::PassesThrough(g->gameObject(), position)) {
            if (const GameObject* shows = RaycastHole::AimedAt(g->gameObject())) aims.push_back({canvas->EffectiveSortingOrder(), i, shows});
            continue;
        }
        if (!ClipArea::Shows(g->gameObject(), position)) continue;
        hits.push_back({canvas->EffectiveSortingOrder(), i, &g->gameObject()});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.drawIndex > b.drawIndex;
    });
    // Below a cut-out, what it shows comes first: what lies between is passed over.
    for (const Aim& aim : aims) {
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
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

ScrollRect* EventSystem::ScrollViewAbove(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) return scroll;
    return nullptr;
}

ScrollRect* EventSystem::ScrollViewAt(Vector2 position) const {
    GameObject* top = Raycast(position);
    if (!top) return nullptr;
    if (auto* handler = dynamic_cast<PointerHandler*>(HandlerOf(*top)); handler && handler->FollowsDrag()) return nullptr;
    return ScrollViewAbove(*top);
}

Component* EventSystem::HandlerAt(Vector2 position) const {
    GameObject* top = Raycast(position);
    return top ? HandlerOf(*top) : nullptr;
}

PointerHandler* EventSystem::PressedHandler() const {
    Component* c = pressed_.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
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
            Component* target = HandlerAt(e.position);
            pressed_ = Handle<Component>(target);
            pressedInside_ = target != nullptr;
            dragCandidate_ = Handle<ScrollRect>(ScrollViewAt(e.position));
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
            PointerHandler* h = pressed && pressed->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(pressed) : nullptr;
            if (!h) return;
            h->OnPointerUp({e.position, pressPosition_});
            if (HandlerAt(e.position) == pressed) h->OnPointerClick({e.position, pressPosition_});
            return;
        }
    }
}

}  // namespace Engine
