/*
 * Exercises the mail, coupon, ranking, urgent notice and rate popups on the LiveScene canvas. The
 * tests pass text forms and fixed UTC times straight to the popups and compare public state,
 * callback counts and journal entries. Backend questions are answered by lambdas that call back
 * before they return, so a result can be checked on the next line. Those lambdas read test locals
 * by reference, and changing a local changes the next answer.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LiveTestScene.h"
#include "game/common/KstCalendar.h"
#include "game/live/CouponPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/RankingPopup.h"
#include "game/live/RatePopup.h"
#include "game/live/UrgentNoticePopup.h"

using namespace Kelvaran::Core;

namespace {

// Date borders matter to the mail badge, so the whole class runs under one fixed device offset.
class MailTest : public LiveScene {
protected:
    MailTest() {
        // The post box follows the device's calendar; pin the device to KST.
        KstCalendar::SetDeviceOffsetSource([](UtcTime) { return std::chrono::minutes{9 * 60}; });
    }
    // The offset source is static and would outlast the test, so it is replaced with an empty one.
    ~MailTest() override { KstCalendar::SetDeviceOffsetSource({}); }

    // Fixes all but the title, amount and time, which are the parts the history tests tell records
    // apart by.
    static MailHistoryInfo Record(std::string title, long diamonds, std::string time) {
        return {MailInfo{false, std::move(title), "content_1", Reward(RewardType::Diamond, diamonds), MailInfo::kAdminPost},
                std::move(time)};
    }
};

TEST_F(MailTest, MailTextFormRoundTrips) {
    MailInfo info{false, "title_1", "content_1", Reward(RewardType::Diamond, 10000), MailInfo::kAdminPost};
    // Five comma-separated fields: the flag as 0, title, content, reward and post type. The reward
    // has three parts split by slashes, and its last part is empty here, hence the slash before
    // the final comma.
    EXPECT_EQ(info.GetFlattenedMailInfoString(), "0,title_1,content_1,Diamond/10000/,0");
    EXPECT_EQ(MailInfo::Parse(info.GetFlattenedMailInfoString()), info);
    MailHistoryInfo record{info, "2024-05-01T00:00:00Z"};
    EXPECT_EQ(MailHistoryInfo::Parse(record.GetFlattenedMailInfoString()), record);
    // Among these, one text lacks the post type, one names an unknown reward type, one has a post
    // type that is not a number and one carries a sixth field.
    for (const char* bad : {"", "0,t,m,Diamond/1/", "0,t,m,Nothing/1/,0", "0,t,m,Diamond/1/,x", "0,t,m,Diamond/1/,0,9"}) {
        EXPECT_FALSE(MailInfo::Parse(bad)) << bad;
    }
    // A record is a mail and a time joined by one @, so a second @ makes it unreadable.
    EXPECT_FALSE(MailHistoryInfo::Parse("0,t,m,Diamond/1/,0@a@b"));
}

TEST_F(MailTest, HistoryKeepsTheNewestFiftyAndItsTextSurvivesBadRecords) {
    MailPopupManager& mail = MailPopupManager::Build(canvas->transform());
    runtime.RunFrame();
    // Adds t0 to t52. The cap of 50 pushes out the three oldest from the front, which leaves t3
    // first and t52 last.
    for (int i = 0; i < 53; ++i) mail.AddMailHistory(Record("t" + std::to_string(i), i, "time"), false);
    ASSERT_EQ(mail.mailHistoryList.size(), 50u);
    EXPECT_EQ(mail.mailHistoryList.front().mailInfo.titleCode, "t3");
    EXPECT_EQ(mail.mailHistoryList.back().mailInfo.titleCode, "t52");

    const std::string text = mail.GetMergedMailHistoryListString();
    // A copy is needed, because the popup's own list is emptied on the next line and then rebuilt
    // from the text.
    const auto list = mail.mailHistoryList;
    mail.SetMailHistoryListByList({}, false);
    EXPECT_TRUE(mail.SetMailHistoryList(text));
    EXPECT_EQ(mail.mailHistoryList, list);

    // One broken record drops only itself; a text of nothing readable keeps the history.
    EXPECT_FALSE(mail.SetMailHistoryList("0,a,b,Diamond/1/,0@t1|garbage|0,c,d,Gold/5/,2@t2"));
    // The false result above means that something was lost, not that nothing was loaded: the
    // records on both sides of the garbage are in place.
    ASSERT_EQ(mail.mailHistoryList.size(), 2u);
    EXPECT_EQ(mail.mailHistoryList[1].mailInfo.postType, MailInfo::kRankPost);
    // Emptied so that the check below sees just what the unreadable text caused, which must be
    // nothing.
    journal.events.clear();
    EXPECT_FALSE(mail.SetMailHistoryList("garbage|more garbage"));
    EXPECT_EQ(mail.mailHistoryList.size(), 2u);
    EXPECT_TRUE(journal.events.empty());
    EXPECT_TRUE(mail.SetMailHistoryList(""));
    EXPECT_TRUE(mail.mailHistoryList.empty());
}

TEST_F(MailTest, BackendTextsWithSeparatorsCannotBreakTheHistory) {
    MailPopupManager& mail = MailPopupManager::Build(canvas->transform());
    runtime.RunFrame();
    // The title holds all three separators: the comma splits fields, the bar splits records and
    // the @ splits off the time. Each becomes an underscore. The bar in the time would cut the
    // record in two as well if it were written out as it is.
    mail.AddMailHistory(Record("evil,title|with@marks", 5, "2024|05"), true);
    mail.AddMailHistory(Record("plain", 6, "t"), true);
    EXPECT_EQ(mail.mailHistoryList[0].mailInfo.titleCode, "evil_title_with_marks");
    const std::string text = mail.GetMergedMailHistoryListString();
    auto read = MailPopupManager::ParseMailHistoryListString(text);
    // Compares with the stored list, not with the raw input, so the cleaning must happen before a
    // record is stored.
    EXPECT_EQ(read, mail.mailHistoryList);
    EXPECT_EQ(journal.Count(DataEventType::ModifyMailHistoryList), 2u);
}

TEST_F(MailTest, ReleaseGiftsAndTheMailboxBadge) {
    MailPopupManager& mail = MailPopupManager::Build(canvas->transform());
    runtime.RunFrame();
    EXPECT_EQ(MailPopupManager::GetReleaseGiftReward(5)->reward, Reward(RewardType::Diamond, 50000));
    EXPECT_EQ(MailPopupManager::GetReleaseGiftReward(0)->titleCode, "title_1");
    EXPECT_FALSE(MailPopupManager::GetReleaseGiftReward(7));
    mail.SetReleaseGiftStatus(3, 1, true);
    mail.SetReleaseGiftStatus(7, 1, true);  // no such gift
    // Two calls but one event: the index without a gift is turned away before an event is raised.
    EXPECT_EQ(journal.Count(DataEventType::ModifyReleaseGiftStatus), 1u);

    std::vector<int32_t> asked;
    // The number of posts each kind's answer will hold. An empty optional makes that request fail
    // instead.
    std::optional<int32_t> adminAnswer = 0, rankAnswer = 0;
    LiveServices& services = LiveServices::Current();
    // Records the order of the questions and expects each to ask for a single post.
    services.getPostList = [&](int32_t kind, int32_t limit, LiveServices::BackendCallback answer) {
        asked.push_back(kind);
        EXPECT_EQ(limit, 1);
        const std::optional<int32_t> posts = kind == MailInfo::kAdminPost ? adminAnswer : rankAnswer;
        if (!posts) {
            answer(Platform::BackendAnswer::Failure("500", "ServerError", "down"));
            return;
        }
        nlohmann::json list = nlohmann::json::array();
        for (int32_t i = 0; i < *posts; ++i) list.push_back({{"inDate", "post" + std::to_string(i)}});
        answer(Platform::BackendAnswer::Success("200", {{"postList", list}}));
    };
    int drawer = 0;
    mail.updateDrawerNoti = [&] { ++drawer; };
    // The gift window is counted from this account time: May 2 lies inside it and June 5 beyond
    // it.
    services.myInDate = [] { return std::string("2024-05-01T00:00:00Z"); };

    // Inside the window with a gift waiting: Normal, no backend question.
    mail.SetAdRewardLastTime("2024-05-02T00:00:00Z", false);  // ad mail claimed today
    // The check falls at 14:00 KST and the ad claim at 09:00 KST on the same date, so the waiting
    // gift alone must light the badge.
    mail.CheckNotiObj("2024-05-02T05:00:00Z");
    EXPECT_TRUE(mail.isNotiShown);
    EXPECT_FALSE(mail.isNotiAd);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(drawer, 1);

    // After the window: the ad mail of a new day gives Ad; a rank post makes it Normal.
    mail.CheckNotiObj("2024-06-05T00:00:00Z");
    EXPECT_TRUE(mail.isNotiShown);
    EXPECT_TRUE(mail.isNotiAd);
    // The admin box is asked first and the rank box second. Both answer with no posts here, so the
    // badge stays Ad.
    EXPECT_EQ(asked, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(drawer, 2) << "the ad badge reaches the menu's badge too";
    rankAnswer = 1;
    mail.CheckNotiObj("2024-06-05T00:00:00Z");
    EXPECT_FALSE(mail.isNotiAd);
    // This one check adds two calls: the ad mail sets the badge first, then the rank post sets it
    // again as Normal.
    EXPECT_EQ(drawer, 4);
    // A failed request leaves the badge as the local checks set it.
    adminAnswer.reset();
    // Claims the ad mail on the date being checked, so no local reason for a badge is left. The
    // rank answer still holds one post, so a dark badge also shows that the failed admin request
    // ends the questions.
    mail.SetAdRewardLastTime("2024-06-05T00:00:00Z", false);
    mail.CheckNotiObj("2024-06-05T01:00:00Z");
    EXPECT_FALSE(mail.isNotiShown);
}

class CouponTest : public LiveScene {};

TEST_F(CouponTest, HistoryTextFormKeepsTheLastTenAndSkipsBrokenEntries) {
    CouponPopup& coupon = CouponPopup::Build(canvas->transform());
    runtime.RunFrame();
    // Eleven codes against a cap of ten: CODE0 is dropped and CODE1 becomes the oldest.
    for (int i = 0; i < 11; ++i) coupon.AddCouponHistory({"CODE" + std::to_string(i), {{"Diamond", "100"}, {"Gold", "5000"}}});
    ASSERT_EQ(coupon.couponHistoryList.size(), 10u);
    EXPECT_EQ(coupon.couponHistoryList.front().first, "CODE1");
    const std::string text = coupon.GetFlattenedCouponHistoryString();
    // A colon ends the code, commas split the rewards, a slash splits type from amount and a bar
    // ends the entry. The 29 characters reach just into the second entry.
    EXPECT_EQ(text.substr(0, 29), "CODE1:Diamond/100,Gold/5000|C");

    const auto list = coupon.couponHistoryList;
    EXPECT_TRUE(coupon.SetCouponHistoryList(text));
    EXPECT_EQ(coupon.couponHistoryList, list);
    EXPECT_FALSE(coupon.SetCouponHistoryList("A:Gold/1|B:|C:Gold|D:Diamond/2,Gold/3"));
    // B has no rewards and C's reward has no amount, so both are dropped whole. A stays with one
    // reward and D with two.
    ASSERT_EQ(coupon.couponHistoryList.size(), 2u);
    EXPECT_EQ(coupon.couponHistoryList[1].second.size(), 2u);
    EXPECT_FALSE(coupon.SetCouponHistoryList("nothing readable"));
    // Still the two entries from before: a text without a readable entry does not wipe the list.
    EXPECT_EQ(coupon.couponHistoryList.size(), 2u);
    EXPECT_TRUE(coupon.SetCouponHistoryList(""));
    EXPECT_TRUE(coupon.couponHistoryList.empty());
}

TEST_F(CouponTest, CodesAreTrimmedAndSeparatorsRefusedBeforeSending) {
    EXPECT_EQ(CouponPopup::NormalizeCouponCode("  WELCOME2024 "), "WELCOME2024");
    // The bar, colon, comma and slash are the separators of the history text, so a code holding
    // one could not be read back after saving.
    for (const char* bad : {"", "   ", "A|B", "A:B", "A,B", "A/B"}) {
        EXPECT_FALSE(CouponPopup::NormalizeCouponCode(bad)) << bad;
    }
}

class RankingTest : public LiveScene {};

TEST_F(RankingTest, IdsAdmissionAndCache) {
    // Novice groups count from 1 and the array from 0: group 1 reads novice[0] and group 7 reads
    // novice[6], while 0 and 8 lie outside the range.
    EXPECT_EQ(RankingPopup::GetRankingUUID(RankingType::StageNovice, 1), RankingPopup::rankingIds.novice[0]);
    EXPECT_EQ(RankingPopup::GetRankingUUID(RankingType::StageNovice, 7), RankingPopup::rankingIds.novice[6]);
    EXPECT_EQ(RankingPopup::GetRankingUUID(RankingType::StageNovice, 0), "");
    EXPECT_EQ(RankingPopup::GetRankingUUID(RankingType::StageNovice, 8), "");
    // The group number has no effect for this type, so even 99 gives the one id.
    EXPECT_EQ(RankingPopup::GetRankingUUID(RankingType::StageWhole, 99), RankingPopup::rankingIds.stageWhole);
    EXPECT_EQ(RankingPopup::GetRankingUUID(RankingType::DarkCube, 0), RankingPopup::rankingIds.darkCube);

    RankingPopup& ranking = RankingPopup::Build(canvas->transform());
    runtime.RunFrame();
    // Without a reader for the admission facts the user is refused.
    EXPECT_FALSE(ranking.IsValidGeneralRankingUser());
    RankingPopup::AdmissionFacts facts;
    // Returns the local by reference capture, so the loop below changes the answer by assigning to
    // facts.
    ranking.readAdmissionFacts = [&] { return facts; };
    struct Case {
        RankingPopup::AdmissionFacts facts;
        bool valid;
    };
    // The second fact may reach 100'000'000 but not pass it. A first fact of 1 or a negative third
    // fact refuses the user on its own.
    for (const Case& c : {Case{{0, 100'000'000, 0}, true}, Case{{0, 100'000'001, 0}, false},
                          Case{{1, 0, 0}, false}, Case{{0, 0, -3}, false}}) {
        facts = c.facts;
        EXPECT_EQ(ranking.IsValidGeneralRankingUser(), c.valid);
        EXPECT_EQ(ranking.IsValidNoviceRankingUser(), c.valid);
    }

    // The first question has nothing cached, but it records its time. At 4:59 later the cache
    // still serves; at exactly 5:00 it has run out and the time is recorded anew.
    EXPECT_FALSE(ranking.UseCachedRanking(RankingType::StageWhole, "2024-05-01T00:00:00Z"));
    EXPECT_TRUE(ranking.UseCachedRanking(RankingType::StageWhole, "2024-05-01T00:04:59Z"));
    EXPECT_FALSE(ranking.UseCachedRanking(RankingType::StageWhole, "2024-05-01T00:05:00Z"));
    // Each ranking type keeps its own time, so StageWhole's record does not help DarkCube.
    EXPECT_FALSE(ranking.UseCachedRanking(RankingType::DarkCube, "2024-05-01T00:05:00Z"));
    ranking.InitAllLastRankingGetItem();
    // Just 30 seconds after the last recorded time, so without the reset above this would be a
    // cache hit.
    EXPECT_FALSE(ranking.UseCachedRanking(RankingType::StageWhole, "2024-05-01T00:05:30Z"));
}

TEST_F(RankingTest, UrgentNoticeModeFollowsTheNewestNotice) {
    UrgentNoticePopup& urgent = UrgentNoticePopup::Build(canvas->transform());
    Engine::GameObject& button = runtime.activeScene().CreateGameObject("DrawerNoticeButton");
    urgent.drawerNoticeButtonObj = &button;
    runtime.RunFrame();
    std::optional<UrgentNoticePopup::Notice> newest = UrgentNoticePopup::Notice{"URGENT_POST", "server_down"};
    std::vector<int32_t> limits;
    LiveServices::Current().getNoticeList = [&](int32_t limit, LiveServices::BackendCallback answer) {
        limits.push_back(limit);
        nlohmann::json rows = nlohmann::json::array();
        // Each text is nested under an "S" key, the row shape the popup has to unpack.
        if (newest) rows.push_back({{"title", {{"S", newest->title}}}, {"content", {{"S", newest->content}}}});
        answer(Platform::BackendAnswer::Success("200", {{"rows", rows}}));
    };

    urgent.CheckAndEnableUrgentNoticeMode(true);
    EXPECT_TRUE(urgent.isUrgentNoticeModeEnabled);
    EXPECT_EQ(urgent._commentCode, "server_down");
    EXPECT_TRUE(urgent.isOpen());
    EXPECT_EQ(urgent.commentText.Get()->text, "server_down");  // no mail text: the code itself
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(limits, std::vector<int32_t>{1});

    // The title decides: a notice not titled URGENT_POST ends the mode, closes the popup and hides
    // the drawer button.
    urgent.OnNoticePublished({"Weekly news", "news"});
    EXPECT_FALSE(urgent.isUrgentNoticeModeEnabled);
    EXPECT_FALSE(urgent.isOpen());
    EXPECT_FALSE(button.activeSelf());

    newest.reset();
    // Switched on by hand first, so that the check has a mode to end when the backend answers with
    // no rows.
    urgent.EnableUrgentNoticeMode(true);
    urgent.CheckAndEnableUrgentNoticeMode(false);
    EXPECT_FALSE(urgent.isUrgentNoticeModeEnabled);
}

TEST_F(RankingTest, RatePromptAsksEachSourceOnce) {
    RatePopup& rate = RatePopup::Build(canvas->transform());
    runtime.RunFrame();
    int saves = 0;
    rate.saveAndUpload = [&] { ++saves; };
    EXPECT_TRUE(rate.CheckAndShowRatePopup(RateSource::SoulWeapon));
    EXPECT_TRUE(rate.isOpen());
    // Showing the prompt marks its source as asked, so the same source is refused the second time.
    EXPECT_FALSE(rate.CheckAndShowRatePopup(RateSource::SoulWeapon));
    rate.SetIsRatedUser(1, true);
    // A user who has rated is not asked again, even by a source not used so far, and that source's
    // slot stays 0.
    EXPECT_FALSE(rate.CheckAndShowRatePopup(RateSource::ReachStage));
    EXPECT_EQ(rate.ratedStatusBySource, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(saves, 1);
    // A list shorter than the three sources is filled up with zeros and replaces the old one
    // whole, so the middle 1 is gone too.
    rate.SetRatedStatusBySource({1}, false);
    EXPECT_EQ(rate.ratedStatusBySource, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(journal.Count(DataEventType::ModifyRatedStatusBySource), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyIsRatedUser), 1u);
}

}  // namespace
