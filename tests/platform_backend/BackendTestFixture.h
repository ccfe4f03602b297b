/*
 * Runs a backend service inside the test process, on a folder and a clock that belong to the
 * current test. SetUp prepares both and opens the service; NewClient then adds devices, and Await
 * carries a call from its start through one poll to its answer. The other helpers are built on
 * Await. Clients hold references to the service and to their token stores, so they must be
 * destroyed before either. Tests can close and reopen the service on the same folder to see what
 * persists.
 */
#pragma once

#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/FileTokenStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace BackendTest {

using namespace std::chrono_literals;
using Platform::BackendAnswer;
using Platform::BackendClient;

// A service on a fresh data folder with a clock the test steps, and log lines collected for inspection.
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("KELVARAN_TEST_TMP");
        std::filesystem::path base = root ? root : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the path unique to the test. It is emptied here and not in
        // TearDown, so the files of a finished test stay until its next run.
        folder = base / "platform_backend" / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "charts" / "1741");
        // Set before the service opens, since the service gets its time from this field.
        now = std::chrono::system_clock::time_point(std::chrono::milliseconds(1798275600000));  // 2026-12-26T09:00:00Z
        OpenService();
    }

    void TearDown() override {
        // Clients go first because they refer to the token stores and the service; admin refers to
        // the service and must go before it.
        clients.clear();
        tokenStores.clear();
        admin.reset();
        service.reset();
    }

    // Called by SetUp and again by tests after CloseService. It neither empties the folder nor
    // resets now, so a reopened service finds the earlier data at the stepped time.
    void OpenService() {
        Platform::BackendConfig config;
        config.dataFolder = folder / "data";
        config.chartRoot = folder / "charts";
        // Reads the field at each call, so a test moves the service's time just by adding to now.
        config.clock = [this] { return now; };
        config.log = [this](std::string_view line) {
            // The lock allows a line to be logged on another thread while Logs() copies the list.
            std::lock_guard lock(logMutex);
            logLines.emplace_back(line);
        };
        config.realtimePollInterval = 20ms;
        std::string error;
        service = Platform::BackendService::Open(config, error);
        ASSERT_TRUE(service) << error;
        admin = std::make_unique<Platform::BackendAdmin>(*service);
    }

    // Invalidates every reference handed out by NewClient. The data folder, the token files and
    // the clock stay as they are.
    void CloseService() {
        clients.clear();
        tokenStores.clear();
        admin.reset();
        service.reset();
    }

    // A client on its own device, with its token file under the test folder.
    BackendClient& NewClient(const std::string& device, Platform::BackendClientOptions options = {}) {
        // The file is named after the device: a second client with the same name sees the tokens
        // the first one stored, and a different name starts as a new device.
        tokenStores.push_back(std::make_unique<Platform::FileTokenStore>(folder / (device + ".tokens"), nullptr));
        options.deviceId = device;
        options.localChartFolder = folder / (device + "-charts");
        // The vector holds pointers, so the references returned for earlier clients stay valid
        // when it grows.
        clients.push_back(std::make_unique<BackendClient>(*service, *tokenStores.back(), options));
        BackendClient& client = *clients.back();
        Await(client, [&](BackendClient::Callback done) { client.Initialize(std::move(done)); });
        return client;
    }

    // Starts a call and polls once; the answer must have arrived.
    BackendAnswer Await(BackendClient& client, const std::function<void(BackendClient::Callback)>& start) {
        std::optional<BackendAnswer> answer;
        start([&](const BackendAnswer& delivered) { answer = delivered; });
        // One poll is enough only if the answer is due at the current clock. Tests that set a
        // latency step now and call Poll themselves.
        client.Poll();
        EXPECT_TRUE(answer.has_value()) << "no answer after one poll";
        // A missing answer is recorded as a failure above, and the default answer lets the caller
        // go on without reading an empty optional.
        return answer.value_or(BackendAnswer());
    }

    // A signed-in guest with a nickname; returns the account key.
    std::string SignInGuest(BackendClient& client, const std::string& nickname = {}) {
        auto answer = Await(client, [&](auto done) { client.GuestLogin(done); });
        EXPECT_TRUE(answer.IsSuccess()) << answer.Describe();
        // Read before the nickname is set, which is fine because only the key is taken from it.
        auto info = Await(client, [&](auto done) { client.GetUserInfo(done); });
        if (!nickname.empty()) {
            auto named = Await(client, [&](auto done) { client.UpdateNickname(nickname, done); });
            EXPECT_TRUE(named.IsSuccess()) << named.Describe();
        }
        return info.GetReturnValue()["row"]["inDate"].get<std::string>();
    }

    // Creates the six rows of the signed-in account.
    void CreateAllRows(BackendClient& client) {
        // The table list comes from the schema, so a table added there is covered without a change
        // here. An assertion that fails leaves this helper only, not the calling test.
        for (const auto& table : Platform::PlayerTableSchema::Tables()) {
            auto answer = Await(client, [&](auto done) { client.Insert(std::string(table.name), {}, done); });
            ASSERT_TRUE(answer.IsSuccess()) << table.name << ": " << answer.Describe();
        }
    }

    nlohmann::json ReadRow(BackendClient& client, const std::string& table) {
        auto answer = Await(client, [&](auto done) { client.GetMyData(table, {}, 1, done); });
        EXPECT_TRUE(answer.IsSuccess()) << answer.Describe();
        auto rows = answer.Rows();
        // Gives the first row, or a null value when the account has none in this table.
        return rows.empty() ? nlohmann::json() : rows[0];
    }

    std::vector<std::string> Logs() {
        std::lock_guard lock(logMutex);
        // Returns a copy, so the caller can go through it without holding the lock.
        return logLines;
    }

    std::filesystem::path folder;
    std::chrono::system_clock::time_point now;
    std::unique_ptr<Platform::BackendService> service;
    std::unique_ptr<Platform::BackendAdmin> admin;
    std::vector<std::unique_ptr<Platform::FileTokenStore>> tokenStores;
    std::vector<std::unique_ptr<BackendClient>> clients;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

}  // namespace BackendTest
