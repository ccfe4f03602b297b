/*
 * Checks the mission popup: which tab it opens on, when it fetches the server time, how quest
 * milestones are judged and paid, and what the head of the quest tab shows. The daily and weekly
 * managers hold the quest lists and the last paid milestone, and the popup reads them and writes
 * claims back. Tests set these managers and the notification badges directly, then open the popup
 * or switch its inner tab. Time comes from two places, the fetch the test answers and the last
 * known time the popup reads when it draws.
 */
#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "engine/ui/RectTransform.h"
#include "game/common/KstCalendar.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/tools/KelvaranToolsRemainingTime.h"

namespace LiveScreens {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

struct MissionTest : LiveScreensScene {
    MissionPopup* popup = nullptr;
    std::vector<std::pair<MissionCategory, int32_t>> shownInnerTabs;
    // Separate from serverTime.last: this popup reads its last known time from here, and answering
    // a fetch does not change it.
    std::string lastServerTime = "2024-05-10T03:00:00.000Z";  // KST 12:00
    // Stands for the fetch lock. While it is true an opening asks for the server time, and while
    // it is false the opening goes on without asking.
    bool canSync = true;
    std::vector<double> locks;

    MissionTest() {
        popup = &MissionPopup::Build(canvas->transform());
        popup->confirmPopup = confirm;
        popup->networkCheckPopup = networkCheck;
        popup->getServerTimeStrAsync = serverTime.Link();
        popup->myLastServerTime = [this] { return lastServerTime; };
        popup->canPopupServerSync = [this] { return canSync; };
        // The seconds are recorded but not counted down, so the lock holds until a test sets
        // canSync back to true.
        popup->lockPopupServerSync = [this](double seconds) {
            locks.push_back(seconds);
            canSync = false;
        };
        // The popup announces the tab and inner tab to display, and the tests read the choice from
        // this list.
        popup->displayInnerTab = [this](MissionCategory tab, int32_t inner) { shownInnerTabs.emplace_back(tab, inner); };
        runtime.RunFrame();
    }

    void Badge(const Engine::Handle<KelvaranNotification>& badge, NotificationType type) { badge.Get()->Show(type); }
    // Runs from the tabs to the entry badge. The tests switch the inner badges by hand, so the
    // levels above them have to be brought up to date in this order before they are read.
    void RefreshBadges() {
        popup->UpdateTabNotification(MissionCategory::Quest);
        popup->UpdateTabNotification(MissionCategory::ProgressPass);
        popup->UpdateTabNotification(MissionCategory::MonthlyPass);
        popup->UpdateNotification();
    }
    void OpenFromHud() {
        // The third argument marks an opening from the HUD, which picks the tab by the badges.
        // Other openings pass false and return to the tab last used.
        popup->OpenPopup(true, true, true);
        serverTime.Answer(true, lastServerTime);
        runtime.RunFrame();
    }
};

// Which tab and inner tab the HUD opening picks from the badges the managers switched.
TEST_F(MissionTest, HudOpeningPicksTheTabAndInnerTabFromTheBadges) {
    // One name for each inner badge a case can switch on. The daily badge has two entries because
    // it can be of the normal or the ad type.
    enum Source { DailyNormal, DailyAd, Weekly, Repeatable, Progress1, MonthlyRewards, MonthlyQuests };
    struct Case {
        std::vector<Source> badges;
        MissionCategory tab;
        int32_t inner;
        // Whether the badge on the popup's entry is lit. Its type is compared only when it is.
        bool entryBadge;
        NotificationType entryType;
    };
    // A normal badge goes before an ad badge: with DailyAd and Weekly lit, the weekly inner tab 1
    // is chosen and the entry shows the normal type, while DailyAd alone gives inner tab 0 and the
    // ad type. Quest goes before the progress pass, and monthly quests go before monthly rewards.
    // With no badge the popup opens on the first quest tab.
    const std::vector<Case> cases = {
        {{}, MissionCategory::Quest, 0, false, NotificationType::Normal},
        {{Progress1}, MissionCategory::ProgressPass, 1, true, NotificationType::Normal},
        {{DailyAd, Weekly}, MissionCategory::Quest, 1, true, NotificationType::Normal},
        {{DailyAd}, MissionCategory::Quest, 0, true, NotificationType::Ad},
        {{DailyAd, Repeatable}, MissionCategory::Quest, 2, true, NotificationType::Normal},
        {{MonthlyRewards, MonthlyQuests}, MissionCategory::MonthlyPass, 1, true, NotificationType::Normal},
        {{MonthlyRewards}, MissionCategory::MonthlyPass, 0, true, NotificationType::Normal},
        {{DailyNormal, Progress1}, MissionCategory::Quest, 0, true, NotificationType::Normal},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        popup->ClosePopupWithNoSound();
        // Puts the focus back on Quest and marks the tabs as not yet opened, so a case does not
        // start from the tab the case before it chose.
        popup->Reset();
        // The opening of the case before set the lock, so it is lifted here to let this opening go
        // through the fetch again.
        canSync = true;
        // Badges stay lit until they are hidden, so those of the case before are put out first.
        for (auto* badge : {&popup->questInnerTabNotiObjs[0], &popup->questInnerTabNotiObjs[1],
                            &popup->questInnerTabNotiObjs[2], &popup->progressPassInnerTabNotiObjs[1],
                            &popup->monthlyPassRewardTabNotiObj, &popup->monthlyPassQuestTabNotiObj})
            badge->Get()->Hide();
        for (Source source : cases[c].badges) {
            switch (source) {
                case DailyNormal: Badge(popup->questInnerTabNotiObjs[0], NotificationType::Normal); break;
                case DailyAd: Badge(popup->questInnerTabNotiObjs[0], NotificationType::Ad); break;
                case Weekly: Badge(popup->questInnerTabNotiObjs[1], NotificationType::Normal); break;
                case Repeatable: Badge(popup->questInnerTabNotiObjs[2], NotificationType::Normal); break;
                case Progress1: Badge(popup->progressPassInnerTabNotiObjs[1], NotificationType::Normal); break;
                case MonthlyRewards: Badge(popup->monthlyPassRewardTabNotiObj, NotificationType::Normal); break;
                case MonthlyQuests: Badge(popup->monthlyPassQuestTabNotiObj, NotificationType::Normal); break;
            }
        }
        RefreshBadges();
        EXPECT_EQ(popup->notiObj.Get()->isOn(), cases[c].entryBadge);
        if (cases[c].entryBadge) {
            EXPECT_EQ(popup->notiObj.Get()->notiType, cases[c].entryType);
        }
        OpenFromHud();
        ASSERT_TRUE(popup->isOpen());
        EXPECT_EQ(popup->currentFocusedTabType, cases[c].tab);
        const auto tab = static_cast<size_t>(cases[c].tab);
        EXPECT_TRUE(Shown(popup->tabContentObjs[tab]));
        // The button of the selected tab cannot be pressed again.
        EXPECT_FALSE(popup->missionTabButtons[tab].Get()->interactable);
        ASSERT_FALSE(shownInnerTabs.empty());
        // The list is not emptied between cases, so the newest entry is the one to compare.
        EXPECT_EQ(shownInnerTabs.back(), std::make_pair(cases[c].tab, cases[c].inner));
    }
}

TEST_F(MissionTest, OpeningFetchesTheServerTimeOnceInTenSecondsAndStaysClosedWithoutIt) {
    popup->OpenPopup(true, true, false);
    EXPECT_TRUE(ui->isLoadingShown());
    serverTime.Answer(false, "");
    EXPECT_FALSE(ui->isLoadingShown());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(networkCheck->isOpen());
    networkCheck->ClosePopupWithNoSound();

    popup->OpenPopup(true, true, false);
    serverTime.Answer(true, lastServerTime);
    ASSERT_TRUE(popup->isOpen());
    // One lock after two openings: the failed fetch did not lock, so the player could try again at
    // once.
    EXPECT_EQ(locks, std::vector<double>{10.0});
    EXPECT_EQ(serverTime.requests, 2);

    // The player moves to the monthly pass; a second opening within the lock needs no fetch and
    // comes back to that tab.
    Tap(popup->missionTabButtons[2].Get()->gameObject());
    EXPECT_EQ(popup->currentFocusedTabType, MissionCategory::MonthlyPass);
    popup->ClosePopup();
    popup->OpenPopup(true, true, false);
    // The count still stands at one failed and one successful request.
    EXPECT_EQ(serverTime.requests, 2);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->currentFocusedTabType, MissionCategory::MonthlyPass);

    popup->Reset();
    EXPECT_EQ(popup->currentFocusedTabType, MissionCategory::Quest);
    EXPECT_TRUE(popup->_isMissionPopupFirstOpen);
    // One entry for each of the three tabs, set back to the state before a first opening.
    EXPECT_EQ(popup->_isTabFirstOpen, std::vector<bool>(3, true));
}

TEST_F(MissionTest, DailyMilestonesFollowTheClaimedQuestsAndPayOnce) {
    DailyQuestManager& daily = DailyQuestManager::Instance();
    std::vector<mpz_class> list(static_cast<size_t>(Kelvaran::CORE_CONFIG::QUEST_DAILY_CNT), mpz_class(5));
    // A value of -1 marks a quest whose reward has been claimed. The others keep the value 5 and
    // do not count towards the milestones.
    for (size_t i = 0; i < 4; ++i) list[i] = -1;
    daily.SetQuestList(list, false);
    // The stored number is the index of the last milestone paid, so 0 means the first is already
    // taken and -1 means none is.
    daily.SetBonusRewarded(0, false);
    daily.SetQuestStartTime(lastServerTime, false);  // no reset due today
    OpenFromHud();
    ASSERT_EQ(popup->currentFocusedQuestInnerTabType, 0);

    EXPECT_EQ(popup->GetMilestoneStatus(0), RewardButtonStatus::AlreadyRewarded);
    // Four claimed quests reach milestone 1 but not milestone 2, which is labelled 6.
    EXPECT_EQ(popup->GetMilestoneStatus(1), RewardButtonStatus::GetReward);
    EXPECT_EQ(popup->GetMilestoneStatus(2), RewardButtonStatus::NeedClear);
    EXPECT_EQ(popup->GetMilestoneStatus(3), RewardButtonStatus::NeedClear);
    // The fill is the claimed quests over the nine of the last milestone, applied as a horizontal
    // scale.
    EXPECT_FLOAT_EQ(popup->dailyAndWeeklyQuestTopSliderFillImage.Get()->transform().localScale.x, 4.0f / 9.0f);
    // On the screen the fill starts at the first milestone's dot and has come 4/9 of the way to the last one's.
    const auto dotX = [&](size_t i) {
        return Engine::RectTransform::Of(popup->dailyAndWeeklyQuestTopRewardMilestoneImages[i].Get()->gameObject()).WorldRect().center().x;
    };
    const Engine::Rect fill = Engine::RectTransform::Of(popup->dailyAndWeeklyQuestTopSliderFillImage.Get()->gameObject()).WorldRect();
    EXPECT_NEAR(fill.x, dotX(0), 1.0f);
    // With the first dot at 100 and the last at 1000, the fill would end at 100 + 900 * 4 / 9 =
    // 500.
    EXPECT_NEAR(fill.x + fill.width, dotX(0) + (dotX(3) - dotX(0)) * 4.0f / 9.0f, 1.0f);
    EXPECT_TRUE(popup->CanGetBonusRewards());

    const mpz_class before = holdings->GetMonetary(MonetaryType::HeroCrystal);
    Tap(*popup->milestoneGetRewardObjs[1].Get());
    // The claim goes through the shared confirm popup, so the balance is compared after that popup
    // is confirmed.
    ASSERT_TRUE(confirm->isOpen());
    confirm->OnClickConfirmButton();
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::HeroCrystal) - before, 500);
    EXPECT_EQ(daily.bonusRewarded, 1);
    // The setters above were called with false and recorded no event, so the single entry comes
    // from the claim.
    EXPECT_EQ(journal.Count(DataEventType::ModifyDailyQuestBonusRewarded), 1u);
    EXPECT_EQ(popup->GetMilestoneStatus(1), RewardButtonStatus::AlreadyRewarded);
    // Milestone 1 was the last one in reach with four quests, so nothing is left to claim.
    EXPECT_FALSE(popup->CanGetBonusRewards());

    // Nothing left: a second claim pays nothing and says so.
    popup->OnClickGetDailyAndWeeklyBonusReward();
    confirm->OnClickConfirmButton();
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::HeroCrystal) - before, 500);
    EXPECT_EQ(TextOf(ui->toastText), General("NO_REWARD"));
}

TEST_F(MissionTest, WeeklyMilestonesCountEveryTwoQuestsAndPayMemoriesWithTheirLabels) {
    WeeklyQuestManager& weekly = WeeklyQuestManager::Instance();
    std::vector<mpz_class> list(static_cast<size_t>(Kelvaran::CORE_CONFIG::QUEST_WEEKLY_CNT), mpz_class(5));
    // Five claimed quests, an odd number, show that the division by two rounds down.
    for (size_t i = 0; i < 5; ++i) list[i] = -1;
    weekly.SetQuestList(list, false);
    // Starts before the first milestone, so the claim has to pay several milestones in one go.
    weekly.SetBonusRewarded(-1, false);
    OpenFromHud();
    Tap(popup->questInnerTabButtons[1].Get()->gameObject());
    ASSERT_EQ(popup->currentFocusedQuestInnerTabType, 1);
    EXPECT_EQ(TextOf(popup->dailyAndWeeklyQuestTopTitleText), General("QUEST_WEEKLY"));
    EXPECT_EQ(TextOf(popup->dailyAndWeeklyQuestTopRewardMilestoneTexts[3]), "6");
    // 5 cleared: milestones 0, 1 and 2 (5 / 2 = 2) are claimable, 3 is not.
    auto [last, rewards] = popup->RewardAllDailyAndWeeklyBonusRewards();
    // The returned index is the last milestone paid, and the rewards are listed in milestone order
    // from the first unpaid one.
    EXPECT_EQ(last, 2);
    EXPECT_EQ(rewards, (std::vector<Reward>{Reward(RewardType::MemoryOfHero, 1), Reward(RewardType::MemoryOfHero, 2),
                                            Reward(RewardType::MemoryOfHero, 2)}));
    EXPECT_EQ(weekly.bonusRewarded, 2);
    // The daily manager keeps its own number, so a weekly claim must leave it at -1.
    EXPECT_EQ(DailyQuestManager::Instance().bonusRewarded, -1);

    // The repeatable list has no milestones: its head replaces them.
    Tap(popup->questInnerTabButtons[2].Get()->gameObject());
    EXPECT_TRUE(Shown(popup->topRepeatableObj));
    EXPECT_FALSE(Shown(popup->topDailyAndWeeklyObj));
    EXPECT_FALSE(popup->CanGetBonusRewards());
}

// The daily reset falls on midnight in KST, nine hours ahead of UTC. A server time of 11:15 UTC is
// 20:15 KST, which leaves 3 hours and 45 minutes. The last case checks that the count also works
// when the next day begins a new month.
TEST_F(MissionTest, TopAreaShowsTheTimeToTheNextReset) {
    struct Case {
        std::string serverTime;  // UTC
        std::chrono::nanoseconds expected;
    };
    const std::vector<Case> cases = {
        {"2024-05-10T14:30:00.000Z", minutes(30)},             // 23:30 KST
        {"2024-05-10T11:15:00.000Z", hours(3) + minutes(45)},  // 20:15 KST
        {"2024-05-31T13:00:00.000Z", hours(2)},                // the 31st, 22:00 KST
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverTime);
        lastServerTime = c.serverTime;
        // Switching the inner tab redraws the head from the last known server time, so the popup
        // needs neither an opening nor a fetch here.
        popup->ActivateQuestInnerTab(0);
        EXPECT_EQ(TextOf(popup->dailyAndWeeklyQuestTopRemainingTimeText),
                  KelvaranTools::GetLocalizedRemainingTimeString(c.expected));
        EXPECT_EQ(TextOf(popup->dailyAndWeeklyQuestTopTitleText), General("QUEST_DAILY"));
        // Milestone labels depend on the quest kind: the third daily one stands at 6, while on the
        // weekly tab 6 belongs to the fourth.
        EXPECT_EQ(TextOf(popup->dailyAndWeeklyQuestTopRewardMilestoneTexts[2]), "6");
    }
    // The weekly head counts to the stored reset moment.
    WeeklyQuestManager::Instance().SetQuestResetTime("2024-05-12T20:00:00.000Z", false);
    // From 15:00 on the 10th to 20:00 on the 12th are 2 days and 5 hours, or 53 hours. The weekly
    // count does not stop at the next midnight.
    lastServerTime = "2024-05-10T15:00:00.000Z";
    popup->ActivateQuestInnerTab(1);
    EXPECT_EQ(TextOf(popup->dailyAndWeeklyQuestTopRemainingTimeText),
              KelvaranTools::GetLocalizedRemainingTimeString(hours(24 * 2 + 5)));
}

}  // namespace
}  // namespace LiveScreens
