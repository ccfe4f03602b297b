#include "engine/ui/CanvasesUnder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

bool DecidesItsOrder(const Canvas& canvas) { return canvas.overrideSorting || canvas.isRootCanvas(); }

// The canvas that decides the order an object is drawn at.
Canvas* OrderOf(const GameObject& object) {
    for (Canvas* canvas = Canvas::Of(object); canvas; canvas = Canvas::Of(canvas->transform().parent()->gameObject()))
        if (DecidesItsOrder(*canvas)) return canvas;
    return nullptr;
}

// The child of `holder` that `object` lies in; null when it lies in none.
GameObject* ChildHolding(const GameObject& holder, GameObject& object) {
    for (GameObject* o = &object; o->transform().parent(); o = &o->transform().parent()->gameObject())
        if (&o->transform().parent()->gameObject() == &holder) return o;
    return nullptr;
}

}  // namespace

void CanvasesUnder::SwitchOff(const Runtime& runtime, GameObject& top) {
    SwitchBackOn();
    const Canvas* topCanvas = OrderOf(top);
    if (!topCanvas) return;
    const int order = topCanvas->EffectiveSortingOrder();
    for (Canvas* canvas : runtime.FindObjectsOfType<Canvas>(true)) {
        if (!canvas->enabled() || canvas->IsBeingDestroyed() || !DecidesItsOrder(*canvas)) continue;
        if (canvas->EffectiveSortingOrder() < order) Add(*canvas, false);
    }
    if (GameObject* screen = ChildHolding(topCanvas->gameObject(), top)) SwitchOffScreensBefore(runtime, *screen);
}

// The screens drawn before top's on the canvas they share: its earlier siblings.
void CanvasesUnder::SwitchOffScreensBefore(const Runtime& runtime, const GameObject& topScreen) {
    const GameObject& holder = topScreen.transform().parent()->gameObject();
    const int topIndex = topScreen.transform().GetSiblingIndex();
    // A screen shows something while a graphic in it is active; one closed now may open over top.
    std::vector<GameObject*> showing;
    for (Graphic* graphic : runtime.FindObjectsOfType<Graphic>(false)) {
        if (!graphic->isActiveAndEnabled() || graphic->IsBeingDestroyed()) continue;
        GameObject* screen = ChildHolding(holder, graphic->gameObject());
        if (screen && screen->transform().GetSiblingIndex() < topIndex &&
            std::find(showing.begin(), showing.end(), screen) == showing.end())
            showing.push_back(screen);
    }
    for (GameObject* screen : showing) {
        Canvas* own = screen->GetComponent<Canvas>();
        // A screen with an order of its own was judged by that order.
        if (own && (DecidesItsOrder(*own) || !own->enabled())) continue;
        Add(own ? *own : screen->AddComponent<Canvas>(), own == nullptr);
    }
}

void CanvasesUnder::Add(Canvas& canvas, bool added) {
    canvas.setEnabled(false);
    switchedOff_.push_back({Handle<Canvas>(&canvas), added});
}

void CanvasesUnder::SwitchBackOn() {
    for (const SwitchedOff& off : switchedOff_) {
        Canvas* canvas = off.canvas.Get();
        if (!canvas) continue;
        canvas->setEnabled(true);
        if (off.added) canvas->gameObject().scene().runtime().Destroy(*canvas);
    }
    switchedOff_.clear();
}

}  // namespace Engine
