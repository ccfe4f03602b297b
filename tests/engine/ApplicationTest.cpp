/*
 * Checks that Application gives back the settings it is given, records quit and URL requests, and
 * forgets the URLs on Reset. Its state is static, so the test resets it first and last to stay
 * independent of other tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

TEST(Application, HoldsFactsAndRecordsRequests) {
    Engine::Application::Reset();
    // Switched on again at the end, since the setting outlasts this test.
    Engine::Log::SetConsoleEnabled(false);
    EXPECT_EQ(Engine::Application::Version(), KELVARAN_VERSION);
    EXPECT_EQ(Engine::Application::Culture(), "en-US");
    Engine::Application::SetCulture("ko-KR");
    EXPECT_EQ(Engine::Application::Culture(), "ko-KR");
    EXPECT_EQ(Engine::Application::Region(), "KR");
    // The region is the part after the hyphen, so a culture without one has an empty region.
    Engine::Application::SetCulture("ko");
    EXPECT_EQ(Engine::Application::Region(), "");
    EXPECT_EQ(Engine::Application::TargetFrameRate(), -1);
    Engine::Application::SetTargetFrameRate(60);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    Engine::Application::Quit();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());

    Engine::LogCapture log;
    Engine::Application::OpenURL("mailto:help@example.com");
    Engine::Application::OpenURL("https://example.com/?token=abcdef");
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 2u);
    EXPECT_TRUE(log.Contains("mailto:help@example.com"));
    // The token's value is masked before the address reaches the log.
    EXPECT_TRUE(log.Contains("token=***"));

    Engine::Application::Reset();
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
