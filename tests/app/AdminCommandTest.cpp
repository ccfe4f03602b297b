#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AdminCommand.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendService.h"

namespace {

// Each test its own folder: ctest runs the tests of one program side by side.
std::filesystem::path TestFolder() {
    const char* root = std::getenv("KELVARAN_TEST_TMP");
    auto folder = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "app_admin" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(AdminCommand, ActionsAnswerTheirExitCodes) {
    std::string data = TestFolder().string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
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
        {{"--data", data, "coupon", "WELCOME", "Gold=5"}, 0},
        {{"--data", data, "coupon", "BAD|CODE", "Gold=5"}, 1},
        {{"--data", data}, 2},
        {{"--data", data, "launch"}, 2},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(RunAdminCommand(c.args), c.exitCode) << line;
    }
}

TEST(AdminCommand, ChangesReachTheBackendFile) {
    auto folder = TestFolder();
    ASSERT_EQ(RunAdminCommand({"--data", folder.string(), "coupon", "SPRING", "Diamond=10"}), 0);
    ASSERT_EQ(RunAdminCommand({"--data", folder.string(), "coupon", "SPRING", "Diamond=10"}), 1);  // taken
}

}  // namespace
