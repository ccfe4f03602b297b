/*
 * Shows floating texts that rise, swell, shrink and fade. Create takes the next text from the pool
 * in turn and hands it to Show, which stores the settings, places the text and starts
 * FloatRoutine. The routine runs once a frame until the text is invisible, and routine_ is nonzero
 * only while there is a run to stop. Pooled texts are hidden by zero alpha.
 */
#include "game/combat/PopupText.h"

#include "game/combat/PoolingManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/common/GameConfiguration.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/WFSimpleObjectPooler.h"

namespace Kelvaran::Core {

float PopupText::FontSizeFor(PopupTextType type) const {
    switch (type) {
        case PopupTextType::EnemyDamage: return damageFontSize;
        case PopupTextType::EnemyCriticalDamage: return criticalDamageFontSize;
        case PopupTextType::PlayerDamage:
        case PopupTextType::PlayerCriticalDamage: return playerDamageFontSize;
        case PopupTextType::Heal: return healFontSize;
        case PopupTextType::SuperArmor: return superArmorFontSize;
        case PopupTextType::Buff:
        case PopupTextType::Debuff: return buffAndDebuffFontSize;
        case PopupTextType::Evasion: return evasionFontSize;
        case PopupTextType::Special: return specialFontSize;
        case PopupTextType::Info:
        case PopupTextType::SoulInfo: return infoFontSize;
        case PopupTextType::Clear: return largeInfoFontSize;
    }
    // Reached just by a value outside the listed types.
    return infoFontSize;
}

void PopupText::OnCreate() {
    textRenderer_ = gameObject().GetComponent<Engine::Text>();
    if (Engine::Text* t = textRenderer_.Get()) {
        // The colour is saved before its alpha is cleared, so textColor_ keeps the original alpha.
        textColor_ = t->color;
        t->color.a = 0.0f;
    }
    // Both rates are fixed here from initialScale; changing that scale later alters the starting
    // size but not these speeds.
    swellRate_ = 0.4f * initialScale;
    shrinkRate_ = 0.1f * initialScale;
}

void PopupText::BuildPooledText(Engine::GameObject& object) {
    // The text component goes on first, because PopupText looks for it in OnCreate.
    Engine::Text& text = object.AddComponent<Engine::Text>();
    text.alignment = Engine::TextAlignment::Center;
    object.AddComponent<PopupText>();
}

void PopupText::Create(Engine::Transform& targetTransform, PopupTextType popupTextType, const std::string& text,
                       float yOffset, float timer, float disappearSpeed, float xVariation, float moveYSpeed) {
    // A popup is decoration, so each failed step drops it silently: popups turned off, no pooler,
    // no free object or no PopupText on it.
    if (!Kelvaran::GameConfiguration::popupTextEnabled) return;
    auto* pooler = PoolingManager::Instance().popupTextPooler.Get();
    if (!pooler) return;
    Engine::GameObject* object = pooler->GetPooledObjectInOrder();
    if (!object) return;
    PopupText* popup = object->GetComponent<PopupText>();
    if (!popup) return;
    popup->Show(targetTransform, popupTextType, text, yOffset, timer, disappearSpeed, xVariation, moveYSpeed);
}

void PopupText::Show(Engine::Transform& target, PopupTextType type, const std::string& text, float yOffset,
                     float timer, float fadeSpeed, float xVariation, float riseSpeed) {
    fadeDelay_ = timer;
    fadeSpeed_ = fadeSpeed;
    xVariation_ = xVariation;
    if (Engine::Text* t = textRenderer_.Get()) {
        t->fontSize = FontSizeFor(type);
        t->text = text;
        textColor_ = COLOR_PRESET::GetColorByPopupTextType(type);
        textColor_.a = 1.0f;
        t->color = textColor_;
    }
    target_ = &target;
    moveYSpeed = riseSpeed;
    transform().setPosition(target.position() + Engine::Vector2{0.0f, yOffset});
    // A text handed out again may still be floating. Its old run is stopped first, or two routines
    // would move and fade the same text. The new one starts last because it reads the fields set
    // above.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(FloatRoutine());
}

void PopupText::ReturnToWaitingPool() {
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
    if (Engine::Text* text = textRenderer_.Get()) text->color.a = 0.0f;
}

Engine::Routine PopupText::FloatRoutine() {
    // Draws from the presentation stream, apart from the plain Random::Range calls that aim shots.
    Engine::RandomStream& random = Engine::Random::Presentation();
    float remaining = fadeDelay_;
    float scale = initialScale;
    transform().localScale = Engine::Vector2{scale, scale};
    const float horizontalSpeed = random.Range(-xVariation_, xVariation_);
    // The rise starts between 0.5 below and 1 above the asked speed, so texts shown together drift
    // apart.
    float verticalSpeed = random.Range(moveYSpeed - 0.5f, moveYSpeed + 1.0f);
    const float slowDown = random.Range(5.0f, 8.0f);
    float horizontalOffset = 0.0f;
    float targetX = transform().position().x;

    while (true) {
        co_await Engine::EndOfFrame();
        float dt = Engine::Time::deltaTime();
        // Only x follows the target; height is the text's own. Once the target is gone, the last
        // known x stays in use.
        if (Engine::Transform* t = target_.Get()) targetX = t->position().x;
        Engine::Vector2 own = transform().position();
        transform().setPosition(Engine::Vector2{targetX + horizontalOffset, own.y + verticalSpeed * dt});
        horizontalOffset += horizontalSpeed * dt;
        // Slows the rise toward zero. The clamp stops a long frame from reversing it: 8 * 0.2 =
        // 1.6 becomes 1, which ends the rise exactly at 0.
        verticalSpeed += (0.0f - verticalSpeed) * std::clamp(slowDown * dt, 0.0f, 1.0f);
        if (remaining >= 0.0f) {
            // With a delay and an initial scale of 1, the text grows for about 0.2 s to 1.08,
            // shrinks for 0.6 s to 1.02, then holds its size.
            if (remaining > 0.8f * fadeDelay_)
                scale += swellRate_ * dt;
            else if (remaining > 0.2f * fadeDelay_)
                scale -= shrinkRate_ * dt;
            transform().localScale = Engine::Vector2{scale, scale};
            remaining -= dt;
            continue;
        }
        Engine::Text* text = textRenderer_.Get();
        if (!text) break;
        // The fade begins once the delay has run out; from full alpha, a fade speed of 2 takes
        // about half a second.
        text->color.a -= fadeSpeed_ * dt;
        if (text->color.a < 0.0f) {
            // Back in the pool: it stays on, invisible, until handed out again.
            text->color.a = 0.0f;
            break;
        }
    }
    // Marks the run as over, so a later Show or ReturnToWaitingPool doesn't stop a finished
    // routine.
    routine_ = 0;
}

}  // namespace Kelvaran::Core
