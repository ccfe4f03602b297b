/*
 * Exercises the local Google and Apple sign-in objects, which answer from a configuration instead
 * of a real account service. A test sets an outcome, makes a call with a callback that records the
 * answer, checks that nothing was answered yet, and then drives Update to have it delivered. The
 * Apple tests share a helper that installs the close hook, signs in and updates once. The list
 * returned by Calls() is compared as well, so the order and arguments of calls are part of what is
 * tested.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/LocalAppleSignIn.h"
#include "platform/LocalGoogleSignIn.h"

namespace {

using Platform::AppleCredential;
using Platform::GoogleSignInAnswer;
using Platform::LocalAppleSignIn;
using Platform::LocalGoogleSignIn;
using Platform::SignInCall;
using Platform::SignInOutcome;

// One step of a 60 Hz loop in seconds. The delay test counts on 60 of these making up one second.
constexpr double frame = 1.0 / 60.0;

TEST(LocalGoogleSignIn, AnswersOnlyFromUpdateAsConfigured)
{
    struct Case {
        SignInOutcome outcome;
        bool success;
        std::string errorText;
        std::string token;
    };
    const std::vector<Case> cases{
        {SignInOutcome::Approve, true, "", "token-7"},
        {SignInOutcome::Cancel, false, "canceled", ""},
        {SignInOutcome::Fail, false, "no network", ""},
    };
    // A new object for each case keeps Calls() at the single entry expected below and carries no
    // session over from an approved case.
    for (const auto& c : cases) {
        LocalGoogleSignIn google({.signIn = c.outcome,
                                  .accountId = "player-7",
                                  .token = "token-7",
                                  .cancelText = "canceled",
                                  .failureText = "no network"});
        std::optional<GoogleSignInAnswer> answer;
        google.SignIn([&](const GoogleSignInAnswer& a) { answer = a; });
        // The recorder is still empty here, which proves the callback did not run inside SignIn.
        EXPECT_FALSE(answer) << "answered inside the call";
        google.Update(frame);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->success, c.success);
        EXPECT_EQ(answer->errorText, c.errorText);
        EXPECT_EQ(answer->token, c.token);
        // The account id is configured for every case, but only an approved answer may carry it; a
        // canceled or failed one must leave it empty.
        EXPECT_EQ(answer->accountId, c.success ? "player-7" : "");
        EXPECT_EQ(google.IsSignedIn(), c.success);
        EXPECT_EQ(google.Calls(), (std::vector<SignInCall>{{"SignIn", ""}}));
    }
}

TEST(LocalGoogleSignIn, DelayIsCountedInRealSecondsAndTheAnswerKeepsItsConfiguration)
{
    LocalGoogleSignIn google({.answerDelaySeconds = 1.0});
    std::optional<GoogleSignInAnswer> answer;
    google.SignIn([&](const GoogleSignInAnswer& a) { answer = a; });
    google.Config().signIn = SignInOutcome::Fail;  // too late for the call already made
    // 59 steps of 1/60 s come to about 0.983 s, short of the configured 1.0 s; the 60th step
    // reaches it. The outcome was switched to Fail after the call, so the success checked below
    // shows that the call kept the configuration it was made with.
    for (int i = 0; i < 59; ++i) google.Update(frame);
    EXPECT_FALSE(answer);
    google.Update(frame);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
}

TEST(LocalGoogleSignIn, SignOutAnswersAndEndsTheSession)
{
    LocalGoogleSignIn google;
    // No callback is given, and the sign-in must still take effect at the next Update.
    google.SignIn({});
    // A step of zero seconds is enough, because the default configuration has no delay to wait
    // out.
    google.Update(0);
    ASSERT_TRUE(google.IsSignedIn());

    // The refused sign-out comes first: the session has to survive it so that the second sign-out
    // still has one to end.
    google.Config().signOutSucceeds = false;
    std::vector<std::pair<bool, std::string>> answers;
    const auto record = [&](bool ok, const std::string& error) { answers.emplace_back(ok, error); };
    google.SignOut(record);
    google.Update(0);
    EXPECT_TRUE(google.IsSignedIn());
    google.Config().signOutSucceeds = true;
    google.SignOut(record);
    google.Update(0);
    EXPECT_FALSE(google.IsSignedIn());
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, "sign-out failed"}, {true, ""}}));
    // Both sign-outs are logged, the refused one included, since the list records calls and not
    // their results.
    EXPECT_EQ(google.Calls(), (std::vector<SignInCall>{{"SignIn", ""}, {"SignOut", ""}, {"SignOut", ""}}));
}

TEST(LocalGoogleSignIn, ASignInAskedFromAnAnswerWaitsForTheNextUpdate)
{
    LocalGoogleSignIn google;
    int answers = 0;
    // The inner SignIn is made while Update is delivering the outer answer. A count of 1 after the
    // first Update shows that the new call is not picked up by the same pass, which could
    // otherwise go on without end if each answer asked again.
    google.SignIn([&](const GoogleSignInAnswer&) {
        ++answers;
        google.SignIn([&](const GoogleSignInAnswer&) { ++answers; });
    });
    google.Update(0);
    EXPECT_EQ(answers, 1);
    google.Update(0);
    EXPECT_EQ(answers, 2);
}

// What one Apple sign-in leaves behind: the text SignIn returned, empty when the sign-in started,
// the credential if one was delivered, and how often the close hook ran.
struct AppleRun {
    std::string returned;
    std::optional<AppleCredential> credential;
    int closes = 0;
};

// Installs the hook before signing in, so that a close during the Update is counted and the hook
// is the first entry in Calls(). Nothing may be delivered or closed before the one Update made
// here.
AppleRun RunAppleSignIn(LocalAppleSignIn& apple, std::string_view serviceId)
{
    AppleRun run;
    apple.SetCloseButtonHook([&run] { ++run.closes; });
    run.returned = apple.SignIn(serviceId, [&run](const AppleCredential& c) { run.credential = c; });
    EXPECT_FALSE(run.credential) << "answered inside the call";
    EXPECT_EQ(run.closes, 0);
    apple.Update(frame);
    return run;
}

TEST(LocalAppleSignIn, ApprovedSignInOpensThePageThenDeliversTheCredential)
{
    LocalAppleSignIn apple({.accountId = "apple-1", .token = "apple-token", .serviceId = "com.example.signin"});
    const auto run = RunAppleSignIn(apple, "com.example.signin");
    EXPECT_EQ(run.returned, "");
    ASSERT_TRUE(run.credential);
    EXPECT_EQ(run.credential->token, "apple-token");
    EXPECT_EQ(run.credential->accountId, "apple-1");
    // Approval delivers a credential and leaves the close hook alone; the hook is for the canceled
    // page, as the next test shows.
    EXPECT_EQ(run.closes, 0);
    EXPECT_EQ(apple.Calls(),
              (std::vector<SignInCall>{{"SetCloseButtonHook", ""}, {"SignIn", "com.example.signin"}}));
}

TEST(LocalAppleSignIn, CancelClosesThePageAndFailuresAnswerAtOnce)
{
    struct Case {
        std::string name;
        SignInOutcome outcome;
        std::string serviceId;
        bool returnsError;
        int closes;
    };
    // Cancel returns an empty text, as a started sign-in does, and shows up only as one close
    // during Update. The three others return an error text straight away, and the Update that
    // follows must neither deliver a credential nor close anything.
    const std::vector<Case> cases{
        {"cancel", SignInOutcome::Cancel, "com.example.signin", false, 1},
        {"failure", SignInOutcome::Fail, "com.example.signin", true, 0},
        {"other service", SignInOutcome::Approve, "com.example.other", true, 0},
        {"no service", SignInOutcome::Approve, "", true, 0},
    };
    for (const auto& c : cases) {
        // The configured service id stays the same while the requested one varies, so the last two
        // cases are refused in spite of their Approve outcome.
        LocalAppleSignIn apple({.signIn = c.outcome, .serviceId = "com.example.signin"});
        const auto run = RunAppleSignIn(apple, c.serviceId);
        EXPECT_EQ(!run.returned.empty(), c.returnsError) << c.name;
        EXPECT_FALSE(run.credential) << c.name;
        EXPECT_EQ(run.closes, c.closes) << c.name;
    }
}

}  // namespace
