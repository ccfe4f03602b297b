/*
 * Runs one background thread that authorises subscriptions, polls the event log and hands new
 * events to the links they concern. Callers only change the queues and flags under _mutex; the
 * thread takes its work out under that lock and calls the authorizer and the subscriptions with
 * the lock released. A link goes from _pending through Authorize to _authorised, or back to
 * _pending with a later due time after a refusal. Each pass sends farewells, then authorises, then
 * delivers, so a link accepted in a pass already gets that pass's events.
 */
#include "platform/backend/RealtimeHub.h"

#include "platform/backend/SqliteError.h"

#include <algorithm>

namespace Platform {

std::unique_ptr<RealtimeHub> RealtimeHub::Start(const std::filesystem::path& file,
                                                std::chrono::milliseconds pollInterval, Authorizer authorizer,
                                                BackendLog log, std::string& error) {
    auto db = SqliteDatabase::Open(file, error);
    if (!db) {
        return nullptr;
    }
    std::unique_ptr<RealtimeHub> hub(new RealtimeHub(std::move(db), pollInterval, std::move(authorizer), std::move(log)));
    // The mark is read before the thread exists, so _lastEventId needs no lock: afterwards only
    // the thread touches it. If the read throws, the hub is destroyed with no thread to join.
    try {
        // Only events written from now on are news.
        hub->_lastEventId = hub->_events.LastId();
    } catch (const SqliteError& failure) {
        error = failure.what();
        return nullptr;
    }
    // The raw pointer stays valid because the destructor joins the thread before any member is
    // destroyed.
    hub->_thread = std::thread([raw = hub.get()] { raw->Run(); });
    return hub;
}

// _events is built from *_db, so _db must stay declared before it in the class.
RealtimeHub::RealtimeHub(std::unique_ptr<SqliteDatabase> db, std::chrono::milliseconds pollInterval,
                         Authorizer authorizer, BackendLog log)
    : _db(std::move(db)),
      _events(*_db),
      _pollInterval(pollInterval),
      _authorizer(std::move(authorizer)),
      _log(std::move(log)) {}

RealtimeHub::~RealtimeHub() {
    {
        // Setting the flag under the mutex keeps the thread from missing it between testing the
        // wait condition and going to sleep.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void RealtimeHub::Connect(std::shared_ptr<RealtimeSubscription> subscription, std::string accessToken,
                          RealtimeReconnect reconnect) {
    {
        std::lock_guard lock(_mutex);
        auto same = [&](const Link& link) { return link.subscription == subscription; };
        // Both erasures compare with the parameter, so they must come before it is moved into the
        // new link.
        std::erase_if(_pending, same);
        std::erase_if(_authorised, same);
        Link link;
        link.subscription = std::move(subscription);
        link.accessToken = std::move(accessToken);
        link.reconnect = reconnect;
        link.nextDelay = reconnect.delay;
        link.due = std::chrono::steady_clock::now();
        // A new ticket outdates an authorisation still running for this subscription. If ticket 1
        // is being checked when Connect hands out 2, the link with ticket 1 is not kept.
        link.ticket = _nextTicket++;
        _tickets[link.subscription.get()] = link.ticket;
        _pending.push_back(std::move(link));
        _woken = true;
    }
    _wake.notify_all();
}

void RealtimeHub::Disconnect(const std::shared_ptr<RealtimeSubscription>& subscription, std::string reason) {
    {
        std::lock_guard lock(_mutex);
        auto same = [&](const Link& link) { return link.subscription == subscription; };
        std::erase_if(_pending, same);
        std::erase_if(_authorised, same);
        _tickets.erase(subscription.get());
        // The hook runs later on the hub's thread, not in this call; the shared pointer keeps the
        // subscription alive until then.
        _farewells.push_back({subscription, std::move(reason)});
        _woken = true;
    }
    _wake.notify_all();
}

void RealtimeHub::Wake() {
    {
        std::lock_guard lock(_mutex);
        // Several wakes before the thread looks merge into one pass.
        _woken = true;
    }
    _wake.notify_all();
}

void RealtimeHub::Run() {
    while (true) {
        std::vector<Link> due;
        std::vector<Farewell> farewells;
        {
            std::unique_lock lock(_mutex);
            // Sleeps until the next poll or the earliest retry: with a 2000 ms poll and a link due
            // in 1000 ms, it wakes after 1000 ms. The flags in the condition also catch work
            // queued while the thread was busy.
            auto wakeAt = std::chrono::steady_clock::now() + _pollInterval;
            for (const auto& link : _pending) {
                wakeAt = std::min(wakeAt, link.due);
            }
            _wake.wait_until(lock, wakeAt, [&] { return _stop || _woken; });
            if (_stop) {
                return;
            }
            _woken = false;
            // One reading of the clock serves both the copy and the erase, so they pick the same
            // links and none is lost between them.
            auto now = std::chrono::steady_clock::now();
            auto isDue = [&](const Link& link) { return link.due <= now; };
            for (auto& link : _pending) {
                if (isDue(link)) {
                    due.push_back(link);
                }
            }
            std::erase_if(_pending, isDue);
            farewells.swap(_farewells);
        }
        for (const auto& farewell : farewells) {
            farewell.subscription->DeliverDisconnect(farewell.reason);
        }
        Authorize(due);
        DeliverEvents();
    }
}

void RealtimeHub::Authorize(std::vector<Link>& due) {
    for (auto& link : due) {
        std::string reason;
        auto inDate = _authorizer(link.accessToken, true, reason);
        link.attempts += 1;
        // Reads _tickets, so it may only be called with _mutex held.
        auto current = [&] {
            auto found = _tickets.find(link.subscription.get());
            return found != _tickets.end() && found->second == link.ticket;
        };
        if (inDate) {
            link.inDate = inDate;
            {
                std::lock_guard lock(_mutex);
                if (!current()) {
                    continue;
                }
                _authorised.push_back(link);
            }
            link.subscription->DeliverAuthorize(true, "");
            continue;
        }
        link.subscription->DeliverAuthorize(false, reason);
        // The attempt just made is already counted, so maxAttempts 3 means three authorizer calls
        // in total. With a delay of 1000 ms and a maximum of 5000 ms the waits are 1000, 2000,
        // 4000, then 5000 ms.
        if (link.reconnect.enabled && link.attempts < link.reconnect.maxAttempts) {
            link.due = std::chrono::steady_clock::now() + link.nextDelay;
            link.nextDelay = std::min(link.nextDelay * 2, link.reconnect.maxDelay);
            std::lock_guard lock(_mutex);
            if (current()) {
                _pending.push_back(link);
            }
        }
    }
}

void RealtimeHub::DeliverEvents() {
    std::vector<RealtimeEvent> events;
    try {
        events = _events.After(_lastEventId);
    } catch (const SqliteError& failure) {
        if (_log) {
            _log(std::string("realtime events unreadable: ") + failure.what());
        }
        // The mark has not moved, so the next pass asks for the same events again.
        return;
    }
    if (events.empty()) {
        return;
    }
    // Moves on before delivery and even with no listeners, so a link that connects later does not
    // get these events.
    _lastEventId = events.back().id;
    std::vector<Link> listeners;
    {
        std::lock_guard lock(_mutex);
        // Working on a copy leaves _mutex free during the handlers, which may therefore call
        // Connect, Disconnect or Wake.
        listeners = _authorised;
    }
    std::vector<Link> current;
    for (auto& link : listeners) {
        std::string reason;
        if (_authorizer(link.accessToken, false, reason)) {
            current.push_back(link);
            continue;
        }
        {
            std::lock_guard lock(_mutex);
            auto found = _tickets.find(link.subscription.get());
            // Connect or Disconnect replaced this link during the check, so its refusal no longer
            // counts and no hook is called.
            if (found == _tickets.end() || found->second != link.ticket) {
                continue;
            }
            _tickets.erase(found);
            std::erase_if(_authorised, [&](const Link& other) { return other.subscription == link.subscription; });
        }
        link.subscription->DeliverDisconnect(reason);
    }
    for (const auto& event : events) {
        for (const auto& link : current) {
            // An event without a recipient goes to every current link; otherwise the recipient
            // must equal the account key the authorizer gave for the link.
            if (event.recipient && event.recipient != link.inDate) {
                continue;
            }
            if (event.kind == RealtimeEvent::Kind::NewPost) {
                link.subscription->DeliverPost({"none", event.title, event.content, event.author});
            } else {
                link.subscription->DeliverNotice(event.title, event.content);
            }
        }
    }
}

}  // namespace Platform
