/*
 * Turns fatal errors into hook calls, at most one per kind until ClearRaised runs. Raise records
 * the kind in _raised and then either queues it for Poll or runs its hook at once, depending on
 * _polling. One mutex guards the hooks, the mode and both lists, and hooks are copied under it but
 * run after it is released.
 */
#include "platform/backend/BackendErrorHandler.h"

#include "platform/backend/BackendCodes.h"

#include <algorithm>

namespace Platform {

void BackendErrorHandler::SetOtherDeviceHook(Hook hook) {
    std::lock_guard lock(_mutex);
    _otherDevice = std::move(hook);
}

void BackendErrorHandler::SetMaintenanceHook(Hook hook) {
    std::lock_guard lock(_mutex);
    _maintenance = std::move(hook);
}

void BackendErrorHandler::SetDeviceBlockedHook(Hook hook) {
    std::lock_guard lock(_mutex);
    _deviceBlocked = std::move(hook);
}

// The mode counts only for errors raised from now on. Errors queued earlier stay in the queue
// until Poll takes them.
void BackendErrorHandler::UsePolling(bool polling) {
    std::lock_guard lock(_mutex);
    _polling = polling;
}

bool BackendErrorHandler::IsPolling() const {
    std::lock_guard lock(_mutex);
    return _polling;
}

// The caller must hold _mutex. It gets a copy, so the hook can still be called after the lock is
// gone, even if a setter replaces it meanwhile.
BackendErrorHandler::Hook BackendErrorHandler::HookOf(BackendFatalError error) const {
    switch (error) {
        case BackendFatalError::OtherDevice:
            return _otherDevice;
        case BackendFatalError::Maintenance:
            return _maintenance;
        case BackendFatalError::DeviceBlocked:
            return _deviceBlocked;
    }
    return nullptr;
}

bool BackendErrorHandler::Poll() {
    Hook hook;
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) {
            return false;
        }
        // The hook is looked up now and not when the error was raised, so one registered in
        // between is the one that runs. Without a hook the error is still removed and the answer
        // is true.
        hook = HookOf(_pending.front());
        _pending.pop_front();
    }
    // Run outside the lock: the hook signs out, which may deliver further answers.
    if (hook) {
        hook();
    }
    return true;
}

bool BackendErrorHandler::HasPending() const {
    std::lock_guard lock(_mutex);
    return !_pending.empty();
}

std::optional<BackendFatalError> BackendErrorHandler::Classify(const BackendAnswer& answer) {
    if (answer.IsSuccess()) {
        return std::nullopt;
    }
    // Only the error code decides. The status cannot, since "401" and "403" also come with errors
    // that have no hook.
    const auto& code = answer.GetErrorCode();
    if (code == BackendCodes::OtherDevice) {
        return BackendFatalError::OtherDevice;
    }
    if (code == BackendCodes::Maintenance) {
        return BackendFatalError::Maintenance;
    }
    if (code == BackendCodes::DeviceBlocked) {
        return BackendFatalError::DeviceBlocked;
    }
    return std::nullopt;
}

void BackendErrorHandler::Raise(BackendFatalError error) {
    Hook immediate;
    {
        std::lock_guard lock(_mutex);
        // If OtherDevice arrives twice, the second one ends here. A Maintenance error after it is
        // another kind and is queued as well, so two polls are needed to run both hooks.
        if (std::find(_raised.begin(), _raised.end(), error) != _raised.end()) {
            return;
        }
        _raised.push_back(error);
        if (_polling) {
            _pending.push_back(error);
        } else {
            immediate = HookOf(error);
        }
    }
    if (immediate) {
        immediate();
    }
}

void BackendErrorHandler::ClearRaised() {
    // Only the memory of raised kinds is emptied. An error still waiting in the queue is left for
    // Poll.
    std::lock_guard lock(_mutex);
    _raised.clear();
}

}  // namespace Platform
