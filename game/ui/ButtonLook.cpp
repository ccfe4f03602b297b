/*
 * Colours a button's picture and label by whether it can be used, or hands the dimmed tint to a
 * hold button that paints itself.
 */
#include "game/ui/ButtonLook.h"

namespace Kelvaran::Core {

Engine::Color ButtonLook::LabelColor(bool usable) { return usable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_LIGHT_GRAY; }

void ButtonLook::Paint(Engine::Image* picture, Engine::Text* label, bool usable) {
    if (picture) picture->color = usable ? Engine::Color{1, 1, 1, 1} : kDisabledTint;
    if (label) label->color = LabelColor(usable);
}

void ButtonLook::TintWhenUnusable(CustomButton& button, Engine::Image& picture) {
    button.targetGraphicImage = &picture;
    button.disabledColor = kDisabledTint;
    // Initialization recomputes the cached disabled tint, so it must precede SetInteractable,
    // which repaints with it.
    button.Initialization();
    button.SetInteractable(button.interactable);
}

}  // namespace Kelvaran::Core
