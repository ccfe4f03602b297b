#pragma once

#include "platform/backend/BackendConfig.h"
#include "platform/backend/RealtimeEventLog.h"
#include "platform/backend/RealtimeSubscription.h"
#include "platform/backend/SqliteDatabase.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Platform {

// The service's notification thread: it authorises subscriptions (retrying by their reconnection
// settings), reads new realtime events from the service's file and hands each to the subscriptions
// it concerns. A link whose session has ended (sign-out, another device) is dropped with its
// disconnect hook before it would receive anything.
class RealtimeHub {
public:
    // Answers the account key of a valid access token, or empty with the reason. `connecting` is false
    // when a connected link is checked again before events reach it.
    using Authorizer = std::function<std::optional<std::string>(const std::string& accessToken, bool connecting,
                                                                std::string& reason)>;

    // Null when the file cannot be opened for the thread's own connection.
    static std::unique_ptr<RealtimeHub> Start(const std::filesystem::path& file,
                                              std::chrono::milliseconds pollInterval, Authorizer authorizer,
                                              BackendLog log, std::string& error);
    ~RealtimeHub();

    void Connect(std::shared_ptr<RealtimeSubscription> subscription, std::string accessToken,
                 RealtimeReconnect reconnect);
    void Disconnect(const std::shared_ptr<RealtimeSubscription>& subscription, std::string reason);
    // New events were written by this process; look now rather than at the next poll.
    void Wake();

private:
    struct Link {
        std::shared_ptr<RealtimeSubscription> subscription;
        std::string accessToken;
        RealtimeReconnect reconnect;
        std::optional<std::string> inDate;  // set once authorised
        std::uint64_t ticket = 0;  // the Connect call this link belongs to
        int attempts = 0;
        std::chrono::milliseconds nextDelay{0};
        std::chrono::steady_clock::time_point due;
    };
    struct Farewell {
        std::shared_ptr<RealtimeSubscription> subscription;
        std::string reason;
    };

    RealtimeHub(std::unique_ptr<SqliteDatabase> db, std::chrono::milliseconds pollInterval, Authorizer authorizer,
                BackendLog log);
    void Run();
    void Authorize(std::vector<Link>& due);
    void DeliverEvents();

    std::unique_ptr<SqliteDatabase> _db;
    RealtimeEventLog _events;
    std::int64_t _lastEventId = 0;
    std::chrono::milliseconds _pollInterval;
    Authorizer _authorizer;
    BackendLog _log;

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    bool _woken = false;
    std::vector<Link> _pending;
    std::vector<Link> _authorised;
    std::vector<Farewell> _farewells;
    // The ticket of each subscription's latest Connect; a Disconnect removes it, so an authorisation that
    // was running meanwhile is dropped.
    std::map<const RealtimeSubscription*, std::uint64_t> _tickets;
    std::uint64_t _nextTicket = 1;
    std::thread _thread;
};

}  // namespace Platform
