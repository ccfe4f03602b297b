#pragma once

#include "engine/core/GameObject.h"

namespace Wrenfold::Tools {

struct ObjectExtensions {
    // The first component of the type on the object, or nullptr; looks up without allocating.
    template <class T>
    static T* WFGetComponentNoAlloc(const Engine::GameObject& object) {
        return object.GetComponent<T>();
    }
};

}  // namespace Wrenfold::Tools
