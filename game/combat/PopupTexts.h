#pragma once

#include <string>

#include "game/common/PopupTextType.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// The floating combat texts over a character: all at its text height, shown for 0.5 s, fading at
// speed 5, spread 0.5 sideways and rising at speed 2.
class PopupTexts {
public:
    static constexpr float kTimer = 0.5f;
    static constexpr float kDisappearSpeed = 5.0f;
    static constexpr float kXVariation = 0.5f;
    static constexpr float kMoveYSpeed = 2.0f;

    static void Show(KelvaranCharacter& target, PopupTextType type, const std::string& text);
};

}  // namespace Kelvaran::Core
