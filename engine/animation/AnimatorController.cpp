/*
 * Turns a controller described by names into a checked one that works with indexes and clock
 * ticks. Build handles parameters, then states, then transitions; the order matters because
 * transitions look up both earlier lists through FindState and FindParameter. Names are compared
 * by their Hash, so two names sharing a hash count as one. Repairs and dropped pieces leave a line
 * in the result's problems, and the finished controller is handed out as const.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

// Matching is exact, case included: "bool" gives nullopt, not Bool.
std::optional<AnimatorParameterType> ParseAnimatorParameterType(std::string_view name) {
    if (name == "Bool") return AnimatorParameterType::Bool;
    if (name == "Int") return AnimatorParameterType::Int;
    if (name == "Float") return AnimatorParameterType::Float;
    if (name == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseAnimatorConditionMode(std::string_view name) {
    if (name == "IsTrue") return AnimatorConditionMode::IsTrue;
    if (name == "IsFalse") return AnimatorConditionMode::IsFalse;
    if (name == "Triggered") return AnimatorConditionMode::Triggered;
    if (name == "Equals") return AnimatorConditionMode::Equals;
    if (name == "NotEquals") return AnimatorConditionMode::NotEquals;
    if (name == "Greater") return AnimatorConditionMode::Greater;
    if (name == "Less") return AnimatorConditionMode::Less;
    if (name == "AtEnd") return AnimatorConditionMode::AtEnd;
    return std::nullopt;
}

// The product wraps modulo 2^32 and is then read as signed, so a hash of 0x80000000 or more comes
// out negative. Negative hashes are valid; the -1 for "not found" belongs to indexes.
int32_t AnimatorController::Hash(std::string_view name) {
    // FNV-1a: the same number for a name on every platform and run.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

// The index stays good for the controller's life, since Build only appends to the list.
int AnimatorController::FindState(int32_t hash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

AnimatorController::BuildResult AnimatorController::Build(const AnimatorControllerDefinition& def) {
    BuildResult result;
    auto problem = [&](std::string text) {
        // Logged before the move on the next line empties the text.
        Log::Warning("animator controller \"" + def.name + "\": " + text);
        result.problems.push_back(std::move(text));
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = def.name;

    for (const auto& p : def.parameters) {
        int32_t hash = Hash(p.name);
        if (controller->FindParameter(hash) >= 0) {
            problem("parameter \"" + p.name + "\" is given twice (or shares its hash); the first is kept");
            continue;
        }
        controller->parameters_.push_back(Parameter{p.name, hash, p.type, p.defaultValue});
    }

    for (const auto& s : def.states) {
        int32_t hash = Hash(s.name);
        if (controller->FindState(hash) >= 0) {
            problem("state \"" + s.name + "\" is given twice (or shares its hash); the first is kept");
            continue;
        }
        State state{s.name, hash, s.clip, std::max(0.0f, s.length), 0, s.loop, s.events, {}, s.behaviours, false};
        if (s.length < 0.0f) problem("state \"" + s.name + "\" has a negative length; 0 is used");
        state.lengthTicks = SecondsToTicks(state.length);
        // Stable, so events at the same time keep the order they were given in. Clamping
        // afterwards cannot break the order: with a length of 1.0, times 0.9 and 1.2 become 0.9
        // and 1.0.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        for (auto& e : state.events) {
            if (e.time < 0.0f || e.time > state.length) {
                problem("event \"" + e.functionName + "\" of state \"" + s.name + "\" at " + std::to_string(e.time) +
                        " s lies outside the clip; it is moved to the clip's edge");
                e.time = std::clamp(e.time, 0.0f, state.length);
            }
            // Pushed once per event, which keeps eventTicks parallel to events; the cap keeps an
            // event from falling after the clip's last tick.
            state.eventTicks.push_back(std::min(SecondsToTicks(e.time), state.lengthTicks));
        }
        controller->states_.push_back(std::move(state));
    }
    if (controller->states_.empty()) {
        problem("has no states");
        // The controller pointer is still null here, while the problems gathered so far reach the
        // caller.
        return result;
    }
    controller->defaultState_ = controller->FindState(Hash(def.defaultState));
    if (controller->defaultState_ < 0) {
        problem("default state \"" + def.defaultState + "\" is not a state; \"" + controller->states_[0].name +
                "\" is used");
        controller->defaultState_ = 0;
    }

    for (const auto& t : def.transitions) {
        // A from of -1 means any state, and it stays so for an empty name or "Any". A state that
        // is itself called "Any" can therefore be a target but not a single source.
        Transition transition{-1, controller->FindState(Hash(t.to)), {}};
        bool ok = transition.to >= 0;
        if (!ok) problem("a transition goes to the unknown state \"" + t.to + "\"; it is dropped");
        if (ok && !t.from.empty() && t.from != "Any") {
            transition.from = controller->FindState(Hash(t.from));
            if (transition.from < 0) {
                problem("a transition leaves the unknown state \"" + t.from + "\"; it is dropped");
                // A failed lookup also gives -1, so without this the transition would be kept as
                // one that leaves any state.
                ok = false;
            }
        }
        for (const auto& c : t.conditions) {
            if (!ok) break;
            Condition condition{-1, c.mode, c.threshold};
            if (c.mode != AnimatorConditionMode::AtEnd) {
                condition.parameter = controller->FindParameter(Hash(c.parameter));
                if (condition.parameter < 0) {
                    problem("a transition to \"" + t.to + "\" tests the unknown parameter \"" + c.parameter +
                            "\"; it is dropped");
                    // The whole transition goes, not just this condition: with one test fewer it
                    // would fire more easily than described.
                    ok = false;
                }
            }
            transition.conditions.push_back(condition);
        }
        if (!ok) continue;
        bool atEnd = std::any_of(transition.conditions.begin(), transition.conditions.end(),
                                 [](const Condition& c) { return c.mode == AnimatorConditionMode::AtEnd; });
        if (atEnd) {
            // Marks the states whose clip end can trigger a transition: a from of 2 marks state 2
            // alone, a from of -1 marks every state.
            for (size_t i = 0; i < controller->states_.size(); ++i)
                if (transition.from < 0 || transition.from == static_cast<int>(i))
                    controller->states_[i].hasExitTimeTransition = true;
        }
        controller->transitions_.push_back(std::move(transition));
    }
    result.controller = std::move(controller);
    return result;
}

}  // namespace Engine
