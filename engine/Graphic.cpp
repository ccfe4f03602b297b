/*
 * Works out the colour to draw on a copy, so `color` keeps its own alpha: 0.5 under an effective
 * group alpha of 0.5 gives 0.25.
 */
#include "engine/Graphic.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Engine {

void Graphic::OnCreate() { RectTransform::Of(gameObject()); }

Color Graphic::EffectiveColor() const {
    Color c = color;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

const RectTransform* Graphic::rectTransformOrNull() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace Engine
