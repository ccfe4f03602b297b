#include "game/tools/KelvaranToolsLayout.h"

#include <vector>

namespace Kelvaran::Core::KelvaranTools {

namespace {
// The edges' distances from their anchors along one axis: low edge minus low anchor, high edge
// minus high anchor (negative when the edge lies inside).
void SetEdgeOffsets(Engine::RectTransform& box, bool horizontal, float lowOffset, float highOffset) {
    float& size = horizontal ? box.sizeDelta.x : box.sizeDelta.y;
    float& position = horizontal ? box.anchoredPosition.x : box.anchoredPosition.y;
    float pivot = horizontal ? box.pivot.x : box.pivot.y;
    size = highOffset - lowOffset;
    position = lowOffset + size * pivot;
}
}  // namespace

void SetStretchedScrollRectOffsets(Engine::RectTransform& rectTransform, float topPadding, float bottomPadding) {
    SetEdgeOffsets(rectTransform, false, bottomPadding, -topPadding);
}

void SetStretchedScrollRectOffsetsHorizontal(Engine::RectTransform& rectTransform, float leftPadding,
                                             float rightPadding) {
    SetEdgeOffsets(rectTransform, true, leftPadding, -rightPadding);
}

void InverseSiblings(Engine::Transform& parent) {
    // Sending each child to the end, last one first, leaves them reversed.
    std::vector<Engine::Transform*> children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->SetAsLastSibling();
}

}  // namespace Kelvaran::Core::KelvaranTools
