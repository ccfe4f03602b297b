/*
 * Tests address parsing and the publisher's HTTP client, mostly against a server on this machine.
 * A request returns at once and its answer reaches the callback later, while the test's own thread
 * polls the client or waits in it. The server's handlers run on other threads, so what they note
 * is kept under the server's lock, in an atomic, or read by the test only after the answer has
 * come. The failure cases use short limits, so a hung request shows as a failed check and not as a
 * hung test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "LoopbackServer.h"
#include "PollUntil.h"
#include "engine/core/Log.h"
#include "game/data/ServiceData.h"
#include "platform/HttpAddress.h"
#include "platform/PublisherClient.h"

using namespace Platform;
using namespace std::chrono_literals;

namespace {

PublisherConfig ConfigFor(const LoopbackServer& server) {
    PublisherConfig config;
    config.baseAddress = server.Address();
    // Both sets of limits stay far below the 5 seconds PollUntil allows, so a slow case ends by
    // the client's time-out and not by the test's.
    config.gateLimits = {300ms, 300ms, 600ms};
    config.backgroundLimits = {300ms, 300ms, 600ms};
    return config;
}

GateInfoForm SampleGateForm() { return {"KEY0123456789ABCDEFG", "googleplay", "1.0.0", "Korean"}; }

// Sends one gate request and waits for its answer.
std::optional<PublisherAnswer> AskGate(PublisherClient& client) {
    std::optional<PublisherAnswer> answer;
    client.PostGateInfo(SampleGateForm(), [&](const PublisherAnswer& a) { answer = a; });
    // The result of PollUntil is not needed: when its limit passes, the answer is still empty and
    // the caller sees that.
    PollUntil([&] { client.Poll(); }, [&] { return answer.has_value(); });
    return answer;
}

}  // namespace

TEST(HttpAddress, ParsesOnlyPlainWebAddresses) {
    struct Case {
        const char* text;
        bool valid;
        const char* origin;
        const char* path;
    };
    // The origin comes out with scheme and host in lower case and with the port written out, 443
    // for https without one. The path stays as given, including its last slash, and is empty if
    // there was none. User names, spaces, queries, other schemes and ports outside 1 to 65535 make
    // the whole text invalid.
    const Case cases[] = {
        {"https://gate.example.com", true, "https://gate.example.com:443", ""},
        {"HTTPS://Gate.Example.com:8443/api/", true, "https://gate.example.com:8443", "/api/"},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080", ""},
        {"http://[::1]:9000/x", true, "http://[::1]:9000", "/x"},
        {"ftp://example.com", false, "", ""},
        {"javascript:alert(1)", false, "", ""},
        {"https://user@example.com", false, "", ""},
        {"https://example.com/a b", false, "", ""},
        {"https://example.com/?q=1", false, "", ""},
        {"https://example.com:0", false, "", ""},
        {"https://example.com:70000", false, "", ""},
        {"https://", false, "", ""},
        {"example.com", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = HttpAddress::Parse(c.text);
        ASSERT_EQ(address.has_value(), c.valid);
        // A refused text has no parts to compare.
        if (!address) continue;
        EXPECT_EQ(address->Origin(), c.origin);
        EXPECT_EQ(address->path, c.path);
    }
    EXPECT_TRUE(HttpAddress::Parse("http://127.1.2.3")->IsLoopback());
    EXPECT_TRUE(HttpAddress::Parse("http://localhost:1")->IsLoopback());
    EXPECT_FALSE(HttpAddress::Parse("http://127.0.0.1.example.com")->IsLoopback());
    EXPECT_FALSE(HttpAddress::Parse("http://10.0.0.1")->IsLoopback());
}

TEST(PublisherClient, ReplyAddressesMustBeHttps) {
    Engine::LogCapture log;
    // Without a configuration only https is accepted, even for this machine. The second argument
    // names the address in the log line.
    PublisherClient strict;
    EXPECT_TRUE(strict.AcceptReplyAddress("https://logs.example.com/", "log server"));
    EXPECT_FALSE(strict.AcceptReplyAddress("http://logs.example.com/", "log server"));
    EXPECT_FALSE(strict.AcceptReplyAddress("http://127.0.0.1:9/", "log server"));
    EXPECT_FALSE(strict.AcceptReplyAddress("market://details?id=x", "store page"));
    EXPECT_FALSE(strict.AcceptReplyAddress("", "store page"));
    EXPECT_TRUE(log.Contains("the store page address \"market://details?id=x\" is refused"));

    PublisherConfig config;
    // The switch opens plain http for loopback hosts alone; the other host is still refused below.
    config.allowLoopbackHttp = true;
    PublisherClient forTests(config);
    EXPECT_TRUE(forTests.AcceptReplyAddress("http://127.0.0.1:9/", "log server"));
    EXPECT_FALSE(forTests.AcceptReplyAddress("http://logs.example.com/", "log server"));
}

TEST(PublisherClient, WithoutAddressTheLocalResponderAnswersAtTheNextPoll) {
    PublisherClient client;
    ASSERT_TRUE(client.UsesLocalResponder());
    std::optional<PublisherAnswer> gate;
    std::optional<PublisherAnswer> check;
    client.PostGateInfo({"", "googleplay", "2.3.4", "English"}, [&](const PublisherAnswer& a) { gate = a; });
    client.PostUserCheck({}, [&](const PublisherAnswer& a) { check = a; });
    EXPECT_FALSE(gate.has_value());  // never inside the call
    // Poll returns how many answers it delivered, here the gate's and the user check's.
    EXPECT_EQ(client.Poll(), 2u);
    ASSERT_TRUE(gate && gate->ok());
    ASSERT_TRUE(check && check->ok());

    std::string error;
    const auto data = Kelvaran::Core::ServiceData::FromJson(gate->body, error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->response.server.size(), 1u);
    // The gate takes a state above 0 as open. The version sent in the form comes back as both
    // limit and recommendation, so the local answer neither stops the player nor asks for an
    // update.
    EXPECT_GT(data->response.server[0].state, 0);
    EXPECT_EQ(data->response.provider.limit_version, "2.3.4");
    EXPECT_EQ(data->response.provider.recom_version, "2.3.4");
    EXPECT_EQ(data->response.server[0].game_url, "");
}

TEST(PublisherClient, FormsArePostedWithTheirFieldsInOrder) {
    LoopbackServer server;
    // One pattern serves both forms; httplib matches it as a regular expression.
    server.server().Post(R"(/pub/vs/(gate/info|user/check))", [&](const httplib::Request& req, httplib::Response& res) {
        server.Record(req);
        res.set_content(R"({"response":{}})", "application/json");
    });
    PublisherConfig config = ConfigFor(server);
    // The base ends in a slash and the path is joined to it without doubling it, as the recorded
    // targets show.
    config.baseAddress += "/pub/";
    PublisherClient client(config);

    // If no answer came, a default one is checked in its place, so the empty optional is not
    // accessed.
    ASSERT_TRUE(AskGate(client).value_or(PublisherAnswer{}).ok());
    UserCheckForm check{"KEY0123456789ABCDEFG", "device-1", "googleplay", "backend", "gamer 7", "1.0.0", "Korean",
                        "ko-KR", "KR", "Pixel 7 Pro", "Android OS 14 / API-34", 7821, "Vulkan", 2048};
    bool answered = false;
    client.PostUserCheck(check, [&](const PublisherAnswer& a) { answered = a.ok(); });
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return answered; }));

    const auto targets = server.Targets();
    const auto bodies = server.Bodies();
    // Checked with ASSERT because the lines below index both lists.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0], "POST /pub/vs/gate/info");
    EXPECT_EQ(bodies[0], "client_key=KEY0123456789ABCDEFG&provider=googleplay&version=1.0.0&locale=Korean");
    EXPECT_EQ(targets[1], "POST /pub/vs/user/check");
    // The model and the system are escaped once by the game, then once more by the form.
    EXPECT_EQ(bodies[1],
              "client_key=KEY0123456789ABCDEFG&device_uid=device-1&provider=googleplay&platform_type=backend"
              "&platform_uid=gamer+7&version=1.0.0&locale=Korean&culture=ko-KR&country=KR"
              "&extra1=Pixel%2B7%2BPro&extra2=Android%2BOS%2B14%2B%252F%2BAPI-34&extra3=7821&extra4=Vulkan"
              "&extra5=2048");
}

TEST(PublisherClient, EveryFailureEndsInItsTimeWithItsKind) {
    LoopbackServer server;
    std::string big(4096, 'x');
    server.server().Post("/error/vs/gate/info", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("busy", "text/plain");
    });
    server.server().Post("/sleep/vs/gate/info", [&](const httplib::Request&, httplib::Response& res) {
        // Waits up to 5 seconds, well past the client's 600 ms, so it is the client that gives up.
        // Destroying the server ends the wait early.
        server.Hold();
        res.set_content("late", "text/plain");
    });
    // A byte every 100 ms: no single read waits long, only the whole request does.
    server.server().Post("/trickle/vs/gate/info", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            // True means 100 ms went by without a release, so another byte is sent; false means
            // the server is being destroyed and ends the stream. The gaps stay under the 300 ms
            // limits, which leaves the 600 ms one to stop the request.
            if (!server.Hold(100ms)) return false;
            sink.write("x", 1);
            return true;
        });
    });
    server.server().Post("/big/vs/gate/info", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(big, "text/plain");
    });
    int closedPort = 0;
    {
        // Takes a free port and gives it up again at the end of the scope, so that a connection to
        // it finds no listener.
        LoopbackServer gone;
        closedPort = gone.port();
    }

    struct Case {
        std::string base;
        PublisherOutcome outcome;
        int status;
    };
    // A status is reported only for the HttpStatus case. The oversized reply was sent in full with
    // a good status and still gives 0, and the gopher address is refused without a request but
    // answers through the same callback.
    const Case cases[] = {
        {server.Address() + "/error", PublisherOutcome::HttpStatus, 503},
        {server.Address() + "/sleep", PublisherOutcome::TimedOut, 0},
        {server.Address() + "/trickle", PublisherOutcome::TimedOut, 0},
        {server.Address() + "/big", PublisherOutcome::TooLarge, 0},
        {"http://127.0.0.1:" + std::to_string(closedPort), PublisherOutcome::Connection, 0},
        {"gopher://127.0.0.1", PublisherOutcome::Refused, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        PublisherConfig config = ConfigFor(server);
        config.baseAddress = c.base;
        // The big handler sends 4096 bytes, four times this limit.
        config.maxReplyBytes = 1024;
        PublisherClient client(config);
        const auto answer = AskGate(client);
        ASSERT_TRUE(answer.has_value()) << "no answer within the limit";
        EXPECT_EQ(answer->outcome, c.outcome) << answer->detail;
        EXPECT_EQ(answer->status, c.status);
        // Whatever the ending, an answered request no longer counts as pending.
        EXPECT_EQ(client.PendingCount(), 0u);
    }
}

TEST(PublisherClient, ACancelledRequestNeverAnswersAndTheDestructorDoesNotWaitForThePeer) {
    LoopbackServer server;
    // Raised by the server's threads and read by the test's, hence atomic.
    std::atomic<int> arrived{0};
    server.server().Post("/vs/gate/info", [&](const httplib::Request&, httplib::Response& res) {
        ++arrived;
        server.Hold();
        res.set_content("{}", "application/json");
    });
    PublisherConfig config = ConfigFor(server);
    // Long limits on purpose: a destructor that waited for the peer or for the time-out would take
    // about 4 seconds and break the 3-second bound below.
    config.gateLimits = {1000ms, 4000ms, 4000ms};
    bool called = false;
    const auto started = std::chrono::steady_clock::now();
    {
        PublisherClient client(config);
        const auto id = client.PostGateInfo(SampleGateForm(), [&](const PublisherAnswer&) { called = true; });
        client.PostGateInfo(SampleGateForm(), [&](const PublisherAnswer&) { called = true; });
        // Both requests must have reached the server first, so that the cancel and the destructor
        // meet running ones.
        ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return arrived == 2; }));
        client.Cancel(id);
        // The cancel counts at once, without a poll. The other request stays pending and is left
        // to the client's destructor at the end of this scope.
        EXPECT_EQ(client.PendingCount(), 1u);
        client.Poll();
    }
    EXPECT_FALSE(called);
    // Both requests were stopped rather than left to run into their 4-second limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3000ms);
}

// The end of the app lets a game log it just sent reach the log server; one the server keeps open
// past the wait's limit is given up rather than holding the app.
TEST(PublisherClient, AnsweringTheRequestsMadeSoFarWaitsNoLongerThanItsLimit) {
    LoopbackServer server;
    server.server().Get("/logs/vs/log/client", [&](const httplib::Request& req, httplib::Response& res) {
        server.Record(req);
        // Only this type is kept open, so the same handler serves the quick log and the stuck one.
        if (req.get_param_value("type") == "Held") server.Hold();
        res.set_content("ok", "text/plain");
    });
    PublisherConfig config = ConfigFor(server);
    // The log server here is a plain http address on this machine, which is refused without this
    // switch.
    config.allowLoopbackHttp = true;
    PublisherClient client(config);
    std::vector<std::string> answered;
    const auto send = [&](const char* type) {
        // The type is captured by value, since the callback runs after send has returned and its
        // parameter is gone; the list it adds to outlives the client's use of it here.
        client.SendClientLog(server.Address() + "/logs/", {"gamer", type, "v", "{}"},
                             [&answered, type](const PublisherAnswer& a) { if (a.ok()) answered.push_back(type); });
    };
    send("GrowthStatus");
    EXPECT_TRUE(client.AnswerRequestsMadeSoFar(3000ms));
    // No Poll is called in this test: the wait itself delivers the answer.
    EXPECT_EQ(answered, std::vector<std::string>{"GrowthStatus"});
    ASSERT_EQ(server.Targets().size(), 1u);

    send("Held");
    EXPECT_FALSE(client.AnswerRequestsMadeSoFar(50ms));
    EXPECT_EQ(answered.size(), 1u);
    // Running out of time neither answers nor cancels the request; it is still pending when the
    // wait returns.
    EXPECT_EQ(client.PendingCount(), 1u);
}

TEST(PublisherClient, TheClientLogEscapesEveryParameterAndJoinsThePath) {
    LoopbackServer server;
    std::vector<std::pair<std::string, std::string>> params;
    server.server().Get("/logs/vs/log/client", [&](const httplib::Request& req, httplib::Response& res) {
        server.Record(req);
        // Filled on a server thread; the test reads it only after the answer to this request has
        // arrived.
        for (const char* key : {"user_id", "type", "value", "user_data"}) params.emplace_back(key, req.get_param_value(key));
        res.set_content("ok", "text/plain");
    });
    PublisherConfig config = ConfigFor(server);
    config.allowLoopbackHttp = true;
    PublisherClient client(config);
    const ClientLogEntry entry{"gamer&7", "Summon", "Skill #2", R"({"summonList":"a b","n":3})"};
    bool ok = false;
    // The address has no slash at its end here, unlike in the test before, and both forms must
    // lead to the same path.
    client.SendClientLog(server.Address() + "/logs", entry, [&](const PublisherAnswer& a) { ok = a.ok(); });
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return ok; }));
    ASSERT_EQ(server.Targets().size(), 1u);
    // The raw target shows the escaping: & as %26, # as %23, a space as +. An & left as it is
    // would cut user_id short and start a new parameter.
    EXPECT_EQ(server.Targets()[0],
              "GET /logs/vs/log/client?user_id=gamer%267&type=Summon&value=Skill+%232"
              "&user_data=%7B%22summonList%22%3A%22a+b%22%2C%22n%22%3A3%7D");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"user_id", "gamer&7"}, {"type", "Summon"}, {"value", "Skill #2"}, {"user_data", entry.userDataJson}};
    // The decoded values must equal the originals, which shows that they were escaped once and not
    // twice.
    EXPECT_EQ(params, expected);

    // A plain-http log server elsewhere is never contacted.
    std::optional<PublisherAnswer> refused;
    // The loopback switch is on for this client and does not help another host. The refusal still
    // comes through the callback, so a caller has one path for all endings.
    client.SendClientLog("http://logs.example.com/", entry, [&](const PublisherAnswer& a) { refused = a; });
    client.Poll();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->outcome, PublisherOutcome::Refused);
}
