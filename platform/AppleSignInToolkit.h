#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

struct AppleCredential {
    std::string token;      // for the backend's federated sign-in; never logged
    std::string accountId;  // the Apple account the token stands for
};

// The Apple sign-in toolkit as the game calls it: SignIn opens the sign-in page
// and answers at once with an error text (empty when the page opened); the
// credential comes later, or the close-button hook runs when the player closes
// the page. Later answers are delivered by Update, on the main thread.
class AppleSignInToolkit {
public:
    using CredentialCallback = std::function<void(const AppleCredential&)>;

    virtual ~AppleSignInToolkit() = default;

    virtual std::string SignIn(std::string_view serviceId, CredentialCallback onCredential) = 0;
    virtual void SetCloseButtonHook(std::function<void()> hook) = 0;
    virtual void Update(double elapsedRealSeconds) = 0;
};

}  // namespace Platform
