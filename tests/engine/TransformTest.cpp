// An object's place in the world from one walk up its parents must be, to the bit, what the
// separate calls give: the physics world reads it in their place.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

struct Link {
    Vector2 position;
    float rotation;
    Vector2 scale;
};

struct Case {
    const char* name;
    std::vector<Link> chain;  // root first
};

const Case kCases[] = {
    {"a root", {{{1.5f, -2.0f}, 30.0f, {2.0f, 0.5f}}}},
    {"unturned parents", {{{0.1f, 0.2f}, 0.0f, {1.0f, 1.0f}}, {{0.3f, 0.7f}, 0.0f, {1.0f, 1.0f}}, {{1e-3f, 5.0f}, 0.0f, {1.0f, 1.0f}}}},
    {"turned and scaled parents",
     {{{3.0f, 1.0f}, 33.0f, {1.5f, 0.75f}}, {{-0.4f, 2.2f}, -71.5f, {0.3f, 2.0f}}, {{0.9f, -0.6f}, 12.25f, {1.0f, 1.0f}}}},
    {"a mirrored parent", {{{0.0f, 0.0f}, 180.0f, {-1.0f, 1.0f}}, {{2.0f, 0.5f}, -0.0f, {1.0f, -3.0f}}}},
};

TEST(TransformTest, WorldPlaceIsWhatTheSeparateCallsGive) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Runtime runtime;
        Transform* parent = nullptr;
        for (const Link& link : c.chain) {
            GameObject& o = runtime.activeScene().CreateGameObject("link", parent);
            o.transform().localPosition = link.position;
            o.transform().localRotation = link.rotation;
            o.transform().localScale = link.scale;
            parent = &o.transform();
        }
        const Transform::WorldPlace place = parent->worldPlace();
        EXPECT_EQ(place.position.x, parent->position().x);
        EXPECT_EQ(place.position.y, parent->position().y);
        EXPECT_EQ(place.rotation, parent->rotation());
        EXPECT_EQ(place.scale.x, parent->lossyScale().x);
        EXPECT_EQ(place.scale.y, parent->lossyScale().y);
    }
}

}  // namespace
