/*
 * Runs the main scene against a backend service opened on a temporary folder and checks that the
 * splash starts the client and gives way to the title. The service, token store and client are
 * built in a base class that comes before the scene fixture, so they exist before the runtime and
 * are destroyed after it. The scene's flow services are left as built instead of being replaced by
 * recorders.
 */
#include "FlowTestScene.h"

#include "engine/core/Resources.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/FileTokenStore.h"

namespace FlowTest {
namespace {

// The local backend service and the device's client; made before the scenes and gone after them.
struct LocalBackend {
    LocalBackend() {
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep test runs that go on side by side out of each other's
        // folder.
        folder = (base ? fs::path(base) : fs::temp_directory_path()) / "flow-backend" /
                 (std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        Platform::BackendConfig config;
        config.dataFolder = folder;
        config.chartRoot = Engine::Resources::Root() / "Kelvaran" / "Charts";
        std::string error;
        service = Platform::BackendService::Open(config, error);
        EXPECT_TRUE(service) << error;
        tokens = std::make_unique<Platform::FileTokenStore>(folder / "tokens.json", nullptr);
        Platform::BackendClientOptions options;
        options.deviceId = "flow-test";
        options.localChartFolder = folder / "charts";
        // If the service did not open, the client stays null, and the test has to assert it before
        // loading the scene.
        if (service) client = std::make_unique<Platform::BackendClient>(*service, *tokens, options);
    }
    ~LocalBackend() {
        // The client was built on the service and the token store, so it goes first. The resets
        // are explicit because the folder may be deleted only once all three are gone.
        client.reset();
        tokens.reset();
        service.reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::unique_ptr<Platform::BackendService> service;
    std::unique_ptr<Platform::FileTokenStore> tokens;
    std::unique_ptr<Platform::BackendClient> client;
};

// The main scene on the local backend service, as the program runs it.
class BackendRoad : public LocalBackend, public FlowScene {
protected:
    BackendRoad() {
        // Registers again over the base fixture's registration, which passed no client. Both bases
        // have a `folder`, so the scene's own must be named in full.
        MainSceneBuilder::Register(runtime, MainSceneContext{settings.get(), &notifications, client.get(), FlowScene::folder});
        // Must be set before LoadMainScene, which would otherwise swap the real services for
        // recorders.
        recordFlow = false;
    }
};

TEST_F(BackendRoad, SplashStartsTheBackendClientAndHandsOverToTheTitle) {
    ASSERT_TRUE(client);
    LoadMainScene();
    runtime.RunSeconds(1.0);
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_FALSE(CanvasManager::Instance().isSplashCanvasActive());
    EXPECT_TRUE(CanvasManager::Instance().canvasObjs[0]->activeInHierarchy());
    EXPECT_TRUE(TitleManager::Instance().touchStartObj->activeInHierarchy());
    EXPECT_FALSE(SaveAndLoadManager::Instance().isAutoSaving);
    EXPECT_FALSE(KelvaranPopupManager::Instance().services.isAutoSaving());
    EXPECT_EQ(ServerManager::Instance().loginType, LoginType::None);
}

}  // namespace
}  // namespace FlowTest
