#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// One row of the stat details: an icon, the stat's name and its value.
class SpecDetailIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> titleText, valueText;

    static SpecDetailIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 offset);

    void SetIndex(const std::string& title, const std::string& value);
    void SetImage(const std::string& sprite);
};

}  // namespace Kelvaran::Core
