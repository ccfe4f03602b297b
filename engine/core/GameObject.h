/*
 * Owns a scene object's components and finds them by class on the object, below it or above it.
 * AddComponent gathers at compile time what the runtime needs to know of the class, then gives the
 * component to Attach, which may run its first callbacks before AddComponent returns. The lookups
 * test each component with ComponentCast, so they also accept a base class or an interface, and
 * they return borrowed pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ContactReceiver2D.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

// A node of the scene: a name, a layer, an active flag and its components. The object is
// active in the hierarchy only while it and all of its ancestors are active.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move below empties `component`; the component itself stays at its
        // address, so the reference remains good.
        T& ref = *component;
        ContactReceiver2D* receiver = nullptr;
        // The conversion to the interface is made here, where T is known; Attach sees only a
        // Component and stores the pointer for later contacts.
        if constexpr (std::is_base_of_v<ContactReceiver2D, T>) receiver = &ref;
        Attach(std::move(component), ComponentTypeIndex<T>(), FrameStepsOf<T>(), receiver);
        return ref;
    }

    // The first match in the order of adding wins. The constructor attaches the Transform, so that
    // one stands at the front.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        // The result is a separate vector, so a caller may add components while walking it; doing
        // so while walking components() could invalidate the loop.
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An object below an inactive one is inactive too, so the whole branch can be left out
        // here.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        // One vector is passed down the recursion, which puts an object's matches before those of
        // its children.
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        // The search begins with this object, not its parent, and ends at the root. Unlike the
        // searches downward, it pays no heed to active flags.
        for (const GameObject* o = this; o; o = o->transform_->parent() ? &o->transform_->parent()->gameObject() : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;
    friend class Transform;
    // Takes ownership. `typeIndex`, `steps` and `receiver` must describe the component's exact
    // class, since ComponentCast relies on the number for a static cast.
    void Attach(std::unique_ptr<Component> component, uint32_t typeIndex, FrameSteps steps, ContactReceiver2D* receiver);
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject().template CollectInChildren<T>(found, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // kept up to date on every change of a flag or a parent
    // Points into components_, which owns the Transform; set in the constructor before anything is
    // attached.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine
