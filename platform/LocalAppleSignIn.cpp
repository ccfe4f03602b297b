/*
 * Plays one sign-in page at a time of asking: SignIn either returns an error text at once or
 * returns an empty string and queues what happens on the page. An approval ends in onCredential, a
 * cancellation in the close-button hook, and Update moves both forward.
 */
#include "platform/LocalAppleSignIn.h"

namespace Platform {

LocalAppleSignIn::LocalAppleSignIn(LocalAppleSignInConfig config) : config_(std::move(config)) {}

std::string LocalAppleSignIn::SignIn(std::string_view serviceId, CredentialCallback onCredential)
{
    calls_.push_back({"SignIn", std::string(serviceId)});
    if (serviceId.empty()) return "no sign-in service identifier was given";
    // An empty configured identifier accepts every non-empty one.
    if (!config_.serviceId.empty() && serviceId != config_.serviceId)
        return "unknown sign-in service identifier \"" + std::string(serviceId) + "\"";
    switch (config_.signIn) {
    case SignInOutcome::Fail:
        return config_.failureText;
    case SignInOutcome::Cancel:
        answers_.Add(config_.answerDelaySeconds, [this] {
            // The hook is read when the page closes, so one set after SignIn still runs;
            // onCredential is not called in this case.
            if (closeButtonHook_) closeButtonHook_();
        });
        return {};
    case SignInOutcome::Approve:
        answers_.Add(config_.answerDelaySeconds,
                     [credential = AppleCredential{config_.token, config_.accountId},
                      onCredential = std::move(onCredential)] {
                         if (onCredential) onCredential(credential);
                     });
        return {};
    }
    return {};
}

void LocalAppleSignIn::SetCloseButtonHook(std::function<void()> hook)
{
    calls_.push_back({"SetCloseButtonHook", {}});
    closeButtonHook_ = std::move(hook);
}

void LocalAppleSignIn::Update(double elapsedRealSeconds) { answers_.Update(elapsedRealSeconds); }

}  // namespace Platform
