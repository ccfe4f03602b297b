#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace Engine {

class RectTransform;

// Something drawn on a canvas: a colour and whether taps may land on it.
class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    // Colour with the opacity of the canvas groups above applied.
    Color EffectiveColor() const;

    RectTransform& rectTransform();
    const RectTransform* rectTransformOrNull() const;

    // The size the content asks for, used by layout fitters.
    virtual float PreferredWidth() const { return 0.0f; }
    virtual float PreferredHeight() const { return 0.0f; }

    void OnCreate() override;
};

}  // namespace Engine
