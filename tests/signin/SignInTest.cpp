/*
 * Plays whole sign-ins on simulated devices and checks what the player sees, what the settings
 * keep and what the backend holds. A test makes a device, starts it, calls click handlers as a
 * player would, then runs frames until a popup, toast or recorded step turns up. The helpers lead
 * a new guest through warning, terms and nickname, and have to run in that order because each
 * starts from the panel the one before left open. Through admin the tests change the backend from
 * outside: blocked accounts, injected failures, notices, rankings. GateFixture puts a local HTTP
 * server in the publisher's place, and there waiting is done in real time.
 */
#include "SignInGame.h"

#include <thread>

#include <fmt/format.h>

#include "engine/audio/AudioBackend.h"
#include "platform/backend/BackendOperation.h"

#include "game/data/NicknameGenerator.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "tests/publisher/LoopbackServer.h"

namespace SignInTest {

namespace {

using namespace std::chrono_literals;

// The sign-in road of a new guest up to the terms: the confirmation, then the account's rows.
void StartGuestSignIn(Device& device) {
    device.Server().OnClickGuestLogin();
    // The guest login does not sign in by itself: it opens a warning, and the sign-in goes on only
    // after the confirm button. The wait is needed because the popup opens some frames after the
    // click.
    ASSERT_TRUE(device.Until([&] { return device.Confirm().isOpen(); })) << "no guest warning";
    device.Confirm().OnClickConfirmButton();
    ASSERT_TRUE(device.Until([&] { return device.Login().isAgreePanelShown(); })) << "no terms panel";
}

// Expects the terms panel open with both toggles off. Each text click flips its toggle, so a
// toggle already on would be switched off here and the agree button would stay disabled.
void AcceptTerms(Device& device) {
    LoginPopup& login = device.Login();
    login.OnClickTermsOfUseText();
    login.OnClickPrivacyText();
    ASSERT_TRUE(login.agreeButton->interactable);
    login.OnClickAgreeButton();
    ASSERT_TRUE(device.Until([&] { return login.isNicknamePanelShown(); })) << "no nickname panel";
}

// Does not wait for a result, because the name may be accepted or refused. Ten frames let the
// answer arrive, and the caller then checks the toasts or waits for the next step.
void EnterNickname(Device& device, const std::string& name) {
    device.Login().nicknameInputText->setText(name);
    device.Login().OnClickNicknameConfirmButton();
    device.Frames(10);
}

// A new guest with the given name, signed in up to the title-to-battle sequence.
std::string NewGuest(Device& device, const std::string& name) {
    StartGuestSignIn(device);
    AcceptTerms(device);
    EnterNickname(device, name);
    // EXPECT and not ASSERT, since ASSERT returns without a value and so compiles only in
    // functions returning void. After a failure here the key is still returned, and the calling
    // test goes on.
    EXPECT_TRUE(device.UntilStep("to battle"));
    // This is the key that admin takes in FindAccount, SetAccountBlocked and SignInOnOtherDevice.
    return device.Server().myInDate;
}

}  // namespace

// Walks the steps of NewGuest one by one, because the states between the clicks are what is
// checked here: the buttons, the stored settings and the rows on the backend.
TEST_F(SignInFixture, ANewGuestAcceptsTheTermsAndGetsAGeneratedNickname) {
    Device& device = NewDevice("phone");
    device.Start();
    StartGuestSignIn(device);

    // The agree button follows both toggles.
    LoginPopup& login = device.Login();
    EXPECT_FALSE(login.agreeButton->interactable);
    login.OnClickTermsOfUseText();
    EXPECT_FALSE(login.agreeButton->interactable);
    login.OnClickPrivacyText();
    EXPECT_TRUE(login.agreeButton->interactable);
    // With both toggles on, a further click on the terms switches that one off and disables the
    // button again. The click after it restores the toggle, so that the agree button is pressed
    // while enabled.
    login.OnClickTermsOfUseText();
    EXPECT_FALSE(login.agreeButton->interactable);
    login.OnClickTermsOfUseText();
    login.OnClickAgreeButton();
    ASSERT_TRUE(device.Until([&] { return login.isNicknamePanelShown(); }));
    EXPECT_EQ(device.toasts, std::vector<std::string>{General("PRIVACY_POLICY_APPROVED")});
    EXPECT_EQ(device.Server().privacyPolicyNum, ServerManager::kPrivacyPolicyVersion);
    // The back key does not close it.
    login.OnPopUIStack();
    EXPECT_TRUE(login.isOpen());

    // The seed is constant, so a run draws the same name as the one before and a failure can be
    // repeated. Generate may come back without a name, hence the check before it is dereferenced.
    Engine::RandomStream random(7);
    const auto name = NicknameGenerator(LoginPopup::CurrentPolicy()).Generate(random);
    ASSERT_TRUE(name);
    // The confirm button follows the text as it is set: a single letter leaves it disabled, the
    // generated name enables it, both before anything is sent.
    login.nicknameInputText->setText("a");
    EXPECT_FALSE(login.confirmButton->interactable);
    login.nicknameInputText->setText(*name);
    EXPECT_TRUE(login.confirmButton->interactable);
    login.OnClickNicknameConfirmButton();
    ASSERT_TRUE(device.UntilStep("to battle"));
    EXPECT_FALSE(login.isOpen());

    const std::string key = device.Server().myInDate;
    auto account = admin->FindAccount(key);
    ASSERT_TRUE(account);
    // name is still the optional here. Comparing it with a string holds only if it has a value and
    // the values are equal.
    EXPECT_EQ(account->nickname, name);
    EXPECT_EQ(account->loginKind, "guest");
    EXPECT_EQ(device.Server().myNickName, *name);
    EXPECT_EQ(device.Server().myGamerId, account->gamerId);
    EXPECT_EQ(ServerManager::connectedID, "Guest");
    EXPECT_EQ(KelvaranVornService::Instance().platformUid(), account->gamerId);
    // The tokens are the settings' keys; the kind of sign-in is stored.
    EXPECT_TRUE(device.Settings().HasKey("access_token"));
    EXPECT_TRUE(device.Settings().HasKey("refresh_token"));
    // The stored number tells the kind of sign-in: 1 here for a guest, 2 after Google, 3 after
    // Apple in the tests below, and 0 once a forced logout has cleared it.
    EXPECT_EQ(device.Settings().GetInt("LoginType"), 1);

    // The terms version reached the account's "Metadata" row.
    std::optional<Platform::BackendAnswer> metadata;
    // The answer comes through the callback while frames run, so the optional also serves as the
    // sign that it has arrived. The callback holds a reference to this local, so the test has to
    // wait for it before leaving.
    device.Client().GetMyData("Metadata", {}, 1, [&](const Platform::BackendAnswer& a) { metadata = a; });
    ASSERT_TRUE(device.Until([&] { return metadata.has_value(); }));
    // Cells are wrapped by type, and the number comes as text under "N"; that is why it is
    // compared with a string and not with an integer.
    EXPECT_EQ(metadata->Rows()[0]["PrivacyPolicy"]["N"], "20240101");
}

TEST_F(SignInFixture, TermsAcceptedAfterTheAccountsRowsWereLostStartTheAccountAgainWithoutTheCloseSound) {
    Device& device = NewDevice("phone");
    device.Start();
    StartGuestSignIn(device);
    // The count of 1 makes a single update fail. The agree click's write meets the 404 as if the
    // account's row were gone, and updates after it go through again.
    ASSERT_TRUE(admin->InjectFailure(Platform::BackendOperation::Update,
                                     Platform::InjectedFailure::WithStatus("404", "NotFoundException", "no row"), 1)
                    .ok);
    // AcceptTerms cannot be used here: it waits for the nickname panel, while this road leads back
    // to the terms panel.
    LoginPopup& login = device.Login();
    login.OnClickTermsOfUseText();
    login.OnClickPrivacyText();
    // Cleared after the two text clicks, so that the counts below cover nothing but the agree
    // click and what follows from it.
    Engine::AudioBackend::Current().log().Clear();
    login.OnClickAgreeButton();
    // The Korean toast says that the data on the server was reset and asks the player to go
    // through the steps again.
    const std::string gone = "서버측 데이터가 초기화되었습니다. 다시 진행해주세요.";
    ASSERT_TRUE(device.Until([&] { return !device.toasts.empty(); }));
    EXPECT_EQ(device.toasts, std::vector<std::string>{gone});
    // The rows are made again and the account row read again: the terms panel opens anew.
    ASSERT_TRUE(device.Until([&] { return device.Login().isAgreePanelShown(); }));
    EXPECT_EQ(device.Server().tableCheckDone, 6);
    const Engine::AudioLog& sounds = Engine::AudioBackend::Current().log();
    // The sound number is padded to three digits, so a number 7 would be looked up as "UI_007". No
    // close sound and one open sound mean that the panel comes back without being heard to close.
    EXPECT_EQ(sounds.Count(fmt::format("UI_{:03}", KelvaranPopup::CLOSE_SOUND)), 0);
    EXPECT_EQ(sounds.Count(fmt::format("UI_{:03}", KelvaranPopup::OPEN_SOUND)), 1);
    admin->ClearInjectedFailures();
}

TEST_F(SignInFixture, DecliningTheGuestWarningSignsNobodyIn) {
    Device& device = NewDevice("phone");
    device.Start();
    device.Server().OnClickGuestLogin();
    ASSERT_TRUE(device.Until([&] { return device.Confirm().isOpen(); }));
    device.Confirm().ClosePopup();
    // Something that must not happen cannot be waited for with Until. Thirty frames give a sign-in
    // that went on by mistake the time to show itself before the checks.
    device.Frames(30);
    EXPECT_TRUE(admin->ListAccounts().empty());
    EXPECT_FALSE(device.Login().isOpen());
}

TEST_F(SignInFixture, AReturningPlayerSignsInByTokenOnTheSameAccount) {
    std::string key;
    {
        // The reference lives in its own block because devices.clear() takes away the device
        // behind it. Only the account key is carried over to the second run.
        Device& first = NewDevice("phone");
        first.Start();
        key = NewGuest(first, "Returner7");
        devices.clear();  // the process ends; its settings reach the disk
    }
    // The same name as before, so that this device finds the settings written by the first run,
    // and in them the tokens.
    Device& again = NewDevice("phone");
    again.Start();
    // A tap before the client is ready does nothing; here it is ready.
    again.Server().TokenLogin();
    ASSERT_TRUE(again.UntilStep("to battle"));
    EXPECT_EQ(again.Server().myInDate, key);
    EXPECT_EQ(again.Server().myNickName, "Returner7");
    EXPECT_FALSE(again.Login().isOpen());
    // Still one account: the token led back to the old one and did not make a second.
    EXPECT_EQ(admin->ListAccounts().size(), 1u);
}

TEST_F(SignInFixture, AFailedTokenShowsTheSignInButtons) {
    Device& device = NewDevice("phone");
    device.Start();
    // Nothing was signed in on this device before, so there is no stored token to use. The sign-in
    // falls back to the buttons and creates no account by itself.
    device.Server().TokenLogin();
    ASSERT_TRUE(device.UntilStep("login buttons"));
    EXPECT_TRUE(admin->ListAccounts().empty());
}

// The publisher's answers of a test server; the sign-in must stop before any account exists.
class GateFixture : public SignInFixture {
protected:
    // The base fixture is set up first. The routes and the service's configuration are then in
    // place before a test body makes its device, so the first sign-in already asks this server.
    void SetUp() override {
        SignInFixture::SetUp();
        server.server().Post("/vs/gate/info", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.set_content(reply.dump(), "application/json");
        });
        server.server().Post("/vs/user/check", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        KelvaranVornService::Configuration configuration;
        configuration.clientKey = "KEY0123456789ABCDEFG";
        configuration.client.baseAddress = server.Address();
        configuration.client.allowLoopbackHttp = true;
        KelvaranVornService::SetConfiguration(configuration);
    }

    // Call it before the sign-in starts; until then reply is a null value and the gate would
    // answer "null". State 0 leads to the maintenance step, state 1 with limit 99.0.0 to a forced
    // update, and state 1 with limit 0.0.1 but 99.0.0 recommended to an offered one.
    void SetReply(int state, const std::string& limit, const std::string& recommended) {
        std::lock_guard lock(mutex);
        // In nlohmann's lists, pairs that all begin with a string become an object. The additional
        // braces around the server entry therefore make it an array holding one object, and
        // dropping them would change the shape of the answer.
        reply = {{"response",
                  {{"is_master", false},
                   {"value", nlohmann::json::array()},
                   {"server", {{{"idx", 0}, {"code", "live"}, {"state", state}, {"game_url", ""}}}},
                   {"provider",
                    {{"provider", "googleplay"},
                     {"update_url", "https://store.example.com/kelvaran"},
                     {"limit_version", limit},
                     {"recom_version", recommended}}},
                   {"message",
                    {{"stop_title", "Maintenance"},
                     {"stop_message", "Back soon"},
                     {"notice_title", ""},
                     {"notice_message", ""},
                     {"stop_link", ""}}},
                   {"locale", nlohmann::json::array()}}}};
    }

    // The gate answers over a real socket: frames run until it did, within real seconds.
    static bool UntilReal(Device& device, const std::function<bool()>& done) {
        // The steady clock is not moved by changes of the system time, so the limit stays five
        // seconds. The one-millisecond sleep leaves the server's thread time to answer instead of
        // racing through frames.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            device.Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more after the loop, so a condition met by the last frame before the deadline
        // still counts.
        return done();
    }

    LoopbackServer server;
    // Guards reply, which the request handler reads on a thread of the HTTP server while SetReply
    // writes it on the test's thread.
    std::mutex mutex;
    nlohmann::json reply;
};

TEST_F(GateFixture, MaintenanceAndARequiredUpdateStopTheSignIn) {
    struct Case {
        int state;
        std::string limit;
        // The whole text of the recorded step, including the title or version taken from the
        // gate's reply. It shows that the reply's content reached the step and not just its kind.
        std::string step;
    };
    for (const Case& c : {Case{0, "0.0.1", "maintenance Maintenance"}, Case{1, "99.0.0", "update 99.0.0 forced"}}) {
        SCOPED_TRACE(c.step);
        SetReply(c.state, c.limit, "0.0.1");
        // Each case gets its own device name, phone-0 and phone-1, so that nothing stored by one
        // is found by the other.
        Device& device = NewDevice("phone-" + std::to_string(c.state));
        device.Start();
        device.Server().OnClickGuestLogin();
        ASSERT_TRUE(UntilReal(device, [&] { return !device.steps.empty(); }));
        EXPECT_EQ(device.steps, std::vector<std::string>{c.step});
        // The step is already recorded; the additional frames would reveal a guest warning that
        // opens in spite of it.
        device.Frames(30);
        EXPECT_FALSE(device.Confirm().isOpen());
        EXPECT_TRUE(admin->ListAccounts().empty());
        device.Stop();
    }
}

TEST_F(GateFixture, AnOfferedUpdateMayBeSkipped) {
    SetReply(1, "0.0.1", "99.0.0");
    Device& device = NewDevice("phone");
    device.Start();
    device.Server().OnClickGuestLogin();
    ASSERT_TRUE(UntilReal(device, [&] { return !device.steps.empty(); }));
    EXPECT_EQ(device.steps.front(), "update 99.0.0 offered");
    EXPECT_FALSE(device.Confirm().isOpen());
    // The sign-in rests at the offer until the player chooses. Going on without the update takes
    // it up where it stopped, at the guest warning, with no second click on the guest login.
    device.Server().Gate().OnClickContinueWithoutUpdateButton();
    EXPECT_TRUE(device.Until([&] { return device.Confirm().isOpen(); }));
}

TEST_F(SignInFixture, NicknamesThatAreTakenForbiddenOrMalformedAreRefused) {
    Device& first = NewDevice("first");
    first.Start();
    NewGuest(first, "Takenname");
    // Stopped before the next device starts, as whatever is reached through Instance() is one
    // object for the whole process. The account stays on the backend and keeps its name taken.
    first.Stop();

    Device& device = NewDevice("phone");
    device.Start();
    // The word list as read from a file that ends with blank lines: they refuse nothing.
    KelvaranAssetManager::Instance().SetForbiddenWordList({"badword", "", "  "});
    StartGuestSignIn(device);
    AcceptTerms(device);
    device.toasts.clear();

    struct Case {
        std::string name;
        std::string toastKey;
    };
    // "Admin" and "GMaster" are refused although the list set above does not hold them, and
    // "xxbadword1" shows that a listed word is also found inside a longer name. A space or an
    // underscore gives the same toast.
    const std::vector<Case> cases = {
        {"Takenname", "DUPLICATED_NICKNAME"}, {"Admin", "NICKNAME_CANNOT_USE"},  {"GMaster", "NICKNAME_CANNOT_USE"},
        {"xxbadword1", "NICKNAME_CANNOT_USE"}, {"with space", "NICKNAME_CANNOT_USE"}, {"under_score", "NICKNAME_CANNOT_USE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list of toasts is compared, so one left over from the case before would fail
        // this one.
        device.toasts.clear();
        EnterNickname(device, c.name);
        EXPECT_EQ(device.toasts, std::vector<std::string>{General(c.toastKey)});
        EXPECT_TRUE(device.Login().isNicknamePanelShown());
        EXPECT_TRUE(device.steps.empty());
    }
    device.toasts.clear();
    // An accepted name in Hangul with digits ends the test. It also proves the point about blank
    // words: an empty word is contained in any text, so if it counted, this name would be refused
    // too.
    EnterNickname(device, "한글이름12");
    EXPECT_TRUE(device.UntilStep("to battle"));
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_EQ(admin->FindAccount(device.Server().myInDate)->nickname, "한글이름12");
}

TEST_F(SignInFixture, ASignInOnAnotherDeviceForcesTheLogoutWithItsInformation) {
    Device& device = NewDevice("phone");
    device.Start();
    const std::string key = NewGuest(device, "Wanderer3");
    // Drops the steps of the sign-in, so that the exact list below holds the forced logout alone.
    device.steps.clear();
    ASSERT_TRUE(admin->SignInOnOtherDevice(key).ok);

    // The next call of this device learns of it.
    bool answered = false;
    // Any call would do, as the device learns of the other sign-in from an answer. The callback
    // still has to run, or a caller waiting for it would hang.
    device.Client().GetMyData("Shop", {}, 1, [&](const Platform::BackendAnswer&) { answered = true; });
    ASSERT_TRUE(device.Until([&] { return device.Info().isOpen(); }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(device.Info().commentText->text, General("ERROR_INFO_OTHER_DEVICE"));
    // Guards the comparison above: if the key had no text, both sides could be empty and match
    // with no message shown.
    EXPECT_FALSE(General("ERROR_INFO_OTHER_DEVICE").empty());
    ASSERT_TRUE(device.Until([&] { return !device.steps.empty() && device.steps.back() == "title"; }));
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    // The order matters too: popups are reset before the title is shown.
    EXPECT_EQ(device.steps, (std::vector<std::string>{"reset popups", "title"}));
    EXPECT_EQ(device.Server().myInDate, "");
    EXPECT_FALSE(device.Settings().HasKey("access_token"));
    EXPECT_FALSE(device.Settings().HasKey("refresh_token"));
    EXPECT_EQ(device.Settings().GetInt("LoginType"), 0);
}

TEST_F(SignInFixture, ALogoutClearsTheAccountAndANewSignInFindsItAgain) {
    Device& device = NewDevice("phone");
    device.Start();
    device.Server().OnClickGoogleLogin();
    ASSERT_TRUE(device.Until([&] { return device.Login().isAgreePanelShown(); }));
    AcceptTerms(device);
    EnterNickname(device, "Googler5");
    ASSERT_TRUE(device.UntilStep("to battle"));
    const std::string key = device.Server().myInDate;
    EXPECT_EQ(ServerManager::connectedID, "Federation");
    EXPECT_EQ(device.Settings().GetInt("LoginType"), 2);
    EXPECT_TRUE(IsGoogleSignedIn(device.Google()));

    device.steps.clear();
    device.Server().Logout();
    ASSERT_TRUE(device.UntilStep("title"));
    EXPECT_EQ(device.steps, (std::vector<std::string>{"reset popups", "title"}));
    // Logging out also ends the Google session on the device, beyond dropping the tokens and the
    // account key.
    EXPECT_FALSE(IsGoogleSignedIn(device.Google()));
    EXPECT_EQ(device.Server().myInDate, "");
    EXPECT_EQ(device.Server().loginType, LoginType::None);
    EXPECT_FALSE(device.Settings().HasKey("access_token"));
    EXPECT_FALSE(device.Settings().HasKey("refresh_token"));

    // The stored token is gone: the tap offers the buttons, and Google finds the same account.
    device.steps.clear();
    device.Server().TokenLogin();
    ASSERT_TRUE(device.UntilStep("login buttons"));
    device.Server().OnClickGoogleLogin();
    // No terms and no nickname are asked for this time, as the account found through Google
    // already has both.
    ASSERT_TRUE(device.UntilStep("to battle"));
    EXPECT_EQ(device.Server().myInDate, key);
    EXPECT_EQ(device.Server().myNickName, "Googler5");
}

TEST_F(SignInFixture, AppleSignInClosedByThePlayerLeavesTheTitle) {
    Device& device = NewDevice("phone");
    device.Start();
    SetAppleClosedByPlayer(device.Apple(), true);
    // Closing Apple's window is not treated as an error: the loading cover goes away and no
    // account appears. The second click on the same device proves that the closed attempt leaves
    // nothing in the way.
    device.Server().OnClickAppleLogin(false);
    device.Frames(30);
    EXPECT_FALSE(UIManager::Instance().isLoadingShown());
    EXPECT_TRUE(admin->ListAccounts().empty());

    SetAppleClosedByPlayer(device.Apple(), false);
    device.Server().OnClickAppleLogin(false);
    ASSERT_TRUE(device.Until([&] { return device.Login().isAgreePanelShown(); }));
    // The account exists as soon as the terms panel shows, before anything is agreed to. at(0)
    // throws on an empty list, which is reported as a failure.
    EXPECT_EQ(admin->ListAccounts().at(0).loginKind, "apple");
    EXPECT_EQ(device.Settings().GetInt("LoginType"), 3);
}

TEST_F(SignInFixture, BlockedAccountsSeeTheBlockedInformation) {
    Device& device = NewDevice("phone");
    device.Start();
    device.Server().OnClickGoogleLogin();
    ASSERT_TRUE(device.Until([&] { return device.Login().isAgreePanelShown(); }));
    const std::string key = device.Server().myInDate;
    device.Stop();
    ASSERT_TRUE(admin->SetAccountBlocked(key, true).ok);

    // The same device is started again after the block was set, so the sign-in itself meets the
    // blocked account, not a session already running.
    device.Start();
    device.Server().OnClickGoogleLogin();
    ASSERT_TRUE(device.Until([&] { return device.Info().isOpen(); }));
    EXPECT_EQ(device.Info().commentText->text, General("BLOCKED_INFO"));
    EXPECT_TRUE(device.Info().contactButtonObj->activeSelf());
    EXPECT_EQ(device.toasts, std::vector<std::string>{General("FAILED_TO_LOGIN")});
    EXPECT_TRUE(device.steps.empty());
}

}  // namespace SignInTest

namespace SignInTest {

namespace {

// Realtime notices arrive on the service's thread; the test waits for them in real time.
bool WaitReal(const std::function<bool()>& done) {
    // Unlike UntilReal this runs no frames. The caller depends on that: queued actions have to
    // stay in the queue until the test runs a frame itself.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

}  // namespace

TEST_F(SignInFixture, TheBestStageReachesTheRankingThroughTheIdleRow) {
    const std::string open = "11111111-2222-3333-4444-555555555555";
    const std::string closed = "21111111-2222-3333-4444-555555555555";
    // Both rankings read the BestStage column of the PlayerInfoIdle table. They differ in the last
    // field, which gives the closed one an end in the past.
    ASSERT_TRUE(admin->AddRanking({open, "whole stage", "PlayerInfoIdle", "BestStage", std::nullopt, std::nullopt}).ok);
    const int64_t past = 1798275600000 - 1000;
    ASSERT_TRUE(admin->AddRanking({closed, "ended", "PlayerInfoIdle", "BestStage", std::nullopt, past}).ok);
    Device& device = NewDevice("phone");
    device.Start();
    NewGuest(device, "Climber9");
    SaveAndLoadManager::Instance().Init();
    SaveAndLoadManager::Instance().LoadLocalData();
    // The data has to be loaded first: it fills idleTableRowInDate, the key of the row through
    // which the best stage reaches the ranking.
    device.Server().DataLoadingStart();
    ASSERT_TRUE(device.Until([&] { return device.Server().dataLoadingDone; }));
    ASSERT_FALSE(device.Server().idleTableRowInDate.empty());

    auto& player = KelvaranPlayerManager::Instance();
    player.bestStage = 12;
    player.bestStageUpdatedStamp = "3|2|2026-12-26T09:00:00Z";
    device.toasts.clear();
    device.Server().UpdateBackendBestStage(open);
    device.Server().UpdateBackendBestStage(closed);  // answered "428": a warning, nothing shown
    device.Frames(5);
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_FALSE(device.Network().isOpen());

    std::optional<Platform::BackendAnswer> list;
    device.Client().GetRankingList(open, 10, [&](const Platform::BackendAnswer& a) { list = a; });
    ASSERT_TRUE(device.Until([&] { return list.has_value(); }));
    const auto rows = list->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["nickname"]["S"], "Climber9");
    EXPECT_EQ(rows[0]["BestStageUpdatedStamp"]["S"], "3|2|2026-12-26T09:00:00Z");

    // The dark-cube write asks for no request unless the player may be ranked then.
    const std::string cubes = "31111111-2222-3333-4444-555555555555";
    ASSERT_TRUE(admin->AddRanking({cubes, "dark cube", "PlayerInfoIdle", "DarkCubeTotalEarned", std::nullopt,
                                   std::nullopt}).ok);
    // Five billion does not fit into 32 bits, so the value also has to pass through the write as a
    // wider number.
    KelvaranPropertyManager::Instance().totalEarnedDarkCube = 5000000000;
    // The refused case has to come first. A row written by the admitted one would stay in the
    // ranking, and the count of 0 could no longer be met.
    for (bool admitted : {false, true}) {
        SCOPED_TRACE(admitted);
        // admitted is captured by value because the hook stays on the device after this pass of
        // the loop has ended.
        device.Server().GetSignInHooks().canWriteDarkCubeRanking = [admitted](const std::string&) { return admitted; };
        device.Server().UpdateBackendDarkCubeRanking(cubes, "2026-12-26T09:00:00Z");
        device.Frames(5);
        std::optional<Platform::BackendAnswer> cubeList;
        device.Client().GetRankingList(cubes, 10, [&](const Platform::BackendAnswer& a) { cubeList = a; });
        ASSERT_TRUE(device.Until([&] { return cubeList.has_value(); }));
        EXPECT_EQ(cubeList->Rows().size(), admitted ? 1u : 0u);
    }
}

TEST_F(SignInFixture, RealtimeNoticesRunOnTheMainThreadOnePerFrame) {
    Device& device = NewDevice("phone");
    device.Start();
    NewGuest(device, "Listener4");
    std::vector<std::string> notices;
    std::thread::id mainThread = std::this_thread::get_id();
    bool offThread = false;
    device.Server().GetSignInHooks().onNoticePublished = [&](const std::string& title, const std::string& content) {
        // Once set, the flag stays set, so a single call on another thread is enough to fail the
        // check at the end.
        offThread = offThread || std::this_thread::get_id() != mainThread;
        notices.push_back(title + " " + content);
    };
    ASSERT_TRUE(admin->AddNotice("URGENT_POST", "NOTICE_1").ok);
    ASSERT_TRUE(admin->AddNotice("Patch notes", "NOTICE_2").ok);
    ASSERT_TRUE(WaitReal([&] { return device.Server().QueuedActionCount() == 2; }));
    EXPECT_TRUE(notices.empty()) << "nothing runs off the main thread";
    // Two notices are waiting, and one frame runs just the first of them, in order of arrival. The
    // second needs a frame of its own.
    device.Frames(1);
    EXPECT_EQ(notices, std::vector<std::string>{"URGENT_POST NOTICE_1"});
    device.Frames(1);
    EXPECT_EQ(notices, (std::vector<std::string>{"URGENT_POST NOTICE_1", "Patch notes NOTICE_2"}));
    EXPECT_FALSE(offThread);

    // After the logout nothing more arrives.
    device.Server().Logout();
    ASSERT_TRUE(device.UntilStep("title"));
    ASSERT_TRUE(admin->AddNotice("URGENT_POST", "NOTICE_3").ok);
    // The pause gives a notice time to arrive on the service's thread, and the two frames would
    // then run it. Without both, an unwanted notice could go unnoticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    device.Frames(2);
    EXPECT_EQ(notices.size(), 2u);
}

}  // namespace SignInTest

namespace SignInTest {

TEST_F(SignInFixture, TheTemporaryNoticeIsShownOnlyWhenInUse) {
    struct Case {
        bool isUse;
        std::vector<std::string> shown;
    };
    Device& device = NewDevice("phone");
    device.Start();
    NewGuest(device, "Reader8");
    for (const Case& c : {Case{true, {"Back at ten"}}, Case{false, {}}}) {
        SCOPED_TRACE(c.isUse);
        ASSERT_TRUE(admin->SetTempNotice(c.isUse, "Back at ten").ok);
        std::vector<std::string> shown;
        // Set anew in each pass, because the hook refers to the list of that pass, which is gone
        // when the pass ends.
        device.Server().GetSignInHooks().showTempNotice = [&](const std::string& text) { shown.push_back(text); };
        bool done = false;
        // The completion callback runs in both cases, also when there is no text to show, and the
        // loading cover is gone by then.
        device.Server().GetTempNotice([&] { done = true; }, 0.75f);
        ASSERT_TRUE(device.Until([&] { return done; }));
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(UIManager::Instance().isLoadingShown());
    }
}

}  // namespace SignInTest

namespace SignInTest {

TEST_F(SignInFixture, AGoneGuestIdentityIsReplacedByANewAccountOnce) {
    struct Case {
        int failures;
        bool signedIn;
    };
    // With one failure the second attempt succeeds and the player notices nothing. With two, the
    // second attempt fails as well and the sign-in gives up with a toast.
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.failures);
        ASSERT_TRUE(admin->InjectFailure("GuestLogin",
                                         Platform::InjectedFailure::WithStatus("401", "BadUnauthorizedException",
                                                                               "Gone user: no such guest"),
                                         c.failures)
                        .ok);
        Device& device = NewDevice("phone-" + std::to_string(c.failures));
        device.Start();
        device.Server().OnClickGuestLogin();
        ASSERT_TRUE(device.Until([&] { return device.Confirm().isOpen(); }));
        device.Confirm().OnClickConfirmButton();
        if (c.signedIn) {
            // The second sign-in made the account and its six rows before the account row was read.
            ASSERT_TRUE(device.Until([&] { return device.Login().isAgreePanelShown(); }));
            EXPECT_EQ(device.Server().tableCheckDone, 6);
            EXPECT_TRUE(device.toasts.empty());
        } else {
            device.Frames(30);
            EXPECT_EQ(device.toasts, std::vector<std::string>{General("FAILED_TO_LOGIN")});
            EXPECT_FALSE(device.Login().isOpen());
        }
        // Clears what is left of the injected failures, so that they cannot add to the count of
        // the next case.
        admin->ClearInjectedFailures();
        device.Stop();
    }
}

}  // namespace SignInTest

namespace SignInTest {

TEST_F(SignInFixture, ThePushTokenIsRegisteredAndDeletedWithoutReachingTheLog) {
    Device& device = NewDevice("phone");
    device.Start();
    NewGuest(device, "Pusher6");
    std::vector<std::string> lines;
    const int hook = Engine::Log::AddHook([&lines](const Engine::LogLine& line) { lines.push_back(line.text); });
    std::vector<bool> outcomes;
    // Without a token from the push service there is nothing to register.
    device.Server().RegisterPushToken(true, [&](bool ok) { outcomes.push_back(ok); });
    // The call before this line had no token and reports false. The two after it register and
    // delete this token and report true, which gives the expected false, true, true.
    device.Server().OnPushTokenReceived("push-7d1c9a");
    device.Server().RegisterPushToken(true, [&](bool ok) { outcomes.push_back(ok); });
    device.Server().RegisterPushToken(false, [&](bool ok) { outcomes.push_back(ok); });
    ASSERT_TRUE(device.Until([&] { return outcomes.size() == 3; }));
    // Removed before the lines are read and before the vector it refers to goes out of scope.
    Engine::Log::RemoveHook(hook);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, true}));
    for (const std::string& line : lines) EXPECT_EQ(line.find("push-7d1c9a"), std::string::npos) << line;
}

}  // namespace SignInTest
