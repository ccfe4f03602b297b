/*
 * Runs singletons, object pools, timed routines and the pooling manager inside a real Runtime. The
 * tests build objects in the active scene, let frames pass where time matters, and then look at
 * names, active flags, parents and scales. Pools keep their copies under a waiting object whose
 * name comes from the pooler's own object, and several tests find it by that name.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SpriteRenderer.h"
#include "game/combat/Explosion.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/KelvaranToolsLayout.h"
#include "game/tools/MotionRoutines.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/tools/WFSingleton.h"

using namespace Engine;
using namespace Wrenfold::Tools;

namespace {

class SampleManager : public WFSingleton<SampleManager> {
public:
    // Counts the runs of the create hook, so a test can tell one creation from two.
    int created = 0;
    void OnCreate() override {
        WFSingleton::OnCreate();
        ++created;
    }
};

TEST(Singleton, CreatesOneWhenNoneExistsAndKeepsIt) {
    Runtime runtime;
    SampleManager& first = SampleManager::Instance();
    EXPECT_EQ(&first, &SampleManager::Instance());
    EXPECT_EQ(first.created, 1);
    // One root object shows that the first call made the instance and the second made nothing.
    EXPECT_EQ(runtime.activeScene().roots().size(), 1u);
}

TEST(Singleton, TheLastCreatedWinsAndADestroyedOneIsLookedUpAgain) {
    Runtime runtime;
    SampleManager& a = runtime.activeScene().CreateGameObject("A").AddComponent<SampleManager>();
    SampleManager& b = runtime.activeScene().CreateGameObject("B").AddComponent<SampleManager>();
    // The later object takes over although the earlier one is still alive.
    EXPECT_EQ(&SampleManager::Instance(), &b);
    runtime.Destroy(b.gameObject());
    runtime.RunFrame();
    EXPECT_EQ(&SampleManager::Instance(), &a);  // found in the scene, not created
}

// The second member is a function that equips a new copy, as the Explosion prefab further down
// shows. These tests look only at names, parents and active flags, so it stays empty.
Prefab EnemyTemplate() { return Prefab{"Enemy", {}}; }

// GoogleTest builds a new fixture for each test, so no pool or object carries over from one to the
// next.
struct PoolTest : ::testing::Test {
    Runtime runtime;
    WFSimpleObjectPooler& MakePool(WFSimpleObjectPooler::Settings settings, const char* name = "EnemyPooler") {
        return runtime.activeScene().CreateGameObject(name).AddComponent<WFSimpleObjectPooler>(std::move(settings));
    }
};

TEST_F(PoolTest, FillsUpFrontUnderAWaitingPoolAndGrowsWhenAllAreInUse) {
    // Fields left out of the settings keep their defaults. This test relies on poolCanExpand being
    // true by default, since the pool has to grow.
    WFSimpleObjectPooler& pool = MakePool({.objectToPool = EnemyTemplate(), .poolSize = 20});
    ASSERT_EQ(pool.pooledObjects().size(), 20u);
    GameObject* waiting = runtime.activeScene().Find("[SimpleObjectPooler] EnemyPooler");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->transform().childCount(), 20);
    EXPECT_EQ(pool.GetActiveObjectCounts(), 0);

    // Copies come out in the order they were made and are already switched on. After twenty calls
    // none is free.
    for (int i = 0; i < 20; ++i) {
        GameObject* copy = pool.GetPooledObject();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), "Enemy-" + std::to_string(i));
        EXPECT_TRUE(copy->activeSelf());
    }
    GameObject* extra = pool.GetPooledObject();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->name(), "Enemy-20");
    EXPECT_FALSE(extra->activeSelf());  // callers switch it on once placed
    EXPECT_EQ(pool.pooledObjects().size(), 21u);

    pool.ReturnObjectToPool(*pool.pooledObjects()[3].Get());
    // Enemy-20 is inactive too, as it was never switched on, yet Enemy-3 is handed out: the first
    // free copy in list order wins.
    EXPECT_EQ(pool.GetPooledObject()->name(), "Enemy-3");
}

TEST_F(PoolTest, AFixedPoolYieldsNothingWhenFull) {
    WFSimpleObjectPooler& pool = MakePool({.objectToPool = EnemyTemplate(), .poolSize = 2, .poolCanExpand = false});
    EXPECT_NE(pool.GetPooledObject(), nullptr);
    EXPECT_NE(pool.GetPooledObject(), nullptr);
    // Both copies are in use and the pool may not grow, so callers of such a pool must be ready
    // for null.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    pool.ClearObjectPool();
    EXPECT_EQ(pool.GetActiveObjectCounts(), 0);
}

TEST_F(PoolTest, InTurnPoolsRotateAndRestartOnClear) {
    WFSimpleObjectPooler& pool =
        MakePool({.objectToPool = Prefab{"Text", {}}, .poolSize = 5, .isActivatedObjects = true}, "TextPooler");
    std::vector<std::string> names;
    // Five copies serve seven requests: after Text-4 the turn goes back to Text-0, even though
    // that copy is still in use.
    for (int i = 0; i < 7; ++i) names.push_back(pool.GetPooledObjectInOrder()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Text-0", "Text-1", "Text-2", "Text-3", "Text-4", "Text-0", "Text-1"}));
    EXPECT_EQ(pool.GetActiveObjectCounts(), 5);
    pool.ClearObjectPool();
    // Without the restart the eighth request would have given Text-2.
    EXPECT_EQ(pool.GetPooledObjectInOrder()->name(), "Text-0");
}

TEST_F(PoolTest, SharedWaitingPoolsCountCopiesAlreadyMade) {
    WFSimpleObjectPooler& first =
        MakePool({.objectToPool = EnemyTemplate(), .poolSize = 3, .mutualizeWaitingPools = true}, "Shared");
    // The equal name leads both poolers to one waiting object. The second finds the three copies
    // there and adds two, so the object has five children, not eight. The first pooler's own list
    // stays at three.
    WFSimpleObjectPooler& second =
        MakePool({.objectToPool = EnemyTemplate(), .poolSize = 5, .mutualizeWaitingPools = true}, "Shared");
    EXPECT_EQ(first.pooledObjects().size(), 3u);
    EXPECT_EQ(second.pooledObjects().size(), 5u);
    EXPECT_EQ(runtime.activeScene().Find("[SimpleObjectPooler] Shared")->transform().childCount(), 5);
}

TEST_F(PoolTest, ClearAndReturnBringsActiveCopiesHome) {
    WFSimpleObjectPooler& pool = MakePool({.objectToPool = EnemyTemplate(), .poolSize = 2});
    GameObject& field = runtime.activeScene().CreateGameObject("Field");
    GameObject* copy = pool.GetPooledObject();
    // Moves the copy out of the waiting pool, so the checks below can tell switching it off from
    // bringing it back.
    copy->transform().SetParent(&field.transform());
    pool.ClearAndReturnObjectPool();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent()->gameObject().name(), "[SimpleObjectPooler] EnemyPooler");
}

// A bare component, needed because routines are started on one.
struct Host : Component {};

TEST(MotionRoutines, PopInSettlesOnTheTargetAndPopOutEndsAtZero) {
    Runtime runtime;
    GameObject& object = runtime.activeScene().CreateGameObject("Popup");
    Host& host = object.AddComponent<Host>();
    // The scale is zero right after this call, before any frame, so the first part of the routine
    // runs at once.
    host.StartRoutine(Kelvaran::Core::KelvaranTools::OutBackScaleRoutine(&object.transform(), {2.0f, 2.0f}, 0.2f));
    EXPECT_EQ(object.transform().localScale, Vector2::Zero());
    runtime.RunFrames(10);  // 0.333 s wait still running
    EXPECT_EQ(object.transform().localScale, Vector2::Zero());
    // Seventy frames at 60 per second are 1.17 s, well past the 0.333 s wait and the 0.2 s of
    // motion together. The final size must then match exactly.
    runtime.RunFrames(60);
    EXPECT_EQ(object.transform().localScale, Vector2(2.0f, 2.0f));

    host.StartRoutine(Kelvaran::Core::KelvaranTools::OutBackScaleBackwardRoutine(&object.transform(), {2.0f, 2.0f}, 0.2f));
    runtime.RunFrames(3);
    EXPECT_GT(object.transform().localScale.x, 2.0f);  // swells first
    // With 33 frames, 0.55 s have gone by, more than twice the duration. The limit is a tenth of
    // the starting size rather than an exact zero.
    runtime.RunFrames(30);
    EXPECT_LT(object.transform().localScale.x, 0.2f);
}

TEST(MotionRoutines, DelayedInvokeStandsStillAtTimeScaleZeroAndInverseSiblings) {
    Runtime runtime;
    GameObject& parent = runtime.activeScene().CreateGameObject("List");
    for (const char* n : {"a", "b", "c"}) runtime.activeScene().CreateGameObject(n, &parent.transform());
    Kelvaran::Core::KelvaranTools::InverseSiblings(parent.transform());
    EXPECT_EQ(parent.transform().GetChild(0)->gameObject().name(), "c");
    EXPECT_EQ(parent.transform().GetChild(2)->gameObject().name(), "a");

    Host& host = parent.AddComponent<Host>();
    int calls = 0;
    // The delay counts scaled time. The 120 frames at scale 0 add nothing to it, and the 60 frames
    // at scale 1 make up the full second. The lambda holds calls by reference, so calls must live
    // until it has run.
    Kelvaran::Core::KelvaranTools::InvokeWithParameters(host, [&] { ++calls; }, 1.0f);
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(120);
    EXPECT_EQ(calls, 0);
    runtime.SetTimeScale(1.0f);
    runtime.RunFrames(60);
    EXPECT_EQ(calls, 1);
}

}  // namespace


namespace {

TEST(PoolingManager, ClearsHideExplosionsAndBringBuffItemsHome) {
    using Kelvaran::Core::Explosion;
    using Kelvaran::Core::PoolingManager;
    Runtime runtime;
    Scene& scene = runtime.activeScene();
    // The renderer is part of the template because the check below reads its enabled flag.
    Prefab explosion{"Explosion", [](GameObject& o) {
                         o.AddComponent<SpriteRenderer>();
                         o.AddComponent<Explosion>();
                     }};
    auto& explosions = scene.CreateGameObject("ExplosionPooler")
                           .AddComponent<WFSimpleObjectPooler>(
                               WFSimpleObjectPooler::Settings{.objectToPool = explosion, .poolSize = 3, .isActivatedObjects = true});
    auto& items = scene.CreateGameObject("BuffItemPooler")
                      .AddComponent<WFSimpleObjectPooler>(WFSimpleObjectPooler::Settings{.objectToPool = Prefab{"BuffItem", {}}, .poolSize = 2});
    PoolingManager& manager = PoolingManager::Instance();
    // The manager gets plain pointers to poolers that belong to the scene's objects.
    manager.explosionPooler = &explosions;
    manager.buffItemPooler = &items;

    GameObject* boom = explosions.GetPooledObjectInOrder();
    GameObject* item = items.GetPooledObject();
    manager.ClearExplosionPooler();
    manager.ClearBuffItemPooler();
    EXPECT_TRUE(boom->activeSelf());  // stays on for the next hand-out
    EXPECT_FALSE(boom->GetComponent<SpriteRenderer>()->enabled());
    // Unlike the explosion, which is hidden by its renderer alone, a buff item is switched off as
    // a whole.
    EXPECT_FALSE(item->activeSelf());
    manager.ClearUICollectibles();  // no pool set: nothing to do
}

}  // namespace
