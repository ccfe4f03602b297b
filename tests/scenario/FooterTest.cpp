/*
 * Plays the game's footer by taps and the back key, checking that each main popup and the button
 * that opens it agree. A popup's state lives in several places at once: its own isOpen, the
 * button's isOpened and picture, the shared flag xPopupOpened, the stack of open screens and the
 * battle camera. The tests drive one of them and then compare the others. Locks that follow the
 * tutorial count and the reset after a sign-out are covered too. Each test begins with a start-up
 * call, since the lookups go to the running game's singletons.
 */
#include "VeteranScenario.h"

#include "game/data/SettingsPopupManager.h"
#include "game/frame/TitleManager.h"
#include "game/shop/ShopPopup.h"
#include "game/stage/CameraManager.h"
#include "game/ui/DrawerIndex.h"
#include "game/ui/DrawerManager.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

constexpr XPopupType kMainPopups[] = {XPopupType::Growth, XPopupType::Property, XPopupType::Character,
                                      XPopupType::Mission, XPopupType::Shop};

class FooterButtons : public VeteranScenario {
protected:
    static std::string Name(XPopupType type) { return std::string(Wrenfold::Tools::EnumName(type)); }
    static Engine::GameObject& Button(XPopupType type) { return FooterButton(type); }
    static XPopupButton& Footer(XPopupType type) { return *Button(type).GetComponent<XPopupButton>(); }
    // Asks the same service the buttons carry, so the test looks at the popup that service names
    // for the type.
    static KelvaranPopup& Popup(XPopupType type) { return *XPopupButton::services.popup(type); }
    static bool CameraOn() { return CameraManager::Instance().isMainCameraEnabled(); }
    std::string Toast() const { return UIManager::Instance().toastText->text; }
};

TEST_F(FooterButtons, EachButtonOpensItsPopupAndTheBackKeyClosesItThroughTheButton) {
    StartAsVeteran();
    for (XPopupType type : kMainPopups) {
        SCOPED_TRACE(Name(type));
        XPopupButton& footer = Footer(type);
        // Read before the tap, because opening swaps the sprite; the same value then proves both
        // the change and the return.
        const std::string picture = footer.originalSprite;
        ASSERT_TRUE(Tap(Button(type)));
        // The mission popup asks the server for the time before it opens.
        ASSERT_TRUE(PlayUntil([&] { return Popup(type).isOpen(); }, 3.0));
        EXPECT_TRUE(footer.isOpened);
        EXPECT_TRUE(XPopupButton::xPopupOpened);
        EXPECT_NE(footer.targetImage->spriteName, picture);
        Play(1.2);  // long enough for the growth, property and hero screens to switch the battle camera off

        PressBack();
        // PressBack runs a single frame, so popup, button and shared flag must all have settled
        // within it.
        EXPECT_FALSE(Popup(type).isOpen());
        EXPECT_FALSE(footer.isOpened) << "the popup closed by itself, so its button still reads open";
        EXPECT_FALSE(XPopupButton::xPopupOpened);
        EXPECT_EQ(footer.targetImage->spriteName, picture);
        EXPECT_TRUE(UIManager::Instance().uiStack().empty());
        EXPECT_TRUE(CameraOn());
    }
}

TEST_F(FooterButtons, AnOpenPopupClosesByItsButtonAndGivesWayToAnother) {
    StartAsVeteran();
    ASSERT_TRUE(Tap(Button(XPopupType::Growth)));
    // Checked straight after the tap's one frame: unlike the mission and shop popups here, growth
    // gets no waiting time.
    ASSERT_TRUE(Popup(XPopupType::Growth).isOpen());
    Play(1.2);
    ASSERT_FALSE(CameraOn());

    // The footer lies over the open popup: the shop's button switches at once.
    ASSERT_TRUE(Tappable(Button(XPopupType::Shop)));
    ASSERT_TRUE(Tap(Button(XPopupType::Shop)));
    ASSERT_TRUE(PlayUntil([&] { return Popup(XPopupType::Shop).isOpen(); }, 3.0));
    EXPECT_FALSE(Popup(XPopupType::Growth).isOpen());
    EXPECT_FALSE(Footer(XPopupType::Growth).isOpened);
    EXPECT_TRUE(Footer(XPopupType::Shop).isOpened);
    EXPECT_TRUE(XPopupButton::xPopupOpened);
    // Means something only because the camera was already seen off under the growth popup;
    // otherwise a shop that never touched it could not be told apart.
    EXPECT_FALSE(CameraOn()) << "a switch between main popups keeps the battle camera off";

    ASSERT_TRUE(Tap(Button(XPopupType::Shop)));
    EXPECT_FALSE(Popup(XPopupType::Shop).isOpen());
    EXPECT_FALSE(XPopupButton::xPopupOpened);
    EXPECT_TRUE(CameraOn());
}

TEST_F(FooterButtons, ALockedButtonShowsItsLockUntilItsTutorialIsDone) {
    // Part way through the tutorials, the shop's and the mission's still ahead (the guide quests
    // have not reached the next one, so none runs).
    StartWithTutorialsDone(8);
    const std::string cannotUseYet = KelvaranTools::GetLocalizedString("General", "CANNOT_USE_YET");
    for (XPopupType type : kMainPopups) {
        SCOPED_TRACE(Name(type));
        Engine::GameObject& lock = Engine::UIDriver::Require(Button(type), "Locked");
        // Compares with the game's own rule instead of a fixed list, so both locked and open
        // buttons are covered at this count.
        EXPECT_EQ(Shown(&lock), !XPopupButton::IsOpenable(type));
    }
    // The lock lies over the button: the finger lands on it.
    ASSERT_TRUE(Shown(&Engine::UIDriver::Require(Button(XPopupType::Mission), "Locked")));
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(Button(XPopupType::Mission), "Locked")));
    EXPECT_FALSE(Popup(XPopupType::Mission).isOpen());
    EXPECT_FALSE(Footer(XPopupType::Mission).isOpened);
    EXPECT_EQ(Toast(), cannotUseYet);

    // Tests the boundary from both sides: at 19 the mission lock still shows, at 20 it is gone. No
    // frame runs between the call and the check, so the lock has to change within the call itself.
    GuideTutorialManager::Instance().SetBasicTutorialIdx(19, true);
    EXPECT_TRUE(Shown(&Engine::UIDriver::Require(Button(XPopupType::Mission), "Locked")));
    GuideTutorialManager::Instance().SetBasicTutorialIdx(20, true);
    EXPECT_FALSE(Shown(&Engine::UIDriver::Require(Button(XPopupType::Mission), "Locked")));
    ASSERT_TRUE(Tap(Button(XPopupType::Mission)));
    EXPECT_TRUE(PlayUntil([] { return Popup(XPopupType::Mission).isOpen(); }, 3.0));
}

TEST_F(FooterButtons, SigningOutTakesTheMainPopupsBackToTheirFirstOpening) {
    StartAsVeteran();
    // The cast is unchecked: it holds only while the Shop type is served by a ShopPopup.
    ShopPopup& shop = static_cast<ShopPopup&>(Popup(XPopupType::Shop));
    ASSERT_TRUE(Tap(Button(XPopupType::Shop)));
    ASSERT_TRUE(PlayUntil([&] { return shop.isOpen(); }, 3.0));
    Engine::GameObject& special = Engine::UIDriver::Require(shop.gameObject(), "SpecialTabButton");
    // Waits up to 2 seconds (120 frames) for the tab, as Tap refuses a widget that a finger cannot
    // reach yet.
    ASSERT_TRUE(PlayUntil([&] { return Tappable(special); }, 2.0));
    ASSERT_TRUE(Tap(special));
    PressBack();
    // The precondition for the rest: without a used shop, the reset checked at the end would pass
    // without proving anything.
    ASSERT_FALSE(shop.isFirstOpen());
    // The battle's own buttons belong to the battle HUD: the title hides them with it.
    const std::vector<std::string> battleButtons = {"SoulFireButton", "BoosterOffIcon"};
    for (const std::string& name : battleButtons) EXPECT_TRUE(Tappable(Widget(name))) << name;

    // The menu's settings, then its sign-out, confirmed.
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(DrawerManager::Instance().gameObject(), "DrawerOpenButton")));
    Play(2.0);
    // Stays null when no entry has the settings type; the && below then fails the test before the
    // pointer is dereferenced.
    Engine::GameObject* settingsEntry = nullptr;
    for (const auto& entry : DrawerManager::Instance().drawerIndices())
        if (entry.Get() && entry.Get()->drawerButtonType == DrawerButtonType::Settings) settingsEntry = &entry.Get()->gameObject();
    ASSERT_TRUE(settingsEntry && Tap(*settingsEntry));
    SettingsPopupManager& settings = SettingsPopupManager::Instance();
    ASSERT_TRUE(settings.isSettingsPopupOpen());
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(settings.gameObject(), "SignOutButton")));
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(KelvaranPopupManager::Instance().confirmPopup.Get()->gameObject(), "ConfirmButton")));
    TitleManager& title = TitleManager::Instance();
    ASSERT_TRUE(PlayUntil([&] { return Tappable(*title.touchStartObj.Get()); }, 15.0)) << "the title did not come back";
    // Pins down when the reset happens: signing out and showing the title leave the shop as it
    // was, and only the tap on the title starts the change.
    EXPECT_FALSE(shop.isFirstOpen()) << "kept until the hand-over";
    for (const std::string& name : battleButtons) EXPECT_FALSE(Tappable(Widget(name))) << name << " shows on the title";

    // The tap on the title hands over to the battle again.
    ASSERT_TRUE(Tap(*title.touchStartObj.Get()));
    EXPECT_TRUE(PlayUntil([&] { return shop.isFirstOpen(); }, 5.0)) << "the title's hand-over did not reset the shop";
    // The shop's reset can come before the battle has loaded, so the test also waits for the entry
    // to finish.
    ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 15.0));
}

}  // namespace
}  // namespace Scenario
