/*
 * Moves notifications through two lists: Schedule adds to the pending one, and DeliverDue carries
 * those whose time has come over to the displayed one. Nothing is shown by itself; the caller must
 * call DeliverDue with the current time.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Platform {

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    auto it = std::find_if(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != _channels.end())
        *it = std::move(channel);
    else
        _channels.push_back(std::move(channel));
}

int32_t LocalNotifications::Schedule(const std::string& channelId, std::string title, std::string body,
                                     std::chrono::system_clock::time_point fireTime) {
    bool known = std::any_of(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) {
        Engine::Log::Warning("Local notification refused: no channel \"" + channelId + "\" is registered");
        // Issued ids start at 1, so 0 can stand for a refusal.
        return 0;
    }
    ScheduledNotification n{_nextId++, channelId, std::move(title), std::move(body), fireTime};
    _scheduled.push_back(n);
    return n.id;
}

void LocalNotifications::CancelAllScheduled() {
    // Leaves displayed notifications and the id counter alone, so cancelled ids are not handed out
    // again.
    _scheduled.clear();
    ++_cancelAllCalls;
}

void LocalNotifications::CancelAllDisplayed() { _displayed.clear(); }

void LocalNotifications::DeliverDue(std::chrono::system_clock::time_point now) {
    // Moves due entries to the back, keeping the order of scheduling on both sides. With fire
    // times 5, 2 and 9 and now at 5, 9 stays pending while 5 and then 2 are displayed; a time
    // equal to now is due.
    auto due = std::stable_partition(_scheduled.begin(), _scheduled.end(),
                                     [&](const ScheduledNotification& n) { return n.fireTime > now; });
    _displayed.insert(_displayed.end(), due, _scheduled.end());
    _scheduled.erase(due, _scheduled.end());
}

}  // namespace Platform
