#include "LiveScenario.h"
#include "game/live/MailPopupManager.h"
#include "game/live/UrgentNoticePopup.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class UrgentNotice : public LiveScenario {
protected:
    UrgentNoticePopup& Popup() { return *Popups().urgentNoticePopup.Get(); }
};

// A newest notice titled URGENT_POST is shown at sign-in with the mail text its content names, and
// the menu drawer's notice entry comes with it; a later ordinary notice ends the mode.
TEST_F(UrgentNotice, AnUrgentNoticeIsShownAtSignIn) {
    StartInBattle();
    // The game closed, the operator posts; the player comes back.
    session.reset();
    ASSERT_EQ(Admin({"notice", "URGENT_POST", "content_1"}), 0);
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([this] { return Popup().isOpen(); }, 10.0));
    EXPECT_TRUE(Popup().isUrgentNoticeModeEnabled);
    EXPECT_EQ(Popup().commentText.Get()->text, MailPopupManager::GetLocalizedMailText("content_1"));
    EXPECT_NE(Popup().commentText.Get()->text, "content_1");
    ASSERT_TRUE(Popup().drawerNoticeButtonObj.Get());
    EXPECT_TRUE(Popup().drawerNoticeButtonObj.Get()->activeSelf());

    ASSERT_EQ(Admin({"notice", "Patch notes", "Balance changes"}), 0);
    ASSERT_TRUE(PlayUntil([this] { return !Popup().isUrgentNoticeModeEnabled; }, 120.0));
    EXPECT_FALSE(Popup().isOpen());
    EXPECT_FALSE(Popup().drawerNoticeButtonObj.Get()->activeSelf());
}

}  // namespace
}  // namespace Scenario
