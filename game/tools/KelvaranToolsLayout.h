#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

// Layout helpers for stretched boxes and sibling order.
namespace Kelvaran::Core::KelvaranTools {

// For a box stretched between its anchors: its top edge topPadding below the top anchor and its
// bottom edge bottomPadding above the bottom anchor; the horizontal edges stay.
void SetStretchedScrollRectOffsets(Engine::RectTransform& rectTransform, float topPadding, float bottomPadding);
// The same for the left and right edges; the vertical edges stay.
void SetStretchedScrollRectOffsetsHorizontal(Engine::RectTransform& rectTransform, float leftPadding,
                                             float rightPadding);

// Reverses the display order of the parent's children.
void InverseSiblings(Engine::Transform& parent);

}  // namespace Kelvaran::Core::KelvaranTools
