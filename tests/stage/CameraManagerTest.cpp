#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/stage/CameraManager.h"

namespace Kelvaran::Core {
namespace {

TEST(CameraManager, ZoomApproachesAfterItsDelayAndSnapsAfterThreeSeconds) {
    Engine::Runtime runtime;
    CameraManager& camera = CameraManager::Instance();
    camera.PlayZoom(15.0f, 30.0f, 2.0f, 0.5f);
    runtime.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(camera.contentHeight, 15.0f);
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
    camera.StopZoom();
    runtime.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(camera.contentHeight, midway);
}

TEST(CameraManager, DelayedSwitchOffIsCancelledByEnabling) {
    Engine::Runtime runtime;
    CameraManager& camera = CameraManager::Instance();
    camera.InvokeDisableMainCamera();
    runtime.RunSeconds(0.5);
    camera.EnableMainCamera();
    runtime.RunSeconds(1.0);
    EXPECT_TRUE(camera.isMainCameraEnabled);
    camera.InvokeDisableMainCamera();
    runtime.RunSeconds(1.1);
    EXPECT_FALSE(camera.isMainCameraEnabled);
}

}  // namespace
}  // namespace Kelvaran::Core
