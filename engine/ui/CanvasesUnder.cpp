#include "engine/ui/CanvasesUnder.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasesUnder::SwitchOff(const Runtime& runtime, int order) {
    SwitchBackOn();
    for (Canvas* canvas : runtime.FindObjectsOfType<Canvas>(true)) {
        if (!canvas->enabled() || canvas->IsBeingDestroyed()) continue;
        if (!canvas->overrideSorting && !canvas->isRootCanvas()) continue;
        if (canvas->EffectiveSortingOrder() >= order) continue;
        canvas->setEnabled(false);
        switchedOff_.emplace_back(canvas);
    }
}

void CanvasesUnder::SwitchBackOn() {
    for (const Handle<Canvas>& canvas : switchedOff_)
        if (Canvas* c = canvas.Get()) c->setEnabled(true);
    switchedOff_.clear();
}

}  // namespace Engine
