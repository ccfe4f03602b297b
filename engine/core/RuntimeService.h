#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {

// An engine service that lives once per runtime on a hidden object kept across scene
// loads: the event system, the tween updater, the audio back end. Found or made on first use.
template <class T>
T& RuntimeService(const char* objectName) {
    static Handle<T> cached;
    static const Runtime* owner = nullptr;
    Runtime& runtime = Runtime::Current();
    if (T* t = cached.Get(); t && owner == &runtime) return *t;
    T* found = runtime.FindObjectOfType<T>(true);
    if (!found) {
        GameObject& object = runtime.activeScene().CreateGameObject(objectName);
        runtime.DontDestroyOnLoad(object);
        found = &object.AddComponent<T>();
    }
    cached = Handle<T>(found);
    owner = &runtime;
    return *found;
}

}  // namespace Engine
