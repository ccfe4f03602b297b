#pragma once

#include "engine/Prefab.h"

namespace Engine {
class GameObject;
}

namespace Kelvaran::Core {

// The object templates of the player's side, for the pools and the battle scene: the leader (the
// common character parts plus its wing, spotlight, sensing and collecting circles, health bar, class
// aura and timed-buff icons) and a follower. Brains, hero specials and skill casters are added by
// their own code.
class PlayerSideTemplates {
public:
    static constexpr float kEnemyCognitiveRadius = 8.0f;
    static constexpr float kCollectingRadius = 2.0f;
    static constexpr int kTimingBuffIconCount = 4;

    static Engine::Prefab Player();
    static Engine::Prefab PartyHero();

    static void BuildPlayer(Engine::GameObject& object);
    static void BuildPartyHero(Engine::GameObject& object);
};

}  // namespace Kelvaran::Core
