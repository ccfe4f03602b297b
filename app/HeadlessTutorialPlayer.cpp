/*
 * Plays the guided tutorial from per-frame calls, pausing on each step as a reader would. Act
 * notices a new step by its id, has it logged, and once the pause is over tries a single action: a
 * tap on the overlay or, failing that, closing a waiting screen. The frame counter ties this
 * together, since a new step and a successful action both restart it. Walking is a held joystick,
 * kept apart from the taps.
 */
#include "app/HeadlessTutorialPlayer.h"

#include "app/HeadlessFinger.h"

#include "engine/core/Log.h"
#include "engine/ui/TouchJoystick.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/tools/KelvaranToolsLocalization.h"

using namespace Kelvaran::Core;

namespace {

// A player reads a line for about a second before tapping on.
constexpr int kReadingFrames = 60;

bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return Shown(object.Get()); }

}  // namespace

void HeadlessTutorialPlayer::Act(Engine::Runtime& runtime) {
    GuideTutorialManager* tutorials = _tutorials.Get(runtime);
    // With no tutorial running the joystick is let go at once, without the reading pause.
    if (!tutorials || !tutorials->isTutorialIng()) {
        Walk(false);
        return;
    }
    if (tutorials->currentStep().id != _step) AnnounceStep(*tutorials);
    // AnnounceStep sets the count to 0 and this raises it to 1 in the same call, so 59 calls
    // return here and the 60th acts. If nothing can be tapped then, each later call tries again.
    if (++_framesOnStep < kReadingFrames) return;
    const GuideTutorialInfoIndex& step = tutorials->currentStep();
    const GuideTutorialOverlay& overlay = tutorials->overlay;
    Walk(step.type == GuideTutorialInfoIndexType::ScriptedAction && step.id == "TUT_000_17");
    // The highlighted button itself takes the tap, through the circle drawn on it; a spotlit one is
    // only shown, and the tap on it goes on.
    Engine::Button* target = Shown(overlay.highlightCircleObj) ? tutorials->currentTargetButton() : nullptr;
    Engine::GameObject* pointed = target ? &target->gameObject() : nullptr;
    const bool spotlight = Shown(overlay.spotlightContinueObj);
    // Short-circuiting keeps this to one successful tap per call. Dialogue is left alone while its
    // skip object is shown, and the spotlight flag decides which kind of tap the target gets.
    if ((!Shown(overlay.dialogueSkipObj) && HeadlessFinger::Tap(overlay.dialogueObj.Get(), "reads on")) ||
        (spotlight && HeadlessFinger::TapWhereShown(pointed, "taps the spotlit " + step.extraInfo)) ||
        (!spotlight && HeadlessFinger::Tap(pointed, "presses the highlighted button " + step.extraInfo))) {
        _framesOnStep = 0;
    } else if (_waiting.CloseOne(runtime)) {
        _framesOnStep = 0;
    }
}

void HeadlessTutorialPlayer::AnnounceStep(const GuideTutorialManager& tutorials) {
    const GuideTutorialInfoIndex& step = tutorials.currentStep();
    _step = step.id;
    _framesOnStep = 0;
    std::string what;
    switch (step.type) {
        case GuideTutorialInfoIndexType::Dialogue:
            // A dialogue's text is looked up by the step's id, while extraInfo tells who speaks;
            // for buttons and spotlights extraInfo names the target.
            what = std::string(step.extraInfo == "Player" ? "you say" : "the guide says") + ": \"" +
                   KelvaranTools::GetLocalizedString("Comment", step.id) + "\"";
            break;
        case GuideTutorialInfoIndexType::Button:
        case GuideTutorialInfoIndexType::ButtonNoDimming:
            what = "points at " + step.extraInfo;
            break;
        case GuideTutorialInfoIndexType::Spotlight:
            what = "shows " + step.extraInfo;
            break;
        case GuideTutorialInfoIndexType::ScriptedAction:
            what = "lets the game play";
            break;
    }
    Engine::Log::Info("[screen] tutorial " + step.id + ": " + what);
}

// Back and forth, as far as the walking step asks.
void HeadlessTutorialPlayer::Walk(bool walking) {
    // Act calls this on many frames, so only a change of state touches the joystick.
    if (walking == _walking) return;
    _walking = walking;
    if (!KelvaranPlayerBrain::HasInstance()) return;
    Engine::TouchJoystick* joystick = KelvaranPlayerBrain::Instance().controls.joystick.Get();
    if (!joystick) return;
    if (walking)
        HeadlessFinger::Hold(&joystick->gameObject(), {150.0f, 0.0f}, "walks with the joystick");
    else
        HeadlessFinger::Lift(joystick->gameObject());
}
