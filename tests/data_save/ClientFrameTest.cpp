/*
 * Runs the server manager frame by frame to check the queue of actions from other threads, the
 * forced sign-out after a sign-in elsewhere, and the client's start with its retry. Hooks take the
 * place of popups and overlays, and a listener notes the general events. Requests and posted
 * actions take effect as frames run, so each test first sets its state or failure, then runs a few
 * frames and compares what was recorded.
 */
#include "SaveTestGame.h"

#include <thread>

#include "engine/core/Log.h"
#include "game/tools/EventRegister.h"
#include "game/tools/GeneralEvent.h"

namespace SaveTest {

namespace {

// Listens from construction to destruction, so events count only while it is in scope.
struct Journal : Wrenfold::Tools::WFEventListener<GeneralEvent> {
    explicit Journal(std::vector<std::string>& lines) : lines(lines) {
        Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
    }
    ~Journal() override { Wrenfold::Tools::EventRegister::WFEventStopListening<GeneralEvent>(this); }
    void OnWFEvent(const GeneralEvent& e) override {
        lines.emplace_back(Wrenfold::Tools::EnumName(e.generalEventType));
    }
    // The caller's own vector, so events and popup texts written by a hook fall into one common
    // order. It must outlive the journal.
    std::vector<std::string>& lines;
};

}  // namespace

using ClientFrameTest = SaveFixture;

TEST_F(ClientFrameTest, ActionsFromAnotherThreadRunOnePerFrameOldestFirst) {
    Device& phone = NewDevice("phone");
    phone.Start();
    std::vector<int> ran;
    std::thread producer([&] {
        phone.Server().PostToMainThread([&] { ran.push_back(1); });
        phone.Server().PostToMainThread([&] { ran.push_back(2); });
    });
    // Both actions are queued once the thread has ended; counting earlier could find fewer than
    // two.
    producer.join();
    EXPECT_EQ(phone.Server().QueuedActionCount(), 2u);
    phone.Frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    phone.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(ClientFrameTest, SignInOnAnotherDeviceSavesSignsOutAndTellsThePlayer) {
    Device& phone = NewDevice("phone");
    phone.Start();
    const std::string account = phone.SignIn("player-1");
    phone.EnterBattle();
    std::vector<std::string> order;
    Journal journal(order);
    phone.Server().GetHooks().showInfo = [&](const std::string& title, const std::string& text) {
        order.push_back(title + ":" + text);
    };
    KelvaranPlayerManager::Instance().SetLastFeverStage(9, true);  // in memory only so far
    ASSERT_TRUE(admin->SignInOnOtherDevice(account).ok);

    std::optional<bool> fetched;
    // No frame has run since the other sign-in, so the save and the sign-out are still to come
    // when this request is made.
    phone.Save().GetLastUpdatedTimeStrAsync([&](bool ok, std::string, std::string) { fetched = ok; });
    phone.Frames(2);
    // An empty optional does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(order, (std::vector<std::string>{"CloseAllPopup", "Logout", "INFO:ERROR_INFO_OTHER_DEVICE"}));
    EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_LastFeverStage", 0), 9)
        << "the file is written before the sign-out";
    EXPECT_TRUE(phone.Server().myInDate.empty());
    EXPECT_EQ(phone.Server().loginType, LoginType::None);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(phone.Settings().GetInt("LoginType", -1), 0);
}

TEST_F(ClientFrameTest, StartingTwiceOnlySaysSoAndErrorsAreDescribedForTheLog) {
    Device& phone = NewDevice("phone");
    phone.Start();
    std::vector<std::pair<bool, float>> overlay;
    phone.Server().GetHooks().setLoading = [&](bool on, float alpha) { overlay.emplace_back(on, alpha); };
    Engine::LogCapture log;
    phone.Server().InitializeBackEnd();
    EXPECT_TRUE(log.Contains("Backend Already Initialized!"));
    // The second start only switches the overlay off, once. 0.75 is exact in binary, so comparing
    // floats for equality holds.
    EXPECT_EQ(overlay, (std::vector<std::pair<bool, float>>{{false, 0.75f}}));

    auto answer = Platform::BackendAnswer::Failure("404", "NotFoundException", "no row");
    EXPECT_EQ(phone.Server().GetErrorMessage(answer),
              "statusCode : 404\nErrorCode : NotFoundException\nMessage : no row");
    EXPECT_TRUE(log.Contains("CONNECTED ID == NULL"));
}

TEST_F(ClientFrameTest, AFailedStartOffersARetryThatStartsTheClient) {
    Device& phone = NewDevice("phone");
    admin->InjectFailure("Initialize", ServiceDown(), 1);
    std::function<void()> retry;
    // A new process whose first start fails.
    SaveFileSettings file;
    file.folder = phone.Folder();
    file.kdfIterations = 1000;
    SaveAndLoadManager::Configure(file);
    Platform::FileTokenStore tokens(phone.Folder() / "fresh-tokens.json", nullptr);
    Platform::BackendClient client(*service, tokens, phone.ClientOptions());
    ServerManager::Configure({&client, &phone.Settings()});
    // Declared after the client, the token store and the retry callback, so it is destroyed before
    // them and its server component never outlives what it points to.
    Engine::Runtime runtime;
    auto& server = runtime.activeScene().CreateGameObject("Managers").AddComponent<ServerManager>();
    SignInWiring::BindBackend(server, nullptr, nullptr);
    server.GetHooks().showNetworkCheck = [&](std::function<void()> onConfirm) { retry = std::move(onConfirm); };
    server.InitializeBackEnd();
    runtime.RunFrames(2);
    // Stops the test here if no retry was offered, since calling an empty std::function throws.
    ASSERT_TRUE(retry);
    EXPECT_FALSE(client.IsInitialized());
    // Only one failure was injected, so this second attempt gets through.
    retry();
    runtime.RunFrames(2);
    EXPECT_TRUE(client.IsInitialized());
}

}  // namespace SaveTest
