#pragma once

#include <cstdint>
#include <functional>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// What the leader, its followers and the player manager ask of the battle around them. The owners
// link each one. A link left empty is skipped; values read through an empty one are the neutral
// ones given below.
struct PlayerSideLinks {
    // The class max-synergy aura plays class c (1..18) in its variant.
    std::function<void(Engine::GameObject& aura, int32_t synergyClass, int32_t variant)> playSynergyBuffAnim;

    // Level manager: the leader's run away from a boss (false when absent), and its end.
    std::function<bool()> isPlayerBossAwayDoing;
    std::function<void(bool doing)> setPlayerBossAwayDoing;

    // Battle manager: the field layer the leader stands in (fieldLayers[3]); the scene root when absent.
    std::function<Engine::Transform*()> playerFieldLayer;

    // Camera manager: back to following the leader.
    std::function<void()> resetCameraTargetToPlayer;

    // Hero manager: the leader effect applied anew when the leader changes.
    std::function<void()> applyLeaderEffect;  // HeroManager.ApplyLeaderEffect

    static PlayerSideLinks& Current();

    template <class F>
    void VisitLinks(F&& f) const {
        f("playSynergyBuffAnim", playSynergyBuffAnim);
        f("isPlayerBossAwayDoing", isPlayerBossAwayDoing);
        f("setPlayerBossAwayDoing", setPlayerBossAwayDoing);
        f("playerFieldLayer", playerFieldLayer);
        f("resetCameraTargetToPlayer", resetCameraTargetToPlayer);
        f("applyLeaderEffect", applyLeaderEffect);
    }
};

}  // namespace Kelvaran::Core
