/*
 * Checks two small scene helpers, the sorting order derived from an object's height and the frame
 * rate label. Each is tested first through its static function and then as a component in a
 * running scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/tools/SortingOrderByY.h"
#include "game/tools/WFFpsStatus.h"

using namespace Wrenfold::Tools;

TEST(SortingOrderByY, OrderIsMinusTheTruncatedHundredfoldHeight) {
    struct Case {
        float height;
        int order;
    };
    // The product is cut toward zero, not rounded: 1.237 gives 123.7, then 123, then -123. For
    // -0.009 the product is -0.9, which is cut to 0.
    for (Case c : {Case{1.237f, -123}, Case{-0.5f, 50}, Case{0.0f, 0}, Case{-0.009f, 0}, Case{12.0f, -1200}})
        EXPECT_EQ(SortingOrderByY::OrderForHeight(c.height), c.order) << c.height;
}

TEST(SortingOrderByY, FollowsTheTargetEveryFrameAndSyncsRenderers) {
    Engine::Runtime runtime;
    Engine::GameObject& enemy = runtime.activeScene().CreateGameObject("Enemy");
    auto& body = enemy.AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject& shadow = runtime.activeScene().CreateGameObject("Shadow", &enemy.transform());
    auto& shadowRenderer = shadow.AddComponent<Engine::SpriteRenderer>();
    auto& sorter = enemy.AddComponent<SortingOrderByYMultiple>();
    sorter.syncRenderers.emplace_back(&shadowRenderer);
    enemy.transform().localPosition = {0.0f, 2.5f};
    // The orders are set during a frame, so one has to run before the checks. Height 2.5 gives
    // -250 for both renderers.
    runtime.RunFrame();
    EXPECT_EQ(body.sortingOrder, -250);
    EXPECT_EQ(shadowRenderer.sortingOrder, -250);
}

TEST(WFFpsStatus, LabelShowsRateAndFrameTime) {
    // A sixtieth of a second is 16.67 ms, shown with one decimal.
    EXPECT_EQ(WFFpsStatus::FormatLabel(1.0f / 60.0f), "60.0 FPS (16.7ms)");
    Engine::Runtime runtime;
    auto& overlay = runtime.activeScene().CreateGameObject("Fps").AddComponent<WFFpsStatus>();
    runtime.RunFrame();
    EXPECT_EQ(overlay.label(), "60.0 FPS (16.7ms)");
}
