#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

using Def = AnimatorControllerDefinition;
using Lines = std::vector<std::string>;

AnimationEvent Ev(float time, std::string name) { return AnimationEvent{time, std::move(name)}; }

Def::Condition If(std::string p) { return {std::move(p), AnimatorConditionMode::IsTrue}; }
Def::Condition IfNot(std::string p) { return {std::move(p), AnimatorConditionMode::IsFalse}; }
Def::Condition Is(std::string p, double v) { return {std::move(p), AnimatorConditionMode::Equals, v}; }
Def::Condition AtEnd() { return {"", AnimatorConditionMode::AtEnd}; }

// An enemy's controller in the shape of the shipped ones.
Def EnemyDefinition() {
    Def d;
    d.name = "ENEMY";
    d.parameters = {{"Alive", AnimatorParameterType::Bool, 1.0},
                    {"Run", AnimatorParameterType::Bool},
                    {"Casting", AnimatorParameterType::Bool},
                    {"CastingIdx", AnimatorParameterType::Int},
                    {"Special", AnimatorParameterType::Trigger}};
    d.defaultState = "Idle";
    d.states = {
        {"Idle", "Idle", 0.8f, true, {}, {}},
        {"Run", "Run", 0.6f, true, {Ev(0.15f, "Step"), Ev(0.45f, "Step")}, {}},
        {"Casting_0", "Cast", 0.8f, false, {Ev(0.1f, "FaceToPlayer"), Ev(0.35f, "CastingToPlayer"), Ev(0.8f, "ExitCasting")}, {}},
        {"Casting_1", "Attack", 0.7f, false, {Ev(0.3f, "MeleeImpactOn"), Ev(0.45f, "MeleeImpactOff"), Ev(0.7f, "ExitCasting")}, {}},
        {"Special", "Special", 0.5f, false, {}, {}},
        {"Death", "Death", 0.6f, false, {Ev(0.0f, "DisableDamageCollider")}, {}},
    };
    d.transitions = {
        {"Idle", "Run", {If("Run")}},
        {"Run", "Idle", {IfNot("Run")}},
        {"Any", "Casting_0", {If("Casting"), Is("CastingIdx", 0)}},
        {"Any", "Casting_1", {If("Casting"), Is("CastingIdx", 1)}},
        {"Any", "Special", {{"Special", AnimatorConditionMode::Triggered}}},
        {"Special", "Idle", {AtEnd()}},
        {"Any", "Death", {IfNot("Alive")}},
    };
    return d;
}

std::shared_ptr<const AnimatorController> Build(const Def& d) {
    auto result = AnimatorController::Build(d);
    EXPECT_TRUE(result.problems.empty());
    return result.controller;
}

// Notes every event with the frame it came in; ExitCasting clears "Casting" as the game's relay does.
class Relay : public Component, public AnimationEventReceiver {
public:
    Relay(Lines& lines, std::string tag) : lines_(lines), tag_(std::move(tag)) {
        for (const char* n : {"FaceToPlayer", "CastingToPlayer", "MeleeImpactOn", "MeleeImpactOff", "Step",
                              "DisableDamageCollider", "Sound", "A", "B"})
            RegisterAnimationEvent(n, [this](const AnimationEvent& e) { Note(e); });
        RegisterAnimationEvent("ExitCasting", [this](const AnimationEvent& e) {
            Note(e);
            gameObject().GetComponent<Animator>()->SetBool("Casting", false);
        });
    }

private:
    void Note(const AnimationEvent& e) {
        std::string line = tag_ + e.functionName + "@" + std::to_string(Time::frameCount());
        if (e.intParameter) line += " i" + std::to_string(*e.intParameter);
        if (e.floatParameter) line += " f" + std::to_string(*e.floatParameter).substr(0, 4);
        if (e.stringParameter) line += " s" + *e.stringParameter;
        lines_.push_back(line);
    }
    Lines& lines_;
    std::string tag_;
};

class AnimatorTest : public ::testing::Test {
protected:
    Animator& MakeAnimator(const Def& d, const std::string& tag = "") {
        GameObject& o = runtime.activeScene().CreateGameObject("enemy");
        o.AddComponent<Relay>(lines, tag);
        Animator& a = o.AddComponent<Animator>();
        a.SetController(Build(d));
        return a;
    }
    Lines Take() { return std::exchange(lines, {}); }
    Lines lines;
    Runtime runtime;
};

TEST_F(AnimatorTest, EventsFireOnTheFrameTheirTimeIsReachedAndNoneIsSkipped) {
    Animator& a = MakeAnimator(EnemyDefinition());
    a.SetInteger("CastingIdx", 0);
    a.SetBool("Casting", true);
    runtime.RunFrames(60);
    // Entered on frame 1 with 1/60 s of clip time: 0.1 s at frame 6, 0.35 s at 21, 0.8 s at 48.
    EXPECT_EQ(Take(), (Lines{"FaceToPlayer@6", "CastingToPlayer@21", "ExitCasting@48"}));
    EXPECT_TRUE(a.IsInState("Casting_0"));
    EXPECT_FALSE(a.GetBool("Casting"));

    // One long update spans every event of the attack, in time order.
    a.SetInteger("CastingIdx", 1);
    a.SetBool("Casting", true);
    a.Update(2.0);
    EXPECT_EQ(Take(), (Lines{"MeleeImpactOn@60", "MeleeImpactOff@60", "ExitCasting@60"}));
}

TEST_F(AnimatorTest, LoopingClipsRepeatTheirEventsEveryLap) {
    Def d;
    d.name = "LOOP";
    d.defaultState = "Fly";
    d.states = {{"Fly", "Fly", 0.5f, true, {Ev(0.0f, "A"), Ev(0.25f, "B")}, {}}};
    Animator& a = MakeAnimator(d);
    a.Update(1.3);  // laps start at 0, 0.5, 1.0
    EXPECT_EQ(Take(), (Lines{"A@0", "B@0", "A@0", "B@0", "A@0", "B@0"}));
    a.Update(0.2);  // 1.5: the next lap's start
    EXPECT_EQ(Take(), (Lines{"A@0"}));
    EXPECT_NEAR(a.stateTime(), 1.5, 1e-9);
}

TEST_F(AnimatorTest, TransitionsFollowParameters) {
    Animator& a = MakeAnimator(EnemyDefinition());
    a.Update(0.01);
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetBool("Run", true);
    a.Update(0.01);
    EXPECT_EQ(a.currentStateName(), "Run");
    a.SetBool("Run", false);
    a.Update(0.01);
    EXPECT_EQ(a.currentStateName(), "Idle");

    // A held cast flag does not restart the cast; a new cast after ExitCasting does.
    a.SetInteger("CastingIdx", 0);
    a.SetBool("Casting", true);
    a.Update(0.5);
    a.Update(0.2);
    EXPECT_NEAR(a.stateTime(), 0.7, 1e-9);
    a.Update(0.2);  // ExitCasting at 0.8
    EXPECT_FALSE(a.GetBool("Casting"));
    Take();
    a.SetBool("Casting", true);
    a.Update(0.2);
    EXPECT_EQ(Take(), (Lines{"FaceToPlayer@0"}));
    a.Update(1.0);
    EXPECT_EQ(Take(), (Lines{"CastingToPlayer@0", "ExitCasting@0"}));

    // A trigger is used up by its transition; the clip's end leads back to Idle with the rest of the time.
    a.SetTrigger("Special");
    a.Update(0.1);
    EXPECT_TRUE(a.IsInState("Special"));
    EXPECT_FALSE(a.GetBool("Special"));
    a.Update(0.5);
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_NEAR(a.stateTime(), 0.1, 1e-9);

    // Death holds while Alive stays false: its entry event comes once.
    a.SetBool("Alive", false);
    a.Update(0.1);
    a.Update(2.0);
    EXPECT_EQ(Take(), (Lines{"DisableDamageCollider@0"}));
    EXPECT_TRUE(a.IsInState("Death"));

    // Two "Any" transitions holding at once: the first listed wins and keeps winning.
    a.SetBool("Casting", true);
    a.Update(0.1);
    EXPECT_TRUE(a.IsInState("Casting_0"));
    a.Update(0.1);
    a.Update(0.1);
    EXPECT_TRUE(a.IsInState("Casting_0"));
    EXPECT_NEAR(a.stateTime(), 0.3, 1e-9);
}

// Sets a trigger from an event, as a clip that hands over to another state at one of its moments.
class Lander : public Component, public AnimationEventReceiver {
public:
    Lander() {
        RegisterAnimationEvent("Flap", [this](const AnimationEvent&) { gameObject().GetComponent<Animator>()->SetTrigger("Down"); });
    }
};

TEST_F(AnimatorTest, AStateThatHoldsLooksAgainOnceAParameterItsStateOrTheClipsEndChanges) {
    Def d;
    d.name = "PERCH";
    d.parameters = {{"Tired", AnimatorParameterType::Bool}, {"Down", AnimatorParameterType::Trigger}};
    d.defaultState = "Fly";
    d.states = {{"Fly", "Fly", 0.5f, true, {Ev(0.25f, "Flap")}, {}},
                {"Glide", "Glide", 1.0f, true, {}, {}},
                {"Rest", "Rest", 0.2f, true, {}, {}},
                {"Land", "Land", 0.4f, false, {}, {}}};
    d.transitions = {{"Fly", "Glide", {If("Tired")}},
                     {"Glide", "Rest", {AtEnd(), If("Tired")}},
                     {"Any", "Land", {{"Down", AnimatorConditionMode::Triggered}}}};
    GameObject& o = runtime.activeScene().CreateGameObject("bird");
    Animator& a = o.AddComponent<Animator>();
    a.SetController(Build(d));
    a.Update(0.1);
    a.Update(0.1);
    EXPECT_TRUE(a.IsInState("Fly"));
    a.SetBool("Tired", true);
    a.Update(0.1);
    EXPECT_TRUE(a.IsInState("Glide"));
    a.Update(0.5);
    EXPECT_TRUE(a.IsInState("Glide"));
    a.Update(0.6);  // the clip's end lets the second condition count
    EXPECT_TRUE(a.IsInState("Rest"));
    EXPECT_NEAR(a.stateTime(), 0.2, 1e-9);

    // A trigger set by an event within an update is seen in that update (a looping clip spends the
    // whole update before its events go out).
    o.AddComponent<Lander>();
    a.SetBool("Tired", false);
    a.Play("Fly");
    a.Update(0.3);
    EXPECT_TRUE(a.IsInState("Land"));
    EXPECT_EQ(a.stateTime(), 0.0);
}

// Switches another object on from an event.
class Waker : public Component, public AnimationEventReceiver {
public:
    explicit Waker(GameObject& other) {
        RegisterAnimationEvent("Wake", [&other](const AnimationEvent&) { other.SetActive(true); });
    }
};

TEST_F(AnimatorTest, AnAnimatorSwitchedOnByAnotherOnesEventStartsWithTheNextFrame) {
    Def first;
    first.name = "FIRST";
    first.defaultState = "S";
    first.states = {{"S", "S", 1.0f, false, {Ev(0.0f, "Wake")}, {}}};
    Def second;
    second.name = "SECOND";
    second.defaultState = "S";
    second.states = {{"S", "S", 1.0f, false, {Ev(0.0f, "A")}, {}}};
    GameObject& waker = runtime.activeScene().CreateGameObject("waker");
    waker.AddComponent<Animator>().SetController(Build(first));
    Animator& later = MakeAnimator(second, "later:");
    later.gameObject().SetActive(false);
    waker.AddComponent<Waker>(later.gameObject());
    runtime.RunFrames(2);
    // Made after the waker's, so ahead of it in the frame's pass: it still waits a frame.
    EXPECT_EQ(Take(), (Lines{"later:A@2"}));
}

// The enemy brain's pattern: start a cast, then wait until the animation's end event clears the flag.
class Brain : public Component {
public:
    Lines* lines = nullptr;
    Routine Cast() {
        Animator& animator = *gameObject().GetComponent<Animator>();
        static const int32_t casting = Animator::StringToHash("Casting");
        animator.SetInteger("CastingIdx", 0);
        animator.SetBool(casting, true);
        co_await WaitUntil([&animator] { return !animator.GetBool(casting); });
        lines->push_back("brain resumes@" + std::to_string(Time::frameCount()));
    }
};

TEST_F(AnimatorTest, ABrainWaitsUntilCastingIsFalse) {
    Animator& a = MakeAnimator(EnemyDefinition());
    Brain& brain = a.gameObject().AddComponent<Brain>();
    brain.lines = &lines;
    brain.StartRoutine(brain.Cast());
    runtime.RunFrames(60);
    // The event comes after the late updates of frame 48; the routine sees it in frame 49's updates.
    EXPECT_EQ(Take(), (Lines{"FaceToPlayer@6", "CastingToPlayer@21", "ExitCasting@48", "brain resumes@49"}));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAnimators) {
    Animator& a = MakeAnimator(EnemyDefinition());
    a.SetBool("Casting", true);
    runtime.RunFrames(10);
    double at = a.stateTime();
    Take();
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(120);
    EXPECT_EQ(a.stateTime(), at);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(a.GetBool("Casting"));
    runtime.SetTimeScale(1.0f);
    runtime.RunFrames(60);
    EXPECT_EQ(Take(), (Lines{"CastingToPlayer@141", "ExitCasting@168"}));
}

TEST_F(AnimatorTest, SpeedScalesClipTime) {
    Animator& a = MakeAnimator(EnemyDefinition());
    a.setSpeed(2.0f);
    a.SetBool("Casting", true);
    runtime.RunFrames(24);  // 0.8 s of clip in 0.4 s
    EXPECT_EQ(Take(), (Lines{"FaceToPlayer@3", "CastingToPlayer@11", "ExitCasting@24"}));
}

class Counting : public AnimatorStateBehaviour {
public:
    Lines* lines;
    explicit Counting(Lines* l) : lines(l) {}
    void OnStateEnter(Animator& a) override { lines->push_back("enter " + a.currentStateName()); }
    void OnStateExit(Animator& a) override {
        lines->push_back("exit " + a.currentStateName());
        a.SetBool("Casting", false);  // like the special's flag reset on leaving
    }
};
class SwitchOff : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator& a) override { a.setEnabled(false); }
};

TEST_F(AnimatorTest, StateBehavioursRunOnEnterAndExit) {
    Def d = EnemyDefinition();
    d.states[2].behaviours.push_back(std::make_shared<Counting>(&lines));
    d.states.push_back({"End", "Empty", 0.0f, false, {}, {std::make_shared<SwitchOff>()}});
    d.transitions.push_back({"Casting_1", "End", {AtEnd()}});
    Animator& a = MakeAnimator(d);
    a.SetBool("Casting", true);
    a.Update(0.05);
    a.SetInteger("CastingIdx", 1);  // to the attack: the cast state is left
    a.Update(0.05);
    Lines got = Take();
    EXPECT_EQ(got, (Lines{"enter Casting_0", "exit Casting_0"}));
    EXPECT_TRUE(a.IsInState("Casting_1") || a.IsInState("Idle"));

    a.Play("Casting_1");
    runtime.RunFrames(60);
    EXPECT_FALSE(a.enabled());  // the end state switched its animator off
    EXPECT_TRUE(a.IsInState("Idle"));  // and, not keeping its state, it went back to the start
}

TEST_F(AnimatorTest, EventsReachEveryReceiverInComponentOrderWithTheirArguments) {
    Def d;
    d.name = "ARGS";
    d.defaultState = "S";
    AnimationEvent withInt = Ev(0.1f, "Sound");
    withInt.intParameter = 3;
    AnimationEvent withFloat = Ev(0.2f, "Sound");
    withFloat.floatParameter = 1.5f;
    AnimationEvent withText = Ev(0.2f, "Sound");
    withText.stringParameter = "x";
    d.states = {{"S", "S", 1.0f, false, {withText, withInt, withFloat, Ev(0.3f, "Nobody")}, {}}};
    Animator& a = MakeAnimator(d, "1:");
    a.gameObject().AddComponent<Relay>(lines, "2:");
    a.Update(0.5);
    // Same times keep their listed order; every receiver gets each event.
    EXPECT_EQ(Take(), (Lines{"1:Sound@0 i3", "2:Sound@0 i3", "1:Sound@0 sx", "2:Sound@0 sx", "1:Sound@0 f1.50",
                             "2:Sound@0 f1.50"}));
}

TEST_F(AnimatorTest, DisablingResetsUnlessTheStateIsKept) {
    Animator& a = MakeAnimator(EnemyDefinition());
    a.SetBool("Alive", false);
    a.Update(0.1);
    ASSERT_TRUE(a.IsInState("Death"));
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_TRUE(a.GetBool("Alive"));

    a.keepAnimatorStateOnDisable = true;
    a.SetBool("Run", true);
    a.Update(0.1);
    a.setEnabled(false);
    a.setEnabled(true);
    EXPECT_TRUE(a.IsInState("Run"));
    EXPECT_TRUE(a.GetBool("Run"));
}

TEST_F(AnimatorTest, BrokenControllerDataIsMendedWithProblemLines) {
    Def d = EnemyDefinition();
    d.defaultState = "Nowhere";
    d.states[2].events.push_back(Ev(5.0f, "Late"));
    d.transitions.push_back({"Idle", "Missing", {If("Run")}});
    d.transitions.push_back({"Idle", "Run", {If("NoSuchFlag")}});
    auto result = AnimatorController::Build(d);
    ASSERT_TRUE(result.controller);
    EXPECT_EQ(result.problems.size(), 4u);
    EXPECT_EQ(result.controller->states()[static_cast<size_t>(result.controller->defaultState())].name, "Idle");
    EXPECT_EQ(result.controller->transitions().size(), EnemyDefinition().transitions.size());
    EXPECT_FLOAT_EQ(result.controller->states()[2].events.back().time, 0.8f);

    Def empty;
    empty.name = "EMPTY";
    EXPECT_FALSE(AnimatorController::Build(empty).controller);
    EXPECT_EQ(ParseAnimatorConditionMode("Sometimes"), std::nullopt);
    EXPECT_EQ(ParseAnimatorParameterType("Trigger"), AnimatorParameterType::Trigger);
}

}  // namespace
