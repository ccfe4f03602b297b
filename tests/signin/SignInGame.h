/*
 * Runs the sign-in flow of the game against a local backend service, with one or more simulated
 * devices. A Device keeps its folder, settings, backend client and toolkits for its whole life,
 * while Start and Stop create and destroy the running process on top of them, so a restart finds
 * what the last run saved. The fixture owns the service, its clock and the devices. A test makes a
 * device, starts it, runs frames until a step is recorded, and then acts on the popups.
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

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "game/assembly/SignInWiring.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/LoginPopup.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsTokenStore.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/GameConfiguration.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "LocalToolkits.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"

namespace SignInTest {

using namespace Kelvaran::Core;
namespace fs = std::filesystem;

// One install of the game on a device folder: its settings (which also hold the backend client's
// tokens), the backend client, the two sign-in toolkits and, while it runs, a process with the
// managers and popups of the sign-in road. The title and the scene flow are recorded in `steps`.
class Device {
public:
    // The members build on each other in declaration order: the settings open the stored folder_,
    // since the parameter has been moved from, the token store wraps the settings, and the client
    // takes the token store.
    Device(fs::path folder, Platform::BackendService& service, std::string name)
        : folder_(std::move(folder)), settings_(folder_), tokens_(settings_), client_(service, tokens_, Options(name)),
          google_(MakeLocalGoogle()),
          apple_(MakeLocalApple()) {}
    ~Device() { Stop(); }

    static Platform::BackendClientOptions Options(const std::string& name) {
        Platform::BackendClientOptions options;
        // The device's name is also its id at the backend, so two devices need different names to
        // count as two.
        options.deviceId = name;
        return options;
    }

    void Start() {
        // Starting a running device is a restart: the old runtime and its managers are gone before
        // new ones are made.
        Stop();
        SaveFileSettings file;
        file.folder = folder_;
        file.kdfIterations = 1000;
        // The static configuration comes before the components are added, so the managers find it
        // when they are created.
        SaveAndLoadManager::Configure(file);
        // The manager receives plain pointers to members of this Device, which keeps ownership and
        // has to outlive the runtime.
        ServerManager::Configure({&client_, &settings_});
        ServerManager::ConfigureSignIn({google_.get(), apple_.get(), "com.wrenfold.kelvaran.signin"});
        runtime_ = std::make_unique<Engine::Runtime>();
        Engine::Scene& scene = runtime_->activeScene();
        auto& object = scene.CreateGameObject("Managers");
        object.AddComponent<KelvaranAudioManager>().LoadSoundBanks();
        object.AddComponent<KelvaranAssetManager>();
        object.AddComponent<KelvaranVornService>();
        object.AddComponent<ServerManager>();
        object.AddComponent<SaveAndLoadManager>();
        object.AddComponent<KelvaranPlayerManager>();
        SignInWiring::BindBackend(Server(), &SaveAndLoadManager::Instance(), nullptr);
        SignInWiring::BindPlayerManager(KelvaranPlayerManager::Instance());
        UIManager::Build(scene);
        auto& canvas = Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        login_ = &LoginPopup::Build(canvas.transform());
        confirm_ = &ConfirmPopup::Build(canvas.transform());
        info_ = &InfoPopup::Build(canvas.transform());
        network_ = &NetworkCheckPopup::Build(canvas.transform());

        // The hooks are in place before the first Init, so the steps of the very first sign-in are
        // recorded too.
        auto& hooks = Server().GetSignInHooks();
        hooks.showToast = [this](const std::string& text, ToastType) { toasts.push_back(text); };
        hooks.showLoginButtons = [this] { steps.emplace_back("login buttons"); };
        hooks.startGoToBattleFromTitle = [this] { steps.emplace_back("to battle"); };
        // The title is recorded before Init runs, so whatever Init leads to comes after it in the
        // list.
        hooks.goToTitle = [this] {
            steps.emplace_back("title");
            Server().Init();
        };
        hooks.resetPopupsOnLogout = [this] { steps.emplace_back("reset popups"); };
        hooks.showMaintenance = [this](const std::string& title, const std::string&) {
            steps.push_back("maintenance " + title);
        };
        // A forced update to version 1.2.0 is recorded as "update 1.2.0 forced", an optional one
        // as "update 1.2.0 offered".
        hooks.openUpdatePopup = [this](const std::string& version, bool isForce) {
            steps.push_back("update " + version + (isForce ? " forced" : " offered"));
        };
        Server().InitializeBackEnd();
        Frames(2);
        Server().Init();
    }

    // Destroys the scene with its managers and popups but leaves settings and toolkits. The popup
    // accessors are valid only from Start until this call.
    void Stop() { runtime_.reset(); }

    void Frames(int n) { runtime_->RunFrames(n); }
    // Frames until `done`; the publisher's local answers and the toolkits answer within a few.
    bool Until(const std::function<bool()>& done, int maxFrames = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is called once more for the return value, so it must give the same answer when asked
        // twice.
        for (int i = 0; i < maxFrames && !done(); ++i) runtime_->RunFrame();
        return done();
    }
    // Looks only at the newest step. A step that is followed by another within the same frame is
    // not seen here and has to be searched for in `steps`.
    bool UntilStep(const std::string& step, int maxFrames = 600) {
        return Until([&] { return !steps.empty() && steps.back() == step; }, maxFrames);
    }

    // Gives the static instance, not one kept per device, so the answer does not depend on which
    // Device is asked.
    ServerManager& Server() { return ServerManager::Instance(); }
    LoginPopup& Login() { return *login_; }
    ConfirmPopup& Confirm() { return *confirm_; }
    InfoPopup& Info() { return *info_; }
    NetworkCheckPopup& Network() { return *network_; }
    Engine::SettingsStore& Settings() { return settings_; }
    Platform::BackendClient& Client() { return client_; }
    Platform::GoogleSignInToolkit& Google() { return *google_; }
    Platform::AppleSignInToolkit& Apple() { return *apple_; }

    // Start does not clear this list, so after a restart it still holds the steps of the earlier
    // run unless the test empties it.
    std::vector<std::string> steps;
    std::vector<std::string> toasts;

private:
    fs::path folder_;
    Engine::SettingsStore settings_;
    SettingsTokenStore tokens_;
    Platform::BackendClient client_;
    std::unique_ptr<Platform::GoogleSignInToolkit> google_;
    std::unique_ptr<Platform::AppleSignInToolkit> apple_;
    // Declared after the client and the toolkits and therefore destroyed before them, as the
    // managers inside hold pointers to them.
    std::unique_ptr<Engine::Runtime> runtime_;
    // The scene owns the popups; these pointers are set anew by each Start.
    LoginPopup* login_ = nullptr;
    ConfirmPopup* confirm_ = nullptr;
    InfoPopup* info_ = nullptr;
    NetworkCheckPopup* network_ = nullptr;
};

// The local backend service on a fresh folder; the publisher answers from its local responder
// unless a test points it at its own server.
class SignInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("KELVARAN_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = (root ? fs::path(root) : fs::temp_directory_path()) / "signin" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        // The path is the same on every run of a test, so files from an earlier run are removed
        // before the service opens.
        fs::remove_all(folder);
        Engine::Log::SetConsoleEnabled(std::getenv("SIGNIN_LOG") != nullptr);
        if (!Engine::Localization::IsTableLoaded("Localization")) Engine::Localization::LoadAllTables();
        KelvaranTools::SelectLanguage(LanguageType::en);
        // Game and service configuration are static and would otherwise carry over from an earlier
        // test in the same process.
        Kelvaran::GameConfiguration::ResetToDefaults();
        KelvaranVornService::SetConfiguration({});
        Platform::BackendConfig config;
        config.dataFolder = folder / "service";
        config.chartRoot = folder / "charts";
        // The service reads `now` at each call, so a test moves the backend's time by changing
        // that member.
        config.clock = [this] { return now; };
        config.log = [](std::string_view) {};
        std::string error;
        service = Platform::BackendService::Open(config, error);
        // Open reports failure through a null service and the error text. The admin below
        // dereferences the service, so the set-up stops here in that case.
        ASSERT_TRUE(service) << error;
        admin = std::make_unique<Platform::BackendAdmin>(*service);
    }

    void TearDown() override {
        // The order matters: the devices' clients and the admin both refer to the service, so it
        // goes last.
        devices.clear();
        admin.reset();
        service.reset();
        KelvaranVornService::SetConfiguration({});
        Engine::Log::SetConsoleEnabled(true);
    }

    // The device is returned unstarted. It is held by pointer, so the reference stays valid when
    // more devices are added. The name becomes a folder beside the service's own, so "service" and
    // "charts" must not be used, and a repeated name shares the first device's files.
    Device& NewDevice(const std::string& name) {
        devices.push_back(std::make_unique<Device>(folder / name, *service, name));
        return *devices.back();
    }

    static std::string General(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

    // 2026-12-26T09:00:00Z.
    std::chrono::system_clock::time_point now{std::chrono::milliseconds(1798275600000)};
    fs::path folder;
    std::unique_ptr<Platform::BackendService> service;
    std::unique_ptr<Platform::BackendAdmin> admin;
    std::vector<std::unique_ptr<Device>> devices;
};

}  // namespace SignInTest
