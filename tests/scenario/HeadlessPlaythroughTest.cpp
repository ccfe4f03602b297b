#include "DungeonScenario.h"

#include <chrono>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessPlaythrough.h"
#include "engine/core/Log.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/MonetaryType.h"
#include "game/common/SummonType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/ServerManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/common/ProgressPassCategory.h"
#include "game/common/PropertyType.h"
#include "game/common/SkillType.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/SupportEventPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "platform/EncryptedFileStore.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

// The headless run's player on the real main scene, from a new save: nothing but what the screen
// shows, tapped, dragged and typed into.
class HeadlessPlaythroughRun : public DungeonScenario {
protected:
    bool PlayAsHeadlessPlayer(HeadlessPlaythrough& playthrough, const std::function<bool()>& until, double maxSeconds) {
        const int64_t frames = static_cast<int64_t>(maxSeconds * 60.0 + 0.5);
        for (int64_t i = 0; i < frames && !runtime().quitRequested(); ++i) {
            runtime().RunFrame();
            narrator.Observe(runtime());
            playthrough.Act(runtime());
            if (until()) return true;
        }
        return false;
    }
    // The best stage in the player's row of the backend's idle table; -1 without a row.
    int BackendBestStage() {
        int best = -1;
        session->client().GetMyData("PlayerInfoIdle", {}, 1, [&best](const Platform::BackendAnswer& answer) {
            const nlohmann::json rows = answer.IsSuccess() ? answer.Rows() : nlohmann::json::array();
            if (!rows.empty() && rows[0].contains("BestStage")) best = std::stoi(rows[0]["BestStage"]["N"].get<std::string>());
        });
        session->client().Poll();
        return best;
    }
    static int32_t LastTutorialCondition() {
        const int32_t last = Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM - 1;
        return KelvaranAssetManager::Instance().GetGuideTutorialInfo(GuideTutorialManager::GetTutorialId(last))->progressCondition;
    }
};

// A new player plays every tutorial and the guide's goals past the last tutorial's step, fills the
// party, and the best stage reaches the save and the backend; coming back two hours later, the
// player collects the offline reward.
TEST_F(HeadlessPlaythroughRun, ANewPlayerPlaysEveryTutorialAndComesBackForTheOfflineReward) {
    Engine::LogCapture log;
    Open();
    HeadlessPlaythrough firstRun(1);
    const GuideTutorialManager* tutorials = nullptr;
    ASSERT_TRUE(PlayAsHeadlessPlayer(
        firstRun,
        [&tutorials] {
            if (!GuideTutorialManager::HasInstance() || !GuideQuestManager::HasInstance()) return false;
            tutorials = &GuideTutorialManager::Instance();
            return tutorials->currentBasicTutorialIdx == Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM &&
                   GuideQuestManager::Instance().guideQuestProgress > LastTutorialCondition();
        },
        1800.0))
        << "after half an hour: " << (tutorials ? tutorials->currentBasicTutorialIdx : -1) << " tutorials, guide quest "
        << (GuideQuestManager::HasInstance() ? GuideQuestManager::Instance().currentGuideQuestId : "none");
    EXPECT_EQ(Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, 22);
    EXPECT_TRUE(log.Contains("[player] signs in with Google"));
    EXPECT_TRUE(log.Contains("[player] walks with the joystick"));
    EXPECT_TRUE(log.Contains("[summary] 0:"));

    // The strongest heroes it met are in the party, and the party is full.
    ASSERT_TRUE(PlayAsHeadlessPlayer(
        firstRun,
        [] {
            const auto& party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes;
            return party && std::count(party->begin(), party->end(), 0) == 0;
        },
        600.0))
        << "the party never held three heroes";
    EXPECT_EQ(KelvaranPlayerManager::Instance().joinedCharacterNameTypes->size(), 3u);

    // Its own errands: the stage guide's rewards through the event hub, a look at the daily reward,
    // the mail received, summons with what it holds, a dungeon entered with a key, skills and gear
    // levelled with their copies, and auto growth once it opens. The stage guide's hero crystals
    // pay the guide's first hero summon goal, so the guide chain moves past it.
    const std::vector<std::string> habits = {"[player] claims the stage guide's rewards", "[player] looks at the daily reward",
                                             "[player] receives all the mail",
                                             "[player] opens the shop to summon with what it holds",
                                             "[player] opens the dungeons", "[player] levels up every one it can with their copies",
                                             "[player] turns auto growth on"};
    const auto pastFirstHeroSummonGoal = [] { return GuideQuestManager::Instance().currentGuideQuestId > "GQS_035"; };
    PlayAsHeadlessPlayer(
        firstRun,
        [&] {
            return pastFirstHeroSummonGoal() &&
                   std::all_of(habits.begin(), habits.end(), [&log](const std::string& habit) { return log.Contains(habit); });
        },
        2700.0);
    EXPECT_TRUE(pastFirstHeroSummonGoal()) << "the guide waits at " << GuideQuestManager::Instance().currentGuideQuestId;
    for (const std::string& habit : habits) EXPECT_TRUE(log.Contains(habit)) << habit;

    // The best stage is uploaded with the save.
    const int32_t best = KelvaranPlayerManager::Instance().bestStage;
    EXPECT_GE(best, 12) << "the guide's stage 12 was claimed on the way";
    ASSERT_TRUE(PlayAsHeadlessPlayer(firstRun, [&] { return BackendBestStage() >= best; }, 60.0))
        << "the backend holds best stage " << BackendBestStage() << ", not " << best;
    // The player quits; the save file the program leaves on the device holds the best stage too.
    const std::string account = ServerManager::Instance().myInDate;
    Quit();
    {
        Platform::EncryptedFileStoreOptions options;
        options.folder = folder;
        const Platform::EncryptedFileStore saved(options);
        ASSERT_EQ(saved.OpenResult().status, Platform::SaveOpenStatus::Opened) << saved.OpenResult().message;
        EXPECT_GE(saved.Get<int32_t>(account + "_BestStage", 0), best);
    }

    // Two hours later the same device opens the game: the save's best stage, and the offline reward.
    AdvanceServerClock(2h);
    Open();
    HeadlessPlaythrough secondRun(1);
    ASSERT_TRUE(PlayAsHeadlessPlayer(secondRun, [] { return KelvaranPlayerManager::HasInstance() &&
                                                             KelvaranPlayerManager::Instance().bestStage > 0; }, 120.0));
    EXPECT_GE(KelvaranPlayerManager::Instance().bestStage, best) << "the save did not hold the best stage";
    OfflineRewardPopup& offline = *KelvaranPopupManager::Instance().offlineRewardPopup;
    int32_t minutesShown = 0;
    ASSERT_TRUE(PlayAsHeadlessPlayer(
        secondRun,
        [&] {
            if (offline.isOpen()) minutesShown = offline.rewardMin();
            return log.Contains("[player] collects the offline reward");
        },
        120.0))
        << "no offline reward collected";
    EXPECT_GE(minutesShown, 118) << "the reward counts the two hours away";
    ASSERT_TRUE(PlayAsHeadlessPlayer(secondRun, [&] { return !offline.isOpen(); }, 15.0));
    EXPECT_EQ(offline.cannotReceivedMin, 0) << "the collected reward stays pending";
    EXPECT_EQ(log.CountContaining("[player] signs in with Google"), 1u) << "the second run signs in with the stored token";
}

// A player at the guide's goal of hero summon level 5 with no hero crystals but many gems buys the
// crystals with gems in the shop's offers, summons up to the level and claims the goal.
TEST_F(HeadlessPlaythroughRun, AtAHeroSummonGoalTheCrystalsShortAreBoughtWithGems) {
    Engine::LogCapture log;
    StartInBattle();
    KelvaranPlayerManager::Instance().SetBestStage(220, true);
    KelvaranPlayerManager::Instance().SetLatestStage(220, true);
    GuideQuestManager::Instance().SetGuideQuestProgress(215, true);
    SummonManager& summons = SummonManager::Instance();
    std::vector<int32_t> counts = summons.summonCountList;
    const auto hero = static_cast<size_t>(SummonType::Hero);
    counts[hero] = Kelvaran::CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[hero][3];
    summons.SetSummonCountList(counts, true);
    ASSERT_EQ(summons.GetSummonLevel(SummonType::Hero), 4);
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    holdings.SetMonetary(MonetaryType::HeroCrystal, 0, true);
    holdings.SetMonetary(MonetaryType::Diamond, 100000, true);
    // The stage guide's crystals were claimed on the way.
    KelvaranPopupManager::Instance().spireLifeGuidePopup->SetGuidePassNormalRewarded(SpireLifeGuidePopup::kStepCount - 1, true);
    SaveAndLoadManager::Instance().SyncData();

    Open();
    HeadlessPlaythrough player(1);
    ASSERT_TRUE(PlayAsHeadlessPlayer(
        player,
        [] { return GuideQuestManager::HasInstance() && GuideQuestManager::Instance().IsQuestLoaded() &&
                    GuideQuestManager::Instance().guideQuestProgress > 215; },
        900.0))
        << "the guide waits at " << GuideQuestManager::Instance().currentGuideQuestId << " with hero summon level "
        << SummonManager::Instance().GetSummonLevel(SummonType::Hero);
    EXPECT_TRUE(log.Contains("[player] buys 3000 HeroCrystal with gems for the summons"));
    EXPECT_GE(SummonManager::Instance().GetSummonLevel(SummonType::Hero), 5);
    EXPECT_LT(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond), 100000) << "the gems paid";
}

// A player past stage 300 who holds the strongest skills outside the docks (the active dock full of
// weaker ones), eight runes of the first kind, and the day's rewards of the events and the passes
// unclaimed: its round of errands docks the skills, merges the runes and claims the passes' and the
// events' rewards, all through the screen.
TEST_F(HeadlessPlaythroughRun, ItsErrandsDockTheStrongestSkillsMergeRunesAndClaimThePassesAndEvents) {
    Engine::LogCapture log;
    StartInBattle();
    KelvaranPlayerManager::Instance().SetBestStage(320, true);
    KelvaranPlayerManager::Instance().SetLatestStage(320, true);
    // The strongest basic and active skills there are, held and outside the docks; every slot of the
    // active dock holds one of the weakest active skills, so the strongest must take a weaker one's place.
    KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const auto byPower = [&dock](SkillType type) {
        const auto& skills = dock.idleKelvaranSkills[type == SkillType::BasicSkill ? 0 : 1];
        std::vector<int32_t> order;
        for (int32_t idx = 1; idx < static_cast<int32_t>(skills.size()); ++idx) order.push_back(idx);
        std::stable_sort(order.begin(), order.end(), [&skills](int32_t a, int32_t b) {
            return skills[static_cast<size_t>(a)].power < skills[static_cast<size_t>(b)].power;
        });
        return order;
    };
    const std::vector<int32_t> active = byPower(SkillType::ActiveSkill);
    const int32_t strongestActive = active.back();
    const int32_t strongestBasic = byPower(SkillType::BasicSkill).back();
    holdings.SetPropertyLevel(PropertyType::ActiveSkill, strongestActive, 1, true, true);
    holdings.SetPropertyLevel(PropertyType::BasicSkill, strongestBasic, 1, true, true);
    KelvaranSkillDockManager::DockPreset weakest = KelvaranSkillDockManager::GetEmptySkillDockPreset();
    size_t next = 0;
    for (auto& set : weakest)
        for (int32_t& slot : set) {
            slot = active[next++];
            holdings.SetPropertyLevel(PropertyType::ActiveSkill, slot, 1, true, true);
        }
    ASSERT_LT(next, active.size()) << "the strongest stays outside the dock";
    dock.InitWithSavedData(SkillType::ActiveSkill, weakest, true);
    ASSERT_FALSE(dock.IsSkillEquipped(SkillType::ActiveSkill, strongestActive));
    ASSERT_FALSE(dock.IsSkillEquipped(SkillType::BasicSkill, strongestBasic));
    KelvaranRuneManager::Instance().SetRuneCount(1, 8, true);
    const int32_t stagePass = static_cast<int32_t>(ProgressPassCategory::Stage);
    ASSERT_EQ(ProgressPassManager::Instance().GetFreeRewarded(stagePass, 0), -1);
    SaveAndLoadManager::Instance().SyncData();

    Open();
    HeadlessPlaythrough player(1);
    const auto done = [&] {
        if (!KelvaranSkillDockManager::HasInstance() || !KelvaranRuneManager::HasInstance() || !ProgressPassManager::HasInstance() ||
            !MonthlyPassManager::HasInstance() || !KelvaranPopupManager::HasInstance())
            return false;
        const KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
        return KelvaranSkillDockManager::Instance().IsSkillEquipped(SkillType::ActiveSkill, strongestActive) &&
               KelvaranSkillDockManager::Instance().IsSkillEquipped(SkillType::BasicSkill, strongestBasic) &&
               KelvaranRuneManager::Instance().GetRuneCount(1) == 0 && ProgressPassManager::Instance().GetFreeRewarded(stagePass, 0) >= 0 &&
               MonthlyPassManager::Instance().normalRewarded >= 0 &&
               popups.launchEventPopup->rewardedIndex == 0 && popups.supportEventPopup->rewardedIndex == 0;
    };
    ASSERT_TRUE(PlayAsHeadlessPlayer(player, done, 2400.0))
        << "skills docked: " << KelvaranSkillDockManager::Instance().IsSkillEquipped(SkillType::ActiveSkill, strongestActive)
        << KelvaranSkillDockManager::Instance().IsSkillEquipped(SkillType::BasicSkill, strongestBasic)
        << ", runes of the first kind: " << KelvaranRuneManager::Instance().GetRuneCount(1)
        << ", stage pass claimed to: " << ProgressPassManager::Instance().GetFreeRewarded(stagePass, 0)
        << ", monthly pass claimed to: " << MonthlyPassManager::Instance().normalRewarded << ", login event day: " << KelvaranPopupManager::Instance().launchEventPopup->rewardedIndex
        << ", support event day: " << KelvaranPopupManager::Instance().supportEventPopup->rewardedIndex;
    EXPECT_EQ(KelvaranRuneManager::Instance().GetRuneCount(7), 2) << "four copies make one of the next tier";
    const std::string activeId = KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType::ActiveSkill, strongestActive);
    const std::string basicId = KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType::BasicSkill, strongestBasic);
    const std::string weakestId = KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType::ActiveSkill, active.front());
    EXPECT_FALSE(KelvaranSkillDockManager::Instance().IsSkillEquipped(SkillType::ActiveSkill, active.front()))
        << "the weakest docked skill made way";
    for (const std::string& errand : {"[player] puts " + activeId + " in the place of the weaker " + weakestId,
                                      "[player] equips " + basicId + " in skill set", std::string("[player] merges every rune it can"),
                                      std::string("[player] claims the Stage pass's rewards"),
                                      std::string("[player] claims the monthly pass's rewards"),
                                      std::string("[player] claims the day's reward of the login event"),
                                      std::string("[player] claims the day's reward of the support event")})
        EXPECT_TRUE(log.Contains(errand)) << errand;
}

// A player at Vault level 11 with the Vault's keys alone enters it on its dungeon errand; clearing
// it opens the Vault's offer over the results. The player closes the offer, which covers the
// results' exit, by its close button, leaves the results and plays on in the stages.
TEST_F(HeadlessPlaythroughRun, AnOfferOverTheDungeonsResultsIsClosedAndThePlayerGoesOn) {
    Engine::LogCapture log;
    const int32_t difficulty = 10;  // the eleventh level, the first with an offer
    StartAsVeteran(KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Vault, difficulty), 1000);
    DungeonManager& dungeons = DungeonManager::Instance();
    std::vector<int32_t> levels(DungeonManager::kDungeonCount, 0);
    std::vector<int32_t> keys(DungeonManager::kDungeonCount, 0);
    const auto vault = static_cast<size_t>(Wrenfold::Tools::ToInt(DungeonType::Vault));
    levels[vault] = difficulty;
    keys[vault] = 3;
    dungeons.SetDungeonLevels(levels, true);
    dungeons.SetDungeonRemainingCounts(keys, true);
    dungeons.SetDungeonAdRemainingCounts(std::vector<int32_t>(DungeonManager::kDungeonCount, 0), true);
    SaveAndLoadManager::Instance().SyncData();

    Open();
    HeadlessPlaythrough player(1);
    const auto resultsOpen = [] {
        return KelvaranPopupManager::HasInstance() && KelvaranPopupManager::Instance().dungeonResultPopup.Get() &&
               KelvaranPopupManager::Instance().dungeonResultPopup->isOpen();
    };
    const auto offerOpen = [] {
        return KelvaranPopupManager::HasInstance() && KelvaranPopupManager::Instance().conditionalProductPopup.Get() &&
               KelvaranPopupManager::Instance().conditionalProductPopup->isOpen();
    };
    bool offerOverResults = false;
    ASSERT_TRUE(PlayAsHeadlessPlayer(
        player,
        [&] {
            offerOverResults = offerOverResults || (resultsOpen() && offerOpen());
            return offerOverResults && log.Contains("[player] leaves the dungeon's results");
        },
        1800.0))
        << "the offer over the results: " << offerOverResults << ", Vault level " << DungeonManager::Instance().dungeonLevels[vault];
    EXPECT_TRUE(log.Contains("[player] closes ConditionalProductPopup, which lies over ExitButton")) << "the offer was closed by its close button";
    EXPECT_FALSE(offerOpen());
    EXPECT_EQ(DungeonManager::Instance().dungeonLevels[vault], difficulty + 1);
    // Back in the stages, the player's round of errands goes on.
    const size_t linesBefore = log.CountContaining("[player] ");
    ASSERT_TRUE(PlayAsHeadlessPlayer(
        player,
        [&] { return BattleManager::Instance().currentBattleType == BattleType::Stage && log.CountContaining("[player] ") > linesBefore + 3; },
        600.0));
    EXPECT_FALSE(resultsOpen());
}

// A player whose gold pays every growth stat turns auto growth on and ticks every stat still to
// grow for it, the last ones of the list (Power bonus II, Health bonus II) too, which it then buys.
TEST_F(HeadlessPlaythroughRun, AutoGrowthIsOnWithEveryStatTickedAndBuysTheLastStats) {
    Engine::LogCapture log;
    StartAsVeteran(100, 200);
    KelvaranPropertyManager::Instance().SetMonetary(MonetaryType::Gold, mpz_class("1000000000000000000000000000000"), true);
    SaveAndLoadManager::Instance().SyncData();
    const std::vector<int32_t> lastStats = {10, 11};
    std::vector<int32_t> levelsBefore;
    for (int32_t stat : lastStats) levelsBefore.push_back(KelvaranGrowthManager::Instance().GetGrowthLevel(stat));

    Open();
    HeadlessPlaythrough player(1);
    const auto ticked = [](int32_t stat) {
        const GrowthPopup* growth = KelvaranPopupManager::HasInstance() ? KelvaranPopupManager::Instance().growthPopup.Get() : nullptr;
        return growth && static_cast<size_t>(stat) < growth->autoUpgradeStatusList.size() &&
               growth->autoUpgradeStatusList[static_cast<size_t>(stat)] == 1;
    };
    ASSERT_TRUE(PlayAsHeadlessPlayer(
        player,
        [&] {
            for (size_t n = 0; n < lastStats.size(); ++n)
                if (!ticked(lastStats[n]) || KelvaranGrowthManager::Instance().GetGrowthLevel(lastStats[n]) <= levelsBefore[n]) return false;
            return true;
        },
        600.0))
        << "stat 10 ticked " << ticked(10) << " at level " << KelvaranGrowthManager::Instance().GetGrowthLevel(10) << ", stat 11 ticked "
        << ticked(11) << " at level " << KelvaranGrowthManager::Instance().GetGrowthLevel(11);
    EXPECT_TRUE(log.Contains("[player] turns auto growth on"));
    const GrowthPopup& growth = *KelvaranPopupManager::Instance().growthPopup;
    for (int32_t stat : lastStats)
        EXPECT_TRUE(log.Contains("[player] ticks " + growth.growthEntries[static_cast<size_t>(stat)]->nameText + " for auto growth")) << stat;
    for (size_t stat = 1; stat < growth.growthEntries.size(); ++stat)
        if (!growth.growthEntries[stat]->maxLevelObj) { EXPECT_TRUE(ticked(static_cast<int32_t>(stat))) << "stat " << stat << " left out"; }
}

}  // namespace
}  // namespace Scenario
