#include "game/live/LevelCircle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

LevelCircle& LevelCircle::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& object = UIFactory::Box(parent, name, anchor, {70, 70});
    LevelCircle& circle = object.AddComponent<LevelCircle>();
    circle.circleImage = &UIFactory::AddImage(object, "LevelCircle", Engine::Color{1, 1, 1, 1}, false);
    circle.levelText = &UIFactory::AddText(UIFactory::Stretched(object.transform(), "LevelText"), "", 28);
    return circle;
}

void LevelCircle::SetLevelText(int32_t level) {
    if (Engine::Text* text = levelText.Get()) text->text = std::to_string(level);
}

void LevelCircle::SetCircleColor(Engine::Color color) {
    if (Engine::Image* image = circleImage.Get()) image->color = color;
}

}  // namespace Kelvaran::Core
