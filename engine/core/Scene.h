#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace Engine {

class Runtime;

// A loaded scene: it owns its objects. Roots are kept in creation order.
class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    const std::vector<Transform*>& roots() const { return roots_; }
    // A root object by name, or a path of names separated by "/".
    GameObject* Find(const std::string& path) const;
    size_t objectCount() const { return objects_.size(); }

    // Appends to `found`, root by root in scene order: the draw list asks this every frame.
    template <class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        for (Transform* root : roots_) root->gameObject().template CollectInChildren<T>(found, includeInactive);
    }

private:
    friend class Runtime;
    friend class Transform;
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);
    bool Owns(const GameObject& object) const { return objects_.count(&object) > 0; }

    Runtime& runtime_;
    std::string name_;
    std::vector<Transform*> roots_;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;  // owner of every object
};

}  // namespace Engine
