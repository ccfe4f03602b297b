#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/heroes/SynergyIcon.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "support/DataEventRecorder.h"
#include "support/SynergyTable.h"

namespace Kelvaran::Core {
namespace {

using A = SynergyAttribute;
using Dock = KelvaranSkillDockManager::DockPreset;

struct SkillDockTest : ::testing::Test {
    Engine::Runtime runtime;
    KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    KelvaranSynergyManager& synergy = KelvaranSynergyManager::Instance();
    TestSupport::DataEventRecorder recorder;

    void SetUp() override {
        // Skill n carries Fire, and Sage when n is even.
        dock.SetServices({.getIdleSkillAttributes = [](SkillType, int32_t idx) {
            return idx % 2 ? std::vector<A>{A::Fire} : std::vector<A>{A::Fire, A::Sage};
        }});
        synergy.SetServices({.getSynergyInfo = [](A a) { return TestSupport::SynergyWithSteps(a, {2, 4}); }});
    }
};

TEST_F(SkillDockTest, SavedSetsEquipAndReadBack) {
    EXPECT_EQ(KelvaranSkillDockManager::GetEmptySkillDockPreset(), Dock(4, std::vector<int32_t>(3, 0)));
    const Dock saved = {{1, 2, 0}, {0, 0, 0}, {3, 0, 0}, {0, 0, 24}};
    dock.InitWithSavedData(SkillType::BasicSkill, saved, true);
    EXPECT_EQ(dock.GetSkillDockPresetList(SkillType::BasicSkill), saved);
    EXPECT_EQ(dock.GetSkillDockPresetListFlatten(SkillType::BasicSkill),
              (std::vector<int32_t>{1, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 24}));
    EXPECT_EQ(recorder.Count(DataEventType::ModifySkillDockPresetBasic), 1u);
    EXPECT_TRUE(dock.IsSkillEquipped(SkillType::BasicSkill, 24));
    EXPECT_FALSE(dock.IsSkillEquipped(SkillType::ActiveSkill, 24));
    EXPECT_EQ(synergy.GetAttributeCount(A::Fire), 4);
    EXPECT_EQ(synergy.GetAttributeCount(A::Sage), 2);
    EXPECT_EQ(KelvaranSkillDockManager::ConvertFlattenTo2D(dock.GetSkillDockPresetListFlatten(SkillType::BasicSkill)), saved);
    EXPECT_EQ(KelvaranSkillDockManager::ConvertFlattenTo2D({1, 2, 3}), std::nullopt);
}

TEST_F(SkillDockTest, CooldownsAndBansDecideWhichSetsMayFire) {
    runtime.RegisterScene("Field", [](Engine::Scene&) {});
    runtime.LoadScene("Field");
    runtime.RunFrame();
    KelvaranSkillDockManager& field = KelvaranSkillDockManager::Instance();
    field.InitWithSavedData(SkillType::ActiveSkill, {{0, 5, 7}, {0, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    EXPECT_EQ(field.GetEquippedSkillIndices(SkillType::ActiveSkill, 0), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(field.AvailableActiveSkillNums(), (std::vector<int32_t>{0, 2, 3}));
    field.TriggerCooldown(SkillType::ActiveSkill, 2, 1.0f);
    field.BanActiveSkillSlot(3);
    EXPECT_FALSE(field.CanUseActiveSkill(3)) << "banned, though off cooldown";
    EXPECT_EQ(field.AvailableActiveSkillNums(), (std::vector<int32_t>{0}));
    field.TriggerCooldown(SkillType::BasicSkill, 1, 1.0f);
    EXPECT_FALSE(field.CanUseBasicSkill(1));
    EXPECT_TRUE(field.CanUseBasicSkill(0));
    runtime.RunSeconds(1.05);
    EXPECT_TRUE(field.CanUseBasicSkill(1));
    EXPECT_EQ(field.AvailableActiveSkillNums(), (std::vector<int32_t>{0, 2}));
    field.TriggerCooldown(SkillType::ActiveSkill, 0, 5.0f);
    field.ResetCooldownList();  // a battle starts
    EXPECT_EQ(field.AvailableActiveSkillNums(), (std::vector<int32_t>{0, 2, 3}));
}

TEST_F(SkillDockTest, DamagedSavedSetsLeaveTheDockEmpty) {
    const std::vector<Dock> damaged = {
        {{1, 2, 3}},                                        // one set
        {{1, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},          // a short set
        {{1, 2, 25}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},      // no skill 25
        {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Dock& data : damaged) {
        dock.InitWithSavedData(SkillType::ActiveSkill, {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, false);
        dock.InitWithSavedData(SkillType::ActiveSkill, data, false);
        EXPECT_EQ(dock.GetSkillDockPresetList(SkillType::ActiveSkill), KelvaranSkillDockManager::GetEmptySkillDockPreset());
        EXPECT_EQ(synergy.GetAttributeCount(A::Fire), 0);
    }
}

TEST_F(SkillDockTest, RemovingASkillEmptiesEverySlotAndReappliesTheSynergies) {
    dock.InitWithSavedData(SkillType::BasicSkill, {{4, 0, 0}, {4, 1, 0}, {0, 0, 0}, {0, 0, 4}}, false);
    auto& hub = KelvaranSpecManager::Instance();
    synergy.ReApplySynergy();
    EXPECT_TRUE(hub.HasBuff("SYN_13"));  // Sage from the three copies of skill 4
    dock.RemoveSkill(SkillType::BasicSkill, 4, true);
    EXPECT_FALSE(dock.IsSkillEquipped(SkillType::BasicSkill, 4));
    EXPECT_TRUE(dock.IsSkillEquipped(SkillType::BasicSkill, 1));
    EXPECT_EQ(recorder.Count(DataEventType::ModifySkillDockPresetBasic), 3u);
    EXPECT_EQ(synergy.GetAttributeCount(A::Sage), 0);
    EXPECT_FALSE(hub.HasBuff("SYN_13"));
    EXPECT_FALSE(hub.HasBuff("SYN_03"));  // Fire at 1 is below its first step
    dock.EquipSkill(SkillType::BasicSkill, 0, 0, 3, false);
    synergy.ReApplySynergy();
    ASSERT_TRUE(hub.HasBuff("SYN_03"));
    EXPECT_EQ(hub.GetBuffs("SYN_03")->front().buffValue.ToDouble(), 1.0);  // the first step
    EXPECT_FALSE(dock.EquipSkill(SkillType::BasicSkill, 4, 0, 1, true));
    EXPECT_FALSE(dock.EquipSkill(SkillType::BasicSkill, 0, 3, 1, true));
}

TEST_F(SkillDockTest, ResetEmptiesBothDocksAndSurvivesMissingSkillTables) {
    dock.InitWithSavedData(SkillType::ActiveSkill, {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false);
    dock.UnfoldSkillDockEntries(SkillType::ActiveSkill);
    dock.Reset();
    EXPECT_EQ(dock.GetSkillDockPresetList(SkillType::ActiveSkill), KelvaranSkillDockManager::GetEmptySkillDockPreset());
    EXPECT_EQ(dock.unfoldedState, -1);
    EXPECT_EQ(synergy.GetAttributeCount(A::Fire), 0);
    ASSERT_EQ(dock.idleKelvaranSkills[0].size(), 1u);  // no skill table loaded: only the empty entry
}

TEST_F(SkillDockTest, FoldAndEquipModeState) {
    dock.RecordStartSortingOrders({10, 11});
    dock.EnterEquipMode(SkillType::ActiveSkill);
    EXPECT_EQ(dock.unfoldedState, 1);
    EXPECT_TRUE(dock.isEquipMode[1]);
    dock.SetCanvasGroupSortingLayer(SkillType::ActiveSkill, 99);
    dock.EnterEquipMode(SkillType::BasicSkill);  // folds the active dock first
    EXPECT_EQ(dock.unfoldedState, 0);
    EXPECT_FALSE(dock.isEquipMode[1]);
    EXPECT_EQ(dock.sortingOrders, (std::array<int32_t, 2>{10, 11}));
    dock.ExitUnfoldedView();
    EXPECT_EQ(dock.unfoldedState, -1);
    EXPECT_FALSE(dock.isUnfoldedViewOpen);
    EXPECT_FLOAT_EQ(dock.dockOpacity, 0.87f);
}

TEST(SynergyRules, KeysStepsAndTheSortedSummary) {
    Engine::Runtime runtime;
    auto& synergy = KelvaranSynergyManager::Instance();
    EXPECT_EQ(KelvaranSynergyManager::GetSynergyStepKey(A::Iron), "SYN_02");
    EXPECT_EQ(KelvaranSynergyManager::GetSynergyStepKey(A::Knight), "SYN_18");
    EXPECT_EQ(KelvaranSynergyManager::GetMaxSynergyBuffKey(true), "MAX_SYNERGY_BUFF_ELEM");
    EXPECT_EQ(KelvaranSynergyManager::GetMaxSynergyBuffKey(false), "MAX_SYNERGY_BUFF_CLASS");
    EXPECT_EQ(SynergyIcon::GetSynergyIconName(A::Knight), "SynergyIcons_18");
    const auto steps = TestSupport::SynergyWithSteps(A::Iron, {2, 4, 6})->synergySteps;
    EXPECT_EQ(KelvaranSynergyManager::GetReachedStep(steps, 1), -1);
    EXPECT_EQ(KelvaranSynergyManager::GetReachedStep(steps, 5), 1);
    EXPECT_EQ(KelvaranSynergyManager::GetReachedStep(steps, 9), 2);
    synergy.AddSynergy(A::Water, 2);
    synergy.AddSynergy(A::Earth, 2);
    synergy.AddSynergy(A::Witch, 3);
    EXPECT_EQ(synergy.GetSortedSynergyList(), (std::vector<std::pair<int32_t, int32_t>>{{2, -4}, {2, -1}, {3, -17}}));
    synergy.maxSynergyClass = A::Witch;
    synergy.ResetSynergyCnt();
    synergy.ResetMaxSynergyAttributes();
    EXPECT_TRUE(synergy.GetSortedSynergyList().empty());
    EXPECT_EQ(synergy.maxSynergyClass, A::All);
    synergy.synergyScrollPosition = 0.5f;
    synergy.InvokeRefreshScrollRectPosition();
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(synergy.synergyScrollPosition, 0.0f);
}

}  // namespace
}  // namespace Kelvaran::Core
