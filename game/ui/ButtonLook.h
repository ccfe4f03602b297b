#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/CustomButton.h"

namespace Kelvaran::Core {

// How a button reads while it cannot be used, alike on every screen: its picture dimmed to half and its
// label light grey, so that it says "not now" and stays legible.
class ButtonLook {
public:
    static constexpr Engine::Color kDisabledTint = COLOR_PRESET::ColorPresetGray;

    static Engine::Color LabelColor(bool usable);
    // Either may be missing; what is there is painted (the picture white while usable, else tinted).
    static void Paint(Engine::Image* picture, Engine::Text* label, bool usable);
    // A hold button tints its picture itself: with this look's tint while it cannot be used.
    static void TintWhenUnusable(CustomButton& button, Engine::Image& picture);
};

}  // namespace Kelvaran::Core
