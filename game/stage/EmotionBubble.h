#pragma once

#include <string>

#include "engine/animation/SpriteLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "game/stage/EmotionBubbleType.h"

namespace Engine {
class Scene;
class Transform;
}

namespace Kelvaran::Core {

// A bubble over a character's head (an exclamation, a question, amusement). Its object is the
// bubble; its sprite library picks the icon's animation.
class EmotionBubble : public Engine::Component {
public:
    static constexpr Engine::Vector2 kOffset{-0.2f, 1.5f};
    static constexpr const char* kLibraryPrefix = "EmotionBubbleIcon_";

    Engine::Handle<Engine::SpriteLibrary> spriteLibrary;

    // The bubble's object in the world, hidden until it plays: its sprite library, and a renderer
    // above the characters that draws the first cut of the library's icon.
    static EmotionBubble& Build(Engine::Scene& scene, Engine::Transform* parent);

    virtual ~EmotionBubble() = default;
    // Over the target (none: the player's character), with the icon "EmotionBubbleIcon_" + the
    // type in three digits.
    virtual void PlayEmotionBubble(EmotionBubbleType type, Engine::Transform* target);
    virtual void DisableObject();

protected:
    // Parents the bubble to the target (none: the player's character) and shows it.
    void ShowOver(Engine::Transform* target);
};

}  // namespace Kelvaran::Core
