#pragma once

#include "engine/core/Component.h"
#include "engine/core/UIEvent.h"
#include "engine/core/Vector2.h"

namespace Engine {

class RectTransform;

// A viewport over a larger content box. The normalised position is 0 at the bottom (left)
// and 1 at the top (right); the content's top-left corner is kept at the viewport's.
class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // nullptr: this object's own box
    bool horizontal = false;
    bool vertical = true;
    UIEvent<Vector2> onValueChanged;

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

private:
    Vector2 Hidden() const;  // how much of the content lies outside the viewport
};

}  // namespace Engine
