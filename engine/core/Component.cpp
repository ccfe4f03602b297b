/*
 * Passes a component's requests for routines, timed calls and enabling on to the runtime, which it
 * reaches through its object's scene. The component keeps no routines or timers itself; it hands
 * itself over as their owner. gameObject_ is set when the object attaches the component, after
 * construction, so none of these calls may be made from a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

// One counter serves the classes of every ComponentTypeIndex instance. Numbers follow the order of
// first request, so they suit tables in memory but not saved data.
uint32_t detail::NewComponentTypeIndex() {
    static uint32_t next = 0;
    return next++;
}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Runtime& runtime = gameObject_->scene().runtime();
    // Schedule is told of each change of the flag, even on an inactive object; the enable and
    // disable steps below run only when the object is active and not being destroyed.
    runtime.Schedule(*this);
    if (!gameObject_->activeInHierarchy() || IsBeingDestroyed()) return;
    if (value)
        runtime.EnableComponent(*this);
    else
        runtime.DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) { return gameObject_->scene().runtime().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { gameObject_->scene().runtime().StopRoutine(id); }
void Component::StopAllRoutines() { gameObject_->scene().runtime().StopRoutinesOf(*this); }

void Component::Invoke(const std::string& name, double delaySeconds, std::function<void()> action) {
    // A rate of 0.0 is what sets a single call apart from InvokeRepeating, which passes its own
    // rate here.
    gameObject_->scene().runtime().AddInvoke(*this, name, delaySeconds, 0.0, std::move(action));
}
void Component::InvokeRepeating(const std::string& name, double delaySeconds, double rateSeconds,
                                std::function<void()> action) {
    gameObject_->scene().runtime().AddInvoke(*this, name, delaySeconds, rateSeconds, std::move(action));
}
void Component::CancelInvoke() { gameObject_->scene().runtime().CancelInvokes(*this, nullptr); }
void Component::CancelInvoke(const std::string& name) { gameObject_->scene().runtime().CancelInvokes(*this, &name); }
bool Component::IsInvoking() const { return gameObject_->scene().runtime().HasInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return gameObject_->scene().runtime().HasInvoke(*this, &name); }

}  // namespace Engine
