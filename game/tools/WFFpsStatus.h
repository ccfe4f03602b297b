#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Wrenfold::Tools {

// Developer overlay: the frame rate and frame time as a label, kept for the renderer to draw.
class WFFpsStatus : public Engine::Component {
public:
    int fontSize = 30;
    Engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float width = 0.0f;
    float height = 0.0f;

    // "{0:N1} FPS ({1:N1}ms)" of the last frame.
    static std::string FormatLabel(float frameSeconds);
    const std::string& label() const { return label_; }

    void LateUpdate() override;

private:
    std::string label_;
};

}  // namespace Wrenfold::Tools
