/*
 * Tests how failed answers turn into hook calls for three conditions: a sign-in on another device,
 * maintenance, and a blocked device. With polling on, a failure is held until the handler's own
 * Poll, which is separate from the client's Poll that delivers answers; without it the hook runs
 * during delivery. A hook that has run stays quiet for further failures of its kind until a new
 * sign-in.
 */
#include "BackendTestFixture.h"

#include "platform/backend/BackendCodes.h"

namespace BackendTest {

using ErrorHandlerTest = BackendFixture;

TEST_F(ErrorHandlerTest, SignInOnAnotherDeviceFailsTheFirstDevicesNextCall) {
    BackendClient& first = NewClient("first");
    SignInGuest(first, "Twin");
    std::vector<std::string> hooks;
    // From here on failures wait for ErrorHandler().Poll(). All three hooks write to one list, so
    // a wrong hook would show as clearly as a missing one.
    first.ErrorHandler().UsePolling(true);
    first.ErrorHandler().SetOtherDeviceHook([&] { hooks.push_back("other"); });
    first.ErrorHandler().SetMaintenanceHook([&] { hooks.push_back("maintenance"); });
    first.ErrorHandler().SetDeviceBlockedHook([&] { hooks.push_back("blocked"); });

    // Admin signs in to the same account elsewhere, which ends the first device's session. The
    // first device learns of it only from its next call.
    ASSERT_TRUE(admin->SignInOnOtherDevice("Twin").ok);
    auto call = Await(first, [&](auto done) { first.GetMyData("Shop", {}, 1, done); });
    EXPECT_FALSE(call.IsSuccess());
    EXPECT_EQ(call.GetStatusCode(), "401");
    EXPECT_EQ(call.GetErrorCode(), Platform::BackendCodes::OtherDevice);
    EXPECT_TRUE(hooks.empty()) << "hooks run only when the handler is polled";

    // A second call on the ended session, made before the handler is polled, so that two failures
    // are waiting at once.
    auto again = Await(first, [&](auto done) { first.GetUserInfo(done); });
    EXPECT_TRUE(first.ErrorHandler().Poll());
    EXPECT_FALSE(first.ErrorHandler().Poll()) << "two failures of one kind give one hook call";
    EXPECT_EQ(hooks, std::vector<std::string>{"other"});
    // The status call and another call on the ended session come after the hook has run, and
    // neither may arm it again.
    Await(first, [&](auto done) { first.GetServerStatus(done); });
    Await(first, [&](auto done) { first.GetUserInfo(done); });
    EXPECT_FALSE(first.ErrorHandler().Poll()) << "answers still in flight do not force the game out again";

    // The forced logout signs out after the error; that never raises it anew.
    EXPECT_TRUE(first.SignOutSync().IsSuccess());
    EXPECT_FALSE(first.ErrorHandler().Poll());
    // Signing out does not bring the old session back; only the guest login further down opens a
    // new one.
    auto token = Await(first, [&](auto done) { first.TokenLogin(done); });
    EXPECT_FALSE(token.IsSuccess()) << "the superseded session cannot be refreshed";

    auto back = Await(first, [&](auto done) { first.GuestLogin(done); });
    ASSERT_TRUE(back.IsSuccess());
    // The same cause once more, now against the new session. The second "other" in the list proves
    // that the sign-in rearmed the hook.
    admin->SignInOnOtherDevice("Twin");
    Await(first, [&](auto done) { first.GetUserInfo(done); });
    EXPECT_TRUE(first.ErrorHandler().Poll()) << "a new sign-in arms the hook again";
    EXPECT_EQ(hooks, (std::vector<std::string>{"other", "other"}));
}

TEST_F(ErrorHandlerTest, EachServiceStateCallsItsHook) {
    // The cause receives the device id because a block applies to one device, while maintenance
    // applies to the whole service and ignores it.
    struct Case {
        std::string name;
        std::function<void(Platform::BackendAdmin&, const std::string& device)> cause;
        std::string statusCode;
        std::string hook;
    };
    std::vector<Case> cases = {
        {"maintenance", [](auto& admin, auto&) { admin.SetMaintenance(true); }, "503", "maintenance"},
        {"blocked device", [](auto& admin, const auto& device) { admin.SetDeviceBlocked(device, true); }, "403",
         "blocked"},
    };
    for (const auto& test : cases) {
        // Each case has its own device, with its own token file and handler, so no hook or pending
        // failure carries over.
        BackendClient& client = NewClient("device-" + test.name);
        SignInGuest(client);
        std::vector<std::string> hooks;
        client.ErrorHandler().UsePolling(true);
        client.ErrorHandler().SetOtherDeviceHook([&] { hooks.push_back("other"); });
        client.ErrorHandler().SetMaintenanceHook([&] { hooks.push_back("maintenance"); });
        client.ErrorHandler().SetDeviceBlockedHook([&] { hooks.push_back("blocked"); });
        // Applied only after the sign-in, which the service would refuse in either state.
        test.cause(*admin, client.DeviceId());
        auto call = Await(client, [&](auto done) { client.GetUserInfo(done); });
        EXPECT_EQ(call.GetStatusCode(), test.statusCode) << test.name;
        client.ErrorHandler().Poll();
        // Exactly one entry: the right hook ran once and the two others did not.
        EXPECT_EQ(hooks, std::vector<std::string>{test.hook}) << test.name;
        // Both states are lifted whatever the case was, as all cases share one service. The call
        // below then succeeds without a new sign-in, so the state refused calls but did not end
        // the session.
        admin->SetMaintenance(false);
        admin->SetDeviceBlocked(client.DeviceId(), false);
        auto recovered = Await(client, [&](auto done) { client.GetUserInfo(done); });
        EXPECT_TRUE(recovered.IsSuccess()) << test.name;
    }
}

TEST_F(ErrorHandlerTest, ServerStatusAndTimeStayReadableDuringMaintenance) {
    BackendClient& client = NewClient("phone");
    // Set after NewClient, so the client is already initialised when maintenance begins.
    admin->SetMaintenance(true);
    auto status = Await(client, [&](auto done) { client.GetServerStatus(done); });
    EXPECT_EQ(status.GetReturnValue()["serverStatus"], "maintenance");
    EXPECT_TRUE(Await(client, [&](auto done) { client.GetServerTime(done); }).IsSuccess());
    // The login is refused in the same state, which shows that maintenance is really in force and
    // that the two calls above are exceptions to it.
    EXPECT_EQ(Await(client, [&](auto done) { client.GuestLogin(done); }).GetStatusCode(), "503");
}

TEST_F(ErrorHandlerTest, WithoutPollingTheHookRunsWhenTheAnswerIsDelivered) {
    BackendClient& client = NewClient("phone");
    SignInGuest(client, "Direct");
    int calls = 0;
    // UsePolling is not called here, so the hook runs inside the client's Poll, which Await makes.
    client.ErrorHandler().SetOtherDeviceHook([&] { ++calls; });
    admin->SignInOnOtherDevice("Direct");
    Await(client, [&](auto done) { client.GetUserInfo(done); });
    EXPECT_EQ(calls, 1);
    // The failure was dealt with on delivery and must not be left waiting for a later handler
    // Poll, which would run the hook twice.
    EXPECT_FALSE(client.ErrorHandler().HasPending());
}

}  // namespace BackendTest
