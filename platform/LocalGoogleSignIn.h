#pragma once

#include <string>
#include <vector>

#include "platform/DelayedAnswers.h"
#include "platform/GoogleSignInToolkit.h"
#include "platform/SignInCall.h"

namespace Platform {

struct LocalGoogleSignInConfig {
    SignInOutcome signIn = SignInOutcome::Approve;
    std::string accountId = "local-google-player";
    std::string token = "local-google-token";
    std::string cancelText = "sign-in canceled by the player";
    std::string failureText = "sign-in failed";
    bool signOutSucceeds = true;
    std::string signOutFailureText = "sign-out failed";
    double answerDelaySeconds = 0.0;  // real seconds from a call to its answer
};

// The Google toolkit on this machine: answers as its configuration says, and
// records every call. The configuration may change between calls; an answer
// follows the configuration of the moment it was asked.
class LocalGoogleSignIn final : public GoogleSignInToolkit {
public:
    explicit LocalGoogleSignIn(LocalGoogleSignInConfig config = {});

    LocalGoogleSignInConfig& Config() { return config_; }
    const std::vector<SignInCall>& Calls() const { return calls_; }
    bool IsSignedIn() const { return signedIn_; }

    void SignIn(SignInCallback callback) override;
    void SignOut(SignOutCallback callback) override;
    void Update(double elapsedRealSeconds) override;

private:
    LocalGoogleSignInConfig config_;
    std::vector<SignInCall> calls_;
    DelayedAnswers answers_;
    bool signedIn_ = false;
};

}  // namespace Platform
