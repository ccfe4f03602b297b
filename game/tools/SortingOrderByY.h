#pragma once

#include "engine/core/Object.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Wrenfold::Tools {

// Objects lower on the screen are drawn in front: every frame the sprite's order follows
// the target's height.
class SortingOrderByY : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> targetTransform;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    int sortingOrder = 0;

    // Minus the whole part of height x 100, computed in single precision.
    static int OrderForHeight(float height);

    void OnEnable() override;
    void Update() override;

protected:
    virtual void ApplyOrder(int order);
};

// The same order given to further renderers.
class SortingOrderByYMultiple : public SortingOrderByY {
public:
    std::vector<Engine::Handle<Engine::SpriteRenderer>> syncRenderers;

protected:
    void ApplyOrder(int order) override;
};

// The same order given to a canvas drawn with the sprite.
class SortingOrderByYWithCanvas : public SortingOrderByY {
public:
    Engine::Handle<Engine::Canvas> syncCanvas;

protected:
    void ApplyOrder(int order) override;
};

}  // namespace Wrenfold::Tools
