#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sizes its box to what the content asks for, on each axis set to PreferredSize, when
// asked to lay out again.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal();
    void SetLayoutVertical();
};

}  // namespace Engine
