#pragma once

#include <string>
#include <vector>

#include "platform/AppleSignInToolkit.h"
#include "platform/DelayedAnswers.h"
#include "platform/SignInCall.h"

namespace Platform {

struct LocalAppleSignInConfig {
    // Approve: the credential arrives; Cancel: the player closes the page (the
    // close-button hook runs); Fail: SignIn returns the failure text at once.
    SignInOutcome signIn = SignInOutcome::Approve;
    std::string accountId = "local-apple-player";
    std::string token = "local-apple-token";
    std::string failureText = "sign-in failed";
    std::string serviceId;  // when set, a sign-in naming another service identifier fails at once
    double answerDelaySeconds = 0.0;  // real seconds from the opened page to its answer
};

// The Apple toolkit on this machine: answers as its configuration says, and
// records every call. An answer follows the configuration of the moment it was asked.
class LocalAppleSignIn final : public AppleSignInToolkit {
public:
    explicit LocalAppleSignIn(LocalAppleSignInConfig config = {});

    LocalAppleSignInConfig& Config() { return config_; }
    const std::vector<SignInCall>& Calls() const { return calls_; }

    std::string SignIn(std::string_view serviceId, CredentialCallback onCredential) override;
    void SetCloseButtonHook(std::function<void()> hook) override;
    void Update(double elapsedRealSeconds) override;

private:
    LocalAppleSignInConfig config_;
    std::vector<SignInCall> calls_;
    std::function<void()> closeButtonHook_;
    DelayedAnswers answers_;
};

}  // namespace Platform
