#include "app/HeadlessTutorialPlayer.h"

#include "engine/core/Log.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/UIDriver.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/SummonManager.h"
#include "game/shop/UnlockPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"

using namespace Kelvaran::Core;

namespace {

// A player reads a line for about a second before tapping on.
constexpr int kReadingFrames = 60;

bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return Shown(object.Get()); }

// Taps the named button below the root when a finger can reach it.
bool TapIfReachable(Engine::GameObject& root, const char* name) {
    Engine::GameObject* button = Engine::UIDriver::Find(root, name);
    return button && Engine::UIDriver::Tap(*button);
}

}  // namespace

void HeadlessTutorialPlayer::Act(Engine::Runtime& runtime) {
    GuideTutorialManager* tutorials = _tutorials.Get(runtime);
    if (!tutorials || !tutorials->isTutorialIng()) {
        Walk(false);
        ClaimGuideQuest(runtime);
        return;
    }
    _framesIdle = 0;
    if (tutorials->currentStep().id != _step) AnnounceStep(*tutorials);
    if (++_framesOnStep < kReadingFrames) return;
    const GuideTutorialInfoIndex& step = tutorials->currentStep();
    const GuideTutorialOverlay& overlay = tutorials->overlay;
    Walk(step.type == GuideTutorialInfoIndexType::ScriptedAction && step.id == "TUT_000_17");
    Engine::Button* circle = overlay.highlightCircleButton.Get();
    if (Engine::GameObject* box = Shown(overlay.dialogueObj) ? Engine::UIDriver::Find(*overlay.dialogueObj, "DialogueBox") : nullptr;
        box && !Shown(overlay.dialogueSkipObj) && Engine::UIDriver::TapWhereShown(*box)) {
        Engine::Log::Info("[player] reads on");
        _framesOnStep = 0;
    } else if (Shown(overlay.spotlightContinueObj) && circle && Engine::UIDriver::Tap(circle->gameObject())) {
        Engine::Log::Info("[player] taps what the spotlight shows");
        _framesOnStep = 0;
    } else if (circle && Engine::UIDriver::Tap(circle->gameObject())) {
        Engine::Log::Info("[player] presses the highlighted button " + step.extraInfo);
        _framesOnStep = 0;
    } else if (CloseWhatWaits(runtime)) {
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

bool HeadlessTutorialPlayer::CloseWhatWaits(Engine::Runtime& runtime) {
    KelvaranPopupManager* popups = _popups.Get(runtime);
    if (UnlockPopup* unlock = popups ? popups->unlockPopup.Get() : nullptr; unlock && unlock->isOpen()) {
        if (!TapIfReachable(unlock->gameObject(), "ConfirmButton")) return false;
        Engine::Log::Info("[player] confirms what was presented");
        return true;
    }
    if (SummonManager::HasInstance())
        if (Engine::GameObject* results = SummonManager::Instance().popup.Get(); Shown(results)) {
            if (TapIfReachable(*results, "SkipButton")) {
                Engine::Log::Info("[player] skips the summon's reveal");
                return true;
            }
            if (!TapIfReachable(*results, "CloseButton")) return false;
            Engine::Log::Info("[player] closes the summon's results");
            return true;
        }
    if (RewardManager::HasInstance())
        if (Engine::GameObject* rewards = RewardManager::Instance().rewardInfoPopupObject.Get(); Shown(rewards)) {
            if (!TapIfReachable(*rewards, "CloseButton")) return false;
            Engine::Log::Info("[player] closes the rewards");
            return true;
        }
    return false;
}

// Between tutorials: what is in the way is closed first, then a reached goal is claimed.
void HeadlessTutorialPlayer::ClaimGuideQuest(Engine::Runtime& runtime) {
    if (++_framesIdle < kReadingFrames) return;
    _framesIdle = 0;
    if (CloseWhatWaits(runtime)) return;
    GuideQuestManager* guide = _guide.Get(runtime);
    if (!guide || !guide->IsQuestLoaded() || !guide->isCleared) return;
    const std::string quest = guide->currentGuideQuestId;
    if (Engine::GameObject* banner = guide->banner.bannerObj.Get(); banner && Engine::UIDriver::Tap(*banner))
        Engine::Log::Info("[player] claims the guide quest " + quest);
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
