#include "VeteranScenario.h"

#include <functional>
#include <set>
#include <utility>

#include "engine/core/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/common/GameConfiguration.h"
#include "game/frame/PowerSaveManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/EventPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/UrgentNoticePopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/MissionPopup.h"
#include "game/shop/FarmingManager.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/stage/CameraManager.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/SideIconButton.h"
#include "platform/backend/BackendAdmin.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Drawers : public VeteranScenario {
protected:
    static DrawerManager& Menu() { return DrawerManager::Instance(); }
    static IconsDrawerManager& Icons() { return IconsDrawerManager::Instance(); }
    int VisibleSideIcons() {
        int visible = 0;
        for (const auto& icon : Icons().sideIconButtons)
            if (icon.Get() && icon.Get()->gameObject().activeSelf()) ++visible;
        return visible;
    }
    static bool IsOpen(KelvaranPopup* popup) { return popup && popup->isOpen(); }
};

TEST_F(Drawers, EachMenuEntryStandsInItsOwnPlaceAndOpensItsScreen) {
    StartAsVeteran();
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    OpenMenu();
    ASSERT_TRUE(Menu().isDrawerOpened);
    // The notice entry waits for the urgent-notice mode: four entries, 54 x 4 - 4 high.
    EXPECT_FALSE(Shown(&MenuEntry(DrawerButtonType::Notice)));
    EXPECT_FLOAT_EQ(Menu().height(), 212.0f);
    std::set<std::pair<float, float>> places;
    for (DrawerButtonType type : {DrawerButtonType::Settings, DrawerButtonType::Mailbox, DrawerButtonType::DailyReward,
                                  DrawerButtonType::PowerSave}) {
        const Engine::Vector2 centre = Engine::UIDriver::CenterOf(MenuEntry(type));
        places.insert({centre.x, centre.y});
        EXPECT_TRUE(Tappable(MenuEntry(type))) << static_cast<int>(type);
        // A finger's size on the 1080 x 1920 screen.
        EXPECT_GE(Engine::RectTransform::Of(MenuEntry(type)).WorldRect().height, 96.0f) << static_cast<int>(type);
    }
    EXPECT_EQ(places.size(), 4u) << "menu entries lie on one another";

    ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::Settings)));
    EXPECT_TRUE(SettingsPopupManager::Instance().isSettingsPopupOpen());
    PressBack();
    EXPECT_FALSE(SettingsPopupManager::Instance().isSettingsPopupOpen());
    EXPECT_TRUE(Menu().isDrawerOpened) << "the drawer stays open behind the screen an entry opens";

    ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::Mailbox)));
    EXPECT_TRUE(PlayUntil([&] { return IsOpen(popups.mailPopupManager.Get()); }, 3.0)) << "after the post box answered";
    PressBack();

    ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::DailyReward)));
    EXPECT_TRUE(PlayUntil([&] { return IsOpen(popups.dailyRewardPopup.Get()); }, 3.0)) << "after a fresh server time";
    PressBack();

    // Power save: the battle camera stops drawing the field until the mode ends; each counter of
    // the screen says what it counts.
    Engine::Camera& battleCamera = *CameraManager::Instance().mainCamera.Get();
    const uint32_t fieldLayers = battleCamera.cullingMask;
    ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::PowerSave)));
    EXPECT_TRUE(PowerSaveManager::Instance().isPowerSaving);
    EXPECT_EQ(battleCamera.cullingMask, PowerSaveManager::CULL_NOTHING);
    const auto counterName = [](const std::string& counter) {
        Engine::GameObject& line = Engine::UIDriver::Require(PowerSaveManager::Instance().gameObject(), counter);
        return Engine::UIDriver::Require(line, "Label").GetComponent<Engine::Text>()->text;
    };
    EXPECT_EQ(counterName("CurrentStage"), "Best stage");
    EXPECT_EQ(counterName("ClearedStage"), "Stages cleared");
    EXPECT_EQ(counterName("GoldReward"), "Gold earned");
    PowerSaveManager::Instance().PowerSaveOff();
    EXPECT_EQ(battleCamera.cullingMask, fieldLayers);

    PressBack();
    EXPECT_FALSE(Menu().isDrawerOpened);
    EXPECT_TRUE(UIManager::Instance().uiStack().empty());
}

TEST_F(Drawers, TheSettingsJoystickOptionsReachTheBattleJoystick) {
    StartAsVeteran();
    Engine::TouchJoystick* joystick = KelvaranPlayerBrain::Instance().controls.joystick.Get();
    ASSERT_TRUE(joystick);
    // The first start stored both options off; this second start gave them to the joystick.
    EXPECT_FALSE(Kelvaran::GameConfiguration::joystickTouchFollow);
    EXPECT_FALSE(joystick->followTouchPosition);
    EXPECT_TRUE(joystick->moveToTouchPosition);
    OpenMenu();
    ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::Settings)));
    SettingsPopupManager& settings = SettingsPopupManager::Instance();
    ASSERT_TRUE(settings.isSettingsPopupOpen());
    EXPECT_TRUE(Shown(settings.joystickTouchFollowOnOffImages[0].Get())) << "the page shows the follow option off";

    ASSERT_TRUE(Tap(Engine::UIDriver::Require(settings.gameObject(), "JoystickTouchFollowButton")));
    EXPECT_TRUE(joystick->followTouchPosition);
    EXPECT_TRUE(joystick->moveToTouchPosition);
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(settings.gameObject(), "JoystickTouchFollowButton")));
    EXPECT_FALSE(joystick->followTouchPosition);
    // The centre can be fixed only once the joystick no longer follows the finger.
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(settings.gameObject(), "JoystickCenterFixedButton")));
    EXPECT_FALSE(joystick->moveToTouchPosition);

    // The device comes back with the centre it stored fixed.
    OpenInBattle();
    joystick = KelvaranPlayerBrain::Instance().controls.joystick.Get();
    ASSERT_TRUE(joystick);
    EXPECT_FALSE(joystick->followTouchPosition);
    EXPECT_FALSE(joystick->moveToTouchPosition);
}

TEST_F(Drawers, TheNoticeEntryShowsInTheUrgentModeAndTheBadgeMirrorsTheMailbox) {
    StartAsVeteran();
    // A new account's first release gift waits in the mailbox: the menu's badge says so.
    MailPopupManager* mail = KelvaranPopupManager::Instance().mailPopupManager.Get();
    ASSERT_TRUE(mail);
    mail->CheckNotiObj(ServerManager::Instance().myLastServerTime);
    EXPECT_EQ(Menu().notiObj->isOn(), mail->isNotiShown);

    Platform::BackendAdmin(session->backend()).AddNotice("URGENT_POST", "URGENT_NOTICE_MAINTENANCE");
    UrgentNoticePopup* notice = KelvaranPopupManager::Instance().urgentNoticePopup.Get();
    ASSERT_TRUE(PlayUntil([&] { return notice->isUrgentNoticeModeEnabled; }, 5.0));
    if (notice->isOpen()) PressBack();
    OpenMenu();
    EXPECT_TRUE(Shown(&MenuEntry(DrawerButtonType::Notice)));
    EXPECT_FLOAT_EQ(Menu().height(), 266.0f);
    ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::Notice)));
    EXPECT_TRUE(notice->isOpen());
    // The notice dims the whole screen as every popup does: the open menu lies under its dimming.
    Play(0.5);
    for (DrawerButtonType type : {DrawerButtonType::Settings, DrawerButtonType::Notice}) {
        SCOPED_TRACE(static_cast<int>(type));
        Engine::GameObject* cover = Engine::UIDriver::CoverOf(MenuEntry(type));
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->name(), "Dimming");
        bool ofTheNotice = false;
        for (const Engine::Transform* t = &cover->transform(); t; t = t->parent()) ofTheNotice |= t == &notice->transform();
        EXPECT_TRUE(ofTheNotice) << cover->transform().parent()->gameObject().name();
    }
}

TEST_F(Drawers, SideIconsShowWhenTheirScreensSayAndOpenThem) {
    StartAsVeteran();
    Engine::GameObject* gradePackage = UIManager::Instance().interfaceWrapper(InterfaceWrapperType::GradePackage);
    ASSERT_TRUE(gradePackage->GetComponent<SideIconButton>());
    EXPECT_TRUE(Shown(gradePackage)) << "a finished tutorial puts the grade package on sale";
    EXPECT_FALSE(Shown(UIManager::Instance().interfaceWrapper(InterfaceWrapperType::ConditionalProduct)))
        << "no offer is running";
    // A newly shown icon re-opens only an open drawer; the player opens it by its toggle.
    OpenSideIcons();
    EXPECT_FLOAT_EQ(Icons().height(), IconsDrawerManager::OpenHeight(VisibleSideIcons()));

    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    const std::pair<const char*, std::function<KelvaranPopup*()>> icons[] = {
        {"EventButton", [&] { return popups.eventPopup.Get(); }},
        {"RankingButton", [&] { return popups.rankingPopup.Get(); }},
        {"CollectionButton", [&] { return popups.collectionPopup.Get(); }},
        {"PresetButton", [&] { return popups.presetPopup.Get(); }},
        {"SoulWeaponInventoryButton", [&] { return popups.soulWeaponInventoryPopup.Get(); }},
        {"GradePackageButton", [&] { return popups.popupPackagePopup.Get(); }},
    };
    for (const auto& [name, popup] : icons) {
        SCOPED_TRACE(name);
        Engine::GameObject& icon = Widget(name);
        ASSERT_TRUE(Tappable(icon));
        ASSERT_TRUE(Tap(icon));
        EXPECT_TRUE(PlayUntil([&] { return IsOpen(popup()); }, 3.0));
        while (!UIManager::Instance().uiStack().empty()) PressBack();
    }

    // Chests to open: the chest's badge lights the drawer's, and its tap shows what it paid.
    KelvaranPropertyManager::Instance().EarnItem(ItemType::FarmingChest, 3);
    FarmingManager::Instance().UpdateFarmingChestCountText();
    EXPECT_TRUE(Icons().notiObj->isOn());
    ASSERT_TRUE(Tap(Widget("FarmingManager")));
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetItem(ItemType::FarmingChest), 0);
    EXPECT_TRUE(Shown(RewardManager::Instance().rewardInfoPopupObject.Get())) << "the rewards popup shows";
    while (!UIManager::Instance().uiStack().empty()) PressBack();

    // Folded, the drawer keeps its first row only: the icons below it are out of reach.
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(Icons().gameObject(), "DrawerCloseButton")));
    Play(2.1);
    EXPECT_FLOAT_EQ(Icons().height(), IconsDrawerManager::CLOSED_HEIGHT);
    EXPECT_FALSE(Tappable(Widget("PresetButton")));

    // An icon that goes while the drawer is folded leaves no gap: the next one takes its place.
    std::vector<Engine::GameObject*> shown;
    for (const auto& icon : Icons().sideIconButtons)
        if (SideIconButton* i = icon.Get(); i && i->gameObject().activeSelf()) shown.push_back(&i->gameObject());
    ASSERT_GE(shown.size(), 3u);
    const Engine::Vector2 first = Engine::RectTransform::Of(*shown[0]).WorldRect().center();
    const Engine::Vector2 second = Engine::RectTransform::Of(*shown[1]).WorldRect().center();
    shown[0]->SetActive(false);
    Frame();
    EXPECT_EQ(Engine::RectTransform::Of(*shown[1]).WorldRect().center(), first);
    EXPECT_EQ(Engine::RectTransform::Of(*shown[2]).WorldRect().center(), second);
}

// Unfolded to its five rows with every side icon shown, the side drawer reaches down beside the
// guide-quest banner: nothing of it lies over the banner, whose goal and reward stay in sight.
TEST_F(Drawers, TheSideDrawerAtItsFullestLeavesTheQuestBannerWhole) {
    StartAsVeteran();
    Engine::GameObject* banner = GuideQuestManager::Instance().banner.bannerObj.Get();
    ASSERT_TRUE(Shown(banner));
    for (const auto& icon : Icons().sideIconButtons)
        if (SideIconButton* i = icon.Get()) i->gameObject().SetActive(true);
    OpenSideIcons();
    ASSERT_EQ(Icons().height(), IconsDrawerManager::OpenHeight(VisibleSideIcons()));
    const Engine::Rect kept = Engine::RectTransform::Of(*banner).WorldRect();
    for (Engine::Graphic* drawn : Icons().gameObject().GetComponentsInChildren<Engine::Graphic>(false)) {
        const Engine::Rect part = drawn->rectTransform().WorldRect();
        const bool apart = part.x >= kept.x + kept.width || kept.x >= part.x + part.width || part.y >= kept.y + kept.height ||
                           kept.y >= part.y + part.height;
        EXPECT_TRUE(apart) << Engine::PathOf(drawn->gameObject());
    }
}

// A screen's badge sits on the button that opens it: the mission window's on the Mission footer
// button, the event hub's on the Event side icon, where the side drawer's badge counts it too.
TEST_F(Drawers, BadgesSitOnTheButtonsThatOpenTheirScreens) {
    StartAsVeteran();
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    auto on = [](const KelvaranNotification& badge, Engine::GameObject& button) {
        return Engine::RectTransform::Of(button).WorldRect().Contains(Engine::UIDriver::CenterOf(badge.gameObject()));
    };
    EXPECT_TRUE(on(*popups.missionPopup.Get()->notiObj.Get(), FooterButton(XPopupType::Mission)));

    EventPopup& hub = *popups.eventPopup.Get();
    KelvaranNotification& eventBadge = *hub.mainNotification.Get();
    EXPECT_TRUE(on(eventBadge, Widget("EventButton")));
    hub.SetEventNotification(EventType::RoutineEvent, true);
    EXPECT_TRUE(Shown(&eventBadge.gameObject()));
    EXPECT_TRUE(Icons().notiObj->isOn());
}

}  // namespace
}  // namespace Scenario
