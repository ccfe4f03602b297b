/*
 * Covers the two HUD drawers: the menu with its five entries and the side drawer with its grid of
 * icons. The fixture wires menu and mailbox to each other through callbacks: the mailbox tells the
 * menu to refresh, and the menu then reads the mailbox's flags back. Tests open and fold the
 * drawers through their toggles or the back key and compare heights, sounds, the UI stack and
 * badges. OpenDrawer(true) gives the final height at once, while the toggles animate, so those
 * tests have to let time run before they check the end height.
 */
#include "HudScene.h"
#include "game/live/LiveServices.h"
#include "game/live/MailPopupManager.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/IconsDrawerManager.h"

namespace HudTest {
namespace {

class DrawerTest : public HudScene {
protected:
    DrawerTest() {
        Engine::Transform& hud = popupCanvas->transform();
        menu = &DrawerManager::Build(hud);
        mail = &MailPopupManager::Build(hud);
        menu->services.openMailPopup = [this] { mail->OpenPopup(); };
        menu->services.isMailNotiShown = [this] { return mail->isNotiShown; };
        menu->services.isMailNotiAd = [this] { return mail->isNotiAd; };
        // Only a signal goes this way. UpdateNoti fetches the two flags through the services set
        // above, so they must be set on the mailbox before it is called.
        mail->updateDrawerNoti = [] { DrawerManager::Instance().UpdateNoti(); };
        icons = &IconsDrawerManager::Build(hud, [this](Engine::Transform& wrapper) {
            // Twelve icons are two more than the drawer has room for, which lets the row limit be
            // tested. The first three carry a badge, so badges[i] sits on icon i.
            for (int i = 0; i < 12; ++i) {
                Engine::GameObject& icon =
                    Engine::UIFactory::Box(wrapper, "SideIcon" + std::to_string(i), {0, 1}, {24, 24});
                icon.AddComponent<SideIconButton>();
                if (i < 3) badges.push_back(&KelvaranNotification::Build(icon.transform(), "Notification"));
            }
        });
        runtime.RunFrame();
        TakeUiSounds();
    }

    DrawerIndex& Entry(DrawerButtonType type) {
        for (const auto& entry : menu->drawerIndices())
            if (entry->drawerButtonType == type) return *entry;
        // A reference cannot stand for a missing entry, so a wrong type ends the test with an
        // exception.
        throw std::logic_error("no entry");
    }
    // Shows the first count icons and hides the rest, so a later call also undoes what an earlier
    // one hid.
    void ShowIcons(int count) {
        for (int i = 0; i < 12; ++i) icons->sideIconButtons[static_cast<size_t>(i)]->gameObject().SetActive(i < count);
    }
    bool OnStack(IStackableUI* element) const {
        for (IStackableUI* e : ui->uiStack())
            if (e == element) return true;
        return false;
    }

    DrawerManager* menu = nullptr;
    MailPopupManager* mail = nullptr;
    IconsDrawerManager* icons = nullptr;
    std::vector<KelvaranNotification*> badges;
};

// An entry count n above zero gives 54 * n - 4, for example 3 * 54 - 4 = 158. Zero entries give 0,
// not -4.
TEST_F(DrawerTest, MenuHeightIsFiftyFourPerEntryLessFour) {
    const std::pair<int, float> cases[] = {{0, 0}, {1, 50}, {2, 104}, {3, 158}, {5, 266}};
    for (auto [entries, height] : cases) EXPECT_FLOAT_EQ(DrawerManager::OpenHeight(entries), height) << entries;

    ASSERT_EQ(menu->drawerIndices().size(), 5u);
    // Hidden entries do not count: two of the five are switched off, which leaves three and a
    // height of 158.
    Entry(DrawerButtonType::Notice).gameObject().SetActive(false);
    Entry(DrawerButtonType::DailyReward).gameObject().SetActive(false);
    menu->OpenDrawer(true);
    EXPECT_FLOAT_EQ(menu->height(), 158.0f);
}

TEST_F(DrawerTest, MenuStandsOnTheStackWhileOpenAndTheBackKeyFoldsIt) {
    menu->OnClickDrawerToggleButton();
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{17}));
    EXPECT_TRUE(menu->isDrawerOpened);
    EXPECT_TRUE(OnStack(menu));
    // The two toggles swap places: index 0 shows while the drawer is folded, index 1 while it is
    // open.
    EXPECT_FALSE(menu->drawerToggleButtons[0]->activeSelf());
    EXPECT_TRUE(menu->drawerToggleButtons[1]->activeSelf());
    EXPECT_TRUE(menu->drawerOpenedWrapperObj->activeSelf());
    runtime.SetTimeScale(0.0f);  // heights move in real time
    runtime.RunSeconds(0.1);
    const float open = DrawerManager::OpenHeight(5);
    // The movement starts fast: of 266 in full, more than 133 is reached after 0.1 seconds, but
    // not yet the whole.
    EXPECT_GT(menu->height(), open / 2.0f);
    EXPECT_LT(menu->height(), open);
    runtime.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(menu->height(), open);

    menu->OpenDrawer(false);  // opening an open drawer does not stack it twice
    Back();
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{18}));
    EXPECT_FALSE(menu->isDrawerOpened);
    // One Back() has to be enough. Had the second OpenDrawer stacked the menu again, an entry
    // would remain here.
    EXPECT_FALSE(OnStack(menu));
    // The wrapper is hidden as soon as the drawer folds, while the height is given another second
    // to reach zero.
    EXPECT_FALSE(menu->drawerOpenedWrapperObj->activeSelf());
    runtime.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(menu->height(), 0.0f);
}

TEST_F(DrawerTest, MenuBadgeMirrorsTheMailboxBadge) {
    mail->isNotiShown = true;
    mail->isNotiAd = true;
    // Setting the flags alone does not touch the menu; this call makes it read them. The same step
    // follows each change below, taking the badge from Ad to Normal to off.
    mail->updateDrawerNoti();
    ASSERT_TRUE(menu->notiObj->isOn());
    EXPECT_EQ(menu->notiObj->notiType, NotificationType::Ad);
    EXPECT_EQ(menu->notiObj->notificationImage->spriteName, "Notification_Ad");
    mail->isNotiAd = false;
    mail->updateDrawerNoti();
    EXPECT_EQ(menu->notiObj->notiType, NotificationType::Normal);
    EXPECT_EQ(menu->notiObj->notificationImage->spriteName, "Notification_Normal");
    mail->isNotiShown = false;
    mail->updateDrawerNoti();
    EXPECT_FALSE(menu->notiObj->isOn());
}

// A drawer's badge lies on its toggle, whichever way it stands, and not over the entries below it.
TEST_F(DrawerTest, BadgesLieOnTheirToggles) {
    auto box = [](const Engine::Component& c) { return Engine::RectTransform::Of(c.gameObject()).WorldRect(); };
    // Shared edges count as inside, so a badge flush with the border of its toggle passes.
    auto inside = [](const Engine::Rect& inner, const Engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    menu->OpenDrawer(true);
    runtime.RunFrame();
    // The badge is measured once and held against both toggles, including the one that is hidden
    // while the drawer is open.
    const Engine::Rect badge = box(*menu->notiObj.Get());
    for (const auto& toggle : menu->drawerToggleButtons)
        EXPECT_TRUE(inside(badge, Engine::RectTransform::Of(*toggle.Get()).WorldRect())) << toggle->name();
    const Engine::Rect first = box(Entry(DrawerButtonType::Settings));
    // World y grows upward and a rectangle's y is its lower edge, so this says the top of the
    // first entry is no higher than the bottom of the badge.
    EXPECT_LE(first.y + first.height, badge.y);
    EXPECT_TRUE(inside(box(*icons->notiObj.Get()), Engine::RectTransform::Of(*icons->drawerToggleButtons[0].Get()).WorldRect()));
}

TEST_F(DrawerTest, MenuEntriesOpenTheirPagesAndPowerSaveWarnsOutsideStageBattles) {
    int settingsOpened = 0;
    menu->services.openSettingsPopup = [&] { ++settingsOpened; };
    menu->OpenDrawer(true);
    Entry(DrawerButtonType::Settings).OnClickDrawerIndex();
    EXPECT_EQ(settingsOpened, 1);
    // The post box opens once its lists have loaded: here at once, and empty.
    LiveServices& live = LiveServices::Current();
    live.getServerTimeStrAsync = [](LiveServices::ServerTimeCallback done) { done(true, "2024-05-01T00:00:00.000Z"); };
    live.getPostList = [](int32_t, int32_t, LiveServices::BackendCallback done) {
        done(Platform::BackendAnswer::Success("200", {{"postList", nlohmann::json::array()}}));
    };
    Entry(DrawerButtonType::Mailbox).OnClickDrawerIndex();
    // LiveServices::Current() is shared state, so the defaults go back in as soon as the popup has
    // loaded.
    live = LiveServices{};
    EXPECT_TRUE(mail->isOpen());
    EXPECT_TRUE(menu->isDrawerOpened);  // the drawer stays open
    mail->ClosePopupWithNoSound();
    Entry(DrawerButtonType::Notice).OnClickDrawerIndex();  // no urgent-notice popup connected: nothing

    // The same entry is clicked in two battle types: in Mine it shows the toast and leaves power
    // saving off, in Stage it switches it on.
    SetBattle(BattleType::Mine);
    Entry(DrawerButtonType::PowerSave).OnClickDrawerIndex();
    EXPECT_FALSE(powerSave->isPowerSaving);
    EXPECT_TRUE(ToastShows("Stage battles only"));
    SetBattle(BattleType::Stage);
    Entry(DrawerButtonType::PowerSave).OnClickDrawerIndex();
    EXPECT_TRUE(powerSave->isPowerSaving);
}

// Rows are half the icon count rounded up, capped at five, and the height is 32 * rows + 8. Three
// icons give 2 rows and 72; twelve would need 6 rows but stay at 5 and 168.
TEST_F(DrawerTest, SideIconRowsAreTwoIconsEachAtMostFive) {
    struct Case {
        int icons, rows;
        float height;
    };
    // Rows of 24 with 8 between them and around the grid.
    const Case cases[] = {{0, 0, 8}, {1, 1, 40}, {2, 1, 40}, {3, 2, 72}, {9, 5, 168}, {10, 5, 168}, {12, 5, 168}};
    ASSERT_EQ(icons->sideIconButtons.size(), 12u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icons);
        EXPECT_EQ(IconsDrawerManager::Rows(c.icons), c.rows);
        ShowIcons(c.icons);
        // The drawer is already open from the second case on, so each call must work out the
        // height again from the icons now shown.
        icons->OpenDrawer(true);
        EXPECT_FLOAT_EQ(icons->height(), c.height);
    }
}

TEST_F(DrawerTest, SideDrawerAlwaysMovesForTwoSecondsThenSettles) {
    ShowIcons(3);
    icons->OnClickDrawerToggleButton();
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{17}));
    // With game time stopped, the movement below can only come from real time.
    runtime.SetTimeScale(0.0f);
    runtime.RunSeconds(1.9);
    EXPECT_TRUE(icons->isDrawerOpened);
    EXPECT_TRUE(icons->drawerIndicesWrapper->activeSelf());
    // Three icons make two rows, so the target is 72. Shortly before the two seconds are over the
    // height need only be within 1 of it; after them it must match.
    EXPECT_NEAR(icons->height(), 72.0f, 1.0f);
    runtime.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(icons->height(), 72.0f);

    icons->OnClickDrawerToggleButton();
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{18}));
    runtime.RunSeconds(2.1);
    EXPECT_FLOAT_EQ(icons->height(), IconsDrawerManager::CLOSED_HEIGHT);
    EXPECT_FALSE(icons->isDrawerOpened);
    EXPECT_TRUE(icons->drawerToggleButtons[0]->activeSelf());

    // The delayed opening counts game time and would not come due at a time scale of zero.
    runtime.SetTimeScale(1.0f);
    icons->InvokeInstantOpenDrawer();  // a timed invocation, 0.01 s of game time later
    EXPECT_FALSE(icons->isDrawerOpened);
    runtime.RunFrame();
    EXPECT_TRUE(icons->isDrawerOpened);
}

// A badge counts only if it is really visible: it must be active itself and so must the icon it
// hangs on. Among those that count, Normal wins over Ad whatever their order, and with none left
// the drawer's own badge is off.
TEST_F(DrawerTest, SideDrawerBadgeIsNormalBeforeAdBeforeNothing) {
    ASSERT_EQ(icons->innerNotifications.size(), 3u);
    struct Case {
        const char* name;
        std::vector<std::pair<NotificationType, bool>> badges;  // type, shown
        bool iconHidden;                                        // the Normal badge's icon hidden
        std::optional<NotificationType> expected;
    };
    const Case cases[] = {
        {"Ad, Normal, Ad",
         {{NotificationType::Ad, true}, {NotificationType::Normal, true}, {NotificationType::Ad, true}},
         false,
         NotificationType::Normal},
        {"Ad, inactive Normal",
         {{NotificationType::Ad, true}, {NotificationType::Normal, false}, {NotificationType::Ad, false}},
         false,
         NotificationType::Ad},
        {"Normal under a hidden icon",
         {{NotificationType::Ad, true}, {NotificationType::Normal, true}, {NotificationType::Ad, false}},
         true,
         NotificationType::Ad},
        {"none",
         {{NotificationType::Normal, false}, {NotificationType::Ad, false}, {NotificationType::Ad, false}},
         false,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shows all icons again in each pass, because an earlier case may have hidden one.
        ShowIcons(12);
        // Icon 1 carries badges[1], the Normal one in the case that sets this flag. The badge
        // itself stays active, yet must be passed over in favour of Ad.
        if (c.iconHidden) icons->sideIconButtons[1]->gameObject().SetActive(false);
        for (size_t i = 0; i < badges.size(); ++i) {
            badges[i]->SetNotiType(c.badges[i].first);
            badges[i]->gameObject().SetActive(c.badges[i].second);
        }
        icons->UpdateNoti();
        EXPECT_EQ(icons->notiObj->isOn(), c.expected.has_value());
        // The case without a visible badge has no expected type, and reading an empty optional
        // would be undefined.
        if (c.expected) {
            EXPECT_EQ(icons->notiObj->notiType, *c.expected);
        }
    }
}

}  // namespace
}  // namespace HudTest
