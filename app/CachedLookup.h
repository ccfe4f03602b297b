#pragma once

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

// Finds the object of a type once and keeps it until it is destroyed (a scene change), so that a
// look at the scene after every frame does not walk the whole scene every frame.
template <class T>
class CachedLookup {
public:
    T* Get(const Engine::Runtime& runtime) {
        if (!_found) _found = runtime.FindObjectOfType<T>(true);
        return _found.Get();
    }

private:
    Engine::Handle<T> _found;
};
