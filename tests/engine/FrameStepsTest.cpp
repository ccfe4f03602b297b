// The runtime calls each step only on the components that take part in it. These cases change the
// flags in the middle of the very step that visits them and check that the steps see what a walk
// over every component in creation order would see.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_log = nullptr;

// Every frame exactly one fixed step long: each frame has one fixed step, then the frame's own steps.
class OneFixedStepClock final : public Clock {
public:
    int64_t AdvanceFrame() override { return kFixedStepTicks; }
};

// Notes every step; a hook may run game code in the middle of one.
class Stepper : public Component {
public:
    explicit Stepper(std::string tag) : tag_(std::move(tag)) {}
    std::function<void()> onStart, onFixed, onUpdate, onLate;
    void Start() override { Note("start", onStart); }
    void FixedUpdate() override { Note("fixed", onFixed); }
    void Update() override { Note("update", onUpdate); }
    void LateUpdate() override { Note("late", onLate); }

private:
    void Note(const char* step, const std::function<void()>& hook) {
        g_log->push_back(tag_ + ":" + step);
        if (hook) hook();
    }
    std::string tag_;
};

// The update comes from the class between it and Component.
class Updating : public Component {
public:
    void Update() override { g_log->push_back("updating:update"); }
};
class LateToo : public Updating {
public:
    void LateUpdate() override { g_log->push_back("lateToo:late"); }
};
// A step kept private is still a step.
class Hidden : public Component {
private:
    void FixedUpdate() override { g_log->push_back("hidden:fixed"); }
};
class Quiet : public Component {
public:
    void Start() override { g_log->push_back("quiet:start"); }
};

using Steps = std::vector<std::string>;

class FrameStepsTest : public ::testing::Test {
protected:
    Steps Take() { return std::exchange(log, {}); }
    Stepper& Make(const std::string& tag, Transform* parent = nullptr) {
        return runtime.activeScene().CreateGameObject(tag, parent).AddComponent<Stepper>(tag);
    }
    Steps log;
    bool logSet = (g_log = &log, true);
    Runtime runtime{std::make_unique<OneFixedStepClock>()};  // last: it unloads its scenes while the log still exists
};

TEST_F(FrameStepsTest, ClassesTakePartInTheStepsTheyOverride) {
    GameObject& object = runtime.activeScene().CreateGameObject("o");
    object.AddComponent<Quiet>();
    object.AddComponent<LateToo>();
    object.AddComponent<Hidden>();
    runtime.RunFrames(2);  // the first fixed step comes before the starts
    EXPECT_EQ(Take(), (Steps{"quiet:start", "updating:update", "lateToo:late", "hidden:fixed", "updating:update",
                             "lateToo:late"}));
}

TEST_F(FrameStepsTest, FlagsChangedDuringAStepTakeEffectWhereTheWalkIs) {
    Stepper& a = Make("a");
    Stepper& b = Make("b");
    Stepper& c = Make("c");
    Stepper& d = Make("d");
    runtime.RunFrame();
    c.setEnabled(false);
    Take();

    // a, visited first, switches off b (ahead: skipped) and back on c (ahead: visited in this very
    // step); d switches a off and on again (behind: it waits for the next step).
    a.onUpdate = [&] {
        b.setEnabled(false);
        c.setEnabled(true);
    };
    d.onUpdate = [&] {
        a.gameObject().SetActive(false);
        a.gameObject().SetActive(true);
    };
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "b:fixed", "d:fixed", "a:update", "c:update", "d:update", "a:late", "c:late",
                             "d:late"}));

    // Switched off in its own update, it gets no late update; on again, it is back in its place of
    // creation order, not at the end.
    a.onUpdate = {};
    d.onUpdate = {};
    b.setEnabled(true);
    c.onUpdate = [&] { c.setEnabled(false); };
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "b:fixed", "c:fixed", "d:fixed", "a:update", "b:update", "c:update",
                             "d:update", "a:late", "b:late", "d:late"}));
    c.onUpdate = {};
    c.setEnabled(true);
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "b:fixed", "c:fixed", "d:fixed", "a:update", "b:update", "c:update",
                             "d:update", "a:late", "b:late", "c:late", "d:late"}));
}

TEST_F(FrameStepsTest, FixedStepsFollowTheFlagsLikeTheOtherSteps) {
    Stepper& a = Make("a");
    Stepper& b = Make("b");
    GameObject& holder = runtime.activeScene().CreateGameObject("holder");
    Make("c", &holder.transform());
    runtime.RunFrame();
    Take();
    a.onFixed = [&] { holder.SetActive(false); };
    b.onFixed = [&] { b.setEnabled(false); };
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "b:fixed", "a:update", "a:late"}));
    a.onFixed = [&] { holder.SetActive(true); };
    b.onFixed = {};
    b.setEnabled(true);
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "b:fixed", "c:fixed", "a:update", "b:update", "c:update", "a:late", "b:late",
                             "c:late"}));
}

TEST_F(FrameStepsTest, ADestroyedComponentIsNotVisitedAgain) {
    Stepper& a = Make("a");
    Stepper& b = Make("b");
    Stepper& c = Make("c");
    runtime.RunFrame();
    Take();
    // a destroys b before b's update, and its own object; c destroys its object in its late step.
    a.onUpdate = [&] {
        runtime.Destroy(b);
        runtime.Destroy(a.gameObject());
    };
    c.onLate = [&] { runtime.Destroy(c.gameObject()); };
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "b:fixed", "c:fixed", "a:update", "c:update", "c:late"}));
    runtime.RunFrames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(runtime.componentCount(), 0u);
}

TEST_F(FrameStepsTest, ObjectsMadeDuringAStepStartOnTheNextFrame) {
    Stepper& a = Make("a");
    Stepper* made = nullptr;
    Stepper* madeInStart = nullptr;
    a.onUpdate = [&] {
        if (made) return;
        made = &Make("made");
        made->onStart = [&] { madeInStart = &Make("madeInStart"); };
    };
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:start", "a:update", "a:late"}));
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "made:start", "a:update", "made:update", "a:late", "made:late"}));
    ASSERT_NE(madeInStart, nullptr);
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "made:fixed", "madeInStart:start", "a:update", "made:update",
                             "madeInStart:update", "a:late", "made:late", "madeInStart:late"}));
}

TEST_F(FrameStepsTest, StartWaitsForTheFirstFrameTheComponentIsActiveAndEnabled) {
    GameObject& parent = runtime.activeScene().CreateGameObject("parent");
    Make("child", &parent.transform());
    Stepper& off = Make("off");
    parent.SetActive(false);
    off.setEnabled(false);
    Stepper& trigger = Make("trigger");
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"trigger:start", "trigger:update", "trigger:late"}));

    // Switched on in the middle of the update: the starts have passed, so theirs come next frame.
    trigger.onUpdate = [&] {
        parent.SetActive(true);
        off.setEnabled(true);
    };
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"trigger:fixed", "trigger:update", "trigger:late"}));
    trigger.onUpdate = {};
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"trigger:fixed", "child:start", "off:start", "child:update", "off:update",
                             "trigger:update", "child:late", "off:late", "trigger:late"}));
}

TEST_F(FrameStepsTest, ReparentingMovesComponentsInAndOutOfTheSteps) {
    GameObject& hidden = runtime.activeScene().CreateGameObject("hidden");
    hidden.SetActive(false);
    Stepper& a = Make("a");
    Make("b");
    runtime.RunFrame();
    Take();
    a.transform().SetParent(&hidden.transform());
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"b:fixed", "b:update", "b:late"}));
    a.transform().SetParent(nullptr);
    runtime.RunFrame();
    EXPECT_EQ(Take(), (Steps{"a:fixed", "b:fixed", "a:update", "b:update", "a:late", "b:late"}));
}

}  // namespace
