/*
 * Checks the footer buttons that open and close the five main popups, together with what a button
 * changes on the way: icon, camera, sound, shared open flag and events. A click passes the
 * tutorial gate, goes through XPopupButton::services and ends in the test popup's Open, which
 * records whether an animation was asked for. Closing comes from a second click, another button,
 * the back key or the close-all event, and the tests tell these apart by sound and camera. The
 * fixture builds a popup and a button for each type before any test body runs.
 */
#include <array>

#include "HudScene.h"
#include "game/assembly/FrameWiring.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/XPopupButton.h"
#include "game/ui/XPopupButtonLock.h"

namespace HudTest {
namespace {

// A main popup: it records how it was opened; its back key closes it through its footer button.
class MainPopup : public KelvaranPopup {
public:
    XPopupType type = XPopupType::Growth;
    // One entry per opening, in order, true for an animated one. Comparing the whole vector also
    // fixes how often the popup was opened.
    std::vector<bool> openedWithAnimation;

    // The type has to be set here because the back key later looks up the footer button by it.
    static MainPopup& Build(Engine::Transform& parent, XPopupType type) {
        Engine::GameObject& host = Engine::UIFactory::Stretched(parent, std::string(Wrenfold::Tools::EnumName(type)));
        MainPopup& popup = host.AddComponent<MainPopup>();
        popup.type = type;
        popup.BuildFrame({800, 1200});
        return popup;
    }
    // The fixture reaches this through services.openPopup, so an entry means that a button really
    // asked for the popup.
    void Open(bool playAnim) {
        openedWithAnimation.push_back(playAnim);
        OpenPopup(true, playAnim);
    }
    // Closing by way of the button keeps its icon and isOpened in step with the popup; closing the
    // popup alone would leave the button showing its open state.
    void OnPopUIStack() override { XPopupButton::Find(type)->ClosePopup(false); }
};

class XPopupButtonTest : public HudScene {
protected:
    XPopupButtonTest() {
        // The camera and the skill dock as the main scene wires them; the popups are the test's.
        FrameWiring::LinkFooter();
        for (int i = 0; i < 5; ++i) {
            // The enum value doubles as the array index, here and in Popup and Button, so the five
            // types must be numbered 0 to 4.
            const auto type = static_cast<XPopupType>(i);
            popups[static_cast<size_t>(i)] = &MainPopup::Build(popupCanvas->transform(), type);
            buttons[static_cast<size_t>(i)] = &XPopupButton::Build(
                popupCanvas->transform(), type, "Footer_" + std::string(Wrenfold::Tools::EnumName(type)));
        }
        // The lambdas look the popup up when called and capture this fixture, so they are valid
        // only while it lives.
        XPopupButton::services.openPopup = [this](XPopupType type, bool playAnim) { Popup(type).Open(playAnim); };
        XPopupButton::services.popup = [this](XPopupType type) -> KelvaranPopup* { return &Popup(type); };
        runtime.RunFrame();
        // Empties the sound record, so that a test hears only what it causes itself.
        TakeUiSounds();
    }
    // The services are static and still hold lambdas pointing at this fixture, so they are cleared
    // before it goes away.
    ~XPopupButtonTest() override { XPopupButton::services = {}; }

    MainPopup& Popup(XPopupType type) { return *popups[static_cast<size_t>(type)]; }
    XPopupButton& Button(XPopupType type) { return *buttons[static_cast<size_t>(type)]; }
    bool CameraOn() { return CameraManager::Instance().isMainCameraEnabled(); }

    std::array<MainPopup*, 5> popups{};
    std::array<XPopupButton*, 5> buttons{};
};

TEST_F(XPopupButtonTest, EachButtonOpensFromItsTutorialGate) {
    // The first tutorial step at which each button opens. Shop with 12 follows Mission with 20, so
    // the tutorial steps back to 11 there and the shop's cover has to be down again.
    const std::pair<XPopupType, int32_t> gates[] = {{XPopupType::Growth, 0},
                                                    {XPopupType::Property, 3},
                                                    {XPopupType::Character, 7},
                                                    {XPopupType::Mission, 20},
                                                    {XPopupType::Shop, 12}};
    for (auto [type, gate] : gates) {
        SCOPED_TRACE(Wrenfold::Tools::EnumName(type));
        XPopupButtonLock& lock = *Button(type).gameObject().GetComponent<XPopupButtonLock>();
        // A gate of 0 has no step below it, so there is no refusal to test.
        if (gate > 0) {
            SetTutorial(gate - 1);
            HideToast();
            Button(type).OnClickButton();
            EXPECT_FALSE(Button(type).isOpened);
            EXPECT_FALSE(Popup(type).isOpen());
            EXPECT_TRUE(ToastShows("Not yet"));
            EXPECT_TRUE(lock.lockedObj->activeSelf());
            // Hidden before the second click as well, otherwise the message left by the button
            // would pass for the one from the cover.
            HideToast();
            lock.OnClickLockedObj();
            EXPECT_TRUE(ToastShows("Not yet"));
        }
        SetTutorial(gate);  // the tutorial's step event lifts the cover
        EXPECT_FALSE(lock.lockedObj->activeSelf());
        Button(type).OnClickButton();
        EXPECT_TRUE(Button(type).isOpened);
        EXPECT_TRUE(Popup(type).isOpen());
        // The second click closes the popup. It also leaves nothing open for the next row, whose
        // opening would otherwise count as a switch.
        Button(type).OnClickButton();
        EXPECT_FALSE(Popup(type).isOpen());
    }
}

TEST_F(XPopupButtonTest, SwitchingFromGrowthToShopIsInstantAndKeepsTheCameraOff) {
    // Must exist before the first click in order to catch both openings.
    GeneralEventJournal opened(GeneralEventType::XPopupOpened);
    XPopupButton& growth = Button(XPopupType::Growth);
    growth.OnClickButton();
    // Nothing was open before, so growth opens with animation; the shop below replaces an open
    // popup and does without it.
    EXPECT_EQ(Popup(XPopupType::Growth).openedWithAnimation, (std::vector<bool>{true}));
    EXPECT_EQ(growth.targetImage->spriteName, "x-close-red");
    EXPECT_TRUE(growth.repeatAnim->IsPlaying());
    runtime.RunSeconds(1.05);
    EXPECT_FALSE(CameraOn());  // switched off a second after the growth popup opened
    // Drops the sounds of the growth opening, so that the next take holds only those of the
    // switch.
    TakeUiSounds();

    Button(XPopupType::Shop).OnClickButton();
    EXPECT_EQ(Popup(XPopupType::Shop).openedWithAnimation, (std::vector<bool>{false}));
    EXPECT_FALSE(Popup(XPopupType::Growth).isOpen());
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{17}));  // the growth popup closed without sound
    EXPECT_FALSE(growth.isOpened);
    EXPECT_EQ(growth.targetImage->spriteName, "Footer_Growth");
    EXPECT_FALSE(growth.repeatAnim->IsPlaying());
    // The shop alone does not hide the field, so the camera stays off here only because the switch
    // carries the state over from growth.
    EXPECT_FALSE(CameraOn());
    // One flag is shared by the buttons, and growth closing must not clear it while the shop is
    // open.
    EXPECT_TRUE(XPopupButton::xPopupOpened);
    EXPECT_EQ(opened.extras, (std::vector<std::string>{"Growth", "Shop"}));
}

TEST_F(XPopupButtonTest, MissionAnimatesUnlessForcedAndSwitching) {
    Button(XPopupType::Shop).OnClickButton();
    Button(XPopupType::Mission).OnClickButton();
    // This is a switch too, yet the mission popup animates where the shop would not.
    EXPECT_EQ(Popup(XPopupType::Mission).openedWithAnimation, (std::vector<bool>{true}));
    EXPECT_TRUE(CameraOn());  // neither the shop nor the mission popup hides the field

    // The shop is opened again so that the next mission opening is also a switch, now with the
    // force flag set.
    Button(XPopupType::Shop).OnClickButton();
    Button(XPopupType::Mission).SetForceNoAnim(true);
    Button(XPopupType::Mission).OnClickButton();
    EXPECT_EQ(Popup(XPopupType::Mission).openedWithAnimation, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Button(XPopupType::Mission).forceNoAnim);  // only for one opening
}

TEST_F(XPopupButtonTest, BackKeyOnTheShopClosesItWithSoundAndTheCameraReturns) {
    Button(XPopupType::Growth).OnClickButton();
    // Waits until the camera is really off; otherwise finding it on at the end would prove
    // nothing.
    runtime.RunSeconds(1.05);
    Button(XPopupType::Shop).OnClickButton();
    TakeUiSounds();
    Back();
    EXPECT_FALSE(Popup(XPopupType::Shop).isOpen());
    EXPECT_FALSE(Button(XPopupType::Shop).isOpened);
    // 18 is heard on closing and 17 on opening, so a switch gives 17 alone and the back key 18
    // alone.
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{18}));
    EXPECT_TRUE(CameraOn());
    EXPECT_FALSE(XPopupButton::xPopupOpened);
}

TEST_F(XPopupButtonTest, CloseAllPopupClosesSilentlyAndTheCameraReturns) {
    SetTutorial(20);
    XPopupButton& character = Button(XPopupType::Character);
    character.OnClickButton();
    // The open character button shows its icon at a scale of its own, which closing has to set
    // back to 1.
    EXPECT_FLOAT_EQ(character.targetImage->transform().localScale.x, XPopupButton::CHARACTER_OPEN_SCALE);
    runtime.RunSeconds(1.05);
    ASSERT_FALSE(CameraOn());
    TakeUiSounds();
    GeneralEvent::Trigger(GeneralEventType::CloseAllPopup);
    EXPECT_FALSE(character.isOpened);
    EXPECT_FALSE(Popup(XPopupType::Character).isOpen());
    // The silence is what sets this path apart from the back key, which plays a sound.
    EXPECT_TRUE(TakeUiSounds().empty());
    EXPECT_FLOAT_EQ(character.targetImage->transform().localScale.x, 1.0f);
    EXPECT_TRUE(CameraOn());
}

TEST_F(XPopupButtonTest, ClosingThePropertyPopupFoldsTheSkillDock) {
    KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    // The dock is unfolded by hand. The first click opens the property popup and the second closes
    // it, and the dock is checked only after that.
    dock.unfoldedState = 0;
    dock.isUnfoldedViewOpen = true;
    Button(XPopupType::Property).OnClickButton();
    Button(XPopupType::Property).OnClickButton();
    EXPECT_FALSE(dock.isUnfoldedViewOpen);
}

TEST_F(XPopupButtonTest, LeaderPortraitReplacesTheIconOnlyWhileClosed) {
    XPopupButton& character = Button(XPopupType::Character);
    character.UpdateOriginalSprite("CHAMP_Aren");
    EXPECT_EQ(character.targetImage->spriteName, "CHAMP_Aren");
    character.OnClickButton();
    // While the popup is open the new portrait is only remembered: the close icon stays, and
    // CHAMP_Aris appears once the button is closed.
    character.UpdateOriginalSprite("CHAMP_Aris");
    EXPECT_EQ(character.targetImage->spriteName, "x-close-red");
    character.OnClickButton();
    EXPECT_EQ(character.targetImage->spriteName, "CHAMP_Aris");
}

}  // namespace
}  // namespace HudTest
