/*
 * Builds one runtime and one set of game assets on first use and shares them among the tests, with
 * FreshScene() reloading the scene in between. Assets() goes through Runtime() first, so the asset
 * pointer is set before it is read.
 */
#include "tests/combat_rules/CombatFixture.h"

namespace CombatRules {

namespace {

Engine::Runtime* sharedRuntime = nullptr;
KelvaranAssetManager* sharedAssets = nullptr;

// Ends the shared runtime after the last test.
struct SharedWorldEnvironment : ::testing::Environment {
    void TearDown() override {
        delete sharedRuntime;
        sharedRuntime = nullptr;
        sharedAssets = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new SharedWorldEnvironment);

}  // namespace

Engine::Runtime& SharedWorld::Runtime() {
    if (!sharedRuntime) {
        sharedRuntime = new Engine::Runtime();
        sharedRuntime->RegisterScene("Battle", [](Engine::Scene&) {});
        sharedAssets = &KelvaranAssetManager::Instance();
        // The asset object has to outlive the scene loads in FreshScene(), since sharedAssets
        // keeps pointing at it.
        sharedRuntime->DontDestroyOnLoad(sharedAssets->gameObject());
        EXPECT_FALSE(sharedAssets->SetCharacterBasicStats().has_value());
        EXPECT_FALSE(sharedAssets->SetCharacterAnimatorControllers().has_value());
        EXPECT_FALSE(sharedAssets->SetIconDic().has_value());
    }
    return *sharedRuntime;
}

KelvaranAssetManager& SharedWorld::Assets() {
    Runtime();
    return *sharedAssets;
}

void SharedWorld::FreshScene() {
    Engine::Runtime& runtime = Runtime();
    // The shared runtime would otherwise carry a changed time scale into the next test.
    runtime.SetTimeScale(1.0f);
    runtime.LoadScene("Battle");
    runtime.RunFrame();
}

}  // namespace CombatRules
