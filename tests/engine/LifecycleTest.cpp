/*
 * Pins down the order in which a Runtime calls component callbacks, and how activity, parentage,
 * deferred destruction and scene loads change it. Recorder components push tagged step names
 * through g_log into the fixture's vector; a test runs frames by hand and then calls Take, so an
 * expectation covers just the steps since the previous Take. The Hierarchy, Scenes and Systems
 * tests build their own Runtime and watch local state instead. A frame lasts 1/60 s here, so the
 * frames that hold a fixed step are predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Recorder writes through this pointer, so it has to point at a live vector before a component
// gets its first callback; LifecycleTest sets it for each test.
std::vector<std::string>* g_log = nullptr;

// Pushes "tag:step" for each callback it receives, so one vector shows the order across several
// objects. The tag is given by the test and is independent of the object's name.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

private:
    void Note(const char* step) { g_log->push_back(tag_ + ":" + step); }
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Moves the log out and leaves it empty, so the next comparison starts from nothing. A bare
    // Take() drops set-up steps that a test does not compare.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
    // A member that exists for its initializer: the comma expression points g_log at log, then
    // yields true. Members initialize in declaration order, so the pointer is set before runtime
    // is built and before a component can exist.
    bool logSet = (g_log = &log, true);
    Runtime runtime;  // last: it unloads its scenes while the log still exists
};

TEST_F(LifecycleTest, StepsRunInEngineOrderAcrossTheFirstFrames) {
    GameObject& object = runtime.activeScene().CreateGameObject("a");
    // Adding to an active object runs create and enable inside the call. Start waits for the next
    // frame, where it comes ahead of the first update.
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:create", "a:enable"}));

    runtime.RunFrame();  // 1/60 s: no whole fixed step yet
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:start", "a:update", "a:late"}));

    runtime.RunFrame();  // 2/60 s > 0.02 s: one fixed step before the update
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:fixed", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrderAndSkipInactiveAncestors) {
    GameObject& parent = runtime.activeScene().CreateGameObject("parent");
    GameObject& child = runtime.activeScene().CreateGameObject("child", &parent.transform());
    // Components are added child first, the reverse of the order in which the objects were made,
    // so the update check at the end shows that component creation order decides, not object order
    // or depth.
    child.AddComponent<Recorder>("child");
    parent.AddComponent<Recorder>("parent");
    runtime.RunFrame();
    Take();

    // Only the parent's own flag is cleared. The child keeps activeSelf but loses
    // activeInHierarchy, and its component is told too. These steps go from parent down to child,
    // unlike updates, which follow component creation.
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent:disable", "child:disable"}));
    runtime.RunFrame();
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent:enable", "child:enable"}));
    runtime.RunFrame();
    // Read from the end because this third frame (3/60 s = 0.05 s, past the second 0.02 s step)
    // also opens with fixed steps. With two components the tail is child:update, parent:update,
    // child:late, parent:late, so size - 4 and size - 3 are the updates.
    std::vector<std::string> frame = Take();
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[frame.size() - 4], "child:update");  // created first, updated first
    EXPECT_EQ(frame[frame.size() - 3], "parent:update");
}

// On an inactive object AddComponent runs no callback at all. Create and enable are both held
// back, then run in that order inside SetActive(true).
TEST_F(LifecycleTest, CreationStepWaitsUntilTheObjectIsFirstActive) {
    GameObject& object = runtime.activeScene().CreateGameObject("late");
    object.SetActive(false);
    object.AddComponent<Recorder>("late");
    EXPECT_TRUE(Take().empty());
    object.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"late:create", "late:enable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReportIt) {
    GameObject& parent = runtime.activeScene().CreateGameObject("parent");
    GameObject& child = runtime.activeScene().CreateGameObject("child", &parent.transform());
    Recorder& recorder = child.AddComponent<Recorder>("child");
    // A plain reference cannot tell that its object is gone, while a handle turns false. After the
    // frame that carries out the destruction, only the handles may still be asked.
    Handle<Recorder> handle(&recorder);
    Handle<GameObject> parentHandle(&parent);
    runtime.RunFrame();
    Take();

    // Destroying the parent marks the whole branch at once, so the child's component already
    // reports it. The steps recorded afterwards hold no update or late step, just disable and
    // destroy.
    runtime.Destroy(parent);
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_TRUE(recorder.IsBeingDestroyed());
    runtime.RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"child:disable", "child:destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(runtime.activeScene().objectCount(), 0u);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    runtime.activeScene().CreateGameObject("a").AddComponent<Recorder>("a");
    GameObject& off = runtime.activeScene().CreateGameObject("off");
    off.AddComponent<Recorder>("off");
    // The object was active when its component was added, so that component has had its create
    // step. Being inactive is what keeps the pause from it.
    off.SetActive(false);
    runtime.RunFrame();
    Take();
    runtime.SendApplicationPause(true);
    runtime.RunFrame();
    std::vector<std::string> frame = Take();
    // The pause has to come ahead of the frame's own steps, hence front().
    EXPECT_EQ(frame.front(), "a:pause");
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "off:pause"), 0);
}

TEST(Hierarchy, SiblingOrderFindAndPrefabs) {
    Runtime runtime;
    Scene& scene = runtime.activeScene();
    GameObject& root = scene.CreateGameObject("Canvas");
    GameObject& a = scene.CreateGameObject("A", &root.transform());
    GameObject& b = scene.CreateGameObject("B", &root.transform());
    GameObject& c = scene.CreateGameObject("C", &root.transform());
    // The children start as A, B, C. Moving C to the front gives C, A, B, which puts B at 2. Index
    // 99 is past the end and is brought down to the last place, giving C, B, A.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &c.transform());
    EXPECT_EQ(b.transform().GetSiblingIndex(), 2);
    a.transform().SetSiblingIndex(99);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
    // A path names a root object and then its children, joined by slashes; a part that matches
    // nothing gives null.
    EXPECT_EQ(scene.Find("Canvas/B"), &b);
    EXPECT_EQ(scene.Find("Canvas/Z"), nullptr);

    // Remembers how many children its object had when the creation step ran, which tells whether
    // Instantiate held that step back until the build function was done.
    struct Marker : Component {
        int created = 0;
        void OnCreate() override { created = static_cast<int>(gameObject().transform().childCount()); }
    };
    // The marker is added before the Body child. Had create run inside AddComponent, as it does on
    // a plain active object, created would be 0 instead of 1.
    Prefab prefab{"Enemy", [](GameObject& o) {
                      o.AddComponent<Marker>();
                      o.scene().CreateGameObject("Body", &o.transform());
                  }};
    GameObject& copy = scene.Instantiate(prefab, &root.transform());
    EXPECT_EQ(copy.name(), "Enemy");
    ASSERT_NE(copy.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Marker>()->created, 1);  // built whole before its creation step

    copy.SetActive(false);
    // The search passes over inactive objects unless its argument is true.
    EXPECT_EQ(runtime.FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(runtime.FindObjectOfType<Marker>(true), nullptr);
}

TEST(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
    Runtime runtime;
    Scene& scene = runtime.activeScene();
    GameObject& hidden = scene.CreateGameObject("hidden");
    hidden.SetActive(false);
    GameObject& object = scene.CreateGameObject("object");
    // Mirrors the latest enable or disable callback, so the test can see that a change of parent
    // alone delivers them.
    struct Flag : Component {
        bool on = false;
        void OnEnable() override { on = true; }
        void OnDisable() override { on = false; }
    };
    Flag& flag = object.AddComponent<Flag>();
    EXPECT_TRUE(flag.on);
    // The object's own flag does not change here. Under hidden it stops being active in the
    // hierarchy, so its component is disabled inside SetParent; a null parent puts it back at the
    // top level and enables it again.
    object.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(flag.on);
    object.transform().SetParent(nullptr);
    EXPECT_TRUE(flag.on);
}

// Toggles and moves inside a switched-off branch change no flag below it; switching the branch
// on, or moving a grandchild's branch out of it, sets every flag below at once.
TEST(Hierarchy, ActiveInHierarchyFollowsEveryAncestorThroughTogglesAndMoves) {
    Runtime runtime;
    Scene& scene = runtime.activeScene();
    GameObject& root = scene.CreateGameObject("root");
    GameObject& child = scene.CreateGameObject("child", &root.transform());
    GameObject& grandchild = scene.CreateGameObject("grandchild", &child.transform());
    GameObject& leaf = scene.CreateGameObject("leaf", &grandchild.transform());
    GameObject& outside = scene.CreateGameObject("outside");
    // Reads the flags afresh on each call, in the order root, child, grandchild, leaf.
    auto flags = [&] {
        return std::vector<bool>{root.activeInHierarchy(), child.activeInHierarchy(), grandchild.activeInHierarchy(),
                                 leaf.activeInHierarchy()};
    };

    root.SetActive(false);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false}));
    grandchild.SetActive(false);  // under a branch already off
    grandchild.SetActive(true);
    child.SetActive(false);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false}));
    // child was switched off in the meantime, so the change stops at root. Switching child on then
    // reaches the leaf, because grandchild was left with its own flag on.
    root.SetActive(true);
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, false, false}));
    child.SetActive(true);
    EXPECT_EQ(flags(), (std::vector<bool>{true, true, true, true}));

    root.SetActive(false);
    // outside is active, so grandchild and leaf turn on while root and child stay off. Moving back
    // under child turns them off again: child's own flag is on, but root's is not.
    grandchild.transform().SetParent(&outside.transform());
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, true, true}));
    grandchild.transform().SetParent(&child.transform());
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false}));
}

TEST(Scenes, LoadReplacesTheSceneButKeepsPersistentObjects) {
    Runtime runtime;
    int built = 0;
    // The builder runs when the scene is activated, not when it is registered or while the load is
    // held; built counts its runs.
    runtime.RegisterScene("MainScene", [&](Scene& s) {
        ++built;
        s.CreateGameObject("Manager");
    });
    GameObject& keeper = runtime.activeScene().CreateGameObject("Keeper");
    runtime.activeScene().CreateGameObject("Loading");
    runtime.DontDestroyOnLoad(keeper);
    Handle<GameObject> keep(&keeper);

    auto load = runtime.LoadSceneAsync("MainScene");
    // Holds the load at 0.9 however many frames pass, with the builder not yet run. Once the flag
    // is set back, two frames are enough to finish.
    load->allowSceneActivation = false;
    runtime.RunFrames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(built, 0);
    load->allowSceneActivation = true;
    runtime.RunFrames(2);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(runtime.activeScene().name(), "MainScene");
    EXPECT_NE(runtime.activeScene().Find("Manager"), nullptr);
    EXPECT_EQ(runtime.activeScene().Find("Loading"), nullptr);
    EXPECT_TRUE(keep);
}

}  // namespace

namespace {
// A change to the system list during a pass must not disturb that pass. In frame one "first" adds
// a system and "second" removes "first", yet just those two log. In frame two "first" is gone and
// "added" runs last, after the older "second".
TEST(Systems, AddedOrRemovedWhileRunningTakeEffectOnTheNextPass) {
    Engine::Runtime runtime;
    std::vector<std::string> log;
    int late = 0;
    int first = runtime.AddSystem(Engine::FramePhase::Late, [&] {
        log.push_back("first");
        // The additions happen while this callback is still running, so the callable must stay
        // valid even when the storage that holds the systems grows.
        if (late++ == 0) {
            runtime.AddSystem(Engine::FramePhase::Late, [&] { log.push_back("added"); });
            for (int i = 0; i < 64; ++i) runtime.AddSystem(Engine::FramePhase::Draw, [] {});  // forces growth
        }
    });
    // Captures first by reference; AddSystem has already returned its value before a frame runs.
    // This callback runs in both frames, so the second call removes an id that is already gone and
    // must change nothing.
    runtime.AddSystem(Engine::FramePhase::Late, [&] {
        log.push_back("second");
        runtime.RemoveSystem(first);
    });
    runtime.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    runtime.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "added"}));
}
}  // namespace
