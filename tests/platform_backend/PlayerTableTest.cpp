/*
 * Checks reads and writes of the player tables through a client, from the first insert to a
 * transaction over several tables. Each account has its own row per table, and an empty condition
 * in a write means the row of the signed-in session. A row must be inserted, here often by
 * CreateAllRows, before it can be updated. Refused writes are followed by ReadRow to show that the
 * stored values did not change.
 */
#include "BackendTestFixture.h"

#include "platform/backend/BackendCodes.h"
#include "platform/backend/BackendOperation.h"

namespace BackendTest {

using Platform::BackendParams;
using Platform::BackendTableUpdate;
using Platform::BackendWhere;
using PlayerTableTest = BackendFixture;

TEST_F(PlayerTableTest, NewIdleRowCarriesTheReconcileStartingValues) {
    BackendClient& client = NewClient("phone");
    std::string inDate = SignInGuest(client);
    // No columns are given, so the values checked below are filled in by the service.
    auto inserted = Await(client, [&](auto done) { client.Insert("PlayerInfoIdle", {}, done); });
    ASSERT_TRUE(inserted.IsSuccess()) << inserted.Describe();
    auto row = inserted.Rows().at(0);
    // Each value is wrapped by its type: N for a number, which still travels as text, and S for a
    // string. ServerStack is a string even though it looks like a number.
    EXPECT_EQ(row["ForceUpdate"]["N"], "0");
    EXPECT_EQ(row["ServerStack"]["S"], "0");
    EXPECT_EQ(row["owner_inDate"]["S"], inDate);
    EXPECT_EQ(row["updatedAt"]["S"], "2026-12-26T09:00:00.000Z");
    EXPECT_EQ(inserted.GetReturnValue()["inDate"], row["inDate"]["S"]);
    EXPECT_FALSE(row.contains("BestStage")) << "unset columns are left out";

    auto twice = Await(client, [&](auto done) { client.Insert("PlayerInfoIdle", {}, done); });
    // An account can have only one row in this table, so a second insert is a conflict and does
    // not replace the first row.
    EXPECT_EQ(twice.GetStatusCode(), "409");

    auto read = Await(client, [&](auto done) { client.GetMyData("PlayerInfoIdle", BackendWhere::OwnerInDate(inDate), 1, done); });
    // Reading gives back exactly the row that the insert answered with, so a caller can use that
    // answer without reading again.
    EXPECT_EQ(read.Rows().at(0), row);
    EXPECT_EQ(read.GetReturnValue()["serverTime"], "2026-12-26T09:00:00.000Z");
    // The flattened form drops the type wrapper and leaves the plain value.
    EXPECT_EQ(read.FlattenRows().at(0)["ServerStack"], "0");
}

TEST_F(PlayerTableTest, OnlyTheSessionsOwnRowCanBeNamed) {
    BackendClient& mine = NewClient("mine");
    BackendClient& theirs = NewClient("theirs");
    SignInGuest(mine);
    std::string theirKey = SignInGuest(theirs);
    CreateAllRows(mine);
    CreateAllRows(theirs);
    // The condition is empty and still reaches the right row, since the session tells whose row is
    // meant. The 7 is the value that must survive the attempts below.
    auto write = Await(theirs, [&](auto done) { theirs.Update("Shop", {}, BackendParams().Add("Gem", 7), done); });
    ASSERT_TRUE(write.IsSuccess());

    auto read = Await(mine, [&](auto done) { mine.GetMyData("Shop", BackendWhere::OwnerInDate(theirKey), 1, done); });
    // Naming another owner is refused outright. An empty success would look the same as a row that
    // does not exist yet.
    EXPECT_EQ(read.GetStatusCode(), "403");
    EXPECT_TRUE(read.Rows().empty());
    auto update = Await(mine, [&](auto done) {
        mine.Update("Shop", BackendWhere::OwnerInDate(theirKey), BackendParams().Add("Gem", 999), done);
    });
    EXPECT_EQ(update.GetStatusCode(), "403");
    // The first write is valid and names the session's own row, while the second names the other
    // player's. One forbidden entry has to stop the whole transaction, so the valid Gem write must
    // not appear either.
    auto transaction = Await(mine, [&](auto done) {
        mine.TransactionWrite({{"Shop", {}, BackendParams().Add("Gem", 1)},
                               {"Metadata", BackendWhere::OwnerInDate(theirKey), BackendParams().Add("IsAbuser", 1)}},
                              done);
    });
    EXPECT_EQ(transaction.GetStatusCode(), "403");
    EXPECT_EQ(ReadRow(theirs, "Shop")["Gem"]["N"], "7");
    EXPECT_FALSE(ReadRow(mine, "Shop").contains("Gem")) << "the refused transaction wrote nothing";
}

TEST_F(PlayerTableTest, ColumnsAreCheckedAgainstTheFixedSchema) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    CreateAllRows(client);
    // The reason is printed when a case fails, as the table and parameters alone would not show
    // which rule was being tested.
    struct Case {
        std::string table;
        BackendParams params;
        std::string why;
    };
    // Each case breaks one rule. For the number range, 1 << 31 is 2147483648, one more than a
    // signed 32-bit column can hold. For the text cases, 0xc3 needs a following byte from 0x80 to
    // 0xbf but gets 0x28, and the bytes ed a0 80 would decode to U+D800, a surrogate that UTF-8
    // does not allow.
    std::vector<Case> refused = {
        {"Shop; DROP TABLE Shop", BackendParams().Add("Gem", 1), "unknown table"},
        {"shop", BackendParams().Add("Gem", 1), "table names are exact"},
        {"Shop", BackendParams().Add("Gem\" = 1; --", 1), "unknown column"},
        {"Shop", BackendParams().Add("owner_inDate", "someone"), "service column"},
        {"Shop", BackendParams().Add("inDate", "x"), "service column"},
        {"Shop", BackendParams().Add("Gem", "12"), "text for a number column"},
        {"Shop", BackendParams().Add("LastPurchasedTime", 5), "number for a text column"},
        {"Shop", BackendParams().Add("Gem", std::int64_t{1} << 31), "beyond 32 bits"},
        {"Shop", BackendParams().Add("Gem", 1).Add("Gem", 2), "column twice"},
        {"Shop", BackendParams(), "no columns"},
        {"Shop", BackendParams().Add("LastPurchasedTime", "\xff"), "text that is not UTF-8"},
        {"Shop", BackendParams().Add("LastPurchasedTime", "\xc3\x28"), "a broken two-byte form"},
        {"Shop", BackendParams().Add("LastPurchasedTime", "\xed\xa0\x80"), "a surrogate"},
        {"Shop", BackendParams().Add("Gem\xc3", 1), "a column name that is not UTF-8"},
        {"Shop\xff", BackendParams().Add("Gem", 1), "a table name that is not UTF-8"},
    };
    for (const auto& test : refused) {
        auto answer = Await(client, [&](auto done) { client.Update(test.table, {}, test.params, done); });
        EXPECT_EQ(answer.GetStatusCode(), "400") << test.why;
        EXPECT_EQ(answer.GetErrorCode(), Platform::BackendCodes::BadParameter) << test.why;
    }
    // The range depends on the column: 3000000000 does not fit in 32 signed bits, but
    // TotalPlayedSeconds accepts it and returns it unchanged.
    auto big = Await(client, [&](auto done) {
        client.Update("PlayerInfoIdle", {}, BackendParams().Add("TotalPlayedSeconds", std::int64_t{3000000000}), done);
    });
    ASSERT_TRUE(big.IsSuccess()) << big.Describe();
    EXPECT_EQ(ReadRow(client, "PlayerInfoIdle")["TotalPlayedSeconds"]["N"], "3000000000");
}

TEST_F(PlayerTableTest, SqlLikeColumnTextIsStoredAsData) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    CreateAllRows(client);
    // The text begins by closing a quote and a bracket, so if it were pasted into a statement, the
    // commands after it would run.
    const std::string hostile = "x'); DROP TABLE \"Shop\"; UPDATE accounts SET blocked = 1; --";
    auto write = Await(client, [&](auto done) {
        client.Update("PlayerInfoEtc", {}, BackendParams().Add("MailHistory", hostile), done);
    });
    ASSERT_TRUE(write.IsSuccess()) << write.Describe();
    // The text must come back character for character, so neither refusing nor altering it would
    // pass.
    EXPECT_EQ(ReadRow(client, "PlayerInfoEtc")["MailHistory"]["S"], hostile);
    EXPECT_FALSE(ReadRow(client, "Shop").is_null()) << "the Shop table is still there";
    // The UPDATE in the text would have blocked each account, so this flag shows that it did not
    // run.
    EXPECT_FALSE(admin->ListAccounts().at(0).blocked);
}

TEST_F(PlayerTableTest, TransactionIsAllOrNothing) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    CreateAllRows(client);
    // PlayerInfoIdle is fourth of the six tables, so the failure set up below strikes when three
    // writes come before it and two after.
    std::vector<BackendTableUpdate> upload = {
        {"Shop", {}, BackendParams().Add("Gem", 10)},
        {"PlayerInfoProgress", {}, BackendParams().Add("GuideQuestProgress", 3)},
        {"PlayerInfoLevels", {}, BackendParams().Add("GrowthLevel", "0/1/2")},
        {"PlayerInfoIdle", {}, BackendParams().Add("ForceUpdate", 0).Add("ServerStack", "1").Add("BestStage", 2)},
        {"PlayerInfoEtc", {}, BackendParams().Add("TotalLogin", 1)},
        {"Metadata", {}, BackendParams().Add("PrivacyPolicy", 20240101)},
    };
    auto storageFault = Platform::InjectedFailure::WithStatus("500", "ServerErrorException", "disk full");
    // The last argument limits the failure to one use. That is why the very same upload can
    // succeed on the second try.
    ASSERT_TRUE(admin->InjectFailure(Platform::BackendOperation::TableWrite("PlayerInfoIdle"), storageFault, 1).ok);

    auto failed = Await(client, [&](auto done) { client.TransactionWrite(upload, done); });
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.GetStatusCode(), "500");
    // The three tables listed before the failing one are checked for leftovers, since these are
    // the writes that have to be undone.
    EXPECT_FALSE(ReadRow(client, "Shop").contains("Gem"));
    EXPECT_FALSE(ReadRow(client, "PlayerInfoProgress").contains("GuideQuestProgress"));
    EXPECT_FALSE(ReadRow(client, "PlayerInfoLevels").contains("GrowthLevel"));
    // This is still the starting value from the insert, not the "1" that the upload carried.
    EXPECT_EQ(ReadRow(client, "PlayerInfoIdle")["ServerStack"]["S"], "0");

    auto retried = Await(client, [&](auto done) { client.TransactionWrite(upload, done); });
    ASSERT_TRUE(retried.IsSuccess()) << retried.Describe();
    EXPECT_EQ(ReadRow(client, "Shop")["Gem"]["N"], "10");
    EXPECT_EQ(ReadRow(client, "PlayerInfoIdle")["ServerStack"]["S"], "1");
    EXPECT_EQ(ReadRow(client, "Metadata")["PrivacyPolicy"]["N"], "20240101");

    // The copy makes seven entries and names Shop twice. The upload just succeeded with six, so
    // the added entry is what causes the refusal.
    upload.push_back(upload.front());
    auto tooMany = Await(client, [&](auto done) { client.TransactionWrite(upload, done); });
    EXPECT_EQ(tooMany.GetStatusCode(), "400");
}

TEST_F(PlayerTableTest, UpdateOfAMissingRowIsNotFound) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    // CreateAllRows was left out on purpose for this case: an update does not create the row it
    // fails to find.
    auto answer = Await(client, [&](auto done) {
        client.Update("Metadata", {}, BackendParams().Add("PrivacyPolicy", 20240101), done);
    });
    EXPECT_EQ(answer.GetStatusCode(), "404");
    EXPECT_EQ(answer.GetErrorCode(), "NotFoundException");
}

TEST_F(PlayerTableTest, OperatorForceUpdateReachesTheRow) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client, "Forced");
    // The player is known by nickname, but the flag lives in the idle row, and that does not exist
    // until the client inserts it.
    EXPECT_FALSE(admin->SetForceUpdate("Forced").ok) << "no idle row yet";
    CreateAllRows(client);
    // Moving the clock gives the operator's write a time of its own. The 09:00:05 below can then
    // come only from that write and not from the insert.
    now += 5s;
    ASSERT_TRUE(admin->SetForceUpdate("Forced").ok);
    auto row = ReadRow(client, "PlayerInfoIdle");
    EXPECT_EQ(row["ForceUpdate"]["N"], "1");
    EXPECT_EQ(row["updatedAt"]["S"], "2026-12-26T09:00:05.000Z");
}

}  // namespace BackendTest
