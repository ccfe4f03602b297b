/*
 * Tests accounts from the client's side, against a service running in the test process: guest,
 * token and federated sign-in, nicknames, blocking, withdrawal and server time. The clients make
 * the calls and check the answers' status codes, while the fixture's admin object changes or
 * inspects accounts directly. Time passes only when a test steps the fixture's clock, which makes
 * dates and grace periods exact.
 */
#include "BackendTestFixture.h"

#include "platform/backend/BackendCodes.h"
#include "platform/backend/TokenStore.h"

#include <fstream>
#include <sstream>

namespace BackendTest {

namespace Codes = Platform::BackendCodes;

namespace {

// Reads a whole file as bytes. A file that does not exist gives an empty string, so the search
// below also works when there is no write-ahead log.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

}  // namespace

using AccountTest = BackendFixture;

TEST_F(AccountTest, GuestSignInThenTokenSignInOnANewServiceInstance) {
    std::string inDate;
    std::string accessToken;
    {
        // This reference is valid only until CloseService destroys the client, hence the inner
        // scope; the key and token needed later are copied out of it.
        BackendClient& client = NewClient("phone");
        auto first = Await(client, [&](auto done) { client.GuestLogin(done); });
        ASSERT_TRUE(first.IsSuccess()) << first.Describe();
        EXPECT_EQ(first.GetStatusCode(), "201");
        auto info = Await(client, [&](auto done) { client.GetUserInfo(done); });
        ASSERT_TRUE(info.IsSuccess());
        const auto& row = info.GetReturnValue()["row"];
        inDate = row["inDate"].get<std::string>();
        // The account's inDate equals the clock that SetUp put in place, to the millisecond.
        EXPECT_EQ(inDate, "2026-12-26T09:00:00.000Z");
        EXPECT_TRUE(row["nickname"].is_null());
        EXPECT_EQ(row["gamerId"].get<std::string>().size(), 36u);
        accessToken = tokenStores.back()->Get(Platform::TokenStore::AccessTokenKey).value();

        // The same guest identity signs in to the same account.
        auto again = Await(client, [&](auto done) { client.GuestLogin(done); });
        EXPECT_EQ(again.GetStatusCode(), "200");
    }
    // Clients, token stores and the service all go, so only the files on disk can carry the
    // sign-in over.
    CloseService();
    now += 1h;
    OpenService();

    BackendClient& client = NewClient("phone");
    // The new client has the same device name and so the same token file, and it finds the token
    // before making any sign-in call of its own.
    ASSERT_TRUE(client.HasStoredToken());
    auto signIn = Await(client, [&](auto done) { client.TokenLogin(done); });
    ASSERT_TRUE(signIn.IsSuccess()) << signIn.Describe();
    auto info = Await(client, [&](auto done) { client.GetUserInfo(done); });
    // The same key as before shows that the token led back to the existing account and did not
    // start a new one.
    EXPECT_EQ(info.GetReturnValue()["row"]["inDate"], inDate);

    // Tokens live only as digests in the service file and never reach the log.
    std::string database = FileBytes(folder / "data" / "backend.sqlite") + FileBytes(folder / "data" / "backend.sqlite-wal");
    // The service is still open, and SQLite can hold recent writes in the write-ahead log before
    // they reach the main file, so both are searched.
    EXPECT_EQ(database.find(accessToken), std::string::npos);
    for (const auto& line : Logs()) {
        EXPECT_EQ(line.find(accessToken), std::string::npos) << line;
    }
    // Only the bits for group and others are tested: a mode of 0600 leaves none, while 0640 would
    // leave the group's read bit and fail.
    EXPECT_EQ(std::filesystem::status(folder / "phone.tokens").permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(AccountTest, SignOutEndsTheStoredToken) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    auto out = Await(client, [&](auto done) { client.SignOut(done); });
    ASSERT_TRUE(out.IsSuccess());
    // Signing out also removes the token from the device, so the token sign-in that follows has
    // nothing to present and is answered with 401.
    EXPECT_FALSE(client.HasStoredToken());
    auto token = Await(client, [&](auto done) { client.TokenLogin(done); });
    EXPECT_FALSE(token.IsSuccess());
    EXPECT_EQ(token.GetStatusCode(), "401");
}

TEST_F(AccountTest, NicknamesAreUniqueAndCheckedByTheService) {
    BackendClient& first = NewClient("one");
    BackendClient& second = NewClient("two");
    SignInGuest(first, "Alpha");
    SignInGuest(second);

    auto taken = Await(second, [&](auto done) { second.UpdateNickname("Alpha", done); });
    EXPECT_FALSE(taken.IsSuccess());
    EXPECT_EQ(taken.GetStatusCode(), "409");
    auto own = Await(first, [&](auto done) { first.UpdateNickname("Alpha", done); });
    EXPECT_TRUE(own.IsSuccess()) << "keeping one's own name is no conflict";

    // In turn: one character, thirteen characters, a leading space, a trailing space, a control
    // character, and bytes that are not valid UTF-8. The fifth literal is split because a hex
    // escape takes as many hex digits as follow it, so an adjoining b would become part of the
    // escape.
    const std::vector<std::string> invalid = {"a", "abcdefghijklm", " ab", "ab ", "a\x01" "b", "\xff\xfe"};
    for (const auto& name : invalid) {
        auto refused = Await(second, [&](auto done) { second.UpdateNickname(name, done); });
        EXPECT_EQ(refused.GetStatusCode(), "400") << name;
        EXPECT_EQ(refused.GetErrorCode(), Codes::BadParameter) << name;
    }
    // Four characters but eight bytes in UTF-8, since each Korean syllable takes three. Names
    // outside ASCII must be accepted.
    auto korean = Await(second, [&](auto done) { second.UpdateNickname("용사12", done); });
    EXPECT_TRUE(korean.IsSuccess()) << korean.Describe();
}

TEST_F(AccountTest, SqlLikeNicknameIsStoredAsData) {
    BackendClient& client = NewClient("phone");
    // If the name were pasted into an SQL statement, its quote would end the string and the rest
    // would be read as SQL. It must come back character for character.
    SignInGuest(client, "x';DROP--");
    auto info = Await(client, [&](auto done) { client.GetUserInfo(done); });
    EXPECT_EQ(info.GetReturnValue()["row"]["nickname"], "x';DROP--");
    EXPECT_EQ(admin->ListAccounts().size(), 1u);
    // The lookup takes the same text, so the reading side is tested with the quote too.
    ASSERT_TRUE(admin->FindAccount("x';DROP--").has_value());
}

TEST_F(AccountTest, FederatedSignInKeepsOneAccountPerExternalId) {
    BackendClient& client = NewClient("phone");
    // An account belongs to the provider and the id together. The first Google sign-in creates one
    // (201), the second finds it (200), and Apple with the same id creates another, which makes
    // two accounts from three sign-ins.
    auto created = Await(client, [&](auto done) { client.FederationLogin(Platform::FederationKind::Google, "g-1", done); });
    EXPECT_EQ(created.GetStatusCode(), "201");
    auto existing = Await(client, [&](auto done) { client.FederationLogin(Platform::FederationKind::Google, "g-1", done); });
    EXPECT_EQ(existing.GetStatusCode(), "200");
    auto apple = Await(client, [&](auto done) { client.FederationLogin(Platform::FederationKind::Apple, "g-1", done); });
    EXPECT_EQ(apple.GetStatusCode(), "201") << "the same id of another provider is another account";
    EXPECT_EQ(admin->ListAccounts().size(), 2u);
}

TEST_F(AccountTest, BlockedAccountIsRefusedWith403) {
    BackendClient& client = NewClient("phone");
    std::string inDate = SignInGuest(client, "Blocky");
    // The block is set after the sign-in, so the test covers a session that is already open as
    // well as a new sign-in.
    ASSERT_TRUE(admin->SetAccountBlocked("Blocky", true).ok);
    auto call = Await(client, [&](auto done) { client.GetUserInfo(done); });
    EXPECT_EQ(call.GetStatusCode(), "403");
    auto signIn = Await(client, [&](auto done) { client.GuestLogin(done); });
    EXPECT_EQ(signIn.GetStatusCode(), "403");
    EXPECT_FALSE(client.ErrorHandler().HasPending()) << "a blocked account is not a blocked device";
}

TEST_F(AccountTest, WithdrawnGuestIsGoneUntilTheGracePeriodEnds) {
    BackendClient& client = NewClient("phone");
    std::string inDate = SignInGuest(client, "Leaver");
    CreateAllRows(client);
    // The grace period is 168 hours, seven days. Within it the guest identity is answered with 410
    // and does not get a new account.
    auto withdraw = Await(client, [&](auto done) { client.WithdrawAccount(168h, done); });
    ASSERT_TRUE(withdraw.IsSuccess());

    auto during = Await(client, [&](auto done) { client.GuestLogin(done); });
    EXPECT_EQ(during.GetStatusCode(), "410");
    // rfind with position 0 matches only at the start, so this tests a prefix and leaves the rest
    // of the message open.
    EXPECT_EQ(during.GetMessage().rfind("Gone user", 0), 0u);

    // One hour past the grace period, counted from the withdrawal.
    now += 169h;
    auto after = Await(client, [&](auto done) { client.GuestLogin(done); });
    EXPECT_EQ(after.GetStatusCode(), "201") << "the old account is gone, the identity starts a new one";
    // Neither the old key nor the old nickname may lead to an account. The new one has no nickname
    // yet, so it cannot be found in the old one's place.
    EXPECT_FALSE(admin->FindAccount(inDate).has_value());
    EXPECT_FALSE(admin->FindAccount("Leaver").has_value());
}

TEST_F(AccountTest, ServerTimeFollowsTheSteppedClock) {
    BackendClient& client = NewClient("phone");
    auto first = Await(client, [&](auto done) { client.GetServerTime(done); });
    EXPECT_EQ(first.GetReturnValue()["utcTime"], "2026-12-26T09:00:00.000Z");
    // 09:00:00.000 plus 15 h 30 min and 250 ms gives 00:30:00.250 on the next day, so both the
    // change of date and the milliseconds are checked.
    now += 15h + 30min + 250ms;
    auto second = Await(client, [&](auto done) { client.GetServerTime(done); });
    EXPECT_EQ(second.GetReturnValue()["utcTime"], "2026-12-27T00:30:00.250Z");

    auto status = Await(client, [&](auto done) { client.GetServerStatus(done); });
    EXPECT_EQ(status.GetReturnValue()["serverStatus"], "online");
    // The status answer reads the same clock, which has not moved since the previous call.
    EXPECT_EQ(status.GetReturnValue()["serverTime"], "2026-12-27T00:30:00.250Z");
}

}  // namespace BackendTest
