/*
 * Turns sign-in and sign-out requests into queued answers that run as Update passes time on. The
 * outcome is fixed when the call is made, but signedIn_ changes only when the answer runs.
 */
#include "platform/LocalGoogleSignIn.h"

namespace Platform {

LocalGoogleSignIn::LocalGoogleSignIn(LocalGoogleSignInConfig config) : config_(std::move(config)) {}

void LocalGoogleSignIn::SignIn(SignInCallback callback)
{
    calls_.push_back({"SignIn", {}});
    // Starts as a failure without a credential; only Approve fills in token and account, the other
    // outcomes just an error text.
    GoogleSignInAnswer answer;
    switch (config_.signIn) {
    case SignInOutcome::Approve:
        answer = {true, {}, config_.token, config_.accountId};
        break;
    case SignInOutcome::Cancel:
        answer.errorText = config_.cancelText;
        break;
    case SignInOutcome::Fail:
        answer.errorText = config_.failureText;
        break;
    }
    answers_.Add(config_.answerDelaySeconds, [this, answer = std::move(answer), callback = std::move(callback)] {
        // Changed before the callback, so the callback sees the new state. A failed or cancelled
        // sign-in leaves an earlier one in force.
        if (answer.success) signedIn_ = true;
        if (callback) callback(answer);
    });
}

void LocalGoogleSignIn::SignOut(SignOutCallback callback)
{
    calls_.push_back({"SignOut", {}});
    const bool success = config_.signOutSucceeds;
    const std::string errorText = success ? std::string() : config_.signOutFailureText;
    answers_.Add(config_.answerDelaySeconds, [this, success, errorText, callback = std::move(callback)] {
        if (success) signedIn_ = false;
        if (callback) callback(success, errorText);
    });
}

void LocalGoogleSignIn::Update(double elapsedRealSeconds) { answers_.Update(elapsedRealSeconds); }

}  // namespace Platform
