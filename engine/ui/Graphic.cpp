/*
 * Ties a graphic to its rectangle and to the opacity of the canvas groups above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::OnCreate() { RectTransform::Of(gameObject()); }

// Works on a copy, so the stored alpha stays: 0.5 under a group alpha of 0.5 gives 0.25.
Color Graphic::EffectiveColor() const {
    Color c = color;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

const RectTransform* Graphic::rectTransformOrNull() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace Engine
