#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/HttpAddress.h"
#include "platform/PublisherAnswer.h"
#include "platform/PublisherConfig.h"
#include "platform/PublisherForms.h"

namespace Platform {

// The game's client of the publisher service and of its log server. Each request runs on a worker
// thread of its own and ends within its time limits; its callback runs only inside Poll(), on the
// thread that polls (the game's main thread). With no base address configured the local responder
// answers instead, at the next poll, without any network.
// Every member is for the main thread only. The destructor stops what is still in flight and
// waits for the workers (bounded by their limits); no callback runs after it.
class PublisherClient {
public:
    using Callback = std::function<void(const PublisherAnswer&)>;
    using RequestId = uint64_t;

    explicit PublisherClient(PublisherConfig config = {});
    ~PublisherClient();
    PublisherClient(const PublisherClient&) = delete;
    PublisherClient& operator=(const PublisherClient&) = delete;

    const PublisherConfig& Config() const { return _config; }
    bool UsesLocalResponder() const { return _config.baseAddress.empty(); }

    // Form posts to the base address, with the gate limits and the background limits.
    RequestId PostGateInfo(const GateInfoForm& form, Callback callback);
    RequestId PostUserCheck(const UserCheckForm& form, Callback callback);
    // GET <logServerAddress>vs/log/client?... with the background limits. An address that
    // AcceptReplyAddress refuses is not contacted: the answer is Refused.
    RequestId SendClientLog(std::string_view logServerAddress, const ClientLogEntry& entry, Callback callback = {});

    // Whether an address found in a reply (log server, store page, community link) may be used:
    // https, or plain http to this machine when the configuration allows it. A refusal is logged
    // with `what` and the address.
    bool AcceptReplyAddress(std::string_view address, std::string_view what) const;

    // The request's callback never runs; its worker is stopped.
    void Cancel(RequestId id);
    // Runs the callbacks of the requests that ended (or whose total limit passed, as TimedOut),
    // oldest first. Requests made by those callbacks wait for the next poll. Returns how many ran.
    std::size_t Poll();
    std::size_t PendingCount() const { return _entries.size(); }
    // Polls until every request made before this call is answered, or until `limit` has passed: for
    // the end of the app, after which nothing polls, and for a simulated clock that must not outrun
    // a peer on the network.
    // Answers whether every one was answered; the others are left to be stopped.
    bool AnswerRequestsMadeSoFar(std::chrono::milliseconds limit);

private:
    struct Flight;
    struct Entry {
        RequestId id = 0;
        std::string description;
        Callback callback;
        std::chrono::steady_clock::time_point deadline;
        std::shared_ptr<Flight> flight;
        std::thread worker;
    };
    struct Request {
        std::string method;
        HttpAddress address;
        std::string target;
        std::string body;
        RequestLimits limits;
    };

    RequestId Start(Request request, std::string description, Callback callback);
    RequestId Answered(PublisherAnswer answer, std::string description, Callback callback);
    std::optional<std::string> BaseTarget(std::string_view path) const;
    static PublisherAnswer Perform(const Request& request, std::size_t maxReplyBytes, Flight& flight);
    static void Stop(Flight& flight);
    void ReapFinished();

    PublisherConfig _config;
    std::optional<HttpAddress> _base;
    RequestId _nextId = 1;
    std::vector<Entry> _entries;
    // Workers of requests already answered (time-out, cancel); joined once they end.
    std::vector<std::pair<std::shared_ptr<Flight>, std::thread>> _finishing;
};

}  // namespace Platform
