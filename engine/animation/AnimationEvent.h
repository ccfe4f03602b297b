#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// A timed call of an animation clip: at `time` seconds into the state, the named function of the
// animated object's receivers is called, with the argument when the clip gives one.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::optional<int32_t> intParameter;
    std::optional<float> floatParameter;
    std::optional<std::string> stringParameter;

    int32_t intArg() const { return intParameter.value_or(0); }
    float floatArg() const { return floatParameter.value_or(0.0f); }
    std::string stringArg() const { return stringParameter.value_or(std::string()); }
};

}  // namespace Engine
