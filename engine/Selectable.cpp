/*
 * Allows interaction only while the control's own flag, its active and enabled state and its
 * canvas groups agree.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Engine {

void Selectable::OnCreate() { RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace Engine
