#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorStateBehaviour.h"

namespace Engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
// IsTrue/IsFalse test a bool (or trigger), Triggered a trigger (or bool); Equals, NotEquals,
// Greater and Less compare an int or float with the threshold; AtEnd holds once the current
// state's clip has played to its end (no parameter).
enum class AnimatorConditionMode { IsTrue, IsFalse, Triggered, Equals, NotEquals, Greater, Less, AtEnd };

// Names as written in controller data; empty for an unknown name.
std::optional<AnimatorParameterType> ParseAnimatorParameterType(std::string_view name);
std::optional<AnimatorConditionMode> ParseAnimatorConditionMode(std::string_view name);

// A controller as the game describes it: states with clip lengths and events, parameters, and
// transitions whose conditions must all hold. A transition from "Any" (or "") leaves any state.
struct AnimatorControllerDefinition {
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        double defaultValue = 0.0;
    };
    struct State {
        std::string name;
        std::string clip;
        float length = 0.0f;  // seconds
        bool loop = false;
        std::vector<AnimationEvent> events;
        std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
    };
    struct Condition {
        std::string parameter;  // unused for AtEnd
        AnimatorConditionMode mode = AnimatorConditionMode::IsTrue;
        double threshold = 0.0;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::string defaultState;
    std::vector<State> states;
    std::vector<Transition> transitions;
};

// A checked, ready controller shared by every animator that runs it. Names are resolved once;
// event times are kept in clock ticks so that an event at 0.8 s fires on the frame where 0.8 s
// of clip time has passed.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        int32_t hash;
        AnimatorParameterType type;
        double defaultValue;
    };
    struct State {
        std::string name;
        int32_t hash;
        std::string clip;
        float length;
        int64_t lengthTicks;
        bool loop;
        std::vector<AnimationEvent> events;  // in time order (stable)
        std::vector<int64_t> eventTicks;
        std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
        bool hasExitTimeTransition;
    };
    struct Condition {
        int parameter;  // -1 for AtEnd
        AnimatorConditionMode mode;
        double threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
    };
    struct BuildResult {
        std::shared_ptr<const AnimatorController> controller;  // null when nothing usable is left
        std::vector<std::string> problems;                      // each also logged
    };

    // Broken pieces are dropped or mended with a problem line each: a transition naming an unknown
    // state or parameter is dropped, a missing default state falls back to the first state, event
    // times outside the clip are clamped. A controller without states fails.
    static BuildResult Build(const AnimatorControllerDefinition& definition);
    static int32_t Hash(std::string_view name);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int FindState(int32_t hash) const;
    int FindParameter(int32_t hash) const;

private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

}  // namespace Engine
