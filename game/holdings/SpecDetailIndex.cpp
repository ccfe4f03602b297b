/*
 * Assembles one row of an icon and two texts under a given parent and hands it back for its owner
 * to fill. Build leaves the sprite name and both texts empty; the setters supply them later and
 * can be called again whenever the values change.
 */
#include "game/holdings/SpecDetailIndex.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

SpecDetailIndex& SpecDetailIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 offset) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, {0.5f, 1.0f}, {440, 56}, offset);
    SpecDetailIndex& row = root.AddComponent<SpecDetailIndex>();
    row.iconImage = &UIFactory::AddImage(UIFactory::Box(root.transform(), "Icon", {0.06f, 0.5f}, {48, 48}), "",
                                         Engine::Color{1, 1, 1, 1}, false);
    row.titleText = &UIFactory::AddText(UIFactory::Box(root.transform(), "TitleText", {0.4f, 0.5f}, {260, 50}), "", 24,
                                        Engine::TextAlignment::Left);
    row.valueText = &UIFactory::AddText(UIFactory::Box(root.transform(), "ValueText", {0.82f, 0.5f}, {150, 50}), "", 24,
                                        Engine::TextAlignment::Right);
    return row;
}

void SpecDetailIndex::SetIndex(const std::string& title, const std::string& value) {
    // The handle is looked up on every call and a null result is skipped, so title and value are
    // written independently of each other.
    if (Engine::Text* text = titleText.Get()) text->text = title;
    if (Engine::Text* text = valueText.Get()) text->text = value;
}

void SpecDetailIndex::SetImage(const std::string& sprite) {
    if (Engine::Image* image = iconImage.Get()) image->spriteName = sprite;
}

}  // namespace Kelvaran::Core
