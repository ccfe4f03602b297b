/*
 * Tests when answers reach the caller. A call returns at once, and its callback runs from a later
 * Poll once the stepped clock has passed the latency or the time limit. The tests stop one
 * millisecond before such a moment and then step onto it. Failures injected through admin apply to
 * a set number of calls, and the synchronous calls, which need no Poll, must obey them too.
 */
#include "BackendTestFixture.h"

#include "platform/backend/BackendOperation.h"

#include <thread>

namespace BackendTest {

using DeliveryTest = BackendFixture;
using Platform::InjectedFailure;

TEST_F(DeliveryTest, AnswersArriveOnlyInPollOnThePollingThread) {
    BackendClient& client = NewClient("phone");
    // The first value is the latency of an answer, the second the time limit of a request.
    client.SetTiming(200ms, 10s);
    int calls = 0;
    std::thread::id where;
    client.GetServerTime([&](const BackendAnswer& answer) {
        ++calls;
        where = std::this_thread::get_id();
        EXPECT_TRUE(answer.IsSuccess());
    });
    EXPECT_EQ(calls, 0) << "no callback runs inside the call";
    // 199 ms is one short of the latency, so Poll delivers nothing and returns 0. The next
    // millisecond makes the answer due, and Poll returns the number delivered.
    now += 199ms;
    EXPECT_EQ(client.Poll(), 0u);
    EXPECT_EQ(calls, 0);
    now += 1ms;
    EXPECT_EQ(client.Poll(), 1u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(DeliveryTest, CallsMadeInACallbackWaitForTheNextPoll) {
    BackendClient& client = NewClient("phone");
    std::vector<std::string> order;
    // The chained call is made while Poll is running callbacks. The second call was sent before
    // that Poll and is answered in it; the chained one has to wait, even though no latency is set
    // here.
    client.GetServerTime([&](const BackendAnswer&) {
        order.push_back("first");
        client.GetServerStatus([&](const BackendAnswer&) { order.push_back("chained"); });
    });
    client.GetServerStatus([&](const BackendAnswer&) { order.push_back("second"); });
    client.Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    client.Poll();
    EXPECT_EQ(order.back(), "chained");
}

// The end of the app answers what it sent: a call not due within the wait's limit is left unanswered
// rather than holding the app; once due it is answered, and the calls its callback makes are not waited for.
TEST_F(DeliveryTest, AnsweringTheCallsMadeSoFarWaitsNoLongerThanItsLimit) {
    BackendClient& client = NewClient("phone");
    client.SetTiming(200ms, 10s);
    std::vector<std::string> order;
    client.GetServerTime([&](const BackendAnswer&) {
        order.push_back("sent");
        client.GetServerStatus([&](const BackendAnswer&) { order.push_back("chained"); });
    });
    EXPECT_FALSE(client.AnswerCallsMadeSoFar(20ms)) << "the service's clock stands: the answer is not due";
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(client.PendingCount(), 1u);

    now += 200ms;
    EXPECT_TRUE(client.AnswerCallsMadeSoFar(20ms));
    EXPECT_EQ(order, std::vector<std::string>{"sent"});
    EXPECT_EQ(client.PendingCount(), 1u) << "the chained call is left to the next poll";
    // The chained call was made when the clock stood at 200 ms, so its own latency ends at 400 ms.
    // This second step is what makes it due.
    now += 200ms;
    EXPECT_TRUE(client.AnswerCallsMadeSoFar(20ms));
    EXPECT_EQ(order, (std::vector<std::string>{"sent", "chained"}));
}

TEST_F(DeliveryTest, CallsBeforeInitialisationFail) {
    // Built by hand because NewClient would initialise the client. The store is kept in the
    // fixture so that it outlives the local client that refers to it.
    tokenStores.push_back(std::make_unique<Platform::FileTokenStore>(folder / "raw.tokens", nullptr));
    Platform::BackendClientOptions options;
    options.deviceId = "raw";
    BackendClient client(*service, *tokenStores.back(), options);
    EXPECT_FALSE(client.IsInitialized());
    auto answer = Await(client, [&](auto done) { client.GuestLogin(done); });
    EXPECT_EQ(answer.GetErrorCode(), "NotInitializedException");
    // The refused login left no account behind in the service.
    EXPECT_TRUE(admin->ListAccounts().empty());
}

TEST_F(DeliveryTest, InjectedTimeOutEndsTheRequestAtItsTimeLimit) {
    BackendClient& client = NewClient("phone");
    // With no latency a normal answer would be due at once, so the wait seen below comes from the
    // injected time-out alone. It lasts exactly to the limit: nothing at 4999 ms, then 408 at 5000
    // ms.
    client.SetTiming(0ms, 5s);
    ASSERT_TRUE(admin->InjectFailure(Platform::BackendOperation::GetServerTime, InjectedFailure::TimedOut(), 1).ok);
    std::optional<BackendAnswer> answer;
    client.GetServerTime([&](const BackendAnswer& delivered) { answer = delivered; });
    now += 4999ms;
    client.Poll();
    EXPECT_FALSE(answer.has_value());
    now += 1ms;
    client.Poll();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->IsSuccess());
    EXPECT_EQ(answer->GetStatusCode(), "408");

    auto next = Await(client, [&](auto done) { client.GetServerTime(done); });
    EXPECT_TRUE(next.IsSuccess()) << "the rule was for one call";
}

TEST_F(DeliveryTest, LatencyBeyondTheTimeLimitTimesOut) {
    BackendClient& client = NewClient("slow");
    // The latency of 30 s lies beyond the limit of 10 s, so the limit decides: no answer at 9999
    // ms, and 408 at 10000 ms.
    client.SetTiming(30s, 10s);
    std::optional<BackendAnswer> answer;
    client.GuestLogin([&](const BackendAnswer& delivered) { answer = delivered; });
    now += 9999ms;
    client.Poll();
    EXPECT_FALSE(answer.has_value());
    now += 1ms;
    client.Poll();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->GetStatusCode(), "408");
    EXPECT_TRUE(admin->ListAccounts().empty()) << "a timed-out request did nothing";
}

TEST_F(DeliveryTest, FailuresForTheNextCallsOfAnyOperation) {
    BackendClient& client = NewClient("phone");
    // An empty operation name matches any call, and the count is shared among them: the status
    // call and the login use up the two failures, and the third call goes through. The client is
    // created first so that its own Initialize cannot take one of them.
    ASSERT_TRUE(admin->InjectFailure("", InjectedFailure::WithStatus("503", "ServiceUnavailable", "busy"), 2).ok);
    auto first = Await(client, [&](auto done) { client.GetServerStatus(done); });
    auto second = Await(client, [&](auto done) { client.GuestLogin(done); });
    auto third = Await(client, [&](auto done) { client.GetServerTime(done); });
    EXPECT_EQ(first.GetStatusCode(), "503");
    EXPECT_EQ(second.GetMessage(), "busy");
    EXPECT_TRUE(third.IsSuccess());
    // A rule is refused if it names an unknown operation or, as on the next line, if its status is
    // 200, which would not be a failure.
    EXPECT_FALSE(admin->InjectFailure("NoSuchCall", InjectedFailure::TimedOut(), 1).ok);
    EXPECT_FALSE(admin->InjectFailure("", InjectedFailure::WithStatus("200", "", ""), 1).ok);
}

TEST_F(DeliveryTest, SynchronousCallsObeyInjectedFailures) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    ASSERT_TRUE(admin->InjectFailure(Platform::BackendOperation::RefreshToken, InjectedFailure::TimedOut(), 1).ok);
    // The time-out comes back directly, without a step of the clock or a Poll. It uses up the
    // rule, so the same call succeeds on the next line.
    EXPECT_EQ(client.RefreshTokenSync().GetStatusCode(), "408");
    EXPECT_TRUE(client.RefreshTokenSync().IsSuccess());
    auto info = Await(client, [&](auto done) { client.GetUserInfo(done); });
    EXPECT_TRUE(info.IsSuccess()) << "the refreshed token is in use";
    EXPECT_TRUE(client.SignOutSync().IsSuccess());
    // The synchronous sign-out removes the stored token just as the one with a callback does.
    EXPECT_FALSE(client.HasStoredToken());
}

}  // namespace BackendTest
