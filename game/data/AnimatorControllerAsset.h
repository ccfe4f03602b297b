#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvaran::Core {

// An animation event: at `time` seconds into its state's clip, the named function is called on the
// object's components, with its argument when one is given.
struct AnimationEventAsset {
    float time = 0.0f;
    std::string function;
    std::optional<int32_t> intArg;
    std::optional<float> floatArg;
    std::optional<std::string> stringArg;

    friend bool operator==(const AnimationEventAsset&, const AnimationEventAsset&) = default;
};

struct AnimatorStateAsset {
    std::string name;
    std::string clip;
    float length = 0.0f;  // seconds of the clip
    bool loop = false;
    std::vector<AnimationEventAsset> events;  // in time order
    std::vector<std::string> behaviours;      // state callbacks by name

    friend bool operator==(const AnimatorStateAsset&, const AnimatorStateAsset&) = default;
};

struct AnimatorParameterAsset {
    std::string name;
    std::string type;  // "Bool", "Int", "Float", "Trigger"
    double defaultValue = 0.0;

    friend bool operator==(const AnimatorParameterAsset&, const AnimatorParameterAsset&) = default;
};

// One condition of a transition: a parameter (or "ExitTime"), a test ("IsTrue", "Equals", "AtEnd" ...)
// and the test's value when it takes one.
struct AnimatorConditionAsset {
    std::string parameter;
    std::string mode;
    std::optional<double> threshold;

    friend bool operator==(const AnimatorConditionAsset&, const AnimatorConditionAsset&) = default;
};

struct AnimatorTransitionAsset {
    std::string from;  // a state name or "Any"
    std::string to;
    std::vector<AnimatorConditionAsset> conditions;  // all must hold

    friend bool operator==(const AnimatorTransitionAsset&, const AnimatorTransitionAsset&) = default;
};

// An animator controller as data: its parameters, states with clip lengths and event times, and
// transitions.
struct AnimatorControllerAsset {
    std::string name;
    std::vector<AnimatorParameterAsset> parameters;
    std::string defaultState;
    std::vector<AnimatorStateAsset> states;
    std::vector<AnimatorTransitionAsset> transitions;

    // The state of that name, or none.
    const AnimatorStateAsset* FindState(std::string_view stateName) const {
        for (const AnimatorStateAsset& state : states) {
            if (state.name == stateName) return &state;
        }
        return nullptr;
    }

    friend bool operator==(const AnimatorControllerAsset&, const AnimatorControllerAsset&) = default;
};

}  // namespace Kelvaran::Core
