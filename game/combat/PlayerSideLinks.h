#pragma once

#include <cstdint>
#include <functional>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class KelvaranInputManager;

// What the leader, its followers and the player manager ask of the battle around them and of the
// skill and brain code: the owners link each one. A link left empty is skipped; values read through
// an empty one are the neutral ones given below.
struct PlayerSideLinks {
    // The player's skill caster on the leader's object: paused while stunned.
    std::function<void(Engine::GameObject& leader)> pauseSkillCaster;
    std::function<void(Engine::GameObject& leader)> resumeSkillCaster;

    // The class max-synergy aura plays class c (1..18) in its variant.
    std::function<void(Engine::GameObject& aura, int32_t synergyClass, int32_t variant)> playSynergyBuffAnim;

    // Level manager: the leader's run away from a boss (the followers are driven directly). False when absent.
    std::function<bool()> isPlayerBossAwayDoing;

    // Battle manager: the field layer the leader stands in (fieldLayers[3]); the scene root when absent.
    std::function<Engine::Transform*()> playerFieldLayer;

    // Player brain: takes the leader's input holder and starts reading the joystick.
    std::function<void(KelvaranInputManager* input)> linkPlayerCharacterInputManager;
    std::function<void()> startGetPlayerInputRoutine;

    // Camera manager: back to following the leader.
    std::function<void()> resetCameraTargetToPlayer;

    static PlayerSideLinks& Current();

    template <class F>
    void VisitLinks(F&& f) const {
        f("pauseSkillCaster", pauseSkillCaster);
        f("resumeSkillCaster", resumeSkillCaster);
        f("playSynergyBuffAnim", playSynergyBuffAnim);
        f("isPlayerBossAwayDoing", isPlayerBossAwayDoing);
        f("playerFieldLayer", playerFieldLayer);
        f("linkPlayerCharacterInputManager", linkPlayerCharacterInputManager);
        f("startGetPlayerInputRoutine", startGetPlayerInputRoutine);
        f("resetCameraTargetToPlayer", resetCameraTargetToPlayer);
    }
};

}  // namespace Kelvaran::Core
