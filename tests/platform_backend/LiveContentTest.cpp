/*
 * Takes live content from the operator to the player: an admin call adds a post, coupon, ranking
 * or notice, a signed-in client asks for it through Await, and the test checks the status code or
 * the JSON of the answer. Time comes from the fixture's now, which the tests move forward by hand,
 * so expiry dates and list order are exact. Refused input matters as much as accepted input here,
 * so many steps check that a refusal also left nothing in a later list or row.
 */
#include "BackendTestFixture.h"

#include "platform/backend/BackendCodes.h"

namespace BackendTest {

using Platform::BackendParams;
using LiveContentTest = BackendFixture;

TEST_F(LiveContentTest, PostsAreReceivedOncePerAccount) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client, "Reader");
    // The clock moves on one second between "old" and "new", so the two posts have different times
    // and the order of the list is decided by time.
    ASSERT_TRUE(admin->AddPost(0, "old", "c", {{"Routine_3", 1}}, 24h).ok);
    now += 1s;
    ASSERT_TRUE(admin->AddPost(0, "new", "c", {{"Diamond", 100}}, 24h).ok);
    // Goes to another post type with a life of only one hour. It stays out of the type 0 list
    // below and is used at the end to show expiry.
    ASSERT_TRUE(admin->AddPost(2, "Rank_1 (1-3)", "c", {{"Diamond", 5}}, 1h).ok);
    // A reward name with a space and an item count of zero are both refused.
    EXPECT_FALSE(admin->AddPost(0, "bad", "c", {{"Dia mond", 1}}, 24h).ok);
    EXPECT_FALSE(admin->AddPost(0, "bad", "c", {{"Gold", 0}}, 24h).ok);
    // The game reads a post's first item only: a second one would never be paid.
    const auto two = admin->AddPost(0, "bad", "c", {{"Diamond", 500}, {"Gold", 100000}}, 24h);
    EXPECT_FALSE(two.ok);
    EXPECT_NE(two.text.find("one item"), std::string::npos) << two.text;

    auto list = Await(client, [&](auto done) { client.GetPostList(0, 30, done); });
    const auto& posts = list.GetReturnValue()["postList"];
    // Only "old" and "new" are left: the type 2 post is listed apart, and the three refused posts
    // left no entry.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]["title"], "new");
    EXPECT_EQ(posts[0]["items"][0]["item"]["RewardType"], "Diamond");
    // The count was given as the number 100 but reaches the client as text.
    EXPECT_EQ(posts[0]["items"][0]["itemCount"], "100");
    // The clock started at 09:00:00 on 26 December, "new" was added one second later and lives 24
    // hours, which gives 09:00:01 on the 27th.
    EXPECT_EQ(posts[0]["expirationDate"], "2026-12-27T09:00:01.000Z");

    // The newest post is first, so index 1 is "old". Its inDate is the key by which a single post
    // is received.
    std::string key = posts[1]["inDate"];
    EXPECT_TRUE(Await(client, [&](auto done) { client.ReceivePost(0, key, done); }).IsSuccess());
    // Receiving the same post again is answered as not found, so its item is handed out once.
    EXPECT_EQ(Await(client, [&](auto done) { client.ReceivePost(0, key, done); }).GetStatusCode(), "404");
    auto all = Await(client, [&](auto done) { client.ReceiveAllPosts(0, done); });
    ASSERT_TRUE(all.IsSuccess());
    // "old" was already received on its own, so receiving all pays out just the one item of "new".
    EXPECT_EQ(all.GetReturnValue()["postItems"].size(), 1u);
    // With nothing left to receive the answer is 404, not a success with an empty list.
    EXPECT_EQ(Await(client, [&](auto done) { client.ReceiveAllPosts(0, done); }).GetStatusCode(), "404");

    // Nobody received the type 2 post, so only its expiry can empty this list: two hours have
    // passed and it was valid for one.
    now += 2h;
    EXPECT_TRUE(Await(client, [&](auto done) { client.GetPostList(2, 30, done); }).GetReturnValue()["postList"].empty())
        << "expired posts are gone";
}

TEST_F(LiveContentTest, CouponsAreUsedOncePerAccountAndExpire) {
    BackendClient& first = NewClient("first");
    BackendClient& second = NewClient("second");
    SignInGuest(first);
    SignInGuest(second);
    // Unlike a post, a coupon may carry several items, and the answer below lists them in the
    // order given here.
    ASSERT_TRUE(admin->AddCoupon("WELCOME2026", {{"Diamond", 100}, {"Gold", 5000}}, 48h).ok);
    // A code that exists already is refused, even with other items, and so is a code containing a
    // vertical bar.
    EXPECT_FALSE(admin->AddCoupon("WELCOME2026", {{"Diamond", 1}}, 48h).ok);
    EXPECT_FALSE(admin->AddCoupon("A|B", {{"Diamond", 1}}, 48h).ok);

    auto used = Await(first, [&](auto done) { first.UseCoupon("WELCOME2026", done); });
    ASSERT_TRUE(used.IsSuccess());
    EXPECT_EQ(used.GetReturnValue()["itemObject"][1]["item"]["RewardType"], "Gold");
    EXPECT_FALSE(Await(first, [&](auto done) { first.UseCoupon("WELCOME2026", done); }).IsSuccess());
    // The quotes must be compared as part of a code. Were the text pasted into a query, its
    // condition would be true for each row and could match a real coupon.
    EXPECT_FALSE(Await(first, [&](auto done) { first.UseCoupon("' OR '1'='1", done); }).IsSuccess());
    // The coupon was valid for 48 hours and 49 have passed. The second account has never used it,
    // so this refusal comes from expiry and not from the rule of one use per account.
    now += 49h;
    EXPECT_FALSE(Await(second, [&](auto done) { second.UseCoupon("WELCOME2026", done); }).IsSuccess());
}

TEST_F(LiveContentTest, RankingScoresAreWrittenThroughTheOwnRowOnly) {
    const std::string stage = "11111111-2222-3333-4444-555555555555";
    ASSERT_TRUE(admin->AddRanking({stage, "whole stage", "PlayerInfoIdle", "BestStage", std::nullopt, std::nullopt}).ok);
    // This call differs from the accepted one in its identifier, which lacks the long dashed form.
    EXPECT_FALSE(admin->AddRanking({"short", "x", "PlayerInfoIdle", "BestStage", std::nullopt, std::nullopt}).ok);
    // The identifier has the right form here, so the refusal is about the column: ServerStack
    // holds text, which cannot be ranked as a number.
    EXPECT_FALSE(
        admin->AddRanking({"21111111-2222-3333-4444-555555555555", "x", "PlayerInfoIdle", "ServerStack", {}, {}}).ok);
    ASSERT_TRUE(admin->AddRankingReward(stage, 1, 1, {"Diamond", 1000}).ok);

    BackendClient& first = NewClient("first");
    BackendClient& second = NewClient("second");
    std::string firstKey = SignInGuest(first, "Leader");
    SignInGuest(second, "Follower");
    // A score is written into the player's PlayerInfoIdle row, named by its inDate, so the rows
    // must exist before a score can be sent.
    CreateAllRows(first);
    CreateAllRows(second);
    std::string firstRow = ReadRow(first, "PlayerInfoIdle")["inDate"]["S"];
    std::string secondRow = ReadRow(second, "PlayerInfoIdle")["inDate"]["S"];
    // The stamp travels in the same write as the score and comes back with the ranking entry, as
    // the list check below shows.
    auto score = [](int best) {
        return BackendParams().Add("BestStage", best).Add("BestStageUpdatedStamp", "3|2|2026-12-26T09:00:00Z");
    };

    // The first session names the second player's row. It gets 403 although the ranking, the table
    // and the columns are all valid, so the ownership of the row decides.
    auto foreign = Await(first, [&](auto done) { first.UpdateRankingScore(stage, "PlayerInfoIdle", secondRow, score(99), done); });
    EXPECT_EQ(foreign.GetStatusCode(), "403");
    ASSERT_TRUE(Await(first, [&](auto done) { first.UpdateRankingScore(stage, "PlayerInfoIdle", firstRow, score(40), done); }).IsSuccess());
    ASSERT_TRUE(Await(second, [&](auto done) { second.UpdateRankingScore(stage, "PlayerInfoIdle", secondRow, score(12), done); }).IsSuccess());
    EXPECT_EQ(ReadRow(first, "PlayerInfoIdle")["BestStage"]["N"], "40") << "the score write updates the row";
    EXPECT_EQ(ReadRow(second, "PlayerInfoIdle")["BestStage"]["N"], "12") << "the refused write left it alone";

    auto list = Await(first, [&](auto done) { first.GetRankingList(stage, 50, done); });
    auto rows = list.Rows();
    // Each player has one entry, ordered by the highest score: 40 for "Leader" gives rank 1, and
    // 12 for "Follower" gives rank 2.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["nickname"]["S"], "Leader");
    EXPECT_EQ(rows[0]["rank"]["N"], "1");
    EXPECT_EQ(rows[0]["gamerInDate"]["S"], firstKey);
    EXPECT_EQ(rows[0]["BestStageUpdatedStamp"]["S"], "3|2|2026-12-26T09:00:00Z");
    // This asks for the caller's own entry, so the only row is the second player's, with the same
    // rank as in the full list.
    auto mine = Await(second, [&](auto done) { second.GetMyRank(stage, done); });
    EXPECT_EQ(mine.Rows().at(0)["rank"]["N"], "2");
    auto rewards = Await(second, [&](auto done) { second.GetRankingRewardList(stage, done); });
    EXPECT_EQ(rewards.FlattenRows().at(0)["rewardItems"]["RewardType"], "Diamond");

    const std::string closed = "31111111-2222-3333-4444-555555555555";
    // Read as milliseconds since 1970 this falls in November 2023, well before the test clock's
    // December 2026, so the ranking has ended by the time it is added.
    std::int64_t past = 1700000000000;
    ASSERT_TRUE(admin->AddRanking({closed, "old event", "PlayerInfoIdle", "DarkCubeTotalEarned", std::nullopt, past}).ok);
    // The first player writes to the own row with the ranking's own column, so nothing but the
    // closed ranking stands in the way. The 428 keeps this case apart from the 403 for a foreign
    // row.
    auto late = Await(first, [&](auto done) {
        first.UpdateRankingScore(closed, "PlayerInfoIdle", firstRow, BackendParams().Add("DarkCubeTotalEarned", std::int64_t{5}), done);
    });
    EXPECT_EQ(late.GetStatusCode(), "428");
}

TEST_F(LiveContentTest, TextThatIsNotUtf8IsRefusedWhereverItEnters) {
    // A ranking write carrying such a text once failed inside the service (500) after the row was read.
    const std::string ranking = "41111111-2222-3333-4444-555555555555";
    ASSERT_TRUE(admin->AddRanking({ranking, "whole stage", "PlayerInfoIdle", "BestStage", std::nullopt, std::nullopt}).ok);
    BackendClient& client = NewClient("phone");
    SignInGuest(client, "Leader");
    CreateAllRows(client);
    const std::string row = ReadRow(client, "PlayerInfoIdle")["inDate"]["S"];
    // The byte 0xff never occurs in valid UTF-8, so adding it to otherwise good text spoils that
    // text wherever it stands.
    const std::string bad = "\xff";
    const auto refused = [](const BackendAnswer& answer) { return answer.GetStatusCode() == "400"; };

    // The score itself is valid and only the accompanying stamp is broken, yet the whole write has
    // to be refused.
    EXPECT_TRUE(refused(Await(client, [&](auto done) {
        client.UpdateRankingScore(ranking, "PlayerInfoIdle", row,
                                  BackendParams().Add("BestStage", 5).Add("BestStageUpdatedStamp", bad), done);
    })));
    EXPECT_TRUE(refused(Await(client, [&](auto done) { client.GetRankingList(ranking + bad, 10, done); })));
    EXPECT_TRUE(refused(Await(client, [&](auto done) { client.UseCoupon("WELCOME" + bad, done); })));
    EXPECT_TRUE(refused(Await(client, [&](auto done) { client.UpdateNickname("Le" + bad, done); })));
    // A post that is not there is answered with 404, so the 400 here says that the key itself was
    // rejected as text.
    EXPECT_TRUE(refused(Await(client, [&](auto done) { client.ReceivePost(0, bad, done); })));
    // An empty ranking shows that the refused write did not keep its valid score of 5 either.
    EXPECT_TRUE(Await(client, [&](auto done) { client.GetRankingList(ranking, 10, done); }).Rows().empty());
    // Operator calls give no status code to compare. They report a refusal through ok.
    EXPECT_FALSE(admin->AddNotice("News" + bad, "text").ok);
    EXPECT_FALSE(admin->AddPost(0, "Gift", bad, {{"Diamond", 10}}, std::chrono::hours(24)).ok);
    EXPECT_FALSE(admin->SetTempNotice(true, bad).ok);

    // What was refused left nothing behind that an answer could not carry.
    auto info = Await(client, [&](auto done) { client.GetUserInfo(done); });
    // By default dump throws when a string is not valid UTF-8, so a broken nickname that had been
    // stored would show up here.
    EXPECT_NO_THROW((void)info.GetReturnValue().dump());
    EXPECT_EQ(info.GetReturnValue()["row"]["nickname"], "Leader");
}

TEST_F(LiveContentTest, NoticesAndTemporaryNotice) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    std::string text;
    // The callback receives the notice as a plain string, and the text is examined only after Poll
    // has given it a chance to run. Without a notice the string is empty.
    client.GetTempNotice([&](const std::string& notice) { text = notice; });
    client.Poll();
    EXPECT_EQ(text, "");
    admin->SetTempNotice(true, "Back soon");
    client.GetTempNotice([&](const std::string& notice) { text = notice; });
    client.Poll();
    // Once a notice is set, the string holds a JSON object and has to be parsed before its
    // contents can be read.
    EXPECT_EQ(nlohmann::json::parse(text)["contents"], "Back soon");

    // Twelve notices, one second apart, are more than the limit of 10 asked for below. The list
    // therefore runs from "notice 11" down to "notice 2", and the newest one carries the time
    // 09:00:11.
    for (int i = 0; i < 12; ++i) {
        admin->AddNotice("notice " + std::to_string(i), "body");
        now += 1s;
    }
    auto list = Await(client, [&](auto done) { client.GetNoticeList(10, done); });
    auto rows = list.Rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0]["title"]["S"], "notice 11");
    EXPECT_EQ(rows[0]["postingDate"]["S"], "2026-12-26T09:00:11.000Z");
}

// An operator posting several notices or posts at once puts them in one millisecond: the lists still
// show the last one added first, so the urgent check (the newest notice) always reads the same one
// and the mailbox always shows one order.
TEST_F(LiveContentTest, NoticesAndPostsOfOneMillisecondAreListedLastAddedFirst) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    // Notice rows wrap each value by type, as in {"S": "..."}, while posts hold the title
    // directly. An empty member name selects the direct form, because its first character is the
    // terminating zero.
    const auto titles = [](const nlohmann::json& list, const char* member) {
        std::vector<std::string> shown;
        for (const auto& entry : list) shown.push_back(*member ? entry["title"][member] : entry["title"]);
        return shown;
    };
    // Lets one set of checks run on both kinds of content, which differ only in how an entry is
    // added and how the titles are read back.
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> add;
        std::function<std::vector<std::string>(int limit)> list;
    };
    const Case cases[] = {
        {"notices", [&](const std::string& title) { return admin->AddNotice(title, "body").ok; },
         [&](int limit) {
             return titles(Await(client, [&](auto done) { client.GetNoticeList(limit, done); }).Rows(), "S");
         }},
        {"posts", [&](const std::string& title) { return admin->AddPost(0, title, "c", {{"Diamond", 1}}, 24h).ok; },
         [&](int limit) {
             const auto answer = Await(client, [&](auto done) { client.GetPostList(0, limit, done); });
             return titles(answer.GetReturnValue()["postList"], "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This entry is one millisecond older than the rest and has to come last, which shows that
        // time is compared before the order of adding.
        ASSERT_TRUE(c.add(std::string(c.name) + " earlier"));
        now += 1ms;
        std::vector<std::string> added;
        // The clock stands still during this loop, so all eight entries share one time and only
        // the order of adding can tell them apart.
        for (int i = 0; i < 8; ++i) {
            added.push_back(std::string(c.name) + " " + std::to_string(i));
            ASSERT_TRUE(c.add(added.back()));
        }
        // For notices this gives "notices 7" down to "notices 0" and then "notices earlier". These
        // nine entries fit within the limit of 10.
        std::vector<std::string> expected(added.rbegin(), added.rend());
        expected.push_back(std::string(c.name) + " earlier");
        EXPECT_EQ(c.list(10), expected);
        // The limit has to be applied after sorting: a list of one must hold the entry added last,
        // not just one of those eight.
        EXPECT_EQ(c.list(1), std::vector<std::string>{added.back()});
        now += 1s;
    }
}

TEST_F(LiveContentTest, PushTokensAreKeptOnlyAsDigests) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    // The text is distinctive, so finding it in a log line can only mean that the token itself was
    // written there.
    const std::string pushToken = "push-secret-token-value";
    EXPECT_TRUE(Await(client, [&](auto done) { client.PutDeviceToken(pushToken, done); }).IsSuccess());
    EXPECT_TRUE(Await(client, [&](auto done) { client.DeleteDeviceToken(done); }).IsSuccess());
    // An empty token is refused as bad input and does not count as a way to delete the stored one.
    EXPECT_EQ(Await(client, [&](auto done) { client.PutDeviceToken("", done); }).GetStatusCode(), "400");
    // The search comes after storing and deleting, so a line written by either step is covered.
    for (const auto& line : Logs()) {
        EXPECT_EQ(line.find(pushToken), std::string::npos);
    }
}

}  // namespace BackendTest
