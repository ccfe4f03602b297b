#pragma once

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

// An opacity and input layer over a subtree. Its settings combine with those of the groups
// above it unless it ignores them.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over the groups at and above the object (enabled groups only).
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace Engine
