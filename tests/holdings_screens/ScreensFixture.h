/*
 * Assembles the holdings screens inside a fresh Engine::Runtime and replaces a set of their
 * outgoing links with recorders. The constructor loads the assets, blanks the shared
 * HoldingsLinks, creates the managers, wires them with LinkAll and then lays its own lambdas over
 * the links before the popups are built. Tests drive widgets through Tap, which runs frames, and
 * afterwards read the vectors and counters. The links are reached by reference and are not owned
 * here, so the destructor blanks them again.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/assembly/HoldingsWiring.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/RewardManager.h"
#include "game/holdings/SpecDetailPopup.h"
#include "game/holdings/UpgradeResultPopup.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/ui/ConfirmPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/UIManager.h"

namespace ScreensTest {

using namespace Kelvaran::Core;

// The main scene's holdings over the shipped game data, linked as the game links them, with the
// holdings screens on a popup canvas. UI sounds, toasts, gap notices, saves and uploads are recorded.
struct ScreensFixture : ::testing::Test {
    // Declared before the raw pointers, which point at objects in its scene. The fixture deletes
    // none of them.
    Engine::Runtime runtime;
    // A reference, not a copy: each assignment to links below changes the shared object itself.
    HoldingsLinks& links = HoldingsLinks::Current();
    KelvaranAssetManager* assets = nullptr;
    KelvaranSpecManager* spec = nullptr;
    KelvaranPropertyManager* holdings = nullptr;
    RewardManager* rewards = nullptr;
    Engine::GameObject* canvas = nullptr;
    ConfirmPopup* confirm = nullptr;
    PropertyPopup* property = nullptr;
    UpgradeResultPopup* result = nullptr;
    ItemInfoPopup* itemInfo = nullptr;
    SpecDetailPopup* specDetail = nullptr;
    std::vector<int32_t> sounds;
    std::vector<std::string> errorToasts, infoToasts, gaps;
    int syncs = 0;
    int uploads = 0;

    ScreensFixture() {
        Engine::Log::SetConsoleEnabled(false);
        Kelvaran::CORE_CONFIG::ResetFilledCounts();
        Engine::Scene& scene = runtime.activeScene();
        assets = &scene.CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
        // EXPECT is used because gtest's ASSERT macros cannot be used in a constructor. A failed
        // load is therefore reported while construction goes on.
        EXPECT_FALSE(assets->InitializationError());
        EXPECT_FALSE(assets->InitializeOnMainScene());
        links = HoldingsLinks{};
        UIManager::Build(scene);
        spec = &scene.CreateGameObject("Spec").AddComponent<KelvaranSpecManager>();
        holdings = &scene.CreateGameObject("Holdings").AddComponent<KelvaranPropertyManager>();
        rewards = &scene.CreateGameObject("Rewards").AddComponent<RewardManager>();
        // Runs before the lambdas below are assigned, so that the recorders are what the links
        // hold in the end.
        HoldingsWiring::LinkAll(links);
        // The recorders capture this, so they must not be called once the fixture is gone.
        links.playUiSound = [this](int32_t index) { sounds.push_back(index); };
        links.showErrorToast = [this](const std::string& text) { errorToasts.push_back(text); };
        links.showInfoToast = [this](const std::string& text) { infoToasts.push_back(text); };
        // Keeps both values in the order they were passed, as in "power:10>25", so a test can
        // check the direction of a change as well as its size.
        links.showBattlePowerGap = [this](const BigDecimal& a, const BigDecimal& b) {
            gaps.push_back("power:" + a.ToString() + ">" + b.ToString());
        };
        links.showMaxHealthGap = [this](const BigDecimal& a, const BigDecimal& b) {
            gaps.push_back("health:" + a.ToString() + ">" + b.ToString());
        };
        links.syncData = [this] { ++syncs; };
        links.uploadToServer = [this] { ++uploads; };
        KelvaranPlayerManager::Instance().bestStage = 300;
        GuideTutorialManager::Instance().currentBasicTutorialIdx = 25;

        canvas = &Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        confirm = &ConfirmPopup::Build(canvas->transform());
        HoldingsWiring::LinkConfirmPopup(*confirm);
        result = &UpgradeResultPopup::Build(canvas->transform());
        property = &PropertyPopup::Build(canvas->transform());
        // The property popup gets plain pointers to these two, which is why both are built before
        // it.
        property->upgradeResultPopup = result;
        property->confirmPopup = confirm;
        itemInfo = &ItemInfoPopup::Build(canvas->transform());
        itemInfo->LinkTo(links);
        specDetail = &SpecDetailPopup::Build(canvas->transform());
        runtime.RunFrame();
    }
    ~ScreensFixture() override {
        // The destructor body runs before the members are destroyed, so the lambdas that hold this
        // are gone by the time the recorders and the runtime go away.
        links = HoldingsLinks{};
        Engine::Log::SetConsoleEnabled(true);
    }

    // Taps a widget as a finger would and lets the frame deliver it.
    void Tap(Engine::GameObject& widget) {
        // A fatal failure here returns from Tap alone; the test that called it carries on with its
        // next line.
        ASSERT_TRUE(TestSupport::TapOnceShown(widget, [this] { runtime.RunFrame(); }));
    }
    void Tap(Engine::GameObject& root, const std::string& path) { Tap(Engine::UIDriver::Require(root, path)); }
    // An unset handle reads as an empty string, so a missing widget and a blank one look the same
    // to a test.
    static std::string TextOf(const Engine::Handle<Engine::Text>& text) { return text.Get() ? text.Get()->text : std::string(); }
    // Asks for activity in the whole hierarchy: an active object under an inactive parent counts
    // as not shown.
    static bool Shown(const Engine::Handle<Engine::GameObject>& object) {
        return object.Get() && object.Get()->activeInHierarchy();
    }
    static std::string General(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }
};

}  // namespace ScreensTest
