/*
 * Builds the hero side of the game in one scene for each test and takes its shared links down
 * again afterwards. The constructor loads the data, creates the managers, fills the link objects
 * and then builds the HUD and the popups, because later steps use what earlier ones set up. Tests
 * drive the managers and screens through the raw pointers and read the counters fed by the
 * replaced save, upload and gap callbacks. The link objects outlive the fixture, so a link left
 * set would reach into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/CollectionPopup.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/heroes/PresetPopup.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/assembly/HeroesWiring.h"
#include "game/assembly/HoldingsWiring.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/UpgradeResultPopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/InfoPopup.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"
#include "support/DataEventRecorder.h"
#include "support/TestFolder.h"

namespace HeroesTest {

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;
using A = SynergyAttribute;

// The hero managers and screens over the shipped game data, linked as the game links them: the
// stat hub and the holdings, the party, the skill docks on a HUD canvas, the roster, presets,
// collection book and synergy detail in a popup registry. Saves, uploads and gap notices are
// counted; settings go to a store of the test's own under the account key "ACC".
struct HeroesScene : ::testing::Test {
    // Holds the scene the pointers below refer to. Being declared first, it is destroyed last,
    // after the settings store and the recorder.
    Engine::Runtime runtime;
    TestSupport::TestFolder folder;
    // Takes its path from folder, so it must stay declared after it.
    Engine::SettingsStore store{folder.path};
    // A reference to the shared object: assigning to holdingsLinks or links replaces the contents
    // that users of Current() see, not a private copy.
    HoldingsLinks& holdingsLinks = HoldingsLinks::Current();
    HeroesLinks& links = HeroesLinks::Current();
    TestSupport::DataEventRecorder recorder;
    KelvaranSpecManager* hub = nullptr;
    KelvaranPropertyManager* holdings = nullptr;
    KelvaranPlayerManager* party = nullptr;
    HeroManager* heroes = nullptr;
    KelvaranSynergyManager* synergy = nullptr;
    KelvaranSkillDockManager* dock = nullptr;
    CharacterSelectPopup* roster = nullptr;
    PresetPopup* presets = nullptr;
    CollectionPopup* book = nullptr;
    PropertyPopup* property = nullptr;
    // Both link objects feed the same two counters, so a test sets them back to 0 before the step
    // it measures.
    int syncs = 0;
    int uploads = 0;
    std::vector<std::string> gaps;

    HeroesScene() {
        Engine::Log::SetConsoleEnabled(false);
        Kelvaran::CORE_CONFIG::ResetFilledCounts();
        Engine::Scene& scene = runtime.activeScene();
        KelvaranAssetManager& assets = scene.CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
        // The ASSERT macros return from the enclosing function and do not compile in a
        // constructor, so a failure here is recorded and the set-up goes on.
        EXPECT_FALSE(assets.InitializationError());
        EXPECT_FALSE(assets.InitializeOnMainScene());
        holdingsLinks = HoldingsLinks{};
        UIManager::Build(scene);
        hub = &scene.CreateGameObject("Spec").AddComponent<KelvaranSpecManager>();
        holdings = &scene.CreateGameObject("Holdings").AddComponent<KelvaranPropertyManager>();
        party = &scene.CreateGameObject("Party").AddComponent<KelvaranPlayerManager>();
        heroes = &scene.CreateGameObject("Heroes").AddComponent<HeroManager>();
        synergy = &scene.CreateGameObject("Synergy").AddComponent<KelvaranSynergyManager>();
        dock = &scene.CreateGameObject("Dock").AddComponent<KelvaranSkillDockManager>();
        HoldingsWiring::LinkAll(holdingsLinks);
        HeroesWiring::LinkPlayerSide();
        // These replacements come after LinkAll so that it cannot overwrite them. The gap notice
        // keeps only the attribute number: a change for Sage is stored as synergy:13.
        holdingsLinks.showSynergyPowerGap = [this](int32_t attribute, const BigDecimal&, const BigDecimal&) {
            gaps.push_back("synergy:" + std::to_string(attribute));
        };
        holdingsLinks.syncData = [this] { ++syncs; };
        holdingsLinks.uploadToServer = [this] { ++uploads; };
        // Clears what was in the hero links before, so it has to precede the assignments below.
        links = HeroesLinks{};
        links.syncData = [this] { ++syncs; };
        links.uploadToServer = [this] { ++uploads; };
        links.accountKey = [] { return std::string("ACC"); };
        links.nickName = [] { return std::string("Tester"); };
        links.settingsStore = &store;
        HeroesWiring::LinkScreens();
        // High enough to open slots that wait for a stage, such as the 50 and 130 of the first
        // basic set.
        party->bestStage = 300;
        GuideTutorialManager::Instance().currentBasicTutorialIdx = 25;
        GuideQuestManager::Instance().guideQuestProgress = 1000;

        Engine::GameObject& hud = Engine::Canvas::CreateScreenCanvas(scene, "HudCanvas", {1080, 1920}, 10);
        dock->BuildHud(hud.transform());
        synergy->BuildHud(hud.transform());
        Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        ConfirmPopup::Build(canvas.transform());
        InfoPopup::Build(canvas.transform());
        UpgradeResultPopup& result = UpgradeResultPopup::Build(canvas.transform());
        property = &PropertyPopup::Build(canvas.transform());
        property->upgradeResultPopup = &result;
        SynergyDetailPopup::Build(canvas.transform());
        roster = &scene.CreateGameObject("CharacterSelectPopup", &canvas.transform()).AddComponent<CharacterSelectPopup>();
        presets = &scene.CreateGameObject("PresetPopup", &canvas.transform()).AddComponent<PresetPopup>();
        book = &scene.CreateGameObject("CollectionPopup", &canvas.transform()).AddComponent<CollectionPopup>();
        // The book's badge hangs on the button that opens it, as on the side icon in the game.
        book->BuildMainNotification(scene.CreateGameObject("CollectionButton", &canvas.transform()).transform());
        canvas.AddComponent<KelvaranPopupManager>();
        UIManager::Instance().services.confirmPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::confirmPopup);
        UIManager::Instance().services.infoPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::infoPopup);
        // Hero 24 leads and both follower places are empty, which is where the Water 1 and Sage 1
        // in many expected counts come from.
        party->SetCharacterNameType(std::vector<int32_t>{24, 0, 0}, false);
        dock->RebuildIdleKelvaranSkills();
        runtime.RunFrame();
        roster->Init();
        // The sign-in restores the stored filters (none yet: all heroes shown).
        roster->SetElemFilter(CharacterSelectPopup::GetElemFilterInitStr());
        roster->SetClassFilter(CharacterSelectPopup::GetClassFilterInitStr());
    }
    ~HeroesScene() override {
        // The callbacks capture this and settingsStore points at store, so the links are dropped
        // here, before the members are destroyed.
        holdingsLinks = HoldingsLinks{};
        links = HeroesLinks{};
        PlayerSideLinks::Current() = PlayerSideLinks{};
        Engine::Log::SetConsoleEnabled(true);
    }

    // Goes to the holdings, not to HeroManager: a test that reads hero totals calls the
    // recalculation itself.
    void SetLevel(int32_t hero, int32_t level) { holdings->SetPropertyLevel(PropertyType::Hero, hero, level, true, false); }
    void SetCopies(int32_t hero, int32_t copies) { holdings->SetPropertyAmount(PropertyType::Hero, hero, copies, false); }
    void Tap(Engine::GameObject& widget) {
        // A fatal failure leaves only this helper, not the calling test, so the checks after a
        // missed tap still run.
        ASSERT_TRUE(TestSupport::TapOnceShown(widget, [this] { runtime.RunFrame(); }));
    }
    void Tap(Engine::GameObject& root, const std::string& path) { Tap(Engine::UIDriver::Require(root, path)); }
    // A null pointer counts as not shown, and so does an active object under a hidden parent.
    static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
};

}  // namespace HeroesTest
