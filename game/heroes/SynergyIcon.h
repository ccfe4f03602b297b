#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "game/frame/SynergyAttribute.h"

namespace Kelvaran::Core {

// The icon of one element or class with its tinted frame.
class SynergyIcon : public Engine::Component {
public:
    SynergyAttribute attribute = SynergyAttribute::All;
    std::string iconName;
    Engine::Color frameColor{1.0f, 1.0f, 1.0f, 1.0f};

    // "SynergyIcons_" followed by the attribute's number.
    static std::string GetSynergyIconName(SynergyAttribute attr);
    void SetSynergyIcon(SynergyAttribute attr);
    void SetSynergyFrameColor(Engine::Color color) { frameColor = color; }
};

}  // namespace Kelvaran::Core
