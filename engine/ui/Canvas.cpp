/*
 * Answers which canvas an object belongs to by climbing its parents. Root status and sorting order
 * build on that climb: a canvas is a root when the climb from its parent finds none.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform().parent();
    return !parent || !Of(parent->gameObject());
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    // Of cannot return null here, because a canvas with none above it is a root and has already
    // returned its own order.
    return Of(transform().parent()->gameObject())->EffectiveSortingOrder();
}

GameObject& Canvas::CreateScreenCanvas(Scene& scene, const std::string& name, Vector2 size, int order) {
    GameObject& object = scene.CreateGameObject(name);
    RectTransform& rect = RectTransform::Of(object);
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0.0f, 0.0f};
    rect.sizeDelta = size;
    object.AddComponent<Canvas>().sortingOrder = order;
    return object;
}

}  // namespace Engine
