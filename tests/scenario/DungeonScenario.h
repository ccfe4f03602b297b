#pragma once

#include <string>

#include "GameScenario.h"
#include "engine/ui/UIDriver.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/FlowManager.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/BattleManager.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Scenario {

// The game of a player who has come a long way: past the guided tutorial, at a best stage, with the
// gold growth of that far a player, all saved and read back by a second start on the same device.
class DungeonScenario : public GameScenario {
protected:
    void StartAsVeteran(int32_t bestStage, int32_t growthLevel) {
        using namespace Kelvaran::Core;
        StartInBattle();
        GuideTutorialManager::Instance().SetBasicTutorialIdx(Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, true);
        KelvaranPlayerManager::Instance().SetBestStage(bestStage, true);
        KelvaranPlayerManager::Instance().SetLatestStage(bestStage, true);
        KelvaranGrowthManager& growth = KelvaranGrowthManager::Instance();
        for (int32_t idx = 1; idx < static_cast<int32_t>(growth.growthLevelList.size()); ++idx)
            growth.SetGrowthLevel(idx, growthLevel, true, true);
        // Twelve basic and three active skills owned and equipped; the party moves and casts by itself.
        KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        KelvaranSkillDockManager::DockPreset basic(4, std::vector<int32_t>(3, 0));
        for (int32_t set = 0; set < 4; ++set)
            for (int32_t slot = 0; slot < 3; ++slot) {
                const int32_t skill = set * 3 + slot + 1;
                holdings.EarnPropertyAmount(PropertyType::BasicSkill, skill, 1, true);
                basic[static_cast<size_t>(set)][static_cast<size_t>(slot)] = skill;
            }
        for (int32_t skill = 1; skill <= 3; ++skill) holdings.EarnPropertyAmount(PropertyType::ActiveSkill, skill, 1, true);
        KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
        dock.InitWithSavedData(SkillType::BasicSkill, basic, true);
        dock.InitWithSavedData(SkillType::ActiveSkill, {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, true);
        BattleManager::Instance().EnableAutoMove(true);
        BattleManager::Instance().EnableAutoSkill(true);
        SaveAndLoadManager::Instance().SyncData();
        StartInBattle();
        ASSERT_EQ(KelvaranPlayerManager::Instance().bestStage, bestStage) << "the second start did not read the save";
        ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        Play(1.5);
        CloseEveryScreen();
    }

    ::testing::AssertionResult TapPopupWidget(const std::string& name) { return TapWhenShown(PopupWidget(name)); }
    // The question of the shared confirmation popup, answered yes.
    ::testing::AssertionResult ConfirmQuestion() {
        auto* confirm = Kelvaran::Core::KelvaranPopupManager::Instance().confirmPopup.Get();
        if (!confirm || !confirm->isOpen()) return ::testing::AssertionFailure() << "no question is asked";
        return TapWhenShown(Engine::UIDriver::Require(confirm->gameObject(), "ConfirmButton"));
    }
};

}  // namespace Scenario
