/*
 * Routines that change a scale or a scroll position a little, suspend, and go on at the next step.
 * The target may be destroyed during a wait, so its handle is tested again after a suspension
 * before it is used. The scale routines count frame time, while ScrollRoutine counts its own fixed
 * steps.
 */
#include "game/tools/MotionRoutines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/tools/KelvaranToolsMath.h"

namespace Kelvaran::Core::KelvaranTools {

namespace {
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) { return a + (b - a) * t; }
// Clamping the result cuts off what OutBack adds beyond 1, so the visible overshoot comes from the
// 1.2 scales below. The loops call this only while elapsed is below duration, which keeps the
// divisor above zero.
float PopEase(float elapsed, float duration) { return Clamp01(OutBack(SmoothStep(Clamp01(elapsed / duration)))); }
}  // namespace

Engine::Routine OutBackScaleRoutine(Engine::Handle<Engine::Transform> target, Engine::Vector2 targetScale, float duration) {
    if (!target) co_return;
    target->localScale = Engine::Vector2::Zero();
    co_await Engine::WaitForSeconds(0.333);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (!target) co_return;
        target->localScale = Lerp(Engine::Vector2::Zero(), targetScale, PopEase(elapsed, duration));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
    if (!target) co_return;
    // The overshoot is a jump to 1.2 times the target, eased back by the second loop: a target of
    // 2 goes to 2.4 and returns to 2.
    Engine::Vector2 swollen = targetScale * 1.2f;
    target->localScale = swollen;
    elapsed = 0.0f;
    while (elapsed < duration) {
        if (!target) co_return;
        target->localScale = Lerp(swollen, targetScale, PopEase(elapsed, duration));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
    // The loop ends without having drawn the full ratio of 1, so the exact scale is set here.
    if (target) target->localScale = targetScale;
}

Engine::Routine OutBackScaleBackwardRoutine(Engine::Handle<Engine::Transform> target, Engine::Vector2 startScale,
                                            float duration) {
    float half = duration * 0.5f;
    Engine::Vector2 swollen = startScale * 1.2f;
    float elapsed = 0.0f;
    while (elapsed < half) {
        if (!target) co_return;
        target->localScale = Lerp(startScale, swollen, PopEase(elapsed, half));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
    elapsed = 0.0f;
    while (elapsed < half) {
        if (!target) co_return;
        target->localScale = Lerp(swollen, Engine::Vector2::Zero(), SmoothStep(Clamp01(elapsed / half)));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
}

Engine::Routine InvokeWithDelay(std::function<void()> action, float delay) {
    co_await Engine::WaitForSeconds(delay);
    if (action) action();
}

Engine::RoutineId InvokeWithParameters(Engine::Component& owner, std::function<void()> action, float delay) {
    return owner.StartRoutine(InvokeWithDelay(std::move(action), delay));
}

Engine::Routine ScrollRoutine(Engine::Handle<Engine::ScrollRect> scrollView, float targetPosition) {
    float elapsed = 0.0f;
    while (scrollView) {
        float position = scrollView->verticalNormalizedPosition();
        // Each step closes 30% of the gap that is left: 1, 0.7, 0.49 and so on.
        scrollView->setVerticalNormalizedPosition(position + (targetPosition - position) * 0.3f);
        elapsed += 0.01f;
        co_await Engine::WaitForSecondsRealtime(0.01);
        if (!scrollView) co_return;
        float distance = std::abs(targetPosition - scrollView->verticalNormalizedPosition());
        // Arrival counts only after about 10 steps; the limit of 2, about 200 steps, ends the
        // routine when the view cannot reach the target.
        if ((elapsed >= 0.1f && distance <= 0.001f) || elapsed >= 2.0f) co_return;
    }
}

}  // namespace Kelvaran::Core::KelvaranTools
