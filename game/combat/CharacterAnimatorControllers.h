#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "game/data/AnimatorControllerAsset.h"

namespace Kelvaran::Core {

// Turns controller data into the engine's ready controllers, once per controller name, so every
// pooled character of a row shares one. State behaviours are named in the data and supplied by the
// code that owns them (registered before the first controller that names them is built).
class CharacterAnimatorControllers {
public:
    // Null (logged by the engine) when the data has nothing usable.
    static std::shared_ptr<const Engine::AnimatorController> Get(const AnimatorControllerAsset& asset);
    // The controller of the named data; null (logged) when the game data has none of that name.
    static std::shared_ptr<const Engine::AnimatorController> Find(std::string_view name);
    static void RegisterBehaviour(const std::string& name, std::shared_ptr<Engine::AnimatorStateBehaviour> behaviour);
    // Forgets the built controllers (data reloaded).
    static void Clear();

    static Engine::AnimatorControllerDefinition ToDefinition(const AnimatorControllerAsset& asset);
};

}  // namespace Kelvaran::Core
