#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class ContactReceiver2D;
class GameObject;
class Transform;

using RoutineId = uint64_t;

// The per-frame steps a component class has of its own; the runtime calls a component only in those.
struct FrameSteps {
    bool fixedUpdate = false;
    bool update = false;
    bool lateUpdate = false;
};

// A behaviour attached to a scene object. The lifecycle steps are called by the runtime:
// OnCreate when the object is first active, OnEnable/OnDisable with the active flags, Start
// before the first Update, then FixedUpdate, Update and LateUpdate every frame, OnDestroy at
// the end of the frame in which it was destroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Starts a routine now: it runs to its first wait before this call returns. Answers 0
    // when the object is not active (a routine needs a running object).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Timed invocations in game time, cancelled by name.
    void Invoke(const std::string& name, double delaySeconds, std::function<void()> action);
    void InvokeRepeating(const std::string& name, double delaySeconds, double rateSeconds,
                         std::function<void()> action);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    uint64_t creationIndex() const { return creationIndex_; }
    bool awoken() const { return awoken_; }
    // This component as a receiver of its object's contact callbacks, or null: known from its class
    // when it is added, so the physics step does not look it up for every contact.
    ContactReceiver2D* contactReceiver() const { return contactReceiver_; }
    // The number of this component's own class (see ComponentCast), set when it is added.
    uint32_t typeIndex() const { return typeIndex_; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    uint64_t creationIndex_ = 0;
    uint32_t typeIndex_ = 0;
    size_t registryIndex_ = SIZE_MAX;  // place in the runtime's update list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    FrameSteps steps_;
    ContactReceiver2D* contactReceiver_ = nullptr;
};

namespace detail {
template <class Owner>
Owner* DeclaringClass(void (Owner::*)());
}  // namespace detail

// The steps that T, or a class between it and Component, overrides. A step T keeps private is
// taken as overridden: from here it cannot be told apart.
template <class T>
constexpr FrameSteps FrameStepsOf() {
    return FrameSteps{
        .fixedUpdate = !requires { { detail::DeclaringClass(&T::FixedUpdate) } -> std::same_as<Component*>; },
        .update = !requires { { detail::DeclaringClass(&T::Update) } -> std::same_as<Component*>; },
        .lateUpdate = !requires { { detail::DeclaringClass(&T::LateUpdate) } -> std::same_as<Component*>; },
    };
}

}  // namespace Engine
