#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/common/PopupTextType.h"

namespace Kelvaran::Core {

// A floating text over a character (damage, healing, buffs, evasion, information): it rises on
// its own, follows its target sideways, swells, shrinks and fades, then goes back to its pool.
class PopupText : public Engine::Component {
public:
    float moveYSpeed = 2.0f;
    float maxDisappearTimer = 0.5f;
    float disappearSpeed = 5.0f;
    float damageFontSize = 6, playerDamageFontSize = 8, criticalDamageFontSize = 7, healFontSize = 6,
          superArmorFontSize = 7, buffAndDebuffFontSize = 7, evasionFontSize = 7, specialFontSize = 7,
          infoFontSize = 7, largeInfoFontSize = 9;
    float initialScale = 1.0f;

    // Shows one floating text over the target, taken in turn from the pooling manager's
    // floating-text pool; nothing while floating texts are switched off.
    static void Create(Engine::Transform& targetTransform, PopupTextType popupTextType, const std::string& text,
                       float yOffset, float timer, float disappearSpeed, float xVariation, float moveYSpeed);

    float FontSizeFor(PopupTextType type) const;
    // Stops the text at once: invisible, on, and free to be handed out again.
    void ReturnToWaitingPool();
    bool isInUse() const { return routine_ != 0; }
    Engine::Transform* target() const { return target_.Get(); }

    void OnCreate() override;

    // A pooled text object: the text and this component.
    static void BuildPooledText(Engine::GameObject& object);

private:
    Engine::Routine FloatRoutine();
    void Show(Engine::Transform& target, PopupTextType type, const std::string& text, float yOffset, float timer,
              float fadeSpeed, float xVariation, float riseSpeed);

    Engine::Handle<Engine::Text> textRenderer_;
    Engine::Color textColor_{1, 1, 1, 1};
    Engine::Handle<Engine::Transform> target_;
    float fadeDelay_ = 0.5f;
    float fadeSpeed_ = 5.0f;
    float xVariation_ = 0.0f;
    float swellRate_ = 0.4f;
    float shrinkRate_ = 0.1f;
    Engine::RoutineId routine_ = 0;
};

}  // namespace Kelvaran::Core
