/*
 * Mark turns an object into a tutorial target, reusing its marker and button or adding them, so
 * marking twice overwrites the id and direction and never stacks a second marker.
 */
#include "game/quests/GuideTutorialButton.h"

#include "engine/core/GameObject.h"

namespace Kelvaran::Core {

GuideTutorialButton& GuideTutorialButton::Mark(Engine::GameObject& object, std::string buttonId, DirectionType direction) {
    GuideTutorialButton* mark = object.GetComponent<GuideTutorialButton>();
    if (!mark) mark = &object.AddComponent<GuideTutorialButton>();
    mark->buttonId = std::move(buttonId);
    mark->directionType = direction;
    Engine::Button* button = object.GetComponent<Engine::Button>();
    mark->button = button ? button : &object.AddComponent<Engine::Button>();
    return *mark;
}

}  // namespace Kelvaran::Core
