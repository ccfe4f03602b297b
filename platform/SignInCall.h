#pragma once

#include <string>

namespace Platform {

// How a local sign-in stand-in answers its next sign-in.
enum class SignInOutcome {
    Approve,  // the player signs in: the configured account and token
    Cancel,   // the player backs out of the sign-in page
    Fail,     // the toolkit reports an error
};

// One call made to a sign-in stand-in, kept so tests can check what the game asked.
struct SignInCall {
    std::string operation;  // "SignIn", "SignOut" or "SetCloseButtonHook"
    std::string argument;   // the service identifier of an Apple sign-in, else empty

    bool operator==(const SignInCall&) const = default;
};

}  // namespace Platform
