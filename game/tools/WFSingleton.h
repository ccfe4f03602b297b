#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Wrenfold::Tools {

// Base of every manager: one per scene, reached from anywhere through Instance().
template <class T>
class WFSingleton : public Engine::Component {
public:
    // The cached manager; else the one found in the scene; else a new one on a new object.
    static T& Instance() {
        if (T* cached = instance_.Get(); cached && !cached->IsBeingDestroyed()) return *cached;
        Engine::Runtime& runtime = Engine::Runtime::Current();
        // Inactive ones count: while a scene is built switched off, its managers are already there,
        // and a second one made now would lose what the builder gives it.
        if (T* found = runtime.FindObjectOfType<T>(true)) {
            instance_ = found;
            return *found;
        }
        Engine::GameObject& object = runtime.activeScene().CreateGameObject("New Game Object");
        T& created = object.AddComponent<T>();
        instance_ = &created;
        return created;
    }
    static bool HasInstance() { return instance_.Get() != nullptr; }

    // Managers override this and run the base step first. The last one created wins.
    void OnCreate() override { instance_ = static_cast<T*>(this); }

private:
    static inline Engine::Handle<T> instance_;
};

}  // namespace Wrenfold::Tools
