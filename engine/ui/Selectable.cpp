/*
 * Finds or adds a RectTransform on creation and allows interaction only when the widget, its
 * active state and its canvas groups agree.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Selectable::OnCreate() { RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace Engine
