/*
 * Runs the sign-in gate from the service's reply to what the player would see. The gate speaks to
 * its surroundings through hooks, which here append to one list of events, so a test can compare
 * the exact order of loading sign, prompt and passing. The requests go through
 * KelvaranVornService, a process-wide object whose configuration is set before each test and
 * emptied after it, and whose answers arrive while the runtime runs frames. The last test checks
 * the decision by itself, with no server or hooks.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "LoopbackServer.h"
#include "PollUntil.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/PublisherGate.h"

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

namespace {

// A gate reply for the app version 1.0.0 that lets it through; tests change what they need.
nlohmann::json OpenReply() {
    // The braces carry meaning: nlohmann reads a list as an object when all its elements are pairs
    // starting with a string, and as an array otherwise. The extra pair around the entries of
    // value, server and locale is what makes those three arrays.
    return {{"response",
             {{"is_master", false},
              {"value", {{{"key", "notice"}, {"value", "x"}}, {{"key", "coupon_version"}, {"value", "1.0.0c"}}}},
              {"server", {{{"idx", 0}, {"code", "live"}, {"state", 1}, {"game_url", "https://logs.example.com/"}}}},
              {"provider",
               {{"provider", "googleplay"},
                {"update_url", "https://store.example.com/kelvaran"},
                {"limit_version", "1.0.0"},
                {"recom_version", "1.0.0"}}},
              {"message",
               {{"stop_title", "Maintenance"},
                {"stop_message", "Back at 10:00"},
                {"notice_title", ""},
                {"notice_message", ""},
                {"stop_link", "https://community.example.com"}}},
              {"locale", {{{"locale", "ko"}, {"checksum", 1234567890123}}}}}}};
}

// Holds a server that answers the gate from replyBody, and a gate's recorded events. A test sets
// the reply, passes the gate, then compares events; it clears the list before passing again.
class PublisherGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Application state is shared by the process, and tests compare the whole list of opened
        // addresses, so each one has to start afresh.
        Engine::Application::Reset();
        server.server().Post("/vs/gate/info", [this](const httplib::Request& req, httplib::Response& res) {
            server.Record(req);
            std::string body;
            {
                // The lock covers the copy alone. Kept through Hold below, it would block a test
                // that sets another reply for as long as the request stays open.
                std::lock_guard lock(replyMutex);
                body = replyBody;
            }
            // The word is a signal to this handler, not a reply: the request is kept open until
            // the server is destroyed or 5 seconds have passed.
            if (body == "hold") {
                server.Hold();
                return;
            }
            res.set_content(body, "application/json");
        });
        server.server().Post("/vs/user/check", [this](const httplib::Request& req, httplib::Response& res) {
            server.Record(req);
            res.set_content("{}", "application/json");
        });
        SetReply(OpenReply());
        Configure(server.Address());
    }
    // An empty configuration replaces the one holding this server's address, so the service does
    // not carry it into later tests.
    void TearDown() override { KelvaranVornService::SetConfiguration({}); }

    void Configure(std::string address) {
        // The loopback switch is left at its default, so plain http addresses inside a reply are
        // refused although the gate itself is reached over http.
        KelvaranVornService::Configuration configuration;
        configuration.clientKey = "KEY0123456789ABCDEFG";
        // An empty address selects the client's local responder in place of a server.
        configuration.client.baseAddress = std::move(address);
        configuration.client.gateLimits = {300ms, 300ms, 600ms};
        KelvaranVornService::SetConfiguration(configuration);
    }
    void SetReply(const nlohmann::json& reply) { SetReplyText(reply.dump()); }
    void SetReplyText(std::string text) {
        // Server threads read the reply while the test may be changing it.
        std::lock_guard lock(replyMutex);
        replyBody = std::move(text);
    }

    PublisherGateHooks RecordingHooks() {
        PublisherGateHooks hooks;
        hooks.setLoading = [this](bool shown) { events.push_back(shown ? "loading on" : "loading off"); };
        hooks.showNetworkCheck = [this](std::function<void()> retry) {
            events.push_back("network check");
            // The member, not the parameter of the same name: it keeps the prompt's confirm action
            // so that a test can run it later.
            this->retry = std::move(retry);
        };
        hooks.showMaintenance = [this](const std::string& title, const std::string& message) {
            events.push_back("maintenance " + title + " / " + message);
        };
        hooks.openUpdatePopup = [this](const std::string& version, bool isForce) {
            events.push_back("update " + version + (isForce ? " forced" : " offered"));
        };
        hooks.exitGame = [this] { events.push_back("exit"); };
        return hooks;
    }

    // Runs frames (the manager polls in its update) until the gate answered.
    void RunUntilAnswered() {
        // Waits until something follows the loading sign. The events are looked at between frames,
        // so the tests count on the gate reporting the end of loading and its result within the
        // same frame.
        ASSERT_TRUE(PollUntil([this] { runtime.RunFrame(); }, [this] { return !events.empty() && events.back() != "loading on"; }));
    }
    void PassGate(PublisherGate& gate) {
        gate.Pass([this] {
            ++passed;
            events.push_back("passed");
        });
        RunUntilAnswered();
    }

    LoopbackServer server;
    std::mutex replyMutex;
    std::string replyBody;
    Engine::Runtime runtime;
    std::vector<std::string> events;
    std::function<void()> retry;
    int passed = 0;
};

using Events = std::vector<std::string>;

TEST_F(PublisherGateTest, ACurrentVersionPassesAndTheReplyIsKept) {
    std::string logServer;
    KelvaranVornService::Instance().SetLogServerAddressHandler([&](const std::string& a) { logServer = a; });
    PublisherGate gate(RecordingHooks());
    PassGate(gate);
    EXPECT_EQ(events, (Events{"loading on", "loading off", "passed"}));
    const KelvaranVornService& service = KelvaranVornService::Instance();
    ASSERT_TRUE(service.serviceData().has_value());
    // This checksum is larger than 32 bits can hold, so the field has to keep 64.
    EXPECT_EQ(service.serviceData()->response.locale[0].checksum, 1234567890123);
    // Found in the reply's value list by its key, behind an entry with another key.
    EXPECT_EQ(service.couponVersion(), "1.0.0c");
    EXPECT_EQ(logServer, "https://logs.example.com/");
    EXPECT_EQ(service.logServerAddress(), "https://logs.example.com/");
    // The key comes from Configure and the other three fields from the application as it stands
    // after the reset.
    EXPECT_EQ(server.Bodies().at(0), "client_key=KEY0123456789ABCDEFG&provider=googleplay&version=1.0.0&locale=English");
}

TEST_F(PublisherGateTest, MaintenanceStopsTheSignInUnlessTheDeviceIsAMaster) {
    nlohmann::json reply = OpenReply();
    // State 0 closes the server. The versions still match, so nothing but maintenance can stop the
    // player here.
    reply["response"]["server"][0]["state"] = 0;
    SetReply(reply);
    PublisherGate gate(RecordingHooks());
    PassGate(gate);
    EXPECT_EQ(events, (Events{"loading on", "loading off", "maintenance Maintenance / Back at 10:00"}));
    gate.OnClickMaintenanceCommunityButton();
    EXPECT_EQ(Engine::Application::OpenedUrls(), (std::vector<std::string>{"https://community.example.com"}));

    events.clear();
    // The state stays 0 in this second reply; only the master flag lets the same gate pass.
    reply["response"]["is_master"] = true;
    SetReply(reply);
    PassGate(gate);
    EXPECT_EQ(events, (Events{"loading on", "loading off", "passed"}));
}

TEST_F(PublisherGateTest, AnOlderThanLimitVersionMustUpdate) {
    nlohmann::json reply = OpenReply();
    // Version 1.0.0 is below both numbers. The limit is looked at first, so the popup is forced
    // and names 1.1.0, not the recommended 1.2.0.
    reply["response"]["provider"]["limit_version"] = "1.1.0";
    reply["response"]["provider"]["recom_version"] = "1.2.0";
    SetReply(reply);
    PublisherGate gate(RecordingHooks());
    PassGate(gate);
    EXPECT_EQ(events, (Events{"loading on", "loading off", "update 1.1.0 forced"}));
    EXPECT_FALSE(gate.HasContinueAction());
    gate.OnClickUpdateButton();
    EXPECT_EQ(Engine::Application::OpenedUrls(), (std::vector<std::string>{"https://store.example.com/kelvaran"}));
    // The button opens the store page and ends the game, and the sign-in does not go on.
    EXPECT_EQ(events.back(), "exit");
    EXPECT_EQ(passed, 0);
}

TEST_F(PublisherGateTest, AnOlderThanRecommendedVersionMayGoOnOnce) {
    nlohmann::json reply = OpenReply();
    // Two parts are enough for a version: 1.0.0 is above 0.9, so only the recommendation 1.0.1 is
    // left to ask for an update.
    reply["response"]["provider"]["limit_version"] = "0.9";
    reply["response"]["provider"]["recom_version"] = "1.0.1";
    SetReply(reply);
    PublisherGate gate(RecordingHooks());
    PassGate(gate);
    EXPECT_EQ(events, (Events{"loading on", "loading off", "update 1.0.1 offered"}));
    ASSERT_TRUE(gate.HasContinueAction());
    gate.OnClickContinueWithoutUpdateButton();
    // The first click uses up the continue action, so the second one must not start the sign-in
    // again.
    gate.OnClickContinueWithoutUpdateButton();
    EXPECT_EQ(passed, 1);
}

TEST_F(PublisherGateTest, RepliesThatDoNotMapAreFailuresWithARetry) {
    Engine::LogCapture log;
    // From text that is not JSON, through JSON of the wrong shape, to single fields of the wrong
    // type or too large for a 32-bit number. One bad field spoils the whole reply, and the player
    // gets the same prompt as for a lost connection.
    const char* bodies[] = {
        "<html>busy</html>",
        "[]",
        R"({"status":"ok"})",
        R"({"response":{"is_master":"yes"}})",
        R"({"response":{"server":[{"state":"open"}]}})",
        R"({"response":{"server":[{"state":99999999999}]}})",
        R"({"response":{"provider":"googleplay"}})",
    };
    PublisherGate gate(RecordingHooks());
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        events.clear();
        SetReplyText(body);
        PassGate(gate);
        EXPECT_EQ(events, (Events{"loading on", "loading off", "network check"}));
    }
    // One log line for each of the seven bodies.
    EXPECT_EQ(log.CountContaining("Publisher gate reply does not map"), std::size(bodies));

    // The service mends; the prompt's confirm runs the gate again and the sign-in goes on.
    events.clear();
    SetReply(OpenReply());
    ASSERT_TRUE(retry);
    // The action kept from the last failure repeats the pass with its original callback, so no new
    // call to Pass is needed.
    retry();
    RunUntilAnswered();
    EXPECT_EQ(events, (Events{"loading on", "loading off", "passed"}));
}

TEST_F(PublisherGateTest, AServiceThatDoesNotAnswerInTimeGivesTheRetry) {
    // The client's 600 ms limit ends the request long before the server would let go of it.
    SetReplyText("hold");
    PublisherGate gate(RecordingHooks());
    PassGate(gate);
    EXPECT_EQ(events, (Events{"loading on", "loading off", "network check"}));
    EXPECT_EQ(passed, 0);
}

TEST_F(PublisherGateTest, AddressesInTheReplyThatAreNotHttpsAreRefused) {
    Engine::LogCapture log;
    bool handed = false;
    nlohmann::json reply = OpenReply();
    reply["response"]["server"][0]["game_url"] = "http://logs.example.com/";
    reply["response"]["provider"]["update_url"] = "intent://store";
    reply["response"]["message"]["stop_link"] = "http://community.example.com";
    SetReply(reply);
    KelvaranVornService::Instance().SetLogServerAddressHandler([&](const std::string&) { handed = true; });
    PublisherGate gate(RecordingHooks());
    PassGate(gate);
    // The three addresses are judged apart from the verdict, which rests on state and versions
    // alone.
    EXPECT_EQ(events.back(), "passed");  // the sign-in is not held up by a bad address
    EXPECT_FALSE(handed);
    // A refused address is neither handed to the handler nor kept by the service.
    EXPECT_EQ(KelvaranVornService::Instance().logServerAddress(), "");
    EXPECT_TRUE(log.Contains("the log server address \"http://logs.example.com/\" is refused"));

    gate.OnClickMaintenanceCommunityButton();
    gate.OnClickUpdateButton();
    // Both buttons can be pressed without a usable address: nothing is opened and the refusal is
    // logged.
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    EXPECT_TRUE(log.Contains("the store page address \"intent://store\" is refused"));
    EXPECT_TRUE(log.Contains("the community link address \"http://community.example.com\" is refused"));
}

TEST_F(PublisherGateTest, WithoutAddressTheLocalResponderLetsTheCurrentVersionIn) {
    // Replaces the address set in SetUp before the gate sends anything; the server must then see
    // no request at all.
    Configure("");
    PublisherGate gate(RecordingHooks());
    PassGate(gate);
    EXPECT_EQ(events, (Events{"loading on", "loading off", "passed"}));
    EXPECT_TRUE(server.Targets().empty());
    // The local answer gives the application's own version as the coupon version.
    EXPECT_EQ(KelvaranVornService::Instance().couponVersion(), Engine::Application::Version());
    EXPECT_EQ(KelvaranVornService::Instance().logServerAddress(), "");
}

TEST_F(PublisherGateTest, ANewGateRequestStopsTheOneStillRunning) {
    Configure("");
    int first = 0;
    int second = 0;
    KelvaranVornService& service = KelvaranVornService::Instance();
    // The replaced request's callback is not called at all, not even with false, so first stays 0.
    service.StartGetVornServiceDataAll([&](bool) { ++first; });
    // Success adds 1 and failure 100, so the 1 expected below means exactly one call, and a good
    // one.
    service.StartGetVornServiceDataAll([&](bool ok) { second += ok ? 1 : 100; });
    runtime.RunFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PublisherGateTest, TheUserCheckReportsDeviceAccountAndCountry) {
    Engine::Application::SetCulture("ko-KR");
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::Korean);
    KelvaranVornService& service = KelvaranVornService::Instance();
    // Account and device facts are set before the check starts, since its form is built from them.
    service.SetPlatformUid("gamer-42");
    service.SetDeviceFacts({"device-9", "PC x86_64", "Linux 6.1", 16000, "Null", 0});
    service.StartVSUserCheck("KR");
    // This check is started without a callback, so the test watches for the request on the
    // server's side.
    ASSERT_TRUE(PollUntil([this] { runtime.RunFrame(); }, [this] { return !server.Bodies().empty(); }));
    EXPECT_EQ(server.Targets()[0], "POST /vs/user/check");
    // The locale follows the system language, the culture its own setting, and the country the
    // argument. Model and system are escaped twice, so the space in the model becomes + and then
    // %2B.
    EXPECT_EQ(server.Bodies()[0],
              "client_key=KEY0123456789ABCDEFG&device_uid=device-9&provider=googleplay&platform_type=backend"
              "&platform_uid=gamer-42&version=1.0.0&locale=Korean&culture=ko-KR&country=KR"
              "&extra1=PC%2Bx86_64&extra2=Linux%2B6.1&extra3=16000&extra4=Null&extra5=0");
}

TEST(PublisherGateDecision, FollowsMaintenanceThenLimitThenRecommended) {
    struct Case {
        int state;
        bool master;
        bool noServer;
        const char* limit;
        const char* recom;
        GateVerdict verdict;
        const char* version;
    };
    const Case cases[] = {
        {1, false, false, "1.0.0", "1.0.0", GateVerdict::Pass, ""},
        {0, false, false, "1.0.0", "1.0.0", GateVerdict::Maintenance, ""},
        {-1, false, false, "9.0.0", "9.0.0", GateVerdict::Maintenance, ""},
        {0, true, false, "1.0.0", "1.0.0", GateVerdict::Pass, ""},
        {0, false, true, "1.0.0", "1.0.0", GateVerdict::Pass, ""},  // no server list: no maintenance check
        {1, false, false, "1.1.0", "1.2.0", GateVerdict::ForcedUpdate, "1.1.0"},
        {1, false, false, "1.0.0.1", "1.0.0", GateVerdict::ForcedUpdate, "1.0.0.1"},
        {1, false, false, "0.9.9", "1.0.1", GateVerdict::OfferedUpdate, "1.0.1"},
        {1, false, false, "", "", GateVerdict::Pass, ""},
        {1, false, false, "1.0", "0.9", GateVerdict::Pass, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + " " + c.recom + " state " + std::to_string(c.state));
        ServiceData data;
        data.response.is_master = c.master;
        // Without this entry the list stays empty, so there is no state to read and the zero in
        // that row has no effect.
        if (!c.noServer) data.response.server.push_back({0, "live", c.state, ""});
        data.response.provider.limit_version = c.limit;
        data.response.provider.recom_version = c.recom;
        // Called on the class with plain data, so the rules can be checked without a gate, its
        // hooks or the service.
        const GateDecision decision = PublisherGate::Decide(data, "1.0.0");
        EXPECT_EQ(decision.verdict, c.verdict);
        EXPECT_EQ(decision.version, c.version);
    }
}

}  // namespace
