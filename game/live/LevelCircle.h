#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace Kelvaran::Core {

// The numbered circle of a pass level or a stage-guide step.
class LevelCircle : public Engine::Component {
public:
    Engine::Handle<Engine::Image> circleImage;
    Engine::Handle<Engine::Text> levelText;

    static LevelCircle& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    void SetLevelText(int32_t level);
    void SetCircleColor(Engine::Color color);
};

}  // namespace Kelvaran::Core
