#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// The app's first scene: loads the main scene in the background with its progress as "N %",
// fades in and out, then lets the main scene take over.
class LoadingSceneController : public Engine::Component {
public:
    static constexpr float FADE_IN_SECONDS = 0.5f;
    static constexpr float FADE_OUT_SECONDS = 0.75f;
    // The load's progress stops here until activation is allowed.
    static constexpr float ACTIVATION_PROGRESS = 0.9f;

    Engine::Handle<Engine::Text> loadingPercentageText;
    Engine::Handle<Engine::Image> fadeDimming;
    std::string mainSceneName;

    void Start() override;

    // The text of a load's progress: progress / 0.9 clamped to 0..1, as a whole percentage and " %".
    static std::string ProgressText(float progress);

private:
    Engine::Routine LoadMainSceneRoutine();
    Engine::Routine FadeRoutine(float from, float to, float seconds);
    void SetDimmingAlpha(float alpha);
};

}  // namespace Kelvaran::Core
