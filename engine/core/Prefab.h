#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;

// A template object: a name and the steps that give a new object its components and children.
// Instantiating runs the steps on a fresh object, then switches it on, so every creation step
// sees a complete object.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
    bool active = true;
};

}  // namespace Engine
