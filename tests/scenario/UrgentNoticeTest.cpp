#include <atomic>
#include <chrono>
#include <optional>

#include "LiveScenario.h"
#include "engine/core/Log.h"
#include "game/live/MailPopupManager.h"
#include "game/live/UrgentNoticePopup.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class UrgentNotice : public LiveScenario {
protected:
    UrgentNoticePopup& Popup() { return *Popups().urgentNoticePopup.Get(); }
    // A notice posted later reaches the game through the realtime channel, which the game opens after
    // sign-in over a socket: a notice posted before it is open is never heard. Both the opening and the
    // notice are waited for in real time, as simulated seconds can run out long before a socket answers.
    bool PlayUntilInRealTime(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) Play(0.1);
        return condition();
    }
    void WatchRealtime() {
        hook = Engine::Log::AddHook([this](const Engine::LogLine& line) {
            if (line.text.find("실시간 서버 성공 여부 : True") != std::string::npos) realtimeOpen = true;
        });
    }
    ~UrgentNotice() override {
        if (hook) Engine::Log::RemoveHook(*hook);
    }
    std::atomic<bool> realtimeOpen = false;
    std::optional<int> hook;
};

// A newest notice titled URGENT_POST is shown at sign-in with the mail text its content names, and
// the menu drawer's notice entry comes with it; a later ordinary notice ends the mode.
TEST_F(UrgentNotice, AnUrgentNoticeIsShownAtSignIn) {
    StartInBattle();
    // The game closed, the operator posts; the player comes back.
    session.reset();
    ASSERT_EQ(Admin({"notice", "URGENT_POST", "content_1"}), 0);
    WatchRealtime();
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([this] { return Popup().isOpen(); }, 10.0));
    EXPECT_TRUE(Popup().isUrgentNoticeModeEnabled);
    EXPECT_EQ(Popup().commentText.Get()->text, MailPopupManager::GetLocalizedMailText("content_1"));
    EXPECT_NE(Popup().commentText.Get()->text, "content_1");
    ASSERT_TRUE(Popup().drawerNoticeButtonObj.Get());
    EXPECT_TRUE(Popup().drawerNoticeButtonObj.Get()->activeSelf());

    ASSERT_TRUE(PlayUntilInRealTime([this] { return realtimeOpen.load(); }));
    ASSERT_EQ(Admin({"notice", "Patch notes", "Balance changes"}), 0);
    ASSERT_TRUE(PlayUntilInRealTime([this] { return !Popup().isUrgentNoticeModeEnabled; }));
    EXPECT_FALSE(Popup().isOpen());
    EXPECT_FALSE(Popup().drawerNoticeButtonObj.Get()->activeSelf());
}

}  // namespace
}  // namespace Scenario
