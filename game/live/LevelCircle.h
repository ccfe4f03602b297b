#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// The numbered circle of a pass level or a stage-guide step.
class LevelCircle : public Engine::Component {
public:
    Engine::Handle<Engine::Image> circleImage;
    Engine::Handle<Engine::Text> levelText;

    // A circle `diameter` across whose pivot sits at `anchor` of the parent, moved by `offset`.
    static LevelCircle& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                              float diameter = 70.0f, Engine::Vector2 offset = {});

    void SetLevelText(int32_t level);
    void SetCircleColor(Engine::Color color);
};

}  // namespace Kelvaran::Core
