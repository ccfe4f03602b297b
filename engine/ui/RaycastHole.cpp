#include "engine/ui/RaycastHole.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// An unset hole, or one hidden by itself or a parent, lets nothing through, so the object takes
// the tap.
bool RaycastHole::LetsThrough(Vector2 position) const {
    const RectTransform* rect = hole.Get();
    return rect && rect->gameObject().activeInHierarchy() && rect->WorldRect().Contains(position);
}

bool RaycastHole::PassesThrough(const GameObject& object, Vector2 position) {
    const RaycastHole* cut = object.GetComponent<RaycastHole>();
    return cut && cut->isActiveAndEnabled() && cut->LetsThrough(position);
}

// Checks neither the point nor whether the cut-out is enabled; PassesThrough answers that.
const GameObject* RaycastHole::AimedAt(const GameObject& object) {
    const RaycastHole* cut = object.GetComponent<RaycastHole>();
    return cut ? cut->shows.Get() : nullptr;
}

}  // namespace Engine
