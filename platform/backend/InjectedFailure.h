#pragma once

#include <string>

namespace Platform {

// A failure an operator asked for: the request ends with a time-out, or with the given status.
struct InjectedFailure {
    enum class Kind { Timeout, Status };
    Kind kind = Kind::Timeout;
    std::string statusCode;
    std::string errorCode;
    std::string message;

    static InjectedFailure TimedOut() { return {Kind::Timeout, {}, {}, {}}; }
    static InjectedFailure WithStatus(std::string statusCode, std::string errorCode, std::string message) {
        return {Kind::Status, std::move(statusCode), std::move(errorCode), std::move(message)};
    }
};

}  // namespace Platform
