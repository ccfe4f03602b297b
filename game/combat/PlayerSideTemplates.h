#pragma once

#include "engine/core/Prefab.h"

namespace Engine {
class GameObject;
}

namespace Kelvaran::Core {

// The object templates of the player's side, for the pools and the battle scene. The leader: the
// common character parts plus its wing, spotlight, sensing and collecting circles, health bar, class
// aura, timed-buff icons and the relay of its animation events; then its mind: the skill caster with
// its emitters (one per dock skill of each kind, the special's, the max-element skill's) and aim
// arrow, the hero special with its gauge, and the auto-move brain with its four circles. A follower:
// its body, then its special and caster with one emitter.
class PlayerSideTemplates {
public:
    static constexpr float kEnemyCognitiveRadius = 8.0f;
    static constexpr float kCollectingRadius = 2.0f;
    static constexpr float kWholeRangeRadius = 14.0f;  // the auto-move brain's outer circle
    static constexpr int kTimingBuffIconCount = 4;
    static constexpr int kDockEmitterCount = 25;  // entry i fires dock skill i (entry 0 unused)

    static Engine::Prefab Player();
    static Engine::Prefab PartyHero();

    static void BuildPlayer(Engine::GameObject& object);
    static void BuildPartyHero(Engine::GameObject& object);
    // Without their minds (tests give them others).
    static void BuildPlayerBody(Engine::GameObject& object);
    static void BuildPlayerMind(Engine::GameObject& object);
    static void BuildPartyHeroBody(Engine::GameObject& object);
    static void BuildPartyHeroMind(Engine::GameObject& object);
    // A hero special's gauge under the figure.
    static void BuildSpecialGauge(Engine::GameObject& object);
};

}  // namespace Kelvaran::Core
