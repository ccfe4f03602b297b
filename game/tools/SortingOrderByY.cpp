#include "game/tools/SortingOrderByY.h"

#include "engine/core/GameObject.h"

namespace Wrenfold::Tools {

int SortingOrderByY::OrderForHeight(float height) {
    float scaled = height * 100.0f;
    return -static_cast<int>(scaled);  // the cast truncates toward zero
}

void SortingOrderByY::OnEnable() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    if (!targetTransform) targetTransform = &transform();
}

void SortingOrderByY::Update() {
    if (!targetTransform) return;
    sortingOrder = OrderForHeight(targetTransform->position().y);
    ApplyOrder(sortingOrder);
}

void SortingOrderByY::ApplyOrder(int order) {
    if (auto* renderer = spriteRenderer.Get()) renderer->sortingOrder = order;
}

void SortingOrderByYMultiple::ApplyOrder(int order) {
    SortingOrderByY::ApplyOrder(order);
    for (auto& renderer : syncRenderers)
        if (auto* r = renderer.Get()) r->sortingOrder = order;
}

void SortingOrderByYWithCanvas::ApplyOrder(int order) {
    SortingOrderByY::ApplyOrder(order);
    if (auto* canvas = syncCanvas.Get()) canvas->sortingOrder = order;
}

}  // namespace Wrenfold::Tools
