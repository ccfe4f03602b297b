#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace Engine {
namespace {

// A world point through the battle camera onto the 1080 x 1920 canvas: the view's centre is the
// canvas's centre and half the canvas height spans the orthographic size.
TEST(CanvasPoint, AWorldPointLandsWhereTheCameraShowsIt) {
    Runtime runtime;
    GameObject& eye = runtime.activeScene().CreateGameObject("BattleCamera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 15.0f;  // 64 points per world unit
    eye.transform().setPosition(Vector2{10.0f, -2.0f});
    GameObject& canvasObject = Canvas::CreateScreenCanvas(runtime.activeScene(), "Common", {1080, 1920});
    GameObject& nested = UIFactory::Box(canvasObject.transform(), "Nested", {0.5f, 0.5f}, {200, 200});
    Canvas& inner = nested.AddComponent<Canvas>();
    const struct {
        Vector2 world;
        Vector2 canvas;
    } cases[] = {
        {{10.0f, -2.0f}, {540.0f, 960.0f}},     // the view's centre
        {{25.0f, 13.0f}, {1500.0f, 1920.0f}},   // 15 units right and up: the top edge
        {{1.5625f, -17.0f}, {0.0f, 0.0f}},      // the lower left corner
        {{0.0f, 0.0f}, {-100.0f, 1088.0f}},     // left of the screen
    };
    for (const auto& c : cases) {
        const Vector2 at = CanvasPoint::FromWorld(camera, *canvasObject.GetComponent<Canvas>(), c.world);
        EXPECT_NEAR(at.x, c.canvas.x, 1e-3f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(at.y, c.canvas.y, 1e-3f) << c.world.x << "," << c.world.y;
        // A nested canvas shares its root's screen.
        const Vector2 inside = CanvasPoint::FromWorld(camera, inner, c.world);
        EXPECT_NEAR(inside.x, at.x, 1e-3f);
        EXPECT_NEAR(inside.y, at.y, 1e-3f);
    }
}

// A box under a moved and scaled parent is put with its pivot on a canvas point.
TEST(CanvasPoint, ABoxIsPlacedOnACanvasPointUnderAScaledParent) {
    Runtime runtime;
    GameObject& canvasObject = Canvas::CreateScreenCanvas(runtime.activeScene(), "Common", {1080, 1920});
    GameObject& holder = UIFactory::Box(canvasObject.transform(), "Holder", {0.25f, 0.75f}, {300, 300}, {7, -3});
    holder.transform().localScale = Vector2{2.0f, 0.5f};
    GameObject& icon = UIFactory::Box(holder.transform(), "Icon", {0.0f, 0.0f}, {40, 40});  // pivot at its anchor
    RectTransform& rect = RectTransform::Of(icon);
    for (const Vector2 point : {Vector2{100.0f, 200.0f}, Vector2{1000.0f, 1800.0f}, Vector2{-50.0f, 0.0f}}) {
        CanvasPoint::PlacePivot(rect, point);
        EXPECT_NEAR(CanvasPoint::PivotOf(rect).x, point.x, 1e-3f);
        EXPECT_NEAR(CanvasPoint::PivotOf(rect).y, point.y, 1e-3f);
        const Rect box = rect.WorldRect();
        EXPECT_NEAR(box.x, point.x, 1e-3f) << "the pivot is the box's lower left corner";
        EXPECT_NEAR(box.y, point.y, 1e-3f);
        EXPECT_NEAR(box.height, 20.0f, 1e-3f) << "the parent's scale";
    }
}

}  // namespace
}  // namespace Engine
