#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class TouchJoystick;
}

namespace Kelvaran::Core {

class KelvaranInputManager;

// The player's own hand on the leader: at the end of every frame it passes the on-screen joystick's
// two axes to the spawned leader's input holder, unless input is off (auto move has it then). It
// also applies the joystick's two settings.
class KelvaranPlayerBrain : public Wrenfold::Tools::WFSingleton<KelvaranPlayerBrain> {
public:
    // What the scene gives it.
    struct Controls {
        Engine::Handle<Engine::TouchJoystick> joystick;

        template <class F>
        void VisitLinks(F&& f) const {
            f("joystick", joystick);
        }
    };
    Controls controls;

    bool playerInputEnabled = false;

    // The stored joystick options were read at the game's creation step, before the brain was there
    // to take them; the joystick takes them now.
    void Start() override;
    void OnDisable() override { getPlayerInputRoutine_ = 0; }

    // The leader's axes back to rest and joystick input off.
    void Reset();
    // The joystick's axes into the leader's input holder now.
    void GetInput();
    void SetInputEnabled(bool value) { playerInputEnabled = value; }
    // The input holder of the leader spawned now.
    void LinkPlayerCharacterInputManager(KelvaranInputManager* inputManager);
    // The joystick follows the finger beyond its reach (the touch-follow setting); a fixed centre
    // puts it back at its anchor.
    void SetJoystickTouchFollowState();
    // A press moves the joystick to the finger unless its centre is fixed.
    void SetJoystickCenterFixedState();
    void StartGetPlayerInputRoutine();
    void StopGetPlayerInputRoutine();

    KelvaranInputManager* linkedInputManager() const;

private:
    Engine::Routine GetPlayerInputRoutine();

    Engine::Handle<KelvaranInputManager> linkedInputManager_;
    Engine::RoutineId getPlayerInputRoutine_ = 0;
};

}  // namespace Kelvaran::Core
