/*
 * Builds a scene with the quest managers, the managers whose values they measure and the popups,
 * and gives derived tests helpers to read and operate it. The constructor loads the tables, links
 * the holdings, adds the managers, then builds the windows and links them. The link objects are
 * shared beyond one fixture, so the destructor empties them. Showing a quest tab leads from the
 * mission window through displayInnerTab to ShowMissionInnerTab, which calls DisplayTab on the
 * manager that owns the rows.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/assembly/HoldingsWiring.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestLinks.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"
#include "support/DataEventJournal.h"

namespace QuestRows {

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

// The main scene's quest owners over the shipped quest and product tables: the stat and holdings
// managers the quests measure, the reward door, the popup registry with the confirmation and the
// mission window. Data events are followed as while auto-saving; grants are not uploaded.
struct QuestRowsScene : ::testing::Test {
    // Declared first, so it is built before and destroyed after the other members; the components
    // that the pointers below refer to live in its scene.
    Engine::Runtime runtime;
    // A reference to the shared object, not a copy, so what is set here is what other users of
    // Current() see.
    HoldingsLinks& links = HoldingsLinks::Current();
    QuestLinks& questLinks = QuestLinks::Current();
    // This pointer and those below are set in the constructor. The scene owns the components, and
    // the fixture does not delete them.
    KelvaranAssetManager* assets = nullptr;
    KelvaranPlayerManager* player = nullptr;
    SummonManager* summons = nullptr;
    KelvaranPropertyManager* holdings = nullptr;
    DungeonManager* dungeons = nullptr;
    AdManager* ads = nullptr;
    PurchaseManager* purchases = nullptr;
    HeroManager* heroes = nullptr;
    OfflineRewardPopup* offline = nullptr;
    UIManager* ui = nullptr;
    ConfirmPopup* confirm = nullptr;
    MissionPopup* mission = nullptr;
    DailyQuestManager* daily = nullptr;
    WeeklyQuestManager* weekly = nullptr;
    RepeatableQuestManager* repeatable = nullptr;
    ProgressPassManager* pass = nullptr;
    DataEventJournal journal;
    // Read through a link at call time, so a test can switch it midway; serverTime works the same
    // way.
    bool autoSaving = true;
    std::string serverTime = "2024-06-12T01:00:00.000Z";  // Wednesday 10:00 KST

    QuestRowsScene() {
        Engine::Log::SetConsoleEnabled(false);
        // Cleared before the tables load, so counts left by an earlier test cannot size the lists.
        CORE_CONFIG::ResetFilledCounts();
        Engine::Scene& scene = runtime.activeScene();
        assets = &scene.CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
        // The fatal ASSERT macros cannot be used in a constructor, so set-up goes on after a
        // failure here.
        EXPECT_FALSE(assets->InitializationError());
        EXPECT_FALSE(assets->InitializeOnMainScene());
        scene.CreateGameObject("KelvaranAudioManager").AddComponent<KelvaranAudioManager>().LoadSoundBanks();
        ui = &UIManager::Build(scene);
        scene.CreateGameObject("Spec").AddComponent<KelvaranSpecManager>();
        holdings = &scene.CreateGameObject("Holdings").AddComponent<KelvaranPropertyManager>();
        scene.CreateGameObject("Rewards").AddComponent<RewardManager>();
        HoldingsWiring::LinkAll(links);
        // Set after LinkAll, so these empty functions replace whatever it linked.
        links.syncData = [] {};
        links.uploadToServer = [] {};
        Engine::GameObject& managers = scene.CreateGameObject("Managers");
        player = &managers.AddComponent<KelvaranPlayerManager>();
        summons = &managers.AddComponent<SummonManager>();
        dungeons = &managers.AddComponent<DungeonManager>();
        ads = &managers.AddComponent<AdManager>();
        purchases = &managers.AddComponent<PurchaseManager>();
        heroes = &managers.AddComponent<HeroManager>();
        daily = &managers.AddComponent<DailyQuestManager>();
        weekly = &managers.AddComponent<WeeklyQuestManager>();
        repeatable = &managers.AddComponent<RepeatableQuestManager>();
        pass = &managers.AddComponent<ProgressPassManager>();
        // An empty list is filled to the family's count, with -1 for daily and weekly and 0 for
        // repeatable. Passing false keeps set-up out of the journal.
        daily->SetQuestList({}, false);
        weekly->SetQuestList({}, false);
        repeatable->SetQuestList({}, false);

        Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        KelvaranPopupManager& registry = canvas.AddComponent<KelvaranPopupManager>();
        confirm = &ConfirmPopup::Build(canvas.transform());
        mission = &MissionPopup::Build(canvas.transform());
        offline = &scene.CreateGameObject("Offline").AddComponent<OfflineRewardPopup>();
        registry.confirmPopup = confirm;
        registry.missionPopup = mission;
        registry.offlineRewardPopup = offline;
        mission->confirmPopup = confirm;
        // These lambdas hold this but are stored in a shared object, so they must be dropped
        // before the fixture goes.
        questLinks.isAutoSaving = [this] { return autoSaving; };
        questLinks.missionPopup = [this] { return mission; };
        questLinks.offlineRewardPopup = [this] { return offline; };
        ui->services.confirmPopup = [this] { return confirm; };
        // As the scene builder links it: a shown inner tab is drawn by the owner of its rows.
        mission->myLastServerTime = [this] { return serverTime; };
        mission->displayInnerTab = [this](MissionCategory tab, int32_t inner) { ShowMissionInnerTab(tab, inner); };
        // Comes last, so the frame the constructor runs finds the objects built and linked.
        runtime.RunFrame();
    }
    ~QuestRowsScene() override {
        // A destructor body runs before the members are destroyed, so the lambdas are gone while
        // the runtime and its scene still exist.
        links = HoldingsLinks{};
        questLinks = QuestLinks{};
        CORE_CONFIG::ResetFilledCounts();
        Engine::Log::SetConsoleEnabled(true);
    }

    // Draws a shown inner tab of the mission window through the owner of its rows: the daily (0) and
    // weekly (1) quests with the server time, the repeatable quests (2), a progress-pass category.
    // The monthly pass's owner draws its own.
    void ShowMissionInnerTab(MissionCategory tab, int32_t innerTab) const {
        switch (tab) {
            case MissionCategory::Quest:
                // The managers are reached through Instance() here, not through the fixture's
                // pointers. An index other than 0, 1 or 2 is logged and draws nothing.
                if (innerTab == 0) DailyQuestManager::Instance().DisplayTab(serverTime);
                else if (innerTab == 1) WeeklyQuestManager::Instance().DisplayTab(serverTime);
                else if (innerTab == 2) RepeatableQuestManager::Instance().DisplayTab();
                else KelvaranTools::LogError(fmt::format("Mission window: no quest list {}", innerTab));
                return;
            case MissionCategory::ProgressPass: ProgressPassManager::Instance().DisplayTab(innerTab, -1, true); return;
            case MissionCategory::MonthlyPass: return;
        }
    }

    static std::vector<mpz_class> Values(std::initializer_list<long> values) {
        std::vector<mpz_class> list;
        for (long v : values) list.emplace_back(v);
        return list;
    }
    // The zero amount merely picks the reward type. The holding comes back as text, so tests
    // convert it with std::stol before adding to it.
    std::string Diamonds() const { return RewardManager::GetRewardCurrentValueForLog(Reward(RewardType::Diamond, 0)); }
    std::string HeroCrystals() const {
        return RewardManager::GetRewardCurrentValueForLog(Reward(RewardType::HeroCrystal, 0));
    }
    void Tap(Engine::GameObject& widget) {
        // A failed ASSERT leaves this helper, not the test that called it, so the test carries on
        // after a failed tap.
        ASSERT_TRUE(TestSupport::TapOnceShown(widget, [this] { runtime.RunFrame(); }));
    }
    std::string Toast() const { return ui->toastText.Get() ? ui->toastText.Get()->text : ""; }
    static std::string General(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }
    // A badge whose handle is empty counts as off, so callers need no null check.
    static bool On(const Engine::Handle<KelvaranNotification>& badge) { return badge.Get() && badge.Get()->isOn(); }
    static bool OnAs(const Engine::Handle<KelvaranNotification>& badge, NotificationType type) {
        // On comes first, so the handle is known to be set when the type is read.
        return On(badge) && badge.Get()->notiType == type;
    }
    // Opens the mission window on a quest list without the server-time fetch, as after one.
    void ShowQuestTab(int32_t innerTab) {
        // The qualified call runs the base class version directly, past anything MissionPopup adds
        // to opening.
        mission->KelvaranPopup::OpenPopup(false, false);
        mission->ActivateTab(static_cast<int32_t>(MissionCategory::Quest), false);
        // Follows the category switch and draws the list. For daily and weekly quests this passes
        // serverTime on, which can reset a list whose period is over.
        mission->ActivateQuestInnerTab(innerTab);
    }
};

}  // namespace QuestRows
