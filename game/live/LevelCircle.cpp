/*
 * Draws a ring with a number in it and lets callers change the number and the tint. Build must run
 * first, as the setters reach the image and text through handles and do nothing while these are
 * empty.
 */
#include "game/live/LevelCircle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

LevelCircle& LevelCircle::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor, float diameter,
                                Engine::Vector2 offset) {
    using Engine::UIFactory;
    Engine::GameObject& object = UIFactory::Box(parent, name, anchor, {diameter, diameter}, offset);
    LevelCircle& circle = object.AddComponent<LevelCircle>();
    circle.circleImage = &UIFactory::AddImage(object, "LevelCircle", Engine::Color{1, 1, 1, 1}, false);
    // The number keeps inside the ring's hole, smaller where it has more digits.
    const float inner = diameter * 0.5f;
    Engine::Text& level = UIFactory::AddText(UIFactory::Box(object.transform(), "LevelText", {0.5f, 0.5f}, {inner, inner}), "", 28);
    // With the default diameter of 70 the text box is 35 square. Wrapping is off so that a long
    // number shrinks on one line instead of breaking in two.
    level.wordWrapping = false;
    level.autoSizing = true;
    circle.levelText = &level;
    return circle;
}

void LevelCircle::SetLevelText(int32_t level) {
    if (Engine::Text* text = levelText.Get()) text->text = std::to_string(level);
}

void LevelCircle::SetCircleColor(Engine::Color color) {
    if (Engine::Image* image = circleImage.Get()) image->color = color;
}

}  // namespace Kelvaran::Core
