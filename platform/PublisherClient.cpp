/*
 * Sends form posts and log requests over HTTP without blocking the thread that makes them. A
 * request becomes an entry in `_entries` with a flight that its worker thread shares; the worker
 * performs the call and leaves the answer in the flight, and Poll later collects it and runs the
 * callback. Requests that need no network enter the same list with their answer already set, so
 * callers see one path. Workers whose request timed out or was cancelled move to `_finishing`
 * until they end. The flight's mutex guards what both threads touch; the entry lists belong to the
 * polling thread alone.
 */
#include "platform/PublisherClient.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/Log.h"
#include "platform/LocalPublisherResponder.h"
#include "platform/PollWithin.h"

namespace Platform {

// What the worker and the main thread share about one request.
struct PublisherClient::Flight {
    std::mutex mutex;
    std::optional<PublisherAnswer> answer;
    std::shared_ptr<httplib::Client> http;  // while the request is on the wire
    // Set by Stop; a worker that has not yet published its client sees it and gives up before
    // sending.
    bool stopRequested = false;
    // Set together with `answer` as the worker's last step, so a join after it waits only for the
    // thread to return.
    bool done = false;
};

namespace {

PublisherAnswer Failure(PublisherOutcome outcome, std::string detail, int status = 0) {
    return {outcome, status, {}, std::move(detail)};
}

// Joins a path prefix and a path with exactly one "/" between them.
std::string JoinPath(std::string_view prefix, std::string_view path) {
    while (!prefix.empty() && prefix.back() == '/') prefix.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // An empty prefix still gives a leading slash: "" and "vs/log/client" become "/vs/log/client",
    // while "/api/" and "/vs/gate/info" become "/api/vs/gate/info".
    return fmt::format("{}/{}", prefix, path);
}

}  // namespace

PublisherClient::PublisherClient(PublisherConfig config) : _config(std::move(config)) {
    if (_config.baseAddress.empty()) {
        Engine::Log::Info("Publisher: no service address configured; the local responder answers");
        return;
    }
    // A malformed address leaves `_base` empty while UsesLocalResponder stays false, so the form
    // posts end as Refused instead of falling back to the local responder.
    _base = HttpAddress::Parse(_config.baseAddress);
    if (!_base)
        Engine::Log::Error(fmt::format("Publisher: the service address \"{}\" is no http or https address; "
                                       "every request will fail",
                                       _config.baseAddress));
    else if (!_base->IsHttps() && !_base->IsLoopback())
        Engine::Log::Warning(fmt::format("Publisher: the service address {} is not https", _config.baseAddress));
}

PublisherClient::~PublisherClient() {
    // Stops all of them before joining the first, so the workers wind down side by side and the
    // waits do not add up.
    for (Entry& entry : _entries) Stop(*entry.flight);
    for (auto& [flight, worker] : _finishing) Stop(*flight);
    for (Entry& entry : _entries)
        if (entry.worker.joinable()) entry.worker.join();
    for (auto& [flight, worker] : _finishing)
        if (worker.joinable()) worker.join();
}

std::optional<std::string> PublisherClient::BaseTarget(std::string_view path) const {
    if (!_base) return std::nullopt;
    return JoinPath(_base->path, path);
}

PublisherClient::RequestId PublisherClient::PostGateInfo(const GateInfoForm& form, Callback callback) {
    const std::string description = fmt::format("POST {}", GateInfoForm::Path);
    if (UsesLocalResponder()) return Answered(LocalPublisherResponder::GateInfo(form), description, std::move(callback));
    auto target = BaseTarget(GateInfoForm::Path);
    if (!target)
        return Answered(Failure(PublisherOutcome::Refused, "no valid service address"), description, std::move(callback));
    return Start({"POST", *_base, *target, FormEncoding::Encode(form.Fields()), _config.gateLimits}, description,
                 std::move(callback));
}

PublisherClient::RequestId PublisherClient::PostUserCheck(const UserCheckForm& form, Callback callback) {
    const std::string description = fmt::format("POST {}", UserCheckForm::Path);
    if (UsesLocalResponder()) return Answered(LocalPublisherResponder::UserCheck(), description, std::move(callback));
    auto target = BaseTarget(UserCheckForm::Path);
    if (!target)
        return Answered(Failure(PublisherOutcome::Refused, "no valid service address"), description, std::move(callback));
    return Start({"POST", *_base, *target, FormEncoding::Encode(form.Fields()), _config.backgroundLimits}, description,
                 std::move(callback));
}

PublisherClient::RequestId PublisherClient::SendClientLog(std::string_view logServerAddress, const ClientLogEntry& entry,
                                                          Callback callback) {
    const std::string description = fmt::format("GET {} ({})", ClientLogEntry::Path, entry.type);
    if (!AcceptReplyAddress(logServerAddress, "log server"))
        return Answered(Failure(PublisherOutcome::Refused, "log server address refused"), description,
                        std::move(callback));
    HttpAddress address = *HttpAddress::Parse(logServerAddress);
    // The log server's address is a prefix to which the request is appended.
    std::string target = JoinPath(address.path, entry.Target());
    Engine::Log::Info(fmt::format("Log server request: {}{}", address.Origin(), target));
    return Start({"GET", std::move(address), std::move(target), {}, _config.backgroundLimits}, description,
                 std::move(callback));
}

bool PublisherClient::AcceptReplyAddress(std::string_view address, std::string_view what) const {
    const auto parsed = HttpAddress::Parse(address);
    if (parsed && (parsed->IsHttps() || (_config.allowLoopbackHttp && parsed->IsLoopback()))) return true;
    Engine::Log::Warning(fmt::format("Publisher: the {} address \"{}\" is refused: only https addresses are used",
                                     what, address));
    return false;
}

// The flight starts out done and has no worker, so the next Poll delivers it. The callback
// therefore never runs inside the posting call, and the caller has the id first. The deadline
// plays no part, as Poll looks at `done` before it.
PublisherClient::RequestId PublisherClient::Answered(PublisherAnswer answer, std::string description, Callback callback) {
    Entry entry;
    entry.id = _nextId++;
    entry.description = std::move(description);
    entry.callback = std::move(callback);
    entry.deadline = std::chrono::steady_clock::now();
    entry.flight = std::make_shared<Flight>();
    entry.flight->answer = std::move(answer);
    entry.flight->done = true;
    _entries.push_back(std::move(entry));
    return _entries.back().id;
}

PublisherClient::RequestId PublisherClient::Start(Request request, std::string description, Callback callback) {
    Entry entry;
    entry.id = _nextId++;
    entry.description = std::move(description);
    entry.callback = std::move(callback);
    entry.deadline = std::chrono::steady_clock::now() + request.limits.total;
    entry.flight = std::make_shared<Flight>();
    // Captures the request, the flight and the size limit but not `this`, so the worker touches no
    // client member and the lists need no lock.
    entry.worker = std::thread([request = std::move(request), flight = entry.flight, maxBytes = _config.maxReplyBytes] {
        PublisherAnswer answer = Perform(request, maxBytes, *flight);
        std::lock_guard lock(flight->mutex);
        flight->answer = std::move(answer);
        flight->done = true;
    });
    _entries.push_back(std::move(entry));
    return _entries.back().id;
}

PublisherAnswer PublisherClient::Perform(const Request& request, std::size_t maxReplyBytes, Flight& flight) {
    auto http = std::make_shared<httplib::Client>(request.address.Origin());
    if (!http->is_valid()) return Failure(PublisherOutcome::Connection, "the HTTP client cannot use " + request.address.Origin());
    // These limits bound single steps, not their sum: a slow connect followed by a slow reply can
    // pass a 3 s total. Poll enforces the total through the entry's deadline.
    http->set_connection_timeout(request.limits.connect);
    http->set_read_timeout(request.limits.read);
    http->set_write_timeout(request.limits.read);
    http->set_keep_alive(false);
    // The target is escaped already.
    http->set_url_encode(false);
    {
        // Checks for a stop and publishes the client under one lock: a Stop that came earlier is
        // seen here, a later one finds the client to stop.
        std::lock_guard lock(flight.mutex);
        if (flight.stopRequested) return Failure(PublisherOutcome::Connection, "stopped before it was sent");
        flight.http = http;
    }

    httplib::Request req;
    req.method = request.method;
    req.path = request.target;
    if (request.method == "POST") {
        req.body = request.body;
        req.set_header("Content-Type", "application/x-www-form-urlencoded");
    }
    std::string received;
    bool tooLarge = false;
    // Runs for each piece of the body. A body of exactly maxReplyBytes passes; one byte more
    // returns false, which makes httplib abort the transfer.
    req.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        if (received.size() + length > maxReplyBytes) {
            tooLarge = true;
            return false;
        }
        received.append(data, length);
        return true;
    };
    httplib::Response res;
    httplib::Error error = httplib::Error::Success;
    const auto started = std::chrono::steady_clock::now();
    const bool sent = http->send(req, res, error);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    {
        std::lock_guard lock(flight.mutex);
        flight.http.reset();
    }

    // Asked before `sent`, because the aborted transfer also makes send fail and would otherwise
    // look like a broken connection.
    if (tooLarge) return Failure(PublisherOutcome::TooLarge, fmt::format("the answer passed {} bytes", maxReplyBytes));
    if (!sent) {
        // A Read error can mean a time-out or a dropped connection, so the elapsed time decides.
        // With a 3000 ms limit, one after 2960 ms counts as timed out (2960 + 50 >= 3000), one
        // after 1000 ms as a connection failure.
        const bool timedOut = error == httplib::Error::ConnectionTimeout ||
                              (error == httplib::Error::Read && elapsed + std::chrono::milliseconds(50) >= request.limits.read);
        return Failure(timedOut ? PublisherOutcome::TimedOut : PublisherOutcome::Connection,
                       fmt::format("{} failed: {}", request.method, httplib::to_string(error)));
    }
    if (res.status < 200 || res.status > 299)
        return Failure(PublisherOutcome::HttpStatus, fmt::format("status {}", res.status), res.status);
    return {PublisherOutcome::Success, res.status, std::move(received), {}};
}

void PublisherClient::Stop(Flight& flight) {
    std::shared_ptr<httplib::Client> http;
    {
        std::lock_guard lock(flight.mutex);
        flight.stopRequested = true;
        // Copies the pointer under the lock and calls stop outside it: the copy keeps the client
        // alive if the worker resets its own, and the worker is not held up at the mutex.
        http = flight.http;
    }
    if (http) http->stop();
}

void PublisherClient::Cancel(RequestId id) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->id != id) continue;
        Stop(*it->flight);
        // The worker may still run, and destroying a joinable std::thread ends the program, so it
        // moves to `_finishing`. An entry from Answered has no worker and is just dropped.
        if (it->worker.joinable()) _finishing.emplace_back(it->flight, std::move(it->worker));
        _entries.erase(it);
        return;
    }
}

void PublisherClient::ReapFinished() {
    for (auto it = _finishing.begin(); it != _finishing.end();) {
        bool done = false;
        {
            std::lock_guard lock(it->first->mutex);
            done = it->first->done;
        }
        if (!done) {
            ++it;
            continue;
        }
        it->second.join();
        it = _finishing.erase(it);
    }
}

bool PublisherClient::AnswerRequestsMadeSoFar(std::chrono::milliseconds limit) {
    // Ids rise by one, so after requests 1 to 3 this holds 4, and a request 4 started by a
    // callback is not waited for.
    const RequestId madeBefore = _nextId;
    return PollWithin(limit, [this] { Poll(); }, [this, madeBefore] {
        return std::none_of(_entries.begin(), _entries.end(), [madeBefore](const Entry& entry) { return entry.id < madeBefore; });
    });
}

std::size_t PublisherClient::Poll() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<Callback, PublisherAnswer>> ready;
    for (auto it = _entries.begin(); it != _entries.end();) {
        std::optional<PublisherAnswer> answer;
        {
            std::lock_guard lock(it->flight->mutex);
            // A finished answer wins even when the deadline has passed in the meantime.
            if (it->flight->done) answer = std::move(it->flight->answer);
        }
        if (answer) {
            if (it->worker.joinable()) it->worker.join();
        } else if (now >= it->deadline) {
            // The peer kept the request open past its limit: answer now, let the worker wind down.
            answer = Failure(PublisherOutcome::TimedOut, "the time limit passed");
            Stop(*it->flight);
            _finishing.emplace_back(it->flight, std::move(it->worker));
        } else {
            ++it;
            continue;
        }
        if (!answer->ok())
            Engine::Log::Warning(fmt::format("Publisher: {} failed: {}", it->description, answer->detail));
        if (it->callback) ready.emplace_back(std::move(it->callback), std::move(*answer));
        it = _entries.erase(it);
    }
    ReapFinished();
    // Runs the callbacks after the loop, as one may post a request, and the push_back would
    // invalidate the iterator into `_entries`.
    for (auto& [callback, answer] : ready) callback(answer);
    return ready.size();
}

}  // namespace Platform
