/*
 * Checks how a mail row, the detail popup and the mailbox turn a mail into a reward and a history
 * record. A row is filled with SetIndex and claimed directly or through the detail popup.
 * Depending on its key and ad flag, the claim is settled locally or goes through a rewarded ad and
 * the backend first. The fixture holds back the ad and backend callbacks, so a test decides when
 * and how each step ends and can check that nothing was paid before.
 */
#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "game/common/KstCalendar.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/MailListIndex.h"
#include "game/live/MailPopupManager.h"

namespace LiveScreens {
namespace {

struct MailDetailTest : LiveScreensScene {
    MailPopupManager* mailbox = nullptr;
    MailDetailPopup* detail = nullptr;
    MailListIndex* row = nullptr;
    // The same shared object the base fixture has filled. The callbacks added here are removed by
    // the base destructor, which resets the whole object.
    LiveServices& services = LiveServices::Current();
    std::vector<std::pair<int32_t, std::string>> receiveCalls;
    // Holds the latest receive request until the test calls it with a backend answer.
    LiveServices::BackendCallback pendingReceive;
    std::function<void(bool)> pendingAd;
    std::vector<std::string> adLogs;
    int badgeRefreshes = 0;

    MailDetailTest() {
        // The device is fixed at UTC+9, so that dates and day changes do not depend on the machine
        // running the tests.
        KstCalendar::SetDeviceOffsetSource([](UtcTime) { return std::chrono::minutes{9 * 60}; });
        mailbox = &MailPopupManager::Build(canvas->transform());
        detail = &MailDetailPopup::Build(canvas->transform());
        mailbox->mailDetailPopup = detail;
        mailbox->updateDrawerNoti = [this] { ++badgeRefreshes; };
        row = &MailListIndex::Build(mailbox->gameObject().transform(), "Row", {0.5f, 0.5f});
        row->mailPopupManager = mailbox;
        // Nine days after the account's creation and so inside the 30 days of the release gifts.
        // It is set directly because these claims read the last known time instead of fetching
        // one.
        serverTime.last = "2024-05-10T03:00:00.000Z";
        services.receivePost = [this](int32_t kind, const std::string& key, LiveServices::BackendCallback done) {
            receiveCalls.emplace_back(kind, key);
            pendingReceive = std::move(done);
        };
        services.playRewardedAd = [this](std::function<void(bool)> done) { pendingAd = std::move(done); };
        services.sendAdWatchedLog = [this](std::string_view point, std::string_view reward, std::string_view extra) {
            adLogs.push_back(fmt::format("{}|{}|{}", point, reward, extra));
        };
        runtime.RunFrame();
    }
    // The offset source is not part of the live services, so the base destructor does not reset
    // it. It has to be cleared here or later tests would keep UTC+9.
    ~MailDetailTest() override { KstCalendar::SetDeviceOffsetSource({}); }
    // The list of received items is empty on purpose of the setup: a reward paid after this answer
    // comes from what the row holds.
    static Platform::BackendAnswer Received() { return Platform::BackendAnswer::Success("200", {{"postItems", nlohmann::json::array()}}); }
    static std::string L(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }
};

// A rank title code is a text key and a number joined by an underscore. In "StageRank_3" with
// message "4-10", the 3 goes into the StageRank text, and 4 and 10 go into the RANK_RANGE text. A
// message with one number uses RANK_SINGLE, and a message that is itself a key is looked up as it
// stands.
TEST_F(MailDetailTest, RankTitlesComposeTheRankKeyAndTheRankText) {
    struct Case {
        std::string title;
        std::string message;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"DarkCubeRank_1", "RANK_ALL", L("DarkCubeRank") + " " + L("RANK_ALL")},
        {"StageRank_3", "4-10", KelvaranTools::GetLocalizedString("General", "StageRank", "3") + " " +
                                    KelvaranTools::GetLocalizedString("General", "RANK_RANGE", "4", "10")},
        {"StageRank_3", "7", KelvaranTools::GetLocalizedString("General", "StageRank", "3") + " " +
                                 KelvaranTools::GetLocalizedString("General", "RANK_SINGLE", "7")},
        {"StageRank_x", "7", "StageRank_x"},  // the number does not read: the code unchanged
        {"NoKey", "7", "NoKey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + c.message);
        row->SetIndex("post", Reward(RewardType::Diamond, 10), c.title, c.message, false, MailInfo::kRankPost, "1d");
        EXPECT_EQ(TextOf(row->mailTitleText), c.expected);
        // The history builds its title by a separate static call, which must give the same text as
        // the row.
        EXPECT_EQ(MailPopupManager::GetLocalizeHistoryMailTitleText(c.title, c.message), c.expected);
    }
    // Two equal empty texts would pass the comparison above, so the range text is checked to
    // exist.
    EXPECT_FALSE(L("RANK_RANGE").empty());
    // A rank mail's message explains its ranking.
    row->SetIndex("post", Reward(RewardType::Diamond, 10), "DarkCubeRank_1", "RANK_ALL", false, MailInfo::kRankPost, "1d");
    row->OnClickMailListIndex();
    EXPECT_EQ(TextOf(detail->messageText), L("RANK_MAIL_INFO_DarkCubeRank"));
    EXPECT_TRUE(Shown(detail->rewardButtonObj));
}

TEST_F(MailDetailTest, ReleaseGiftIsReceivedLocallyOnceAndOnlyInItsWindow) {
    // The balance checks below read HeroCrystal, so this test relies on gift 2 paying that
    // currency.
    const MailInfo gift = *MailPopupManager::GetReleaseGiftReward(2);
    // A successful claim switches the row off, so it has to be switched on again before it can
    // stand for a row left on screen.
    auto fill = [&] {
        row->gameObject().SetActive(true);
        row->SetIndex("ReleaseGift_002", gift.reward, gift.titleCode, gift.messageCode, false, MailInfo::kAdminPost, "");
    };
    fill();
    const mpz_class before = holdings->GetMonetary(MonetaryType::HeroCrystal);
    row->OnClickMailListIndex();
    ASSERT_TRUE(detail->isOpen());
    Tap(detail->gameObject(), "GetRewardButton");
    // A release gift never reaches the backend. Its status entry, set to 1 below, is what keeps it
    // from being paid twice.
    EXPECT_TRUE(receiveCalls.empty());
    EXPECT_EQ(mailbox->releaseGiftStatus[2], 1);
    EXPECT_EQ(mailbox->mailHistoryList.size(), 1u);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::HeroCrystal) - before, gift.reward.rewardCount);
    EXPECT_FALSE(row->gameObject().activeSelf());
    EXPECT_FALSE(detail->isOpen());
    EXPECT_EQ(badgeRefreshes, 1);

    fill();  // a stale row of a claimed gift pays nothing
    row->OnClickReceiveButton();
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::HeroCrystal) - before, gift.reward.rewardCount);

    // Gift 3 is set to unclaimed, so the passed window is the one reason left for refusing it.
    mailbox->SetReleaseGiftStatus(3, 0, false);
    // The account dates from 2024-05-01, so this is day 40.
    serverTime.last = "2024-06-10T03:00:00.000Z";  // past 30 days
    row->gameObject().SetActive(true);
    row->SetIndex("ReleaseGift_003", gift.reward, gift.titleCode, gift.messageCode, false, MailInfo::kAdminPost, "");
    row->OnClickReceiveButton();
    EXPECT_EQ(mailbox->releaseGiftStatus[3], 0);
    // Still the one record of gift 2, so the refused claim left no history either.
    EXPECT_EQ(mailbox->mailHistoryList.size(), 1u);
}

TEST_F(MailDetailTest, BackendMailIsPaidOnlyAfterTheBackendReceivedIt) {
    row->SetIndex("inDate-1", Reward(RewardType::Diamond, 300), "title_1", "content_1", false, MailInfo::kAdminPost, "2d");
    const mpz_class before = holdings->GetMonetary(MonetaryType::Diamond);
    row->OnClickReceiveButton();
    // The row passes the kind of the mail and its own key on to the backend. The loading cover
    // stays up until the answer comes.
    ASSERT_EQ(receiveCalls, (std::vector<std::pair<int32_t, std::string>>{{0, "inDate-1"}}));
    EXPECT_TRUE(ui->isLoadingShown());
    pendingReceive(Platform::BackendAnswer::Failure("500", "ServerError", "down"));
    EXPECT_FALSE(ui->isLoadingShown());
    EXPECT_TRUE(networkCheck->isOpen());
    // After a failure the row stays and nothing is paid, so the player can try again with the same
    // row, as the next step does.
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond), before);

    row->OnClickReceiveButton();
    pendingReceive(Received());
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond) - before, 300);
    EXPECT_FALSE(row->gameObject().activeSelf());
    ASSERT_EQ(mailbox->mailHistoryList.size(), 1u);
    // The record takes the last known server time as the moment of receipt.
    EXPECT_EQ(mailbox->mailHistoryList[0].rewardedTime, "2024-05-10T03:00:00.000Z");
}

TEST_F(MailDetailTest, AdMailWaitsForTheAdAndAPackageIsRecordedUnexpanded) {
    const Reward package(RewardType::Package, 1, "PRD_001");
    row->SetIndex("inDate-2", package, "title_3", "content_3", true, MailInfo::kAdminPost, "");
    EXPECT_TRUE(row->adObj.Get()->activeSelf());
    row->OnClickReceiveButton();
    // An ad that was not completed ends the claim before the backend is asked, so the mail remains
    // unreceived there and can be claimed later.
    pendingAd(false);
    EXPECT_FALSE(ui->isLoadingShown());
    EXPECT_TRUE(receiveCalls.empty());

    const mpz_class diamonds = holdings->GetMonetary(MonetaryType::Diamond);
    row->OnClickReceiveButton();
    // The order is ad, backend, payment: the finished ad sends the receive request, and the reward
    // waits for its answer.
    pendingAd(true);
    ASSERT_EQ(receiveCalls.size(), 1u);
    pendingReceive(Received());
    ASSERT_EQ(mailbox->mailHistoryList.size(), 1u);
    // The history keeps the package as one reward with its product code, while the holdings
    // receive what is inside.
    EXPECT_EQ(mailbox->mailHistoryList[0].mailInfo.reward, package);
    // The package's contents are granted (diamonds among them).
    EXPECT_GT(holdings->GetMonetary(MonetaryType::Diamond), diamonds);
    // One entry for two attempts: the broken-off ad was not logged. A package is logged by its
    // code and count, a plain reward by its type name and count.
    EXPECT_EQ(adLogs, std::vector<std::string>{"AdMail|PRD_001|1"});
}

TEST_F(MailDetailTest, HistoryRecordOpensWithTheReceivedMarkAndItsDate) {
    MailHistoryIndex& history = MailHistoryIndex::Build(canvas->transform(), "History", {0.5f, 0.5f});
    history.mailPopupManager = mailbox;
    const MailHistoryInfo record{MailInfo{false, "title_1", "content_1", Reward(RewardType::Diamond, 5), 0},
                                 "2024-05-10T16:00:00.000Z"};
    history.SetIndex(record);
    // 16:00 UTC is 01:00 on the 11th for the device, so the record shows the next calendar day.
    EXPECT_EQ(TextOf(history.rewardedTimeText), "24-05-11");  // device at UTC+9
    history.OnClickIndex();
    ASSERT_TRUE(detail->isOpen());
    // The same detail popup serves open mails and history. For a record the receive button gives
    // way to the received mark.
    EXPECT_FALSE(Shown(detail->rewardButtonObj));
    EXPECT_TRUE(Shown(detail->alreadyRewardedObj));
    EXPECT_EQ(TextOf(detail->mailListIndex.Get()->timeText), "24-05-11");
}

// The daily ad mail pays 1000 diamonds once per device calendar day after a watched ad; a second
// claim the same day, from a row left on screen, pays nothing.
TEST_F(MailDetailTest, TheDailyAdMailPaysOncePerDay) {
    const mpz_class before = holdings->GetMonetary(MonetaryType::Diamond);
    // Plays one press of the ad button to its end: the time is answered first, then the ad if one
    // was offered.
    auto claim = [&](const std::string& time, bool earned) {
        mailbox->OnClickAdRewardButton();
        serverTime.Answer(true, time);
        // No stored callback means the mailbox refused the claim before offering an ad.
        if (pendingAd) {
            auto ad = std::move(pendingAd);
            // Cleared before the callback runs, so an old callback cannot be taken for a new offer
            // in the next claim. A moved-from function is not sure to be empty.
            pendingAd = nullptr;
            ad(earned);
        }
    };
    // The day is not used up by a broken-off ad: the next claim at the same time still pays.
    claim("2024-05-10T14:00:00.000Z", false);  // the ad was not watched to the end
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond), before);
    claim("2024-05-10T14:00:00.000Z", true);   // 23:00 at UTC+9
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond) - before, 1000);
    ASSERT_EQ(mailbox->mailHistoryList.size(), 1u);
    EXPECT_TRUE(mailbox->mailHistoryList[0].mailInfo.isAd);
    EXPECT_EQ(adLogs, std::vector<std::string>{"AdMail|Diamond|1000"});
    // 14:50 UTC is 23:50 on the device, still the 10th. Twenty minutes later the device date is
    // the 11th and the mail pays again, although the UTC date has not changed.
    claim("2024-05-10T14:50:00.000Z", true);  // the same day: no ad is offered
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond) - before, 1000);
    claim("2024-05-10T15:10:00.000Z", true);  // 00:10 the next day
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond) - before, 2000);
}

// The key must have the gift prefix and a number in range: 006 reads as 6, while 007 is past the
// last gift. A key that does not read gives no index, as an ordinary backend key does.
TEST(MailListIndexKeys, ReleaseGiftKeysRead) {
    EXPECT_EQ(MailListIndex::ReleaseGiftIndexOf("ReleaseGift_006"), 6);
    EXPECT_EQ(MailListIndex::ReleaseGiftIndexOf("ReleaseGift_007"), std::nullopt);
    EXPECT_EQ(MailListIndex::ReleaseGiftIndexOf("ReleaseGift_x"), std::nullopt);
    EXPECT_EQ(MailListIndex::ReleaseGiftIndexOf("inDate"), std::nullopt);
}

}  // namespace
}  // namespace LiveScreens
