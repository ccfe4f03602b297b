/*
 * Runs a state machine over a shared, constant controller: Advance takes transitions, spends time
 * in the current state and delivers the events passed. Parameter values and the held marks of
 * "Any" transitions sit in vectors that run parallel to the controller's lists, so Reset rebuilds
 * both for a new controller. Behaviours and event receivers may call back in and change the state;
 * each reset or switch raises generation_, and the code that called out compares it and stops when
 * it differs.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

using Mode = AnimatorConditionMode;

// ---- controller and state ----

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

void Animator::Rebind() { Reset(); }

// Goes back to the default state and default values without telling the old state's behaviours.
// The default state's enter behaviours wait for the next Advance, which enterPending_ records.
void Animator::Reset() {
    ++generation_;
    values_.clear();
    anyHeld_.clear();
    state_ = -1;
    stateTicks_ = 0;
    fresh_ = false;
    enterPending_ = false;
    settled_ = false;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    anyHeld_.assign(controller_->transitions().size(), 0);
    state_ = controller_->defaultState();
    fresh_ = true;
    enterPending_ = true;
}

// Looks the name up first so that the warning can show it; the hash version could only print a
// number.
bool Animator::Play(std::string_view stateName) {
    if (controller_ && controller_->FindState(StringToHash(stateName)) < 0) {
        Log::Warning("animator of " + name() + ": no state \"" + std::string(stateName) + "\" in " + controller_->name());
        return false;
    }
    return Play(StringToHash(stateName));
}

bool Animator::Play(int32_t stateHash) {
    int index = controller_ ? controller_->FindState(stateHash) : -1;
    if (index < 0) {
        Log::Warning("animator of " + name() + ": cannot play state " + std::to_string(stateHash));
        return false;
    }
    SwitchState(index);
    return true;
}

// Leaves the current state and enters `to` at tick 0, even when both are the same state. False
// means a behaviour switched or reset the animator meanwhile; the newer state then stands and the
// caller must not go on with its own.
bool Animator::SwitchState(int to) {
    auto controller = controller_;  // kept alive while behaviours run
    uint64_t generation = ++generation_;
    // A state whose enter behaviours have not run yet gets no exit call either.
    if (state_ >= 0 && !enterPending_)
        for (const auto& b : controller->states()[static_cast<size_t>(state_)].behaviours) {
            b->OnStateExit(*this);
            if (generation_ != generation) return false;
        }
    state_ = to;
    stateTicks_ = 0;
    fresh_ = true;
    enterPending_ = false;
    settled_ = false;
    return EnterBehaviours(generation);
}

bool Animator::EnterBehaviours(uint64_t generation) {
    auto controller = controller_;
    for (const auto& b : controller->states()[static_cast<size_t>(state_)].behaviours) {
        b->OnStateEnter(*this);
        if (generation_ != generation) return false;
    }
    return true;
}

std::string Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : std::string();
}

bool Animator::IsInState(std::string_view stateName) const {
    return controller_ && state_ >= 0 && controller_->states()[static_cast<size_t>(state_)].hash == StringToHash(stateName);
}

double Animator::stateTime() const { return TicksToSeconds(stateTicks_); }

// Counts laps rather than wrapping: 25 ticks into a looping clip of 10 gives 2.5. A clip of no
// length counts as finished, 1.
float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    int64_t length = controller_->states()[static_cast<size_t>(state_)].lengthTicks;
    return length > 0 ? static_cast<float>(static_cast<double>(stateTicks_) / static_cast<double>(length)) : 1.0f;
}

// ---- parameters ----

int Animator::Parameter(int32_t hash, const char* use) const {
    int index = controller_ ? controller_->FindParameter(hash) : -1;
    // The set takes each pair of use and hash once, so a call repeated every frame warns a single
    // time.
    if (index < 0 && warned_.insert(std::string(use) + std::to_string(hash)).second)
        Log::Warning("animator of " + name() + ": " + use + " of a parameter (" + std::to_string(hash) +
                     ") that " + (controller_ ? controller_->name() : std::string("no controller")) + " does not have");
    return index;
}

bool Animator::HasParameter(int32_t hash) const { return controller_ && controller_->FindParameter(hash) >= 0; }

// Every parameter type is stored as a double. Only a real change clears settled_, so setting the
// same value each frame does not force a new look at the transitions.
void Animator::SetValue(int32_t hash, double value, const char* use) {
    const int i = Parameter(hash, use);
    if (i < 0 || values_[static_cast<size_t>(i)] == value) return;
    values_[static_cast<size_t>(i)] = value;
    settled_ = false;
}

void Animator::SetBool(int32_t hash, bool value) { SetValue(hash, value ? 1.0 : 0.0, "SetBool"); }
bool Animator::GetBool(int32_t hash) const {
    int i = Parameter(hash, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0;
}
void Animator::SetInteger(int32_t hash, int32_t value) { SetValue(hash, value, "SetInteger"); }
int32_t Animator::GetInteger(int32_t hash) const {
    int i = Parameter(hash, "GetInteger");
    return i >= 0 ? static_cast<int32_t>(values_[static_cast<size_t>(i)]) : 0;
}
void Animator::SetFloat(int32_t hash, float value) { SetValue(hash, value, "SetFloat"); }
float Animator::GetFloat(int32_t hash) const {
    int i = Parameter(hash, "GetFloat");
    return i >= 0 ? static_cast<float>(values_[static_cast<size_t>(i)]) : 0.0f;
}
void Animator::SetTrigger(int32_t hash) { SetValue(hash, 1.0, "SetTrigger"); }
void Animator::ResetTrigger(int32_t hash) { SetValue(hash, 0.0, "ResetTrigger"); }

// ---- the update ----

void Animator::OnEnable() {
    system_ = &AnimatorSystem::Current();
    system_->Add(*this);
}

void Animator::OnDisable() {
    // Leaves the system it was added to, which need not be the current one by now.
    if (system_) system_->Remove(*this);
    system_ = nullptr;
    if (!keepAnimatorStateOnDisable) Reset();
}

void Animator::Update(double seconds) { Advance(SecondsToTicks(seconds)); }

// All conditions must hold, so a transition without conditions always does. A condition without a
// parameter reads 0.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    const auto& state = controller_->states()[static_cast<size_t>(state_)];
    for (const auto& c : t.conditions) {
        double v = c.parameter >= 0 ? values_[static_cast<size_t>(c.parameter)] : 0.0;
        bool ok = false;
        switch (c.mode) {
            case Mode::IsTrue:
            case Mode::Triggered: ok = v != 0.0; break;
            case Mode::IsFalse: ok = v == 0.0; break;
            case Mode::Equals: ok = v == c.threshold; break;
            case Mode::NotEquals: ok = v != c.threshold; break;
            case Mode::Greater: ok = v > c.threshold; break;
            case Mode::Less: ok = v < c.threshold; break;
            // State time does not wrap, so for a looping clip this stays true from the end of the
            // first lap on.
            case Mode::AtEnd: ok = stateTicks_ >= state.lengthTicks; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Skips the search while its outcome cannot differ: after a fruitless look, only a changed value,
// a switch or reset, or reaching the clip's end can make a transition fire.
int Animator::PickTransition() {
    const bool atEnd = stateTicks_ >= controller_->states()[static_cast<size_t>(state_)].lengthTicks;
    if (settled_ && settledAtEnd_ == atEnd) return -1;
    const int chosen = LookForTransition();
    settled_ = chosen < 0;
    settledAtEnd_ = atEnd;
    return chosen;
}

int Animator::LookForTransition() {
    const auto& transitions = controller_->transitions();
    int chosen = -1;
    bool decided = false;
    for (size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        if (t.from >= 0) continue;
        bool held = Holds(t);
        bool wasHeld = anyHeld_[i] != 0;
        // Updated for every "Any" transition, even once one has decided, so that the next look can
        // tell newly held from still held.
        anyHeld_[i] = held;
        // The first "Any" transition that holds decides, even when it keeps the current state:
        // two held ones never take turns.
        if (!decided && held) {
            decided = true;
            // A transition into the current state fires only when it newly holds; otherwise a bool
            // left true would restart the state on every look.
            if (t.to != state_ || !wasHeld) chosen = static_cast<int>(i);
        }
    }
    // A deciding "Any" transition that stays put also keeps the state's own transitions from being
    // tried.
    if (decided) return chosen;
    for (size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].from == state_ && Holds(transitions[i])) return static_cast<int>(i);
    return -1;
}

// Hands the event to each receiver on the object. False means the animator's situation changed
// during a call and the caller must stop; an event nobody handled still gives true.
bool Animator::Deliver(const AnimationEvent& event, uint64_t generation) {
    auto controller = controller_;  // a receiver may swap it while the event is out
    GameObject& object = gameObject();
    bool handled = false;
    // Goes by index and reads the size anew, since a receiver may add components while it runs.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->IsBeingDestroyed()) continue;
        if (auto* receiver = ComponentCast<AnimationEventReceiver>(c)) {
            // The call comes first in the expression, or an earlier success would skip the later
            // receivers.
            handled = receiver->OnAnimationEvent(event) || handled;
            if (!Current(generation)) return false;
        }
    }
    if (!handled && warned_.insert("event:" + event.functionName).second)
        Log::Warning("animation event \"" + event.functionName + "\" of " +
                     (controller_ ? controller_->name() : std::string()) + " has no receiver on " + name());
    return true;
}

bool Animator::FireWindow(const AnimatorController::State& state, int64_t from, int64_t to, bool includeStart,
                          uint64_t generation) {
    // The start is left out because the previous window included it: going from 10 to 20 skips an
    // event at 10 and fires one at 20. A state just entered has no previous window, so its events
    // at tick 0 count.
    auto due = [&](int64_t at) { return (at > from || (includeStart && at == from)) && at <= to; };
    if (state.events.empty()) return true;
    const int64_t length = state.lengthTicks;
    if (!state.loop || length <= 0) {
        for (size_t i = 0; i < state.events.size(); ++i)
            if (due(state.eventTicks[i]) && !Deliver(state.events[i], generation)) return false;
        return true;
    }
    // A looping clip repeats its events once per lap, in time order.
    for (int64_t lap = std::max<int64_t>(0, from / length - 1); lap * length <= to; ++lap)
        for (size_t i = 0; i < state.events.size(); ++i)
            if (due(lap * length + state.eventTicks[i]) && !Deliver(state.events[i], generation)) return false;
    return true;
}

void Animator::Advance(int64_t deltaTicks) {
    if (!controller_ || state_ < 0 || deltaTicks <= 0) return;
    // Swapping the controller changes the generation, and every call out below is followed by a
    // look at it, so the controller stays the same while in use here; those calls keep it alive.
    const AnimatorController* controller = controller_.get();
    uint64_t generation = generation_;
    if (enterPending_) {
        enterPending_ = false;
        if (!EnterBehaviours(generation) || !Current(generation)) return;
    }
    // At speed 0 no time is spent, yet transitions are still looked for below.
    int64_t remaining = std::llround(static_cast<double>(deltaTicks) * speed_);
    int transitions = 0;
    while (true) {
        int t = PickTransition();
        if (t >= 0) {
            // Stops a cycle of transitions from hanging the frame. The time left of this update is
            // dropped.
            if (++transitions > kMaxTransitionsPerUpdate) {
                if (warned_.insert("loop").second)
                    Log::Warning("animator of " + name() + ": transitions of " + controller->name() +
                                 " keep firing within one update; the rest waits for the next frame");
                return;
            }
            const auto& transition = controller->transitions()[static_cast<size_t>(t)];
            // Uses up the triggers before the switch, so that one set again by a behaviour during
            // the switch is kept.
            for (const auto& c : transition.conditions)
                if (c.parameter >= 0 && controller->parameters()[static_cast<size_t>(c.parameter)].type ==
                                            AnimatorParameterType::Trigger)
                    values_[static_cast<size_t>(c.parameter)] = 0.0;
            // A behaviour may also have disabled the object, which ends the update.
            if (!SwitchState(transition.to) || !isActiveAndEnabled()) return;
            // The switch raised the generation; with the old number the next check would fail.
            generation = generation_;
            continue;
        }
        const auto& state = controller->states()[static_cast<size_t>(state_)];
        const int64_t length = state.lengthTicks;
        const bool loops = state.loop && length > 0;
        const bool atEnd = !loops && stateTicks_ >= length;
        // A fresh state passes once even without time left, so that its events at tick 0 fire in
        // the update that entered it.
        if (!fresh_ && (remaining <= 0 || atEnd)) return;
        int64_t spend = remaining;
        // Stops exactly at the clip's end so that an exit transition can fire there and the next
        // state gets the rest: at tick 90 of 100 with 30 left, 10 are spent here and 20 go on. A
        // looping clip without such a transition takes everything in one step.
        if (stateTicks_ < length && (!loops || state.hasExitTimeTransition))
            spend = std::min(remaining, length - stateTicks_);
        else if (!loops)
            spend = 0;
        int64_t from = stateTicks_;
        stateTicks_ += spend;
        remaining -= spend;
        bool includeStart = fresh_;
        fresh_ = false;
        if (!FireWindow(state, from, stateTicks_, includeStart, generation)) return;
    }
}

}  // namespace Engine
