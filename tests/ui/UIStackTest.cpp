/*
 * Drives the popups built by the shared UI fixture and checks which of them are open, in what
 * order they are stacked and which UI sounds they leave in the audio log. A popup joins the end of
 * the UI manager's stack when shown, and the back key acts on the last one; with an empty stack it
 * brings up the quit confirmation instead. Popups can also close through their own buttons, a
 * direct call or a broadcast event, and these paths differ in the sounds and callbacks they cause.
 * Reading the sounds also drains the log, so each check covers just what happened since the one
 * before.
 */
#include "UITestScene.h"

#include "game/tools/GeneralEvent.h"

namespace UITest {
namespace {

using Engine::TextAlignment;

class UIStackTest : public UIScene {};

TEST_F(UIStackTest, BackKeyClosesFromTheTopThenAsksToQuit) {
    confirm->ShowConfirmPopup("first", {}, {}, false, false, TextAlignment::Center);
    info->ShowInfoPopup("title", "second", TextAlignment::Center);
    EXPECT_EQ(ui->uiStack(), (std::vector<IStackableUI*>{confirm, info}));
    // Each show has recorded 17 once; the two closes further down record 18 once each.
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{17, 17}));

    Back();
    EXPECT_FALSE(info->isOpen());
    EXPECT_TRUE(confirm->isOpen());
    Back();
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{18, 18}));
    EXPECT_TRUE(ui->uiStack().empty());

    // Nothing open: the quit prompt, which the next back key closes instead of asking again.
    Back();
    ASSERT_TRUE(confirm->isOpen());
    runtime.RunFrames(20);  // the popup fades in
    // Tap returns false when the driver refuses the tap, and the streamed text then says why.
    ASSERT_TRUE(Engine::UIDriver::Tap(*popupCanvas, "ConfirmPopup/PopupObj/Panel/ConfirmButton")) << Engine::UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(exits, 1);
    // This opens the prompt again only because the tap also closed it; a prompt still open would
    // be closed by this key and the assertion would fail.
    Back();
    ASSERT_TRUE(confirm->isOpen());
    Back();
    EXPECT_FALSE(confirm->isOpen());
    // Leaving the prompt with the back key does not run the exit callback, so the count stays at
    // 1.
    EXPECT_EQ(exits, 1);
}

TEST_F(UIStackTest, APopupOpenedLaterLiesOverOneBuiltLater) {
    // The confirmation is built before the information popup, yet asked from it.
    info->ShowInfoPopup("title", "text", TextAlignment::Center);
    // Both popups share one canvas, where the information popup is the later sibling and would lie
    // on top by default. Showing the confirmation therefore has to bring it to the front, or its
    // button would be covered.
    confirm->ShowConfirmPopup("sure?", {}, {}, false, false, TextAlignment::Center);
    runtime.RunFrames(20);  // both fade in
    // An empty answer means that nothing stands in the way of a tap.
    EXPECT_EQ(Engine::UIDriver::WhyNotTappable(Engine::UIDriver::Require(confirm->gameObject(), "ConfirmButton")), "");
    EXPECT_FALSE(Engine::UIDriver::IsTappable(Engine::UIDriver::Require(info->gameObject(), "Panel")))
        << "the confirmation's backdrop covers the popup below it";
}

TEST_F(UIStackTest, BackKeyIsRefusedWhileAnyGateHolds) {
    // The service callbacks read these flags by reference, so flipping one takes effect at the
    // next back key.
    bool splash = false, fromTitle = false, tutorial = false;
    ui->services.isSplashCanvasActive = [&] { return splash; };
    ui->services.isGoToBattleFromTitle = [&] { return fromTitle; };
    ui->services.isTutorialShowing = [&] { return tutorial; };
    struct Gate {
        const char* name;
        // Switches the gate on or off. Off must undo on completely, because the same scene serves
        // the next round of the loop.
        std::function<void(bool)> set;
    } gates[] = {
        {"full-screen dimming", [&](bool on) { on ? ui->FadeOutInstantly() : ui->FadeInInstantly(); }},
        {"in-game dimming", [&](bool on) { ui->ActiveInGameDimmingObj(on); }},
        {"splash", [&](bool on) { splash = on; }},
        {"title to battle", [&](bool on) { fromTitle = on; }},
        {"loading overlay", [&](bool on) { ui->IsLoading(on, 0.75f); }},
        {"tutorial step", [&](bool on) { tutorial = on; }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        // The popup is opened before the gate is set, so the refusal is tested against something
        // that could be closed.
        info->ShowInfoPopup("", "text", TextAlignment::Center);
        gate.set(true);
        Back();
        EXPECT_TRUE(info->isOpen());
        EXPECT_FALSE(confirm->isOpen());  // no quit prompt either
        gate.set(false);
        // The same key now closes the same popup, which shows that the gate alone held it back,
        // and leaves the stack empty for the next round.
        Back();
        EXPECT_FALSE(info->isOpen());
    }
}

TEST_F(UIStackTest, ForcedConfirmationWaitsForItsButton) {
    std::vector<std::string> calls;
    // The callback notes whether the popup is still open while it runs, which pins the order:
    // first the confirm action, then the close.
    confirm->ShowConfirmPopup("sure?", [&] { calls.push_back(confirm->isOpen() ? "confirm while open" : "late"); },
                              [&] { calls.push_back("close"); }, false, true, TextAlignment::Center);
    Back();
    EXPECT_TRUE(confirm->isOpen());
    confirm->OnClickCloseDimming();
    EXPECT_TRUE(confirm->isOpen());
    EXPECT_EQ(ui->uiStack().back(), confirm);
    // Drops the opening sound, so that the check below sees the confirm press alone: 19, with no
    // 18 for the close.
    TakeUiSounds();
    confirm->OnClickConfirmButton();
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm while open"}));  // the close action is not run
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{19}));

    // Not forced: the backdrop closes it with its close action; shown again it refills in place.
    confirm->ShowConfirmPopup("a", {}, [&] { calls.push_back("close"); }, true, false, TextAlignment::Left);
    // Showing an open popup replaces its text, icon state and callbacks but does not stack it
    // twice. Of the two close actions only the later one may run, hence "close b" at the end.
    confirm->ShowConfirmPopup("b", {}, [&] { calls.push_back("close b"); }, false, false, TextAlignment::Left);
    EXPECT_EQ(confirm->infoText->text, "b");
    EXPECT_FALSE(confirm->rewardIconWrapper->activeSelf());
    EXPECT_EQ(ui->uiStack().size(), 1u);
    // The driver will not tap the backdrop as an object, so the tap below goes to a screen point
    // instead.
    EXPECT_FALSE(Engine::UIDriver::IsTappable(*Engine::UIDriver::Find(*popupCanvas, "ConfirmPopup/PopupObj/Dimming")));
    Engine::UIDriver::TapAt({20, 20});  // the backdrop shows around the panel
    runtime.RunFrame();
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_EQ(calls.back(), "close b");
}

TEST_F(UIStackTest, CloseAllPopupClosesSilentlyWithoutCloseActions) {
    int closeActions = 0;
    confirm->ShowConfirmPopup("q", {}, [&] { ++closeActions; }, false, false, TextAlignment::Center);
    info->ShowInfoPopup("t", "c", TextAlignment::Center);
    // The retry feeds the same counter as the close action, so a final count of 0 proves that
    // neither ran.
    network->ShowNetworkCheck([&] { ++closeActions; });
    TakeUiSounds();
    GeneralEvent::Trigger(GeneralEventType::CloseAllPopup);
    // No frame is run after the trigger: the event has to close the popups within the call.
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_FALSE(info->isOpen());
    EXPECT_FALSE(network->isOpen());
    EXPECT_TRUE(ui->uiStack().empty());
    EXPECT_EQ(closeActions, 0);
    EXPECT_TRUE(TakeUiSounds().empty());
}

TEST_F(UIStackTest, APopupClosedByCodeLeavesTheMiddleOfTheStack) {
    info->ShowInfoPopup("", "lower", TextAlignment::Center);
    confirm->ShowConfirmPopup("upper", {}, {}, false, false, TextAlignment::Center);
    // The information popup lies below the confirmation here, so it has to be taken out by
    // identity and not popped from the end.
    info->ClosePopup();
    EXPECT_EQ(ui->uiStack(), (std::vector<IStackableUI*>{confirm}));
    info->ClosePopup();  // closing a closed popup is ignored
    Back();
    EXPECT_TRUE(ui->uiStack().empty());
    // Two shows, one close by code and one by the back key. Had the repeated ClosePopup counted,
    // there would be a third 18.
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{17, 17, 18, 18}));
}

TEST_F(UIStackTest, NetworkNoticeRetriesOnBackKeyAndStaysForAFailedRetry) {
    int retries = 0;
    network->ShowNetworkCheck([&] { ++retries; });
    Back();
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(network->isOpen());

    // The retry fails at once and shows the notice again: it stays with the new retry.
    std::function<void()> failing = [&] {
        ++retries;
        network->ShowNetworkCheck(failing);
    };
    network->ShowNetworkCheck(failing);
    // The retry shows the notice while the button press is still being handled. If the popup
    // closed itself after running the retry, it would take the fresh notice away.
    network->OnClickConfirmButton();
    // One retry came from the back key and one from this button; showing the notice again does not
    // by itself start another.
    EXPECT_EQ(retries, 2);
    EXPECT_TRUE(network->isOpen());
}

TEST_F(UIStackTest, InfoPopupHidesAnEmptyTitleAndShowsTheContactForBlockedAccounts) {
    int mails = 0;
    info->openAccountSupportMail = [&] { ++mails; };
    info->ShowInfoPopup("", "comment", TextAlignment::Left);
    EXPECT_FALSE(info->titleText->gameObject().activeSelf());
    EXPECT_FALSE(info->contactButtonObj->activeSelf());
    info->ClosePopup();
    // The popup object is reused, so this show must switch on again the title that the previous
    // one hid.
    info->ShowBlockedUserInfo("INFO_TITLE_FAILED_TO_LOGIN", "BLOCKED_INFO", TextAlignment::Center);
    EXPECT_TRUE(info->titleText->gameObject().activeSelf());
    runtime.RunFrames(20);  // the popup fades in
    ASSERT_TRUE(Engine::UIDriver::Tap(*popupCanvas, "InfoPopup/PopupObj/Panel/ContactButton")) << Engine::UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(mails, 1);
    // Asking for support leaves the notice open.
    EXPECT_TRUE(info->isOpen());
}

}  // namespace
}  // namespace UITest
