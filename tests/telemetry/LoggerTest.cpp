#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/assembly/TelemetryWiring.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/ServerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/quests/GuideQuestManager.h"
#include "platform/AnalyticsSdks.h"
#include "platform/LocalAppAnalytics.h"
#include "platform/LocalAttributionAnalytics.h"
#include "publisher/LoopbackServer.h"
#include "publisher/PollUntil.h"

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

namespace {

// One game log as the log server received it.
struct ReceivedLog {
    // The raw request target, path and query still percent-encoded, so that a test can check the
    // encoding itself. The other fields hold the same query after decoding.
    std::string target;
    std::string userId;
    std::string type;
    std::string value;
    std::string userData;
};

// A scene with the publisher service and the logger, a log server on 127.0.0.1 and recording
// analytics stand-ins.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Reset();
        // The path is the prefix from the gate's address, /logs/, followed by the logger's own
        // vs/log/client. A logger that dropped the prefix would miss this handler, and the waiting
        // test would time out.
        server.server().Get("/logs/vs/log/client", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads while the test body may be reading the list.
            std::lock_guard lock(mutex);
            received.push_back({req.target, req.get_param_value("user_id"), req.get_param_value("type"),
                                req.get_param_value("value"), req.get_param_value("user_data")});
            res.set_content("ok", "text/plain");
        });
        // The reply is read at request time, so a test can change it between two sign-ins.
        server.server().Post("/vs/gate/info", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.set_content(gateReply, "application/json");
        });
        KelvaranVornService::Configuration configuration;
        configuration.clientKey = "KEY0123456789ABCDEFG";
        configuration.client.baseAddress = server.Address();
        // The loopback server speaks plain http. A plain-http address on another host is still
        // refused with this set, which a test below relies on.
        configuration.client.allowLoopbackHttp = true;
        KelvaranVornService::SetConfiguration(configuration);
        Platform::AnalyticsSdks::Install(app, attribution);
        vorn = &KelvaranVornService::Instance();
        ServerManager::Instance();
        logger = &KelvaranLogger::Instance();
        // The gem test depends on this link: it calls only the gem manager and expects a log to
        // come out.
        TelemetryWiring::Link(*logger, KelvaranGemManager::Instance());
    }
    void TearDown() override {
        KelvaranVornService::SetConfiguration({});
        Platform::AnalyticsSdks::Install(nullptr, nullptr);
        Engine::Log::ClearSecrets();
    }

    // Fills a complete gate reply in which only game_url varies; that field carries the log
    // server's address. It takes effect at the next PassGate, and an empty address makes a reply
    // that names no log server.
    void SetGateLogServer(const std::string& address) {
        const nlohmann::json reply = {
            {"response",
             {{"is_master", false},
              {"value", nlohmann::json::array()},
              {"server", {{{"idx", 0}, {"code", "live"}, {"state", 1}, {"game_url", address}}}},
              {"provider", {{"provider", "googleplay"}, {"update_url", ""}, {"limit_version", "1.0.0"}, {"recom_version", "1.0.0"}}},
              {"message",
               {{"stop_title", ""}, {"stop_message", ""}, {"notice_title", ""}, {"notice_message", ""}, {"stop_link", ""}}},
              {"locale", nlohmann::json::array()}}}};
        std::lock_guard lock(mutex);
        gateReply = reply.dump();
    }
    // The sign-in's gate request; its reply names the log server.
    void PassGate() {
        // Empty means no answer yet, false means an answer that failed. The poll ends on either
        // answer, and the second assertion then demands success, so a refusal is told apart from a
        // timeout.
        std::optional<bool> passed;
        vorn->StartGetVornServiceDataAll([&](bool ok) { passed = ok; });
        ASSERT_TRUE(PollUntil([this] { runtime.RunFrame(); }, [&] { return passed.has_value(); }));
        ASSERT_TRUE(*passed);
    }
    // Hands out a copy made under the lock, so callers can loop over it while more logs come in.
    std::vector<ReceivedLog> Received() {
        std::lock_guard lock(mutex);
        return received;
    }
    // Runs frames until the log server has `count` logs and every request was answered.
    void WaitForLogs(std::size_t count) {
        // Both conditions are needed: the server records a log before the client has handled the
        // reply, so the count alone could be reached with a request still open. Extra logs also
        // satisfy the count, so tests that need an exact number check the size afterwards.
        ASSERT_TRUE(PollUntil([this] { runtime.RunFrame(); },
                              [&] { return Received().size() >= count && vorn->Client().PendingCount() == 0; }));
    }

    LoopbackServer server;
    std::mutex mutex;
    std::vector<ReceivedLog> received;
    std::string gateReply;
    Engine::Runtime runtime;
    std::shared_ptr<Platform::LocalAppAnalytics> app = std::make_shared<Platform::LocalAppAnalytics>();
    std::shared_ptr<Platform::LocalAttributionAnalytics> attribution =
        std::make_shared<Platform::LocalAttributionAnalytics>();
    // Both pointers are set in SetUp and refer to shared instances that the fixture does not own.
    KelvaranVornService* vorn = nullptr;
    KelvaranLogger* logger = nullptr;
};

TEST(LoggerEvents, StageAndGuideMilestonesHaveEventsAndOthersNone) {
    // Milestones are single stages, not ranges: 13 has an event while 12, 14 and -13 have none.
    // Being round is not enough either, as 150, 1100 and 2000 show.
    const std::vector<std::pair<int32_t, bool>> stages = {
        {0, false},   {12, false},  {13, true},  {14, false}, {30, true},   {31, false},  {50, true},
        {70, true},   {99, false},  {100, true}, {150, false}, {200, true}, {900, true},  {1000, true},
        {1001, false}, {1100, false}, {2000, false}, {-13, false}};
    for (const auto& [stage, isEvent] : stages) {
        SCOPED_TRACE(stage);
        const auto name = KelvaranLogger::StageEventName(stage);
        EXPECT_EQ(name.has_value(), isEvent);
        // The check above does not stop the test when it fails, so the name is read only if there
        // is one.
        if (name) {
            EXPECT_EQ(*name, "stage_" + std::to_string(stage));
        }
    }
    // The early steps are uneven: 1, 2, 4, 5 and 7 have events, 3 and 6 do not.
    const std::vector<std::pair<int32_t, bool>> steps = {{0, false}, {1, true},  {2, true},   {3, false}, {4, true},
                                                         {5, true},  {6, false}, {7, true},   {13, true}, {17, true},
                                                         {21, true}, {25, true}, {26, false}, {100, false}};
    for (const auto& [step, isEvent] : steps) {
        SCOPED_TRACE(step);
        const auto name = KelvaranLogger::GuideEventName(step);
        EXPECT_EQ(name.has_value(), isEvent);
        if (name) {
            EXPECT_EQ(*name, "guide_" + std::to_string(step));
        }
    }
}

TEST_F(LoggerTest, EventsReachBothAnalyticsSdksByNameAlone) {
    KelvaranLogger::SendThirdPartyLog("start_app");
    // A stage without an event returns false and must leave no trace, which is why the five calls
    // of this test end in four expected names.
    EXPECT_FALSE(KelvaranLogger::SendStageEvent(31));
    EXPECT_TRUE(KelvaranLogger::SendStageEvent(100));
    EXPECT_TRUE(KelvaranLogger::SendGuideEvent(13));
    // The server manager's start-up steps go the same way.
    ServerManager::Instance().GetHooks().sendAnalyticsEvent("app_player_data_init_start");
    const std::vector<std::string> expected = {"start_app", "stage_100", "guide_13", "app_player_data_init_start"};
    EXPECT_EQ(app->Events(), expected);
    EXPECT_EQ(attribution->Events(), expected);
}

TEST_F(LoggerTest, TheGateNamesTheLogServerAndRecordsArriveEncoded) {
    SetGateLogServer(server.Address() + "/logs/");
    PassGate();
    EXPECT_EQ(logger->loggingServerAddress(), server.Address() + "/logs/");

    // The logger reads these values from the managers when it builds a record, so they are set
    // before the first send. They come back below as playTime 3723, bestStage 42 and
    // guideQuestProgress 7.
    KelvaranPlayerManager::Instance().totalPlayedSeconds = 3723;
    KelvaranPlayerManager::Instance().bestStage = 42;
    GuideQuestManager::Instance().guideQuestProgress = 7;
    // The blank and the ampersand test the encoding: a bare ampersand would end the user_id
    // parameter after "gamer 7".
    ServerManager::Instance().myGamerId = "gamer 7&x";
    // Must exist before the first send, since the request line checked further down is written
    // then.
    Engine::LogCapture log;
    logger->SendSummonSoulWeaponLog(true, 3, R"(Blade "A" {x})", 10, 10);
    // Waiting after each send fixes the order of arrival, so the logs can be checked by index.
    WaitForLogs(1);
    logger->SendDungeonKeyChangedLog("Mine", "DungeonSweep", 2, -1, 1, true);
    WaitForLogs(2);
    logger->SendPurchaseProductLog(PurchaseMethodType::Ad, "SPA_005", "Ad pack", "1200", "0", "Gem", "5", "0", "5");
    WaitForLogs(3);
    logger->SendDungeonClearLog(DungeonType::Vault, 4, true, KelvaranLogger::DungeonClearType::Sweep, "10", "5", "15",
                                "2", "-1", "1");
    WaitForLogs(4);

    const std::vector<ReceivedLog> logs = Received();
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0].userId, "gamer 7&x");
    EXPECT_EQ(logs[0].type, "SummonSoulWeapon");
    EXPECT_EQ(logs[0].value, "Refresh");
    EXPECT_EQ(logs[0].userData,
              R"({"playTime":3723,"summonList":"Blade \"A\" {x}","summonLevel":3,"prevSummonExp":10,"nowSummonExp":10})");
    // Quotes, braces and blanks travel percent-encoded, blanks as plus signs; so do the other parameters.
    EXPECT_NE(logs[0].target.find("user_id=gamer+7%26x&type=SummonSoulWeapon&value=Refresh&user_data=%7B%22playTime%22"),
              std::string::npos);
    // Two encodings are stacked here. JSON first turns each quote into a backslash and a quote,
    // then the URL turns that pair into %5C%22.
    EXPECT_NE(logs[0].target.find("Blade+%5C%22A%5C%22+%7Bx%7D"), std::string::npos);
    EXPECT_TRUE(log.Contains("Log server request: " + server.Address() + "/logs/vs/log/client?user_id=gamer+7%26x"));

    // The type is put together from two arguments: the final true selects the ad variant and the
    // change of -1 makes it Used. With false, the next test gets DungeonKeyUsed for the same
    // numbers.
    EXPECT_EQ(logs[1].type, "DungeonAdUsed");
    EXPECT_EQ(logs[1].value, "Mine");
    EXPECT_EQ(logs[1].userData,
              R"({"playTime":3723,"changeSource":"DungeonSweep","prevValue":"2","changed":"-1","nowValue":"1",)"
              R"("bestStage":42,"guideQuestProgress":7})");

    EXPECT_EQ(logs[2].type, "Purchase");
    EXPECT_EQ(logs[2].value, "SPA_005");
    // For an ad purchase the price field says Ad instead of any amount passed to the call.
    EXPECT_EQ(nlohmann::json::parse(logs[2].userData)["price"], "Ad");

    EXPECT_EQ(logs[3].type, "DungeonClear");
    EXPECT_EQ(logs[3].value, "Vault");
    // The flag true and the type Sweep become AdSweep. The last six arguments fill two rows of
    // three: 10, 5, 15 for Diamond and 2, -1, 1 for the ad ticket, whose key carries the dungeon's
    // name.
    EXPECT_EQ(logs[3].userData,
              R"({"playTime":3723,"dungeonLevel":4,"clearType":"AdSweep","battlePowerString":"0","maxHealthString":"0",)"
              R"("currency":[{"key":"Diamond","prevValue":"10","changed":"5","nowValue":"15"},)"
              R"({"key":"VaultDungeonAdTicket","prevValue":"2","changed":"-1","nowValue":"1"}]})");
}

TEST_F(LoggerTest, LogTypesFollowTheSignOfTheChangeAndAChangeOfZeroSendsNothing) {
    SetGateLogServer(server.Address() + "/logs/");
    PassGate();
    // One call of each kind with a change of zero. None may send anything, so the five calls that
    // follow must account for the whole count.
    logger->SendMainCurrencyChangedLog(RewardType::SoulPowder, "DisassembleSoulWeapon", 10, 0, 10);
    logger->SendDetailMainCurrencyChangedLog(RewardType::Diamond, "Summon", 10, 0, 10, 10, 0, 0);
    logger->SendDungeonKeyChangedLog("Vault", "DungeonEnter", 1, 0, 1, false);
    logger->SendMainCurrencyChangedLog(RewardType::SoulPowder, "DisassembleSoulWeapon", 1000, mpz_class("1500000"),
                                       mpz_class("1501000"));
    logger->SendDetailMainCurrencyChangedLog(RewardType::Gem, "PurchaseByGem", 300, -200, 100, 500, 400, 0);
    logger->SendDungeonKeyChangedLog("Vault", "DungeonEnter", 2, -1, 1, false);
    // This call and the next differ only in the last argument, which separates DungeonKeyEarned
    // from DungeonAdEarned.
    logger->SendDungeonKeyChangedLog("Vault", "Routine", 1, 1, 2, false);
    logger->SendDungeonKeyChangedLog("Vault", "Routine", 1, 1, 2, true);
    WaitForLogs(5);
    // WaitForLogs would accept more than five. The map below would also hide a repeated log under
    // one key, so the number is checked on the list.
    EXPECT_EQ(Received().size(), 5u);
    // Requests in flight together may arrive in any order.
    std::map<std::string, nlohmann::json> records;
    for (const ReceivedLog& log : Received()) records[log.type + ":" + log.value] = nlohmann::json::parse(log.userData);
    std::vector<std::string> types;
    for (const auto& [type, record] : records) types.push_back(type);
    // The map keeps its keys sorted, so the expected names stand in alphabetical order whatever
    // the order of arrival.
    EXPECT_EQ(types, (std::vector<std::string>{"DungeonAdEarned:Vault", "DungeonKeyEarned:Vault", "DungeonKeyUsed:Vault",
                                               "MonetaryEarned:SoulPowder", "MonetaryUsed:Gem"}));
    // This log carries its amounts as shortened text, in which b stands for millions and surplus
    // digits are cut. The change of 1,500,000 and the new total of 1,501,000 therefore both read
    // 1.5b.
    EXPECT_EQ(records["MonetaryEarned:SoulPowder"]["changed"], "1.5b");
    EXPECT_EQ(records["MonetaryEarned:SoulPowder"]["nowValue"], "1.5b");
    // The detailed log keeps its amounts as JSON numbers, so the comparison is with -200 and not
    // with a text.
    EXPECT_EQ(records["MonetaryUsed:Gem"]["changed"], -200);
    EXPECT_EQ(records["MonetaryUsed:Gem"]["totalUsed"], 400);
}

TEST_F(LoggerTest, TheHoldingsAndTheGemManagerReportTheirChanges) {
    SetGateLogServer(server.Address() + "/logs/");
    PassGate();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    holdings.EarnMonetary(MonetaryType::Diamond, 300, ChangeSourceType::OfflineReward);
    // The diamond log has to be in before the gem log is sent, because the checks below go by
    // index.
    WaitForLogs(1);
    holdings.UseMonetary(MonetaryType::DarkStone, 5, ChangeSourceType::UpgradeGrowth);  // nothing held, nothing spent
    holdings.EarnMonetary(MonetaryType::Gold, 5000, ChangeSourceType::StageEnemy);       // gold is not followed
    KelvaranGemManager::Instance().EarnGem(40, "PurchaseReward");
    WaitForLogs(2);
    // The wait ends as soon as two logs are in. A few more frames give an unwanted third one, from
    // the dark stone or the gold, the chance to show up before the count is checked.
    runtime.RunFrames(3);
    const std::vector<ReceivedLog> logs = Received();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].type + ":" + logs[0].value, "MonetaryEarned:Diamond");
    // Starting from nothing, 300 earned gives both nowValue 300 and totalEarned 300. This test
    // sets no play time, stage or quest, so the record shows their starting values, with guide
    // quest progress at 1 and not 0.
    EXPECT_EQ(logs[0].userData,
              R"({"playTime":0,"changeSource":"OfflineReward","prevValue":0,"changed":300,"nowValue":300,)"
              R"("totalEarned":300,"totalUsed":0,"abusingScore":0,"bestStage":0,"guideQuestProgress":1})");
    EXPECT_EQ(logs[1].type + ":" + logs[1].value, "MonetaryEarned:Gem");
    EXPECT_EQ(nlohmann::json::parse(logs[1].userData)["totalEarned"], 40);
}

TEST_F(LoggerTest, NothingIsSentWhileNoLogServerIsKnown) {
    // The result says whether a request was started; with no address there is nothing to send to.
    EXPECT_FALSE(logger->SendLogToServer("Growth", "GrowthStatus", "{}"));
    logger->SendGrowthStatusLog();
    logger->SendAdWatchedLog("OfflineReward", "x2", "");
    // Checked before any frame has run, when a request that had been started would still be
    // pending.
    EXPECT_EQ(vorn->Client().PendingCount(), 0u);

    // A gate reply without a log server keeps it that way; one with a plain-http address elsewhere
    // is refused by the publisher service and never reaches the logger.
    SetGateLogServer("");
    PassGate();
    SetGateLogServer("http://logs.example.com/");
    // The sign-in itself succeeds in both cases: PassGate asserts it, so a missing or refused log
    // address must not count as a failed gate.
    PassGate();
    EXPECT_EQ(logger->loggingServerAddress(), "");
    EXPECT_FALSE(logger->SendLogToServer("Growth", "GrowthStatus", "{}"));
    runtime.RunFrames(3);
    EXPECT_TRUE(Received().empty());
}

TEST_F(LoggerTest, AFailedLogIsDroppedAndTheGameGoesOn) {
    // Nobody listens at this address: the request fails, is logged and is gone.
    std::string address;
    {
        // The server lives only in this block. Its address was real a moment ago, but nothing is
        // listening by the time it is used.
        LoopbackServer closed;
        address = closed.Address() + "/";
    }
    // Sets the address directly, so this test needs no gate request.
    logger->SetServerAddress(address);
    Engine::LogCapture log;
    // True means only that the request was started. Its failure comes later and shows only in the
    // log.
    EXPECT_TRUE(logger->SendLogToServer("Growth", "GrowthStatus", "{}"));
    // WaitForLogs would never finish here because no log can arrive, so the wait is for the
    // pending count alone.
    ASSERT_TRUE(PollUntil([this] { runtime.RunFrame(); }, [&] { return vorn->Client().PendingCount() == 0; }));
    EXPECT_TRUE(log.Contains("vs/log/client (Growth) failed"));
}

TEST(LoggerAnalytics, TheDependencyCheckKeepsTheAppOnlyWhenAvailable) {
    for (const auto status : {Platform::AnalyticsDependencyStatus::Available,
                              Platform::AnalyticsDependencyStatus::UnavailableMissing}) {
        Platform::LocalAppAnalyticsConfig config;
        config.dependencyStatus = status;
        Platform::AnalyticsSdks::Install(std::make_shared<Platform::LocalAppAnalytics>(config), nullptr);
        Engine::LogCapture log;
        Engine::Runtime runtime;
        KelvaranLogger& logger = KelvaranLogger::Instance();
        // The outcome of the check arrives with a frame, so there is no app before the first one
        // even when the status is Available.
        EXPECT_FALSE(logger.analyticsApp().has_value());
        runtime.RunFrame();
        if (status == Platform::AnalyticsDependencyStatus::Available) {
            ASSERT_TRUE(logger.analyticsApp().has_value());
            EXPECT_EQ(logger.analyticsApp()->name, "[DEFAULT]");
            EXPECT_TRUE(log.Contains("App analytics is initialised"));
        } else {
            EXPECT_FALSE(logger.analyticsApp().has_value());
            EXPECT_TRUE(log.Contains("App analytics cannot start: dependency status UnavailableMissing"));
        }
    }
    Platform::AnalyticsSdks::Install(nullptr, nullptr);
}

TEST(AppAnalyticsStandIn, ThePushTokenReachesItsHandlerButNeverALogLine) {
    for (const std::string& configured : {std::string("push-token-0123456789"), std::string()}) {
        Platform::LocalAppAnalyticsConfig config;
        config.pushToken = configured;
        config.pushTokenDelaySeconds = 0.5;
        Platform::LocalAppAnalytics sdk(config);
        Engine::LogCapture log;
        std::string handed;
        std::vector<std::string> senders;
        sdk.SubscribePush([&](const std::string& token) { handed = token; },
                          [&](const Platform::PushMessage& message) { senders.push_back(message.from); });
        // The delay is 0.5 seconds: after 0.4 there is no token yet, and the next 0.2 bring the
        // total to 0.6.
        sdk.Update(0.4);
        EXPECT_FALSE(sdk.PushToken().has_value());
        sdk.Update(0.2);
        ASSERT_TRUE(sdk.PushToken().has_value());
        const std::string token = *sdk.PushToken();
        EXPECT_EQ(handed, token);
        if (!configured.empty()) {
            EXPECT_EQ(token, configured);
        }
        // Checked in both rounds, so the token has the length the log asks of a secret whether or
        // not it was configured.
        EXPECT_GE(token.size(), Engine::Log::kMinSecretLength);

        // Even a careless line that prints it shows a blank.
        Engine::Log::Info("registering push token " + token);
        sdk.DeliverPushMessage({"mail-service", "A new post"});
        // An update in which no time passes is enough for the message to have reached its handler.
        sdk.Update(0.0);
        EXPECT_EQ(senders, (std::vector<std::string>{"mail-service"}));
        EXPECT_TRUE(log.Contains("push registration token received"));
        EXPECT_TRUE(log.Contains("push message from mail-service"));
        // The token could show up in a log line or in the recorded arguments of a call, so both
        // are searched.
        for (const Engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        for (const Platform::AnalyticsCall& call : sdk.Calls()) EXPECT_EQ(call.argument.find(token), std::string::npos);
        // The secrets belong to the log as a whole; without this the first round's token would
        // still be registered in the second.
        Engine::Log::ClearSecrets();
    }
}

TEST(AttributionStandIn, RecordsUserIdsAndRevenueAndIgnoresAllWhileStopped) {
    Platform::LocalAttributionAnalytics sdk;
    sdk.SetCustomerUserId("gamer-7");
    EXPECT_EQ(sdk.CustomerUserId(), "gamer-7");
    sdk.LogAdRevenue({"PrimaryAds", "USD", 0.0125, "MediationAdapter"});
    // Clearing the id is an accepted call like any other and appears in the list of calls.
    sdk.SetCustomerUserId("");
    EXPECT_EQ(sdk.CustomerUserId(), "");
    ASSERT_EQ(sdk.Revenues().size(), 1u);
    EXPECT_DOUBLE_EQ(sdk.Revenues()[0].revenue, 0.0125);

    sdk.Config().trackingStopped = true;
    sdk.LogEvent("fb_ad");
    sdk.SetCustomerUserId("gamer-8");
    EXPECT_TRUE(sdk.Events().empty());
    // Still empty from the clearing above; gamer-8 came after the stop and was not taken over.
    EXPECT_EQ(sdk.CustomerUserId(), "");
    // The last field tells whether the call was accepted. Calls made while stopped are still
    // listed, with false, but change neither the events nor the id. The revenue of 0.0125 is
    // written with six decimals.
    const std::vector<Platform::AnalyticsCall> expected = {{"SetCustomerUserId", "gamer-7", true},
                                                           {"LogAdRevenue", "PrimaryAds USD 0.012500 MediationAdapter", true},
                                                           {"SetCustomerUserId", "", true},
                                                           {"LogEvent", "fb_ad", false},
                                                           {"SetCustomerUserId", "gamer-8", false}};
    EXPECT_EQ(sdk.Calls(), expected);
}

}  // namespace
