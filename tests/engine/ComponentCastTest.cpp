/*
 * Checks that ComponentCast and the object lookups built around it answer by a component's real
 * class, for base classes and for an interface that is not itself a Component. Answers are kept
 * between calls, so the tests ask again after the first round and after components are added or
 * destroyed, where a stale answer would show.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Not derived from Component, so reaching it from a Component pointer takes a cast across the
// bases of Ears.
class Listener {
public:
    virtual ~Listener() = default;
    int heard = 0;
};
class Body : public Component {};
class Legs : public Body {};
// The interface second among the bases, so that a pointer to it lies away from the component's.
class Ears final : public Component, public Listener {};
class Badge final : public Component {};

TEST(ComponentCast, AnswersByTheComponentsOwnClassWhateverWasAskedBefore) {
    Runtime runtime;
    GameObject& object = runtime.activeScene().CreateGameObject("object");
    Body& body = object.AddComponent<Body>();
    Legs& legs = object.AddComponent<Legs>();
    Ears& ears = object.AddComponent<Ears>();
    Badge& badge = object.AddComponent<Badge>();
    struct Case {
        Component* component;
        bool isBody, isLegs, isListener, isBadge;
    };
    // Every object has a transform, which is a component too and must match none of the four
    // classes.
    const Case cases[] = {
        {&object.transform(), false, false, false, false},
        {&body, true, false, false, false},
        {&legs, true, true, false, false},
        {&ears, false, false, true, false},
        {&badge, false, false, false, true},
    };
    // Twice: the second round reads what the first one kept.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            EXPECT_EQ(ComponentCast<Body>(c.component) != nullptr, c.isBody) << round;
            EXPECT_EQ(ComponentCast<Legs>(c.component) != nullptr, c.isLegs) << round;
            EXPECT_EQ(ComponentCast<Listener>(c.component) != nullptr, c.isListener) << round;
            EXPECT_EQ(ComponentCast<Badge>(c.component) != nullptr, c.isBadge) << round;
            EXPECT_NE(ComponentCast<Component>(c.component), nullptr);
        }
    // Checks the address, not just non-null: the cast must shift the pointer to the Listener part,
    // as static_cast does.
    EXPECT_EQ(ComponentCast<Listener>(&ears), static_cast<Listener*>(&ears));
    EXPECT_EQ(ComponentCast<Legs>(static_cast<Component*>(&legs)), &legs);
    // Legs is a Body as well, but the single lookup returns the one added first; the plural one
    // returns both in the order they were added.
    EXPECT_EQ(object.GetComponent<Body>(), &body);
    EXPECT_EQ(object.GetComponents<Body>(), (std::vector<Body*>{&body, &legs}));
    EXPECT_EQ(object.GetComponent<Listener>(), static_cast<Listener*>(&ears));
}

TEST(ComponentCast, LookupsSeeComponentsAddedAndDestroyedLater) {
    Runtime runtime;
    GameObject& parent = runtime.activeScene().CreateGameObject("parent");
    GameObject& child = runtime.activeScene().CreateGameObject("child");
    child.transform().SetParent(&parent.transform());
    // Asked while nothing matches, so a remembered miss would spoil the same lookups once the
    // components exist.
    EXPECT_EQ(parent.GetComponentInChildren<Listener>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Badge>(), nullptr);

    Ears& ears = child.AddComponent<Ears>();
    Badge& badge = parent.AddComponent<Badge>();
    EXPECT_EQ(parent.GetComponentInChildren<Listener>(), static_cast<Listener*>(&ears));
    EXPECT_EQ(child.GetComponentInParent<Badge>(), &badge);
    EXPECT_EQ(runtime.FindObjectsOfType<Listener>(), (std::vector<Listener*>{&ears}));

    runtime.Destroy(ears);
    runtime.Destroy(badge);
    // The frame lets the destruction finish before the lookups are repeated.
    runtime.RunFrame();
    EXPECT_EQ(parent.GetComponentInChildren<Listener>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Badge>(), nullptr);
    EXPECT_TRUE(runtime.FindObjectsOfType<Listener>().empty());
}

}  // namespace
