/*
 * Copies the joystick's axes into the leader's input holder at the end of each frame and applies
 * two joystick options. Joystick and holder are kept as handles, so every use fetches them again
 * and does nothing when one is gone. The polling routine runs until stopped; two flags, one here
 * and one in the holder, let input be switched off without ending it.
 */
#include "game/combat/KelvaranPlayerBrain.h"

#include "engine/ui/TouchJoystick.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/common/GameConfiguration.h"

namespace Kelvaran::Core {

void KelvaranPlayerBrain::Start() {
    SetJoystickTouchFollowState();
    SetJoystickCenterFixedState();
}

void KelvaranPlayerBrain::LinkPlayerCharacterInputManager(KelvaranInputManager* inputManager) {
    linkedInputManager_ = inputManager;
}

KelvaranInputManager* KelvaranPlayerBrain::linkedInputManager() const { return linkedInputManager_.Get(); }
void KelvaranPlayerBrain::Reset() {
    // Axes are zeroed before input goes off, because the polling then no longer overwrites them
    // and the last push would stay in the holder.
    if (KelvaranInputManager* input = linkedInputManager()) input->SetAxis(0.0f, 0.0f);
    SetInputEnabled(false);
}

void KelvaranPlayerBrain::GetInput() {
    const Engine::TouchJoystick* joystick = controls.joystick.Get();
    KelvaranInputManager* input = linkedInputManager();
    if (input && joystick) input->SetAxis(joystick->GetAxis(0), joystick->GetAxis(1));
}

void KelvaranPlayerBrain::SetJoystickTouchFollowState() {
    Engine::TouchJoystick* joystick = controls.joystick.Get();
    if (!joystick) return;
    joystick->followTouchPosition = Kelvaran::GameConfiguration::joystickTouchFollow;
    if (Kelvaran::GameConfiguration::joystickCenterFixed) joystick->ResetAnchoredPosition();
}

void KelvaranPlayerBrain::SetJoystickCenterFixedState() {
    Engine::TouchJoystick* joystick = controls.joystick.Get();
    if (!joystick) return;
    joystick->moveToTouchPosition = !Kelvaran::GameConfiguration::joystickCenterFixed;
    if (Kelvaran::GameConfiguration::joystickCenterFixed) joystick->ResetAnchoredPosition();
}

void KelvaranPlayerBrain::StartGetPlayerInputRoutine() {
    // Stopping first keeps a repeated start from leaving two polling routines.
    StopGetPlayerInputRoutine();
    getPlayerInputRoutine_ = StartRoutine(GetPlayerInputRoutine());
}

void KelvaranPlayerBrain::StopGetPlayerInputRoutine() {
    if (getPlayerInputRoutine_ != 0) StopRoutine(getPlayerInputRoutine_);
    getPlayerInputRoutine_ = 0;
}

Engine::Routine KelvaranPlayerBrain::GetPlayerInputRoutine() {
    for (;;) {
        co_await Engine::EndOfFrame();
        // Fetched after the wait, since the leader may have been replaced meanwhile.
        const KelvaranInputManager* input = linkedInputManager();
        if (playerInputEnabled && input && input->isInputEnabled) GetInput();
    }
}

}  // namespace Kelvaran::Core
