#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {

class RectTransform;

// A cut-out in the tap target of its object: taps inside the hole's rectangle pass through the
// object while the hole is shown, as a blocker lets the player reach the one thing under it.
class RaycastHole : public Component {
public:
    Handle<RectTransform> hole;
    // What the hole shows, when it shows one thing: a tap in the hole reaches it even through what
    // lies between (a popup that opened over it), as the player aims at what the hole shows.
    Handle<GameObject> shows;

    // The point lies in the hole, shown: a tap there passes through.
    bool LetsThrough(Vector2 position) const;
    // Whether a tap at the point passes through the object (false when it has no hole).
    static bool PassesThrough(const GameObject& object, Vector2 position);
    // What a tap at the point that passes through the object aims at; null for any hit below.
    static const GameObject* AimedAt(const GameObject& object);
};

}  // namespace Engine
