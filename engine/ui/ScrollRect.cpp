#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Vector2 ScrollRect::Hidden() const {
    if (!content) return {};
    const RectTransform* view = viewport ? viewport : gameObject().GetComponent<RectTransform>();
    if (!view) return {};
    Rect c = content->rect(), v = view->rect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

float ScrollRect::verticalNormalizedPosition() const {
    float hidden = Hidden().y;
    if (!content || hidden <= 0.0f) return 1.0f;
    return std::clamp(1.0f - content->anchoredPosition.y / hidden, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
    if (!content) return;
    float before = verticalNormalizedPosition();
    content->anchoredPosition.y = (1.0f - std::clamp(value, 0.0f, 1.0f)) * Hidden().y;
    if (verticalNormalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
    float hidden = Hidden().x;
    if (!content || hidden <= 0.0f) return 0.0f;
    return std::clamp(-content->anchoredPosition.x / hidden, 0.0f, 1.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
    if (!content) return;
    float before = horizontalNormalizedPosition();
    content->anchoredPosition.x = -std::clamp(value, 0.0f, 1.0f) * Hidden().x;
    if (horizontalNormalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace Engine
