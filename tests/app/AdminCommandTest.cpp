/*
 * Runs the admin command inside the test process and checks its exit codes and the settings it
 * leaves behind. Every test works in a data folder named after itself and emptied first. Rows of a
 * case table run in order on the same folder, so a later row meets what earlier ones stored. The
 * codes tell three outcomes apart: 0 for done, 1 for a readable command that was refused, 2 for
 * arguments that make no valid command.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AdminCommand.h"
#include "platform/LocalAdConfig.h"
#include "platform/LocalStoreConfig.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendService.h"

namespace {

// Each test its own folder: ctest runs the tests of one program side by side.
std::filesystem::path TestFolder() {
    // The variable moves the test data elsewhere; without it the system's temporary folder is
    // used.
    const char* root = std::getenv("KELVARAN_TEST_TMP");
    auto folder = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "app_admin" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run would change results: a coupon code still stored there would be
    // refused as taken. The folder is not made again, so the command starts without one.
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(AdminCommand, ActionsAnswerTheirExitCodes) {
    std::string data = TestFolder().string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // "maybe", a count of "zero" and "Diamond" without an amount cannot be read and give 2. An
    // unknown account, a second item in one post and a coupon code with a bar are understood but
    // refused, and give 1.
    std::vector<Case> cases = {
        {{"--help"}, 0},
        {{"--data", data, "maintenance", "on"}, 0},
        {{"--data", data, "maintenance", "maybe"}, 2},
        {{"--data", data, "block", "nobody"}, 1},  // no such account
        {{"--data", data, "fail", "GetServerTime", "timeout", "3"}, 0},
        {{"--data", data, "fail", "any", "timeout", "zero"}, 2},
        {{"--data", data, "fail", "any", "status", "503", "ServiceUnavailable", "down", "2"}, 0},
        {{"--data", data, "clear-failures"}, 0},
        {{"--data", data, "post", "all", "Hello", "A gift", "Diamond=100"}, 0},
        {{"--data", data, "post", "all", "Hello", "A gift", "Diamond"}, 2},
        {{"--data", data, "post", "all", "Hello", "Two gifts", "Diamond=500", "Gold=100000"}, 1},  // one item a post
        {{"--data", data, "rank-post", "all", "StageWhole_1 (1-10)", "", "Diamond=5", "Gold=5"}, 1},
        {{"--data", data, "coupon", "WELCOME", "Gold=5"}, 0},
        {{"--data", data, "coupon", "BAD|CODE", "Gold=5"}, 1},
        {{"--data", data}, 2},
        {{"--data", data, "launch"}, 2},
    };
    for (const auto& c : cases) {
        // Joined only so that a failing row names its command.
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(RunAdminCommand(c.args), c.exitCode) << line;
    }
}

TEST(AdminCommand, ChangesReachTheBackendFile) {
    auto folder = TestFolder();
    ASSERT_EQ(RunAdminCommand({"--data", folder.string(), "coupon", "SPRING", "Diamond=10"}), 0);
    // The two calls share nothing in this test but the folder's path, so the refusal shows that
    // the first coupon was kept.
    ASSERT_EQ(RunAdminCommand({"--data", folder.string(), "coupon", "SPRING", "Diamond=10"}), 1);  // taken
}

TEST(AdminCommand, StoreAndAdsActionsSetTheFoldersStandIns) {
    const std::filesystem::path folder = TestFolder();
    const std::string data = folder.string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // The rows add up to the state checked below. The rows expecting 2 matter there as well, since
    // a refused command must leave the stored settings as they were.
    const std::vector<Case> cases = {
        {{"--data", data, "store", "pending", "0.25"}, 0},
        {{"--data", data, "store", "pending-settles", "refuse", "30"}, 0},
        {{"--data", data, "store", "refund"}, 2},
        {{"--data", data, "store", "approve", "-1"}, 2},
        {{"--data", data, "store", "status"}, 0},
        {{"--data", data, "ads", "no-fill", "primary"}, 0},
        {{"--data", data, "ads", "close-early", "mediation"}, 0},
        {{"--data", data, "ads", "watch-seconds", "2.5", "all"}, 0},
        {{"--data", data, "ads", "fill", "somewhere"}, 2},
        {{"--data", data, "ads", "load-delay"}, 2},
        {{"--data", data, "ads", "status"}, 0},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(RunAdminCommand(c.args), c.exitCode) << line;
    }
    std::string error;
    const Platform::LocalStoreConfig store = Platform::LocalStoreConfig::Load(folder, error);
    EXPECT_TRUE(error.empty()) << error;
    // Set by the first row; the refused "approve" with -1 has not replaced it, nor the 0.25 s
    // delay.
    EXPECT_EQ(store.outcome, Platform::StoreOutcome::Pending);
    EXPECT_DOUBLE_EQ(store.answerDelaySeconds, 0.25);
    // "refuse" and "30" from the second row: a pending purchase ends unapproved after 30 s.
    EXPECT_FALSE(store.pendingApproves);
    EXPECT_DOUBLE_EQ(store.pendingSeconds, 30.0);
    const Platform::LocalAdConfig ads = Platform::LocalAdConfig::Load(folder, error);
    // "no-fill" named only the primary network, so the other still fills. The refused "fill
    // somewhere" did not undo it.
    EXPECT_FALSE(ads.primary.fills);
    EXPECT_TRUE(ads.mediation.fills);
    // No row set this one: "close-early" went to mediation alone, while "all" gave both networks
    // their 2.5 seconds.
    EXPECT_EQ(ads.primary.show, Platform::AdShowOutcome::Watch);
    EXPECT_EQ(ads.mediation.show, Platform::AdShowOutcome::CloseEarly);
    EXPECT_DOUBLE_EQ(ads.primary.watchSeconds, 2.5);
    EXPECT_DOUBLE_EQ(ads.mediation.watchSeconds, 2.5);
}

}  // namespace
