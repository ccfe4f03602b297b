/*
 * Keeps a scene's objects alive and finds them by name. Ownership sits in objects_, for roots and
 * children alike, while roots_ only orders the top-level transforms. A new object enters both, and
 * Transform::SetParent then rewires the sibling lists without touching ownership. Release and
 * Adopt are the two halves of handing an object to another scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Runtime.h"

namespace Engine {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() {
    // Unloading: every object leaves with its destroy step, roots last to first.
    while (!roots_.empty()) runtime_.DestroyNow(roots_.back()->gameObject());
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    // A child belongs to its parent's scene (the parent may have moved to the persistent one).
    if (parent && &parent->gameObject().scene() != this) return parent->gameObject().scene().CreateGameObject(std::move(name), parent);
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    // Entered as a root first: SetParent takes the transform out of its current sibling list, here
    // roots_, before adding it to the parent's.
    roots_.push_back(&ref.transform());
    objects_.emplace(&ref, std::move(object));
    if (parent) ref.transform().SetParent(parent);
    return ref;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject& object = CreateGameObject(prefab.name, parent);
    object.activeSelf_ = false;  // built switched off, so creation steps see the whole object
    object.RefreshActiveInHierarchy();
    if (prefab.build) prefab.build(object);
    object.SetActive(prefab.active);
    return object;
}

// Follows only the first match on each level, inactive objects included. An empty path gives null,
// and "A/" gives the same object as "A".
GameObject* Scene::Find(const std::string& path) const {
    std::stringstream parts(path);
    std::string part;
    const std::vector<Transform*>* level = &roots_;
    GameObject* found = nullptr;
    while (std::getline(parts, part, '/')) {
        found = nullptr;
        for (Transform* t : *level)
            if (t->gameObject().name() == part && !t->gameObject().IsBeingDestroyed()) {
                found = &t->gameObject();
                break;
            }
        if (!found) return nullptr;
        level = &found->transform().children();
    }
    return found;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object.transform()), roots_.end());
    auto it = objects_.find(&object);
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(it->second);
    objects_.erase(it);
    return owned;
}

// Takes over this one object; children have their own entries in objects_. It must have no parent,
// as it is listed as a root regardless.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    roots_.push_back(&object->transform());
    const GameObject* key = object.get();
    objects_.emplace(key, std::move(object));
}

}  // namespace Engine
