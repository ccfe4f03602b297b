/*
 * Makes a button through the UI factory with an empty label and puts the given picture on the
 * button's own image.
 */
#include "game/ui/IconButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

Engine::Button& IconButton::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor, Engine::Vector2 size,
                                  Engine::Vector2 offset, const std::string& picture, std::function<void()> onClick) {
    Engine::Button& button = Engine::UIFactory::MakeButton(parent, name, anchor, size, offset, "", std::move(onClick));
    // Relies on MakeButton putting an Image on the button's own object, as the result is
    // dereferenced directly.
    button.gameObject().GetComponent<Engine::Image>()->spriteName = picture;
    return button;
}

}  // namespace Kelvaran::Core
