#pragma once

#include <string>

namespace Engine {

// A piece of music or sound known by name; the headless back end needs only its length.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds

    bool operator==(const AudioClip&) const = default;
};

}  // namespace Engine
