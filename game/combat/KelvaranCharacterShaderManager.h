#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kelvaran::Core {

class KelvaranCharacter;

// The burn-fade look of a character's body material. The material's two values are kept here for
// the drawing back end ("_FadeBurnTransition", "_FadeBurnColor").
class KelvaranCharacterShaderManager : public Engine::Component {
public:
    static constexpr const char* kFadeBurnTransition = "_FadeBurnTransition";
    static constexpr const char* kFadeBurnColor = "_FadeBurnColor";

    KelvaranCharacter* character = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    float fadeBurnTransition = 0.0f;
    Engine::Color fadeBurnColor{0.0f, 0.0f, 0.0f, 0.0f};

    void OnCreate() override;
    // Transition 0.2; red burn for the player, blue for enemies and bosses, other kinds keep theirs.
    virtual void InitShader();

protected:
    virtual void Initialization();
};

}  // namespace Kelvaran::Core
