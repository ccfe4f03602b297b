/*
 * Drives the battle and scenario camera managers through simulated time and reads the results from
 * the real camera components. Zooms change a content height in the manager, and the camera's
 * orthographic size is half of it. Following goes from the manager to a rig on the battle camera,
 * which moves its transform on the next frame. Shakes from either manager end at the battle camera
 * and obey one static switch in GameConfiguration.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/FollowCamera2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/common/GameConfiguration.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CineCameraManager.h"

namespace Kelvaran::Core {
namespace {

// The two camera managers with their cameras, as the main scene holds them.
struct Cameras : ::testing::Test {
    // Members are initialised in declaration order, and the later initialisers use the earlier
    // ones: the runtime creates the cameras, and the managers take references to them. Reordering
    // these lines would bind unset references.
    Engine::Runtime runtime;
    Engine::Camera& battle = NewCamera("BattleCamera", Engine::Layers::kAll);
    Engine::FollowCamera2D& rig = Rig(battle);
    Engine::Camera& ui = NewCamera("UICamera", Engine::Layers::GetMask({"UI", "Water"}));
    Engine::Camera& scenario = NewCamera("CineCamera", Engine::Layers::kAll);
    CameraManager& camera = Manager<CameraManager>([this](CameraManager& m) {
        m.mainCamera = &battle;
        m.uiCamera = &ui;
    });
    CineCameraManager& cine = Manager<CineCameraManager>([this](CineCameraManager& m) { m.mainCamera = &scenario; });

    // The follow rig of the battle camera, moving it at once.
    static Engine::FollowCamera2D& Rig(Engine::Camera& camera) {
        Engine::FollowCamera2D& follow = camera.gameObject().AddComponent<Engine::FollowCamera2D>();
        // The exact position checks after a single RunFrame depend on this; with smoothing the
        // camera would still be on its way.
        follow.horizontalFollowSmoothness = follow.verticalFollowSmoothness = 0.0f;
        return follow;
    }
    Engine::Camera& NewCamera(const char* name, uint32_t mask) {
        Engine::Camera& c = runtime.activeScene().CreateGameObject(name).AddComponent<Engine::Camera>();
        c.cullingMask = mask;
        return c;
    }
    template <class T, class Set>
    T& Manager(Set set) {
        Engine::GameObject& host = runtime.activeScene().CreateGameObject("Manager");
        // The host stays inactive while the component is added and its cameras are set, so
        // whatever the manager does on activation finds them assigned.
        host.SetActive(false);
        T& manager = host.AddComponent<T>();
        set(manager);
        host.SetActive(true);
        return manager;
    }
    // The switch is static and outlives the fixture. Restoring it here covers a test that ends
    // while it is off.
    ~Cameras() override { Kelvaran::GameConfiguration::cameraShakeEnabled = true; }
};

TEST_F(Cameras, ZoomApproachesAfterItsDelayAndSnapsAfterThreeSeconds) {
    // The runs add up to three moments: 0.4 s is still inside the 0.5 s delay, 0.9 s is in
    // mid-zoom, and 4.1 s is past the delay plus three seconds, where the height must equal the
    // target exactly.
    camera.PlayZoom(15.0f, 30.0f, 2.0f, 0.5f);
    runtime.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(camera.contentHeight, 15.0f);
    EXPECT_FLOAT_EQ(battle.orthographicSize, 7.5f) << "the camera shows half the height above and below";
    runtime.RunSeconds(0.5);
    EXPECT_GT(camera.contentHeight, 15.0f);
    EXPECT_LT(camera.contentHeight, 30.0f);
    EXPECT_TRUE(camera.isZooming());
    runtime.RunSeconds(3.2);
    EXPECT_FLOAT_EQ(camera.contentHeight, 30.0f);
    EXPECT_FALSE(camera.isZooming());

    camera.PlayZoom(-1.0f, 20.0f, 3.5f, 0.0f);  // from the current height
    runtime.RunSeconds(0.2);
    const float midway = camera.contentHeight;
    EXPECT_LT(midway, 30.0f);
    // Stopping keeps the height reached so far; it neither jumps to 20 nor returns to 30.
    camera.StopZoom();
    runtime.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(camera.contentHeight, midway);
}

TEST_F(Cameras, DelayedSwitchOffIsCancelledByEnabling) {
    camera.InvokeDisableMainCamera();
    runtime.RunSeconds(0.5);
    camera.EnableMainCamera();
    // By now 1.5 s have passed since the first request, so a switch-off that was still pending
    // would have fired. The second request shows that 1.1 s is long enough for that.
    runtime.RunSeconds(1.0);
    EXPECT_TRUE(camera.isMainCameraEnabled());
    camera.InvokeDisableMainCamera();
    runtime.RunSeconds(1.1);
    EXPECT_FALSE(camera.isMainCameraEnabled());
    EXPECT_FALSE(battle.enabled());
}

// The manager steers the battle camera's follow rig: two targets of full influence put the camera
// between them, removing them leaves it where it is, and an instant move places it anywhere.
TEST_F(Cameras, TheCameraFollowsItsTargetsByTheirInfluence) {
    Engine::Transform& a = runtime.activeScene().CreateGameObject("A").transform();
    Engine::Transform& b = runtime.activeScene().CreateGameObject("B").transform();
    a.setPosition({0.0f, 0.0f});
    b.setPosition({10.0f, 4.0f});
    camera.MoveCameraInstantlyToPosition({-3.0f, 7.0f});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(battle.transform().position().x, -3.0f);
    camera.AddCameraTarget(a, 1.0f, 1.0f, 0.0f, {});
    // With no vertical influence, neither this target's y of 4 nor the 100 given here may show. So
    // x is (0 + 10) / 2 = 5, while y comes from the first target alone and is 0.
    camera.AddCameraTarget(b, 1.0f, 0.0f, 0.0f, {0.0f, 100.0f});
    EXPECT_EQ(camera.cameraTargetCount(), 2u);
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(battle.transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(battle.transform().position().y, 0.0f) << "no vertical influence";
    camera.RemoveAllCameraTargets();
    EXPECT_EQ(rig.cameraTargets().size(), 0u);
    // Moving a former target shows that the rig no longer reads it.
    b.setPosition({20.0f, 20.0f});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(battle.transform().position().x, 5.0f);
}

TEST_F(Cameras, ShakesPlayTheirPresetUnlessNoneOrSwitchedOff) {
    camera.CameraShake(CameraShakeType::None);
    EXPECT_FALSE(battle.isShaking());
    Kelvaran::GameConfiguration::cameraShakeEnabled = false;
    camera.CameraShake(CameraShakeType::BossSpawn);
    EXPECT_FALSE(battle.isShaking());
    Kelvaran::GameConfiguration::cameraShakeEnabled = true;
    cine.CameraShake(CameraShakeType::SmallExplosion);  // the scenario camera shakes the one rig
    EXPECT_TRUE(battle.isShaking());
    // The call was made on the scenario manager, yet the battle manager records it, so the request
    // passes through the latter.
    EXPECT_EQ(camera.lastShake, CameraShakeType::SmallExplosion);
}

// The UI camera shows only the UI layer in its cinematic mode, and its own layers again after it.
TEST_F(Cameras, TheCinematicModeNarrowsTheUICameraAndRestoresIt) {
    // The mask starts as UI and Water, so both the narrowing and the restoring change something
    // that can be seen.
    const uint32_t before = ui.cullingMask;
    camera.EnableUICameraCineMode();
    EXPECT_EQ(ui.cullingMask, Engine::Layers::GetMask({"UI"}));
    camera.DisableUICameraCineMode();
    EXPECT_EQ(ui.cullingMask, before);
}

TEST_F(Cameras, TheScenarioCameraSwitchesAndZoomsOnItsOwn) {
    EXPECT_FLOAT_EQ(scenario.orthographicSize, 10.0f);
    cine.DisableCineCamera();
    EXPECT_FALSE(cine.isCineCameraEnabled());
    cine.EnableCineCamera();
    EXPECT_TRUE(cine.isCineCameraEnabled());
    cine.PlayZoom(8.0f, 30.0f, 2.0f, 0.0f);
    // There is no delay this time, so 3.2 s is past the three-second snap and the size is 30 / 2 =
    // 15.
    runtime.RunSeconds(3.2);
    EXPECT_FLOAT_EQ(cine.contentHeight, 30.0f);
    EXPECT_FLOAT_EQ(scenario.orthographicSize, 15.0f);
    EXPECT_FLOAT_EQ(camera.contentHeight, 30.0f) << "the battle camera's zoom is its own";
}

}  // namespace
}  // namespace Kelvaran::Core
