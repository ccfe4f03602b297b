#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

// Finds the object of a type once and keeps it until it is destroyed (a scene change), so that a
// look at the scene after every frame does not walk the whole scene every frame.
template <class T>
class CachedLookup {
public:
    T* Get(const Engine::Runtime& runtime) {
        if (!_found) _found = FirstLive(runtime);
        return _found.Get();
    }

private:
    // The one FindObjectOfType finds, but the walk ends at the first of the type: the managers sit
    // near the top of the scene, and a walk of the whole main scene takes milliseconds.
    static T* FirstLive(const Engine::Runtime& runtime) {
        for (const Engine::Scene* scene : runtime.AllScenes())
            for (const Engine::Transform* root : scene->roots())
                if (T* found = root->gameObject().template GetComponentInChildren<T>(true))
                    return found->IsBeingDestroyed() ? runtime.FindObjectOfType<T>(true) : found;
        return nullptr;
    }

    Engine::Handle<T> _found;
};
