#include "app/HeadlessTutorialPlayer.h"

#include "engine/Log.h"
#include "engine/TouchJoystick.h"
#include "engine/UIDriver.h"
#include "game/combat/KelvaranPlayerBrain.h"

using namespace Kelvaran::Core;

namespace {

// A player reads a line for about a second before tapping on.
constexpr int kReadingFrames = 60;

bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void HeadlessTutorialPlayer::Act(Engine::Runtime& runtime) {
    GuideTutorialManager* tutorials = _tutorials.Get(runtime);
    if (!tutorials || !tutorials->isTutorialIng()) {
        Walk(false);
        return;
    }
    const GuideTutorialInfoIndex& step = tutorials->currentStep();
    if (step.id != _step) {
        _step = step.id;
        _framesOnStep = 0;
        Engine::Log::Info("[screen] tutorial step " + step.id + " (" + std::string(Wrenfold::Tools::EnumName(step.type)) + ")");
    }
    if (++_framesOnStep < kReadingFrames) return;
    const GuideTutorialOverlay& overlay = tutorials->overlay;
    const bool walkStep = step.type == GuideTutorialInfoIndexType::ScriptedAction && step.id == "TUT_000_17";
    Walk(walkStep);
    if (Shown(overlay.dialogueObj) && !Shown(overlay.dialogueSkipObj) && Engine::UIDriver::Tap(*overlay.dialogueObj)) {
        Engine::Log::Info("[player] reads on");
        _framesOnStep = 0;
    } else if (Shown(overlay.spotlightContinueObj)) {
        Engine::UIDriver::TapAt({100.0f, 1800.0f});
        Engine::Log::Info("[player] taps the spotlight away");
        _framesOnStep = 0;
    } else if (Engine::Button* circle = overlay.highlightCircleButton.Get();
               circle && circle->gameObject().activeInHierarchy() && Engine::UIDriver::Tap(circle->gameObject())) {
        Engine::Log::Info("[player] presses the highlighted button " + step.extraInfo);
        _framesOnStep = 0;
    }
}

// Back and forth, as far as the walking step asks.
void HeadlessTutorialPlayer::Walk(bool walking) {
    if (walking == _walking) return;
    _walking = walking;
    if (!KelvaranPlayerBrain::HasInstance()) return;
    Engine::TouchJoystick* joystick = KelvaranPlayerBrain::Instance().controls.joystick.Get();
    if (!joystick) return;
    if (walking) Engine::Log::Info("[player] walks with the joystick");
    joystick->SetPressed(walking);
    joystick->SetAxes(walking ? Engine::Vector2{1.0f, 0.0f} : Engine::Vector2{});
}
