/*
 * Builds a popup's close button as an icon button with a fixed object name and picture; the caller
 * gives placement and click action.
 */
#include "game/ui/PopupCloseButton.h"

#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

Engine::Button& PopupCloseButton::Build(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size,
                                        Engine::Vector2 offset, std::function<void()> onClick) {
    return IconButton::Build(parent, "CloseButton", anchor, size, offset, "Icon_Close", std::move(onClick));
}

}  // namespace Kelvaran::Core
