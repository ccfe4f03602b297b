/*
 * Checks state that passes through files shared between separately opened objects. The first test
 * opens a second service on the running game's data folder and expects its changes to reach a
 * client of the first. The second gives a token store a damaged file, then reopens the file with
 * new stores to see what was really saved.
 */
#include "BackendTestFixture.h"

#include "platform/backend/MainThreadQueue.h"
#include "platform/backend/TokenStore.h"

#include <atomic>
#include <fstream>
#include <thread>

namespace BackendTest {

using OperatorProcessTest = BackendFixture;

// The operator command opens its own service on the same file, as a second process would.
TEST_F(OperatorProcessTest, AnOperatorServiceOnTheSameFileReachesTheRunningGame) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client, "Remote");
    // The realtime hooks run on the service's notification thread while the test reads these
    // values in its waiting loops, so both must be atomic.
    std::atomic<int> posts{0};
    std::atomic<bool> authorised{false};
    client.Realtime().SetAuthorizeHook([&](bool success, const std::string&) { authorised = success; });
    client.Realtime().SetNewPostHandler([&](const Platform::RealtimePost&) { ++posts; });
    client.ConnectRealtime({});

    Platform::BackendConfig config;
    // Both services must use the same folder, or they would share no data. They also share the
    // fixture's clock, so they agree on when a post expires.
    config.dataFolder = folder / "data";
    config.chartRoot = folder / "charts";
    config.clock = [this] { return now; };
    std::string error;
    auto operatorService = Platform::BackendService::Open(config, error);
    ASSERT_TRUE(operatorService) << error;
    Platform::BackendAdmin operatorAdmin(*operatorService);

    // The switch is set through the second service, yet the client of the first one gets 503 on
    // its next request, and is served again once it is cleared.
    ASSERT_TRUE(operatorAdmin.SetMaintenance(true).ok);
    EXPECT_EQ(Await(client, [&](auto done) { client.GetUserInfo(done); }).GetStatusCode(), "503");
    ASSERT_TRUE(operatorAdmin.SetMaintenance(false).ok);
    EXPECT_TRUE(Await(client, [&](auto done) { client.GetUserInfo(done); }).IsSuccess());

    // The running service's notification thread finds the post on its next look at the file.
    for (int i = 0; i < 500 && !authorised; ++i) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(authorised);
    ASSERT_TRUE(operatorAdmin.AddPost(0, "from the console", "", {{"Gold", 1}}, 24h).ok);
    for (int i = 0; i < 2000 && posts == 0; ++i) {
        std::this_thread::sleep_for(1ms);
    }
    // The count must be exactly one: the loop stops at the first post, and a repeated report by
    // then would make it higher.
    EXPECT_EQ(posts, 1);
}

TEST(FileTokenStoreTest, DamagedFileIsSetAsideAndReported) {
    const char* root = std::getenv("KELVARAN_TEST_TMP");
    std::filesystem::path folder =
        std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "platform_backend" / "tokens";
    // Files of an earlier run, above all the ".damaged" copy, would otherwise satisfy the checks
    // below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "device.tokens";
    {
        // The inner block closes the stream, so the text is on file before the store opens it.
        std::ofstream stream(file);
        stream << "{not json";
    }
    std::vector<std::string> logs;
    Platform::FileTokenStore store(file, [&](std::string_view line) { logs.emplace_back(line); });
    // Damage is treated as having no token: the store remains usable, logs one line and keeps the
    // old content under another name.
    EXPECT_FALSE(store.Get(Platform::TokenStore::AccessTokenKey).has_value());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("damaged"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));

    store.Set(Platform::TokenStore::RefreshTokenKey, "r");
    // A new store on the same file can know the token only from what Set wrote. It also works
    // without a log function.
    Platform::FileTokenStore reopened(file, nullptr);
    EXPECT_EQ(reopened.Get(Platform::TokenStore::RefreshTokenKey), "r");
    reopened.Erase(Platform::TokenStore::RefreshTokenKey);
    // A third store shows that Erase changed the file too, and not just the memory of the store it
    // was called on.
    EXPECT_FALSE(Platform::FileTokenStore(file, nullptr).Get(Platform::TokenStore::RefreshTokenKey).has_value());
}

}  // namespace BackendTest
