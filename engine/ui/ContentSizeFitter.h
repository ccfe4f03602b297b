#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sizes its box to what the content asks for, on each axis set to PreferredSize, when
// asked to lay out again.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    // Lays out again at the end of every frame, so rows shown or hidden since take their places and the
    // box its size without the owner asking (a list whose rows come and go).
    bool followsContent = false;

    void SetLayoutHorizontal();
    void SetLayoutVertical();
    void LateUpdate() override;
};

}  // namespace Engine
