#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

class GameObject;

// The layout box of a UI object inside its parent's box: anchors (fractions of the parent
// box), a pivot (fraction of its own box), a size added to the anchored span and a position
// of the pivot from the anchors. The object's Transform scale scales the box about the pivot.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;

    // The box in its own space, the pivot at the origin.
    Rect rect() const;
    // The box in canvas space (screen points in the headless build), used by hit tests.
    Rect WorldRect() const;
    // How much larger than its own units the box is drawn in canvas space: the scales of the
    // boxes from it up to the canvas, multiplied (signed: a mirrored box has a negative one).
    Vector2 WorldScale() const;

    // Stretches the box over the whole parent box.
    void Stretch();
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The nearest ancestor's box, or nullptr at a root.
    RectTransform* parentRect() const;

    // Every UI object gets one; this finds or adds it.
    static RectTransform& Of(GameObject& object);

private:
    struct Frame {
        Vector2 origin;
        Vector2 scale{1.0f, 1.0f};
    };
    // The box in its own space and the mapping of that space to canvas space, found in one
    // walk up the parents: hit tests and scroll views ask it of deep rows every frame.
    struct Layout {
        Rect rect;
        Frame frame;
    };
    Layout LayoutInCanvas() const;
    // The parent's box as far as this box's size depends on it.
    Rect ParentLocalRect() const;
    Rect RectIn(const Rect& parent) const;
    Vector2 PivotIn(const Rect& parent) const;
};

}  // namespace Engine
