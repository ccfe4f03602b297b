#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/quests/DirectionType.h"

namespace Kelvaran::Core {

// Marks a UI button a tutorial may point at; the tutorial engine collects every one at start-up
// into its guide-button table.
class GuideTutorialButton : public Engine::Component {
public:
    std::string buttonId;
    DirectionType directionType = DirectionType::Down;
    Engine::Handle<Engine::Button> button;

    // Marks the button of this object (added when it has none).
    static GuideTutorialButton& Mark(Engine::GameObject& object, std::string buttonId, DirectionType direction);
};

// What the table keeps of a guide button.
struct GuideButtonInfo {
    DirectionType directionType = DirectionType::Down;
    Engine::Handle<Engine::Button> button;
};

}  // namespace Kelvaran::Core
