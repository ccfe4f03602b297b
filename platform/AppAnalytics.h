#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// What the app-analytics SDK's dependency check found on the device.
enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,        // the device's services are switched off
    UnavailableMissing,         // the device has no such services
    UnavailableUpdateRequired,  // they are too old and the player declined the update
};

inline constexpr std::array<std::string_view, 4> kAnalyticsDependencyStatusNames = {
    "Available", "UnavailableDisabled", "UnavailableMissing", "UnavailableUpdateRequired"};

inline std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    return kAnalyticsDependencyStatusNames[static_cast<std::size_t>(status)];
}

// The SDK's default app, handed out once its dependencies are available.
struct AnalyticsApp {
    std::string name;
};

// A push message as the push-messaging part of the SDK delivers it.
struct PushMessage {
    std::string from;  // the sender
    std::string body;
};

// The app-analytics SDK as the game calls it, with its push-messaging part. Nothing answers
// inside a call: answers and push events come out of Update, which the game runs on the main
// thread every frame. The push registration token is handed only to the token handler and by
// PushToken(); implementations never write it to the log.
class AppAnalytics {
public:
    using DependencyCallback = std::function<void(AnalyticsDependencyStatus)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;

    virtual ~AppAnalytics() = default;

    // Checks the device's services the SDK needs and fixes what it can; the status arrives later.
    virtual void CheckAndFixDependencies(DependencyCallback callback) = 0;
    // The default app; none until a dependency check reported Available.
    virtual std::optional<AnalyticsApp> DefaultApp() const = 0;
    // One named event without parameters.
    virtual void LogEvent(std::string_view name) = 0;
    // The handlers of a new registration token and of a received message; replaces earlier ones.
    virtual void SubscribePush(TokenHandler onToken, MessageHandler onMessage) = 0;
    // The device's registration token, once one was issued.
    virtual std::optional<std::string> PushToken() const = 0;
    virtual void Update(double elapsedRealSeconds) = 0;
};

}  // namespace Platform
