#pragma once

#include "platform/backend/BackendAnswer.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Platform {

enum class BackendFatalError { OtherDevice, Maintenance, DeviceBlocked };

// Collects the three errors after which the game must sign out (sign-in on another device, maintenance,
// a blocked device) and calls the hook registered for each. In polling mode (the game's) a hook runs only
// inside Poll(); otherwise as soon as the answer carrying the error is delivered.
class BackendErrorHandler {
public:
    using Hook = std::function<void()>;

    void SetOtherDeviceHook(Hook hook);
    void SetMaintenanceHook(Hook hook);
    void SetDeviceBlockedHook(Hook hook);
    void UsePolling(bool polling);
    bool IsPolling() const;

    // Runs the hook of the oldest pending error; true when one was pending.
    bool Poll();
    bool HasPending() const;

    // The fatal error an answer carries, if any.
    static std::optional<BackendFatalError> Classify(const BackendAnswer& answer);
    // Called by the client when it delivers an answer. Each kind is raised once and then ignored until
    // the next successful sign-in clears it, so the answers still in flight after the first one do not
    // force the game out again.
    void Raise(BackendFatalError error);
    void ClearRaised();

private:
    Hook HookOf(BackendFatalError error) const;

    mutable std::mutex _mutex;
    bool _polling = false;
    std::deque<BackendFatalError> _pending;
    std::vector<BackendFatalError> _raised;
    Hook _otherDevice;
    Hook _maintenance;
    Hook _deviceBlocked;
};

}  // namespace Platform
