#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AnalyticsCall.h"
#include "platform/AppAnalytics.h"
#include "platform/DelayedAnswers.h"

namespace Platform {

struct LocalAppAnalyticsConfig {
    AnalyticsDependencyStatus dependencyStatus = AnalyticsDependencyStatus::Available;
    double dependencyCheckDelaySeconds = 0.0;  // real seconds from the check to its answer
    std::string appName = "[DEFAULT]";
    // Whether the device gets a push registration token at all.
    bool issuesPushToken = true;
    // The token handed out; empty: a random one, made once per stand-in.
    std::string pushToken;
    double pushTokenDelaySeconds = 0.0;  // real seconds from the subscription to the token
};

// The app-analytics SDK on this machine: answers as its configuration says, records every call and
// writes one log line per call. The push token is registered with the log as a secret, so it is
// blanked even where some other code prints it.
class LocalAppAnalytics final : public AppAnalytics {
public:
    explicit LocalAppAnalytics(LocalAppAnalyticsConfig config = {});

    LocalAppAnalyticsConfig& Config() { return config_; }
    const std::vector<AnalyticsCall>& Calls() const { return calls_; }
    // The names of the events logged, in order.
    std::vector<std::string> Events() const;

    // What the push service does when a message for this device arrives: the message handler
    // receives it at the next Update.
    void DeliverPushMessage(PushMessage message);

    void CheckAndFixDependencies(DependencyCallback callback) override;
    std::optional<AnalyticsApp> DefaultApp() const override { return app_; }
    void LogEvent(std::string_view name) override;
    void SubscribePush(TokenHandler onToken, MessageHandler onMessage) override;
    std::optional<std::string> PushToken() const override { return token_; }
    void Update(double elapsedRealSeconds) override;

private:
    LocalAppAnalyticsConfig config_;
    std::vector<AnalyticsCall> calls_;
    DelayedAnswers answers_;
    std::optional<AnalyticsApp> app_;
    std::optional<std::string> token_;
    TokenHandler onToken_;
    MessageHandler onMessage_;
};

}  // namespace Platform
