#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace Engine {

class AnimatorSystem;

// Runs a controller on game time, after the late updates of each frame (frozen at time scale 0).
// Each update: the first transition that holds is taken ("Any" transitions first, then those of
// the current state, in controller order), then clip time advances and every event whose time is
// passed goes out, in time order, looping clips once per lap, none skipped however long the frame.
// A clip that ends with a transition waiting for its end hands the rest of the frame to the next
// state. An "Any" transition into the state already playing fires only when its conditions have
// newly come to hold (a held flag does not restart the state every frame); the first "Any"
// transition that holds decides, so two held ones never take turns.
// Events go to every component of this object that is an AnimationEventReceiver with a handler
// for the name, in component order, enabled or not; a name nobody answers is logged once.
class Animator : public Component {
public:
    static int32_t StringToHash(std::string_view name) { return AnimatorController::Hash(name); }

    // Starts the controller from its default state with its default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Back to the default state and the default parameter values.
    void Rebind();
    // Switches to the state now (its time from 0); false and a log line for an unknown state.
    bool Play(std::string_view stateName);
    bool Play(int32_t stateHash);

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int32_t hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int32_t hash) const;
    void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int32_t hash, int32_t value);
    int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int32_t GetInteger(int32_t hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int32_t hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int32_t hash) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int32_t hash);
    bool HasParameter(int32_t hash) const;

    float speed() const { return speed_; }
    void setSpeed(float value) { speed_ = value > 0.0f ? value : 0.0f; }
    // When false (the default) disabling the animator or its object resets it as Rebind does.
    bool keepAnimatorStateOnDisable = false;

    // The state playing; empty without a controller.
    std::string currentStateName() const;
    bool IsInState(std::string_view stateName) const;
    double stateTime() const;       // seconds since the state was entered (scaled by speed)
    float normalizedTime() const;   // state time over clip length (laps count up in loops)

    // Advances by this many seconds of game time now (the frame's own update uses the clock ticks).
    void Update(double seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    static constexpr int kMaxTransitionsPerUpdate = 16;

    void Advance(int64_t deltaTicks);
    void Reset();
    bool SwitchState(int to);
    bool EnterBehaviours(uint64_t generation);
    // The transition to take now, or -1; a look that found none is not repeated while nothing changed.
    int PickTransition();
    int LookForTransition();
    bool Holds(const AnimatorController::Transition& t) const;
    bool FireWindow(const AnimatorController::State& state, int64_t from, int64_t to, bool includeStart,
                    uint64_t generation);
    bool Deliver(const AnimationEvent& event, uint64_t generation);
    int Parameter(int32_t hash, const char* use) const;
    void SetValue(int32_t hash, double value, const char* use);
    bool Current(uint64_t generation) const { return generation_ == generation && isActiveAndEnabled(); }

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;
    std::vector<char> anyHeld_;  // per transition: its conditions held at the last look
    int state_ = -1;
    int64_t stateTicks_ = 0;
    bool fresh_ = false;          // entered and no clip time spent yet (events at 0 still due)
    bool enterPending_ = false;   // a reset state's enter behaviours run at the next update
    uint64_t generation_ = 0;     // changes whenever the state changes from outside the update
    // The last look found no transition to take and what the conditions read (the parameters, the
    // state and whether its clip is at its end) has not changed since: none can hold yet.
    bool settled_ = false;
    bool settledAtEnd_ = false;
    float speed_ = 1.0f;
    AnimatorSystem* system_ = nullptr;
    mutable std::set<std::string> warned_;
};

}  // namespace Engine
