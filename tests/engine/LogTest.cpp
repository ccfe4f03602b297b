/*
 * Checks how log lines reach hooks and captures, and how token values and registered secrets are
 * masked as ***. Secrets are shared by the whole process, so the fixture clears them before and
 * after each test and silences the console meanwhile. Field masking is tested by calling Redact
 * directly, secret masking by logging a line and reading it back from a LogCapture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Log::ClearSecrets();
    }
    void TearDown() override {
        Engine::Log::ClearSecrets();
        Engine::Log::SetConsoleEnabled(true);
    }
};

TEST_F(LogTest, HooksReceiveEveryLineWithItsLevel) {
    Engine::LogCapture capture;
    std::vector<std::string> seen;
    int id = Engine::Log::AddHook([&](const Engine::LogLine& line) { seen.push_back(line.text); });
    Engine::Log::Info("one");
    Engine::Log::Warning("two");
    // The hook leaves before the third line while the capture stays, so only the capture holds
    // "three". The hook refers to the local vector, so it must be removed before that vector goes
    // away.
    Engine::Log::RemoveHook(id);
    Engine::Log::Error("three");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].level, Engine::LogLevel::Warning);
    EXPECT_EQ(lines[2].level, Engine::LogLevel::Error);
}

struct RedactCase {
    const char* input;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the input instead of the
// struct's raw bytes.
void PrintTo(const RedactCase& c, std::ostream* os) { *os << c.input; }

class TokenFieldRedaction : public LogTest, public ::testing::WithParamInterface<RedactCase> {};

TEST_P(TokenFieldRedaction, ReplacesTheValue) {
    EXPECT_EQ(Engine::Log::Redact(GetParam().input), GetParam().expected);
}

// An escaped quote does not end a value, so r1\"x is masked whole; in a query string the mask
// stops at the next &.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenFieldRedaction,
    ::testing::Values(
        RedactCase{R"({"access_token":"abc.def","user":"kim"})", R"({"access_token":"***","user":"kim"})"},
        RedactCase{R"({"refresh_token" : "r1\"x", "n": 1})", R"({"refresh_token" : "***", "n": 1})"},
        RedactCase{R"({"token":"t","pushToken":"p","deviceTokenId":"d"})",
                   R"({"token":"***","pushToken":"***","deviceTokenId":"***"})"},
        RedactCase{R"(answer {\"access_token\":\"zz9\"} end)", R"(answer {\"access_token\":\"***\"} end)"},
        RedactCase{"POST /vs/user/check?uid=7&token=abc123&x=1", "POST /vs/user/check?uid=7&token=***&x=1"},
        RedactCase{R"({"ACCESS_TOKEN": "A"})", R"({"ACCESS_TOKEN": "***"})"},
        // Prose about tokens and ordinary fields stay as they are.
        RedactCase{"token refresh failed: 401", "token refresh failed: 401"},
        RedactCase{R"({"tokens_left": 3})", R"({"tokens_left": ***})"},
        RedactCase{R"({"nickname":"token","gold":"5"})", R"({"nickname":"token","gold":"5"})"}));

TEST_F(LogTest, RegisteredSecretsAreReplacedEverywhere) {
    Engine::LogCapture capture;
    Engine::Log::AddSecret("s3cr3t-value");
    Engine::Log::AddSecret("0");  // too short to be a secret: ignored
    // Both occurrences are replaced. Had "0" been accepted as a secret, the count at the end would
    // be masked too.
    Engine::Log::Info("header Bearer s3cr3t-value and again s3cr3t-value, count 0");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "header Bearer *** and again ***, count 0");
}

}  // namespace
