/*
 * Gives the save tests a small running game: a backend service on a temporary folder, and devices
 * with their own files that can be stopped and started like a real process. SaveFixture owns the
 * service and the devices; a test takes a Device from NewDevice, then calls Start, SignIn and,
 * where backend data matters, EnterBattle. Answers arrive while frames run, so these helpers run
 * frames until a callback has fired. The managers are reached through static instances and end
 * with Stop, while settings, tokens and client belong to the Device and outlive it.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/assembly/SignInWiring.h"
#include "game/common/CORE_CONFIG.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/heroes/CollectionPopup.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/PresetPopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/live/CouponPopup.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RatePopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/live/SupportEventPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/FileTokenStore.h"

namespace SaveTest {

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

// One install of the game on a device folder: its settings, token file, backend client and, while
// it runs, its process (a runtime with the managers of the main scene). Stop ends the process;
// Start begins a new one on the same folder.
class Device {
public:
    Device(std::filesystem::path folder, Platform::BackendService& service, std::string name)
        : folder_(std::move(folder)),
          name_(std::move(name)),
          settings_(folder_),
          tokens_(folder_ / "tokens.json", nullptr),
          client_(service, tokens_, ClientOptions()) {}
    ~Device() { Stop(); }
    // Start hands the addresses of client_ and settings_ to ServerManager, so a Device must stay
    // where it was built.
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Platform::BackendClientOptions ClientOptions() const {
        Platform::BackendClientOptions options;
        options.deviceId = name_;
        options.localChartFolder = folder_ / "charts";
        return options;
    }

    // A new process: the main scene's managers, the save file opened, the backend client started.
    void Start(std::function<bool()> beforeReplace = {}) {
        // Ends an earlier process first, so its managers are gone before the settings change. The
        // Configure calls have to come before AddComponent, which passes the managers no
        // arguments.
        Stop();
        SaveFileSettings file;
        file.folder = folder_;
        // A low count keeps key derivation quick. ReadFileAgain uses the same number.
        file.kdfIterations = 1000;
        file.beforeReplace = std::move(beforeReplace);
        SaveAndLoadManager::Configure(file);
        ServerManager::Configure({&client_, &settings_});
        runtime_ = std::make_unique<Engine::Runtime>();
        auto& object = runtime_->activeScene().CreateGameObject("Managers");
        // Tests use the results of Instance() and FindObjectOfType unchecked, so a manager or
        // popup that a test needs has to be added here.
        object.AddComponent<ServerManager>();
        object.AddComponent<SaveAndLoadManager>();
        object.AddComponent<KelvaranPlayerManager>();
        object.AddComponent<PurchaseManager>();
        object.AddComponent<KelvaranGemManager>();
        object.AddComponent<ConditionalProductManager>();
        object.AddComponent<SummonManager>();
        object.AddComponent<AdManager>();
        object.AddComponent<DailyQuestManager>();
        object.AddComponent<WeeklyQuestManager>();
        object.AddComponent<RepeatableQuestManager>();
        object.AddComponent<GuideQuestManager>();
        object.AddComponent<GuideTutorialManager>();
        object.AddComponent<DungeonManager>();
        object.AddComponent<BattleManager>();
        object.AddComponent<KelvaranRuneManager>();
        object.AddComponent<SoulWeaponManager>();
        object.AddComponent<KelvaranSynergyManager>();
        object.AddComponent<SoulWeaponSelectionPopup>();
        object.AddComponent<OfflineRewardPopup>();
        object.AddComponent<KelvaranPropertyManager>();
        object.AddComponent<MonthlyPassManager>();
        object.AddComponent<ProgressPassManager>();
        object.AddComponent<RoutineEventManager>();
        object.AddComponent<KelvaranSkillDockManager>();
        object.AddComponent<DailyRewardPopup>();
        object.AddComponent<SupportEventPopup>();
        object.AddComponent<LaunchEventPopup>();
        object.AddComponent<MailPopupManager>();
        object.AddComponent<CouponPopup>();
        object.AddComponent<RatePopup>();
        object.AddComponent<SpireLifeGuidePopup>();
        object.AddComponent<PresetPopup>();
        object.AddComponent<CollectionPopup>();
        object.AddComponent<KelvaranGrowthManager>();
        object.AddComponent<GrowthPopup>();
        // Binding uses the server, save and player instances, so it follows the components.
        SignInWiring::BindBackend(Server(), &Save(), nullptr);
        SignInWiring::BindPlayerManager(KelvaranPlayerManager::Instance());
        // The terms popup accepts at once.
        Server().GetHooks().showAgreePopup = [] {
            ServerManager::Instance().SetPrivacyPolicy(ServerManager::kPrivacyPolicyVersion, true);
            ServerManager::Instance().SetIsPrivacyPolicyDone(true);
        };
        // The terms hook is already set when this call is made. Two frames then let the work it
        // starts move on before Init.
        Server().InitializeBackEnd();
        Frames(2);
        Server().Init();
    }

    // Destroys the runtime and its managers, and does nothing on a device that is already stopped.
    void Stop() { runtime_.reset(); }

    bool Running() const { return runtime_ != nullptr; }
    Engine::Runtime& Runtime() { return *runtime_; }
    void Frames(int64_t n) { runtime_->RunFrames(n); }
    void Seconds(double s) { runtime_->RunSeconds(s); }
    // Tests done before each frame and once more at the end, so a condition met by the last frame
    // still counts. The default limit of 2000 frames is about 33 seconds of game time at 60 a
    // second. Since done is called many times, it should change nothing.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) runtime_->RunFrame();
        return done();
    }

    ServerManager& Server() { return ServerManager::Instance(); }
    SaveAndLoadManager& Save() { return SaveAndLoadManager::Instance(); }
    Platform::BackendClient& Client() { return client_; }
    Engine::SettingsStore& Settings() { return settings_; }

    // The sign-in roads stand-in: a federated account (the same external id on every device is the
    // same account), its rows created when new, the account row read.
    std::string SignIn(const std::string& externalId, bool createRows = true) {
        std::optional<Platform::BackendAnswer> signIn;
        client_.FederationLogin(Platform::FederationKind::Google, externalId,
                                [&](const Platform::BackendAnswer& a) { signIn = a; });
        EXPECT_TRUE(FramesUntil([&] { return signIn.has_value(); }));
        EXPECT_TRUE(signIn && signIn->IsSuccess()) << (signIn ? signIn->Describe() : "no answer");
        // Status 201 marks an account that was just created. One that signs in again, from this or
        // another device, skips this step and keeps its rows.
        if (createRows && signIn && signIn->GetStatusCode() == "201") {
            bool created = false;
            Server().SignUpInitialize([&] { created = true; });
            EXPECT_TRUE(FramesUntil([&] { return created; }));
        }
        std::optional<Platform::BackendAnswer> info;
        client_.GetUserInfo([&](const Platform::BackendAnswer& a) { info = a; });
        EXPECT_TRUE(FramesUntil([&] { return info.has_value(); }));
        const auto& row = info->GetReturnValue()["row"];
        Server().SetLoginType(LoginType::Google);
        // The account id is the prefix of the account's save keys. Events raised while it is empty
        // are not saved, so saving begins to work from here.
        Server().myInDate = row["inDate"].get<std::string>();
        Server().myGamerId = row["gamerId"].get<std::string>();
        Save().ResetLastSessionTime();
        return Server().myInDate;
    }

    // The title-to-battle steps of this layer: the local file, the backend tables, the auto-save.
    void EnterBattle() {
        Save().Init();
        // Local values are loaded before the backend tables. Auto-save starts last, so it cannot
        // store a state that is only half loaded.
        Save().LoadLocalData();
        Server().DataLoadingStart();
        EXPECT_TRUE(FramesUntil([&] { return Server().dataLoadingDone; }));
        Save().StartAutoSave();
    }

    // Uploads and waits for the answer. The upload leaves once its save file is on disk, which takes
    // a test's empty frames longer than a player's: the wait for the disk stands for those frames.
    bool Upload() {
        // Empty means no answer yet, and false an upload that failed. If the frame limit passes
        // without an answer, the result is false as well.
        std::optional<bool> ok;
        Save().UploadToServer([&](bool uploaded) { ok = uploaded; });
        Save().Store().WaitForWrites();
        EXPECT_TRUE(FramesUntil([&] { return ok.has_value(); })) << "no upload answer";
        return ok.value_or(false);
    }

    const std::filesystem::path& Folder() const { return folder_; }

    // The save file as a fresh process would read it.
    std::unique_ptr<Platform::EncryptedFileStore> ReadFileAgain() const {
        // A second store on the same folder lets a test look at what is on disk and not at the
        // running store's memory.
        Platform::EncryptedFileStoreOptions options;
        options.folder = folder_;
        options.kdfIterations = 1000;
        options.log = [](std::string) {};
        return std::make_unique<Platform::EncryptedFileStore>(options);
    }

private:
    // Members are built in this order: client_ takes tokens_ and reads folder_ and name_ for its
    // options. runtime_ comes last and is destroyed first, while the client and settings given to
    // ServerManager still exist.
    std::filesystem::path folder_;
    std::string name_;
    Engine::SettingsStore settings_;
    Platform::FileTokenStore tokens_;
    Platform::BackendClient client_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// A backend service on a fresh folder with a server clock the test steps.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // KELVARAN_TEST_TMP moves the files elsewhere; without it the system's temporary folder is
        // used. Suite and test name form the path, so tests do not share files, and leftovers of
        // an earlier run are removed.
        const char* root = std::getenv("KELVARAN_TEST_TMP");
        std::filesystem::path base = root ? root : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = base / "data_save" / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "charts" / "1741");
        Engine::Log::SetConsoleEnabled(false);
        // The counts the table loader fills at start.
        Kelvaran::CORE_CONFIG::QUEST_DAILY_CNT = 2;
        Kelvaran::CORE_CONFIG::QUEST_WEEKLY_CNT = 2;
        Kelvaran::CORE_CONFIG::QUEST_REPEATABLE_CNT = 1;
        Kelvaran::CORE_CONFIG::PURCHASE_SECTION_COUNT = 10;
        // Ten sections of 3 products, except section 1 with 2. The counts are static, so TearDown
        // resets them to keep them out of the next test.
        Kelvaran::CORE_CONFIG::PRODUCT_COUNTS = std::vector<int32_t>(10, 3);
        Kelvaran::CORE_CONFIG::PRODUCT_COUNTS[1] = 2;
        Platform::BackendConfig config;
        config.dataFolder = folder / "service";
        config.chartRoot = folder / "charts";
        // The lambda reads now on each call, so a test moves the server clock by assigning to now.
        config.clock = [this] { return now; };
        config.log = [](std::string_view) {};
        std::string error;
        service = Platform::BackendService::Open(config, error);
        // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs without a
        // service. TearDown still runs.
        ASSERT_TRUE(service) << error;
        admin = std::make_unique<Platform::BackendAdmin>(*service);
    }

    void TearDown() override {
        // The devices and the admin were built on a reference to the service, so they go first and
        // the service last.
        devices.clear();
        admin.reset();
        service.reset();
        Kelvaran::CORE_CONFIG::ResetFilledCounts();
        Engine::Log::SetConsoleEnabled(true);
    }

    Device& NewDevice(const std::string& name) {
        // Each Device sits in its own unique_ptr, so a returned reference stays valid when the
        // vector grows. The name is folder and device id in one, so a second Device with the same
        // name would work on the same files.
        devices.push_back(std::make_unique<Device>(folder / name, *service, name));
        return *devices.back();
    }

    Platform::InjectedFailure ServiceDown() {
        return Platform::InjectedFailure::WithStatus("503", "ServiceUnavailableException", "service down");
    }

    nlohmann::json ServerRow(Device& device, const std::string& table) {
        std::optional<Platform::BackendAnswer> answer;
        // Asks for at most one row and expects the answer after a single Poll, with no frames run.
        // An empty table gives an empty object.
        device.Client().GetMyData(table, {}, 1, [&](const Platform::BackendAnswer& a) { answer = a; });
        device.Client().Poll();
        EXPECT_TRUE(answer && answer->IsSuccess());
        auto rows = answer ? answer->Rows() : nlohmann::json::array();
        return rows.empty() ? nlohmann::json::object() : rows[0];
    }

    // 2026-12-26T09:00:00Z, a Saturday (18:00 KST).
    std::chrono::system_clock::time_point now{std::chrono::milliseconds(1798275600000)};
    std::filesystem::path folder;
    std::unique_ptr<Platform::BackendService> service;
    std::unique_ptr<Platform::BackendAdmin> admin;
    std::vector<std::unique_ptr<Device>> devices;
};

}  // namespace SaveTest
