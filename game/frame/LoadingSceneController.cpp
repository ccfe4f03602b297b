/*
 * Holds the main scene at the point of activation until this scene has faded out, so that the
 * switch happens behind a fully dimmed picture. One routine, started by Start, runs the steps in
 * order: begin the load, fade in, report progress, fade out, release the scene, destroy itself. A
 * missing text or dimming image is skipped and the load goes on.
 */
#include "game/frame/LoadingSceneController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/tools/KelvaranTools.h"

namespace Kelvaran::Core {

std::string LoadingSceneController::ProgressText(float progress) {
    const float share = std::clamp(progress / ACTIVATION_PROGRESS, 0.0f, 1.0f);
    return std::to_string(std::lround(share * 100.0f)) + " %";
}

void LoadingSceneController::Start() {
    // The controller sees the load through to its end, after its own scene has been replaced.
    gameObject().scene().runtime().DontDestroyOnLoad(gameObject());
    StartRoutine(LoadMainSceneRoutine());
}

void LoadingSceneController::SetDimmingAlpha(float alpha) {
    if (Engine::Image* dimming = fadeDimming.Get()) dimming->setAlpha(alpha);
}

Engine::Routine LoadingSceneController::FadeRoutine(float from, float to, float seconds) {
    float alpha = from;
    const float step = (to - from) / seconds;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        SetDimmingAlpha(alpha);
        co_await Engine::NextFrame();
        alpha += step * Engine::Time::deltaTime();
        elapsed += Engine::Time::deltaTime();
    }
    // The summed frame times seldom land on the end exactly, so the final value is set here.
    SetDimmingAlpha(to);
}

Engine::Routine LoadingSceneController::LoadMainSceneRoutine() {
    Engine::Runtime& runtime = gameObject().scene().runtime();
    std::shared_ptr<Engine::SceneLoad> load = runtime.LoadSceneAsync(mainSceneName);
    load->allowSceneActivation = false;
    co_await FadeRoutine(1.0f, 0.0f, FADE_IN_SECONDS);
    while (load->progress < ACTIVATION_PROGRESS) {
        if (Engine::Text* text = loadingPercentageText.Get()) text->text = ProgressText(load->progress);
        co_await Engine::NextFrame();
    }
    // The load may reach the limit during the fade-in, and the loop above then writes nothing;
    // this makes the text end at "100 %".
    if (Engine::Text* text = loadingPercentageText.Get()) text->text = ProgressText(1.0f * ACTIVATION_PROGRESS);
    co_await FadeRoutine(0.0f, 1.0f, FADE_OUT_SECONDS);
    load->allowSceneActivation = true;
    while (!load->isDone) co_await Engine::NextFrame();
    KelvaranTools::Log("Main scene loaded and activated.");
    // Kept across the scene change, the object has to remove itself.
    runtime.Destroy(gameObject());
}

}  // namespace Kelvaran::Core
