/*
 * Builds scene objects, attaches components and carries changes of the active flag down the tree.
 * SetActive first brings the flags of the whole subtree up to date and only then has the runtime
 * activate or deactivate it, so code run from there sees the final state. Attach follows the same
 * idea: links and registration first, callbacks last.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    Attach(std::move(transform), ComponentTypeIndex<Transform>(), FrameSteps{}, nullptr);
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Every object's flag is kept right, so where this one's stays, its children's stay too.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (auto& c : components_) scene_->runtime().Schedule(*c);
    for (Transform* child : transform_->children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the hierarchy flag stays false whatever this object's own flag
    // says, so there is no tree to switch on or off.
    bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (!parentActive || IsBeingDestroyed()) return;
    if (active)
        scene_->runtime().ActivateTree(*this);
    else
        scene_->runtime().DeactivateTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t typeIndex, FrameSteps steps, ContactReceiver2D* receiver) {
    Component& c = *component;
    c.gameObject_ = this;
    c.typeIndex_ = typeIndex;
    c.steps_ = steps;
    c.contactReceiver_ = receiver;
    // The component joins the list before OnCreate runs, so a lookup from inside OnCreate already
    // finds it.
    components_.push_back(std::move(component));
    Runtime& runtime = scene_->runtime();
    runtime.RegisterComponent(c);
    if (activeInHierarchy() && !IsBeingDestroyed()) {
        c.awoken_ = true;
        c.OnCreate();
        // OnCreate may have disabled or destroyed the component, so both are tested only after it.
        if (c.enabled_ && !c.IsBeingDestroyed()) runtime.EnableComponent(c);
    }
}

}  // namespace Engine
