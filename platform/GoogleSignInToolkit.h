#pragma once

#include <functional>
#include <string>

namespace Platform {

struct GoogleSignInAnswer {
    bool success = false;
    std::string errorText;  // empty on success
    std::string token;      // for the backend's federated sign-in; never logged
    std::string accountId;  // the Google account the token stands for
};

// The Google sign-in toolkit as the game calls it. Answers never arrive inside
// the call: they are delivered by Update, which the game runs on the main
// thread every frame.
class GoogleSignInToolkit {
public:
    using SignInCallback = std::function<void(const GoogleSignInAnswer&)>;
    using SignOutCallback = std::function<void(bool success, const std::string& errorText)>;

    virtual ~GoogleSignInToolkit() = default;

    virtual void SignIn(SignInCallback callback) = 0;
    virtual void SignOut(SignOutCallback callback) = 0;
    virtual void Update(double elapsedRealSeconds) = 0;
};

}  // namespace Platform
