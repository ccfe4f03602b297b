#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetLayoutHorizontal() {
    RectTransform& rect = RectTransform::Of(gameObject());
    if (auto* group = gameObject().GetComponent<LayoutGroup>()) group->SetLayoutHorizontal();
    if (horizontalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(true, PreferredSizeOf(rect, true));
}

void ContentSizeFitter::SetLayoutVertical() {
    RectTransform& rect = RectTransform::Of(gameObject());
    if (auto* group = gameObject().GetComponent<LayoutGroup>()) group->SetLayoutVertical();
    if (verticalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(false, PreferredSizeOf(rect, false));
}

void ContentSizeFitter::LateUpdate() {
    if (!followsContent) return;
    // Laying out along the width first matters only when the width follows the content: else the
    // vertical pass lays the rows out from the very same boxes, and once a frame is enough.
    if (horizontalFit == FitMode::PreferredSize) SetLayoutHorizontal();
    SetLayoutVertical();
}

}  // namespace Engine
