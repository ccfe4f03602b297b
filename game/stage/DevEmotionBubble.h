#pragma once

#include <string>

#include "game/stage/EmotionBubble.h"

namespace Kelvaran::Core {

// The emotion bubble of the developer builds: its icon set is read straight from the resource
// file instead of the game data.
class DevEmotionBubble : public EmotionBubble {
public:
    static constexpr const char* kResourcePrefix = "Kelvaran/Assets/SpriteLibraries/EmotionBubbleIcon_";

    // The resource path of a type's icon set ("...000" to "...002"; the bare prefix otherwise).
    static std::string ResourcePath(EmotionBubbleType type);
    void PlayEmotionBubble(EmotionBubbleType type, Engine::Transform* target) override;
};

}  // namespace Kelvaran::Core
