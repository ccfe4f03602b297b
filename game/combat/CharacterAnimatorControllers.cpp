/*
 * Turns controller records from the game data into engine controllers and keeps each result under
 * its name in one process-wide registry. Find looks a record up by name and hands it to Get, which
 * returns the stored controller or converts the record through ToDefinition, has the engine build
 * it and stores the result. State behaviours come from the same registry, so a behaviour has to be
 * registered before the first controller naming it is built. Unknown parameter types, behaviours
 * and tests are logged and left out, and the rest of the controller still goes through.
 */
#include "game/combat/CharacterAnimatorControllers.h"

#include <fmt/format.h>

#include <unordered_map>

#include "game/combat/ExplosionResetBehaviour.h"
#include "game/combat/PlayerSpecialBehaviour.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

// Two maps with different lifetimes: Clear empties the built controllers, while the behaviours
// stay registered.
struct Registry {
    std::unordered_map<std::string, std::shared_ptr<const Engine::AnimatorController>> built;
    // Combat's own behaviours are there from the start, before any controller names them.
    std::unordered_map<std::string, std::shared_ptr<Engine::AnimatorStateBehaviour>> behaviours = {
        {"ExplosionResetBehaviour", std::make_shared<ExplosionResetBehaviour>()},
        {"PlayerSpecialBehaviour", std::make_shared<PlayerSpecialBehaviour>()},
    };
};

// Created on first use, so code that registers a behaviour during start-up finds the map and its
// two entries ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Engine::AnimatorControllerDefinition CharacterAnimatorControllers::ToDefinition(const AnimatorControllerAsset& asset) {
    Engine::AnimatorControllerDefinition def;
    def.name = asset.name;
    def.defaultState = asset.defaultState;
    for (const AnimatorParameterAsset& p : asset.parameters) {
        const auto type = Engine::ParseAnimatorParameterType(p.type);
        if (!type) {
            KelvaranTools::LogWarning("Animator controller " + asset.name + ": parameter " + p.name +
                                      " has the unknown type \"" + p.type + "\"; left out");
            continue;
        }
        def.parameters.push_back({p.name, *type, p.defaultValue});
    }
    for (const AnimatorStateAsset& s : asset.states) {
        Engine::AnimatorControllerDefinition::State state{s.name, s.clip, s.length, s.loop, {}, {}};
        for (const AnimationEventAsset& e : s.events)
            state.events.push_back(Engine::AnimationEvent{e.time, e.function, e.intArg, e.floatArg, e.stringArg});
        for (const std::string& behaviourName : s.behaviours) {
            const auto found = TheRegistry().behaviours.find(behaviourName);
            if (found == TheRegistry().behaviours.end()) {
                KelvaranTools::LogWarning("Animator controller " + asset.name + ": state " + s.name +
                                          " names the behaviour " + behaviourName + " that no code supplies");
                continue;
            }
            // The pointer is shared: each state naming this behaviour, in whichever controller,
            // gets the same instance. A behaviour must therefore keep nothing that belongs to one
            // character and should work from the animator passed to it.
            state.behaviours.push_back(found->second);
        }
        def.states.push_back(std::move(state));
    }
    for (const AnimatorTransitionAsset& t : asset.transitions) {
        Engine::AnimatorControllerDefinition::Transition transition{t.from, t.to, {}};
        bool usable = true;
        for (const AnimatorConditionAsset& c : t.conditions) {
            const auto mode = Engine::ParseAnimatorConditionMode(c.mode);
            if (!mode) {
                KelvaranTools::LogWarning("Animator controller " + asset.name + ": transition " + t.from + " -> " +
                                          t.to + " has the unknown test \"" + c.mode + "\"; left out");
                // One unreadable test drops the whole transition. Keeping it with the remaining
                // conditions would let it fire more easily than the data says, and with none left
                // it would have no test at all.
                usable = false;
                break;
            }
            // A condition without a threshold in the data compares against 0.
            transition.conditions.push_back({c.parameter, *mode, c.threshold.value_or(0.0)});
        }
        if (usable) def.transitions.push_back(std::move(transition));
    }
    return def;
}

std::shared_ptr<const Engine::AnimatorController> CharacterAnimatorControllers::Get(const AnimatorControllerAsset& asset) {
    Registry& registry = TheRegistry();
    // The name alone is the key: a second record with the same name gets the controller built from
    // the first, even if its contents differ.
    if (auto found = registry.built.find(asset.name); found != registry.built.end()) return found->second;
    auto result = Engine::AnimatorController::Build(ToDefinition(asset));
    // A null result is stored as well, so a record the engine can't use is not built again until
    // Clear.
    registry.built.emplace(asset.name, result.controller);
    return result.controller;
}

std::shared_ptr<const Engine::AnimatorController> CharacterAnimatorControllers::Find(std::string_view name) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    if (!assets.HasAnimatorController(name)) {
        KelvaranTools::LogError(fmt::format("No animator controller \"{}\" in the game data", name));
        return nullptr;
    }
    return Get(assets.GetAnimatorController(name));
}

// A later registration under the same name replaces the earlier one. Controllers already built are
// not revisited; the new behaviour counts from the next build.
void CharacterAnimatorControllers::RegisterBehaviour(const std::string& name,
                                                     std::shared_ptr<Engine::AnimatorStateBehaviour> behaviour) {
    TheRegistry().behaviours[name] = std::move(behaviour);
}

// Shared pointers already handed out stay valid; only the next Get for a name builds afresh.
void CharacterAnimatorControllers::Clear() { TheRegistry().built.clear(); }

}  // namespace Kelvaran::Core
