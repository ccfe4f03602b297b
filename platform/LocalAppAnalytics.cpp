/*
 * Requests are noted in calls_ at once, while their replies are queued in answers_ and run as
 * Update passes time on. The dependency check's reply fills app_ and the subscription's reply
 * fills token_, so DefaultApp and PushToken stay empty until those replies have run.
 */
#include "platform/LocalAppAnalytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/backend/SecureToken.h"

namespace Platform {

LocalAppAnalytics::LocalAppAnalytics(LocalAppAnalyticsConfig config) : config_(std::move(config)) {}

std::vector<std::string> LocalAppAnalytics::Events() const {
    std::vector<std::string> names;
    for (const AnalyticsCall& call : calls_)
        if (call.operation == "LogEvent") names.push_back(call.argument);
    return names;
}

void LocalAppAnalytics::CheckAndFixDependencies(DependencyCallback callback) {
    calls_.push_back({"CheckAndFixDependencies", {}});
    // Status and name are copied now, so a configuration changed while the answer waits does not
    // alter it.
    const AnalyticsDependencyStatus status = config_.dependencyStatus;
    const std::string appName = config_.appName;
    answers_.Add(config_.dependencyCheckDelaySeconds, [this, status, appName, callback = std::move(callback)] {
        // Set before the callback, which can then already read DefaultApp.
        if (status == AnalyticsDependencyStatus::Available) app_ = AnalyticsApp{appName};
        Engine::Log::Info(fmt::format("App analytics: dependencies {}", AnalyticsDependencyStatusName(status)));
        if (callback) callback(status);
    });
}

void LocalAppAnalytics::LogEvent(std::string_view name) {
    calls_.push_back({"LogEvent", std::string(name)});
    Engine::Log::Info(fmt::format("App analytics event: {}", name));
}

void LocalAppAnalytics::SubscribePush(TokenHandler onToken, MessageHandler onMessage) {
    calls_.push_back({"SubscribePush", {}});
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
    Engine::Log::Info("App analytics: push handlers subscribed");
    // The handlers are stored before this return, so push messages still arrive on a device
    // without a token.
    if (!config_.issuesPushToken) return;
    answers_.Add(config_.pushTokenDelaySeconds, [this] {
        // Later subscriptions get the token of the first one, even if config_.pushToken has
        // changed since.
        if (!token_) {
            token_ = config_.pushToken.empty() ? SecureToken::RandomHex(32) : config_.pushToken;
            Engine::Log::AddSecret(*token_);
        }
        Engine::Log::Info("App analytics: push registration token received");
        if (onToken_) onToken_(*token_);
    });
}

void LocalAppAnalytics::DeliverPushMessage(PushMessage message) {
    calls_.push_back({"DeliverPushMessage", message.from});
    // onMessage_ is looked up when the answer runs, so a handler subscribed in the meantime gets
    // the message.
    answers_.Add(0.0, [this, message = std::move(message)] {
        Engine::Log::Info(fmt::format("App analytics: push message from {}", message.from));
        if (onMessage_) onMessage_(message);
    });
}

void LocalAppAnalytics::Update(double elapsedRealSeconds) { answers_.Update(elapsedRealSeconds); }

}  // namespace Platform
