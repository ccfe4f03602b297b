#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

enum class NotificationImportance : int32_t { Low = 0, Default = 1, High = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct ScheduledNotification {
    int32_t id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    std::chrono::system_clock::time_point fireTime;
};

// The device's local notifications: channels, pending notifications and the ones already shown.
// Here they are held in memory and every call is recorded, so a run can be checked afterwards.
// One instance stands for the device; it outlives a run of the game (the next start cancels what
// the last quit scheduled).
class LocalNotifications {
public:
    // Registering a channel again replaces its texts.
    void RegisterChannel(NotificationChannel channel);
    // Refused (answers 0, logged) when the channel is not registered.
    int32_t Schedule(const std::string& channelId, std::string title, std::string body,
                     std::chrono::system_clock::time_point fireTime);
    void CancelAllScheduled();
    void CancelAllDisplayed();
    // The device shows every pending notification whose time has come.
    void DeliverDue(std::chrono::system_clock::time_point now);

    const std::vector<NotificationChannel>& channels() const { return _channels; }
    const std::vector<ScheduledNotification>& scheduled() const { return _scheduled; }
    const std::vector<ScheduledNotification>& displayed() const { return _displayed; }
    int32_t cancelAllCalls() const { return _cancelAllCalls; }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _displayed;
    int32_t _nextId = 1;
    int32_t _cancelAllCalls = 0;
};

}  // namespace Platform
