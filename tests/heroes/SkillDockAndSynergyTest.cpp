/*
 * Checks the two skill docks, basic and active, with four sets of three slots each, and the
 * synergy counts that the equipped skills feed. Loading, equipping and removing skills move the
 * counts; ReApplySynergy then turns counts into buffs in the stat hub and updates the strip. Sets
 * and slots count from 0, and skill number 0 stands for an empty slot. The dock tests cover saved
 * data, cooldowns, bans, unlocks and the folded and unfolded views; the synergy tests cover the
 * thresholds and the order of the strip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroesScene.h"
#include "game/holdings/SynergyIcon.h"
#include "game/tools/NumberFormat.h"

namespace HeroesTest {
namespace {

using Dock = KelvaranSkillDockManager::DockPreset;

// Basic skill n carries element (n - 1) % 10 + 1 and class (n - 1) % 8 + 11 of the shipped table:
// skill 3 is Fire and Sage, 13 Fire and Hunter, 23 Fire and Witch, 7 Wind and Witch.
struct SkillDockTest : HeroesScene {
    // Clears counts that building the scene may have left; the leader's Water 1 and Sage 1 remain,
    // as the strip test shows.
    SkillDockTest() { synergy->ResetSynergyCnt(); }
    SkillDockEntry& Set(SkillType type, int32_t set) { return *dock->Entry(type, set); }
};

TEST_F(SkillDockTest, SavedSetsEquipAndReadBack) {
    EXPECT_EQ(KelvaranSkillDockManager::GetEmptySkillDockPreset(), Dock(4, std::vector<int32_t>(3, 0)));
    const Dock saved = {{3, 13, 0}, {0, 0, 0}, {23, 0, 0}, {0, 0, 24}};
    dock->InitWithSavedData(SkillType::BasicSkill, saved, true);
    EXPECT_EQ(dock->GetSkillDockPresetList(SkillType::BasicSkill), saved);
    // The flat place is set * 3 + slot: skill 23 in set 2, slot 0 lands at 6, and skill 24 in set
    // 3, slot 2 at 11.
    EXPECT_EQ(dock->GetSkillDockPresetListFlatten(SkillType::BasicSkill),
              (std::vector<int32_t>{3, 13, 0, 0, 0, 0, 23, 0, 0, 0, 0, 24}));
    // The outer list holds the basic dock and then the active one, and empty slots are dropped.
    EXPECT_EQ(dock->GetEquippedSkillList(), (std::vector<std::vector<int32_t>>{{3, 13, 23, 24}, {}}));
    EXPECT_EQ(recorder.Count(DataEventType::ModifySkillDockPresetBasic), 1u);
    EXPECT_TRUE(dock->IsSkillEquipped(SkillType::BasicSkill, 24));
    EXPECT_FALSE(dock->IsSkillEquipped(SkillType::ActiveSkill, 24));
    EXPECT_EQ(dock->GetEquippedSkillSetNum(SkillType::BasicSkill, 23), 2);
    // Skill 5 sits in no set, which is reported as -1 because 0 is a valid set number.
    EXPECT_EQ(dock->GetEquippedSkillSetNum(SkillType::BasicSkill, 5), -1);
    EXPECT_EQ(synergy->GetAttributeCount(A::Fire), 3);
    EXPECT_EQ(synergy->GetAttributeCount(A::Sage), 2);  // skill 3 and the Sage leader
    EXPECT_EQ(KelvaranSkillDockManager::ConvertFlattenTo2D(dock->GetSkillDockPresetListFlatten(SkillType::BasicSkill)), saved);
    // Three values cannot fill the twelve places of a dock, so the result is empty rather than a
    // partly filled dock.
    EXPECT_EQ(KelvaranSkillDockManager::ConvertFlattenTo2D({1, 2, 3}), std::nullopt);
    const KelvaranSkill& skill = dock->idleKelvaranSkills[1][5];
    EXPECT_EQ(skill.referenceIdx, 5);
    EXPECT_EQ(skill.dealingType, DealingType::ActiveSkill);
    EXPECT_EQ(skill.kelvaranIdleSkillType, KelvaranIdleSkillType::Active);
}

TEST_F(SkillDockTest, CooldownsAndBansDecideWhichSetsMayFire) {
    dock->InitWithSavedData(SkillType::ActiveSkill, {{0, 5, 7}, {0, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    EXPECT_EQ(dock->GetEquippedSkillIndices(SkillType::ActiveSkill, 0), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(dock->AvailableActiveSkillNums(), (std::vector<int32_t>{0, 2, 3}));
    dock->TriggerCooldown(SkillType::ActiveSkill, 2, 1.0f);
    dock->BanActiveSkillSlot(3);
    EXPECT_FALSE(dock->CanUseActiveSkill(3)) << "banned, though off cooldown";
    EXPECT_EQ(dock->AvailableActiveSkillNums(), (std::vector<int32_t>{0}));
    dock->TriggerCooldown(SkillType::BasicSkill, 1, 1.0f);
    EXPECT_FALSE(dock->CanUseBasicSkill(1));
    // No basic skill has been equipped in this test, so the answer depends on the cooldown and not
    // on what the set holds.
    EXPECT_TRUE(dock->CanUseBasicSkill(0));
    runtime.RunFrames(3);
    EXPECT_TRUE(Shown(&Set(SkillType::BasicSkill, 1).cooldownImage->gameObject())) << "the countdown shows";
    runtime.RunSeconds(1.05);
    EXPECT_FALSE(Shown(&Set(SkillType::BasicSkill, 1).cooldownImage->gameObject()));
    EXPECT_TRUE(dock->CanUseBasicSkill(1));
    // Time has ended the cooldown of set 2 as well, while set 3 stays out: a ban does not run off.
    EXPECT_EQ(dock->AvailableActiveSkillNums(), (std::vector<int32_t>{0, 2}));
    dock->TriggerCooldown(SkillType::ActiveSkill, 0, 5.0f);
    // Drops the five seconds on set 0 and the ban on set 3 together, so the three filled sets are
    // all back.
    dock->ResetCooldownList();  // a battle starts
    EXPECT_EQ(dock->AvailableActiveSkillNums(), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_FALSE(Shown(&Set(SkillType::ActiveSkill, 0).cooldownImage->gameObject()));
}

TEST_F(SkillDockTest, TheCountdownShowsEveryTenthOfASecondLeft) {
    dock->InitWithSavedData(SkillType::BasicSkill, {{0, 0, 0}, {3, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false);
    SkillDockEntry& entry = Set(SkillType::BasicSkill, 1);
    // A short one, and one whose label loses a digit on the way.
    for (const float cooldown : {2.0f, 10.5f}) {
        dock->TriggerCooldown(SkillType::BasicSkill, 1, cooldown);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 1000; ++frame) {
            runtime.RunFrames(1);
            if (!Shown(&entry.cooldownImage->gameObject())) break;
            if (shown.empty() || shown.back() != entry.cooldownText->text) shown.push_back(entry.cooldownText->text);
        }
        // 2.0 and 10.5 are exact in binary, so the cast gives 20 and 105 with nothing cut off. The
        // second countdown goes from 10.0 to 9.9 at index 6.
        const auto tenths = static_cast<size_t>(cooldown * 10.0f);
        // From 2.0 down to 0.1 there are 20 labels, and 19 are accepted, so the very last may be
        // missing. The fatal form also keeps front() from being called on an empty list.
        ASSERT_GE(shown.size(), tenths - 1) << cooldown;
        EXPECT_EQ(shown.front(), NumberFormat::Format(static_cast<double>(cooldown), "0.0").value_or("")) << cooldown;
        // Each tenth in turn, none skipped: the label follows the clock though it is written only on a change.
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], NumberFormat::Format(static_cast<double>(tenths - i) / 10.0, "0.0").value_or(""))
                << cooldown << " " << i;
    }
}

TEST_F(SkillDockTest, ASetsCooldownIsTheMeanOfItsSkillsAndAnEmptySetHasNone) {
    dock->InitWithSavedData(SkillType::BasicSkill, {{1, 2, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false);
    const auto& skills = dock->idleKelvaranSkills[0];
    // The empty third slot does not enter the mean, which divides by 2. The result is then scaled
    // by the hub's multiplier and does not fall under 0.1.
    const float mean = (skills[1].skillCooldown + skills[2].skillCooldown) / 2.0f;
    EXPECT_FLOAT_EQ(dock->GetCurrentSkillSetCooldown(SkillType::BasicSkill, 0),
                    std::max(0.1f, mean * static_cast<float>(hub->basicSkillCooldownMultiplier())));
    EXPECT_FLOAT_EQ(dock->GetCurrentSkillSetCooldown(SkillType::BasicSkill, 1), -1.0f);
    dock->EnterUnfoldedView(SkillType::BasicSkill);
    EXPECT_EQ(dock->skillUnfoldSkillSetCooldownTexts[1]->text, "-");
    EXPECT_EQ(dock->skillUnfoldSkillSetTexts[2]->text, KelvaranTools::GetLocalizedString("General", "SKILL_SET_N", 3));
}

TEST_F(SkillDockTest, DamagedSavedSetsLeaveTheDockEmpty) {
    const std::vector<Dock> damaged = {
        {{1, 2, 3}},                                    // one set
        {{1, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},      // a short set
        {{1, 2, 25}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // no skill 25
        {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Dock& data : damaged) {
        dock->RemoveAllSkills(SkillType::ActiveSkill);
        // A dock is taken whole or not at all: in the third case skills 1 and 2 are valid, yet the
        // 25 keeps them out too.
        dock->InitWithSavedData(SkillType::ActiveSkill, data, false);
        EXPECT_EQ(dock->GetSkillDockPresetList(SkillType::ActiveSkill), KelvaranSkillDockManager::GetEmptySkillDockPreset());
        EXPECT_EQ(synergy->GetAttributeCount(A::Fire), 0);
    }
}

TEST_F(SkillDockTest, RemovingASkillEmptiesEverySlotAndReappliesTheSynergies) {
    // The same skill may stand in several sets and counts once for each place. Fire is 3 + 1 = 4,
    // and Sage is 3 plus the leader's 1.
    dock->InitWithSavedData(SkillType::BasicSkill, {{3, 0, 0}, {3, 13, 0}, {0, 0, 0}, {0, 0, 3}}, false);
    synergy->ReApplySynergy();
    EXPECT_TRUE(hub->HasBuff("SYN_13"));  // Sage: three copies of skill 3 and the leader
    EXPECT_TRUE(hub->HasBuff("SYN_03"));  // Fire: four skills
    recorder.Clear();
    dock->RemoveSkill(SkillType::BasicSkill, 3, true);
    EXPECT_FALSE(dock->IsSkillEquipped(SkillType::BasicSkill, 3));
    EXPECT_TRUE(dock->IsSkillEquipped(SkillType::BasicSkill, 13));
    // One event for each of the three places emptied; RemoveAllSkills below sends one for the
    // whole dock.
    EXPECT_EQ(recorder.Count(DataEventType::ModifySkillDockPresetBasic), 3u);
    EXPECT_EQ(synergy->GetAttributeCount(A::Sage), 1);
    EXPECT_FALSE(hub->HasBuff("SYN_13"));
    EXPECT_FALSE(hub->HasBuff("SYN_03"));  // Fire at 1 is below its first step
    // Skills 13 and 23 bring Fire back to 2, enough for its first step; the ReApplySynergy call
    // after it registers the buff.
    Set(SkillType::BasicSkill, 0).EquipSkill(0, 23, false);
    synergy->ReApplySynergy();
    ASSERT_TRUE(hub->HasBuff("SYN_03"));
    EXPECT_NEAR(hub->GetBuffs("SYN_03")->front().buffValue.ToDouble(), 0.2, 1e-9);  // the first step
    recorder.Clear();
    dock->RemoveAllSkills(SkillType::BasicSkill);
    EXPECT_EQ(recorder.Count(DataEventType::ModifySkillDockPresetBasic), 1u);
    EXPECT_EQ(synergy->GetAttributeCount(A::Fire), 0);
}

// Back at the title only the display is emptied; the title resets the counts itself, and the save
// layer then fills the docks again.
TEST_F(SkillDockTest, ResetEmptiesTheDocksOnScreenOnlyAndALoginAfterItCountsOnce) {
    dock->InitWithSavedData(SkillType::ActiveSkill, {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false);
    dock->UnfoldSkillDockEntries(SkillType::ActiveSkill);
    const int32_t counted = synergy->GetAttributeCount(SynergyAttribute::Warlock);
    dock->Reset();
    EXPECT_EQ(dock->GetSkillDockPresetList(SkillType::ActiveSkill), KelvaranSkillDockManager::GetEmptySkillDockPreset());
    EXPECT_EQ(dock->unfoldedState, -1);
    EXPECT_EQ(synergy->GetAttributeCount(SynergyAttribute::Warlock), counted) << "the counts are the title's to reset";
    // Without this the reload would add the same skills to the counts that Reset left standing,
    // and Warlock would end above the first figure.
    synergy->ResetSynergyCnt();
    dock->InitWithSavedData(SkillType::ActiveSkill, {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false);
    EXPECT_EQ(synergy->GetAttributeCount(SynergyAttribute::Warlock), counted);
    // Skill numbers serve as indices, so 24 skills need 25 places, the first belonging to no
    // skill.
    ASSERT_EQ(dock->idleKelvaranSkills[0].size(), 25u);
}

TEST_F(SkillDockTest, SlotsUnlockByBestStage) {
    party->bestStage = 49;
    // The best stage was set by plain assignment, so the event is handed to the dock directly to
    // make it refresh its locks.
    dock->OnWFEvent(DataEvent(DataEventType::ModifyBestStage, ""));
    SkillDockEntry& first = Set(SkillType::BasicSkill, 0);
    EXPECT_FALSE(first.unlockObjs[0]->activeSelf());
    EXPECT_TRUE(first.unlockObjs[1]->activeSelf());
    EXPECT_EQ(first.unlockStageTexts[1]->text, "50");
    EXPECT_EQ(first.unlockStageTexts[2]->text, "130");
    SkillDockEntry& fourth = Set(SkillType::BasicSkill, 3);
    // The fourth set has an open slot at stage 49 and none at 29, so its first slot opens in
    // between. The glow needs a slot that is both open and empty.
    EXPECT_FALSE(fourth.lockedIconObj->activeSelf());
    EXPECT_TRUE(fourth.isEmptyGlowShown());
    party->bestStage = 29;
    dock->OnWFEvent(DataEvent(DataEventType::ModifyBestStage, ""));
    EXPECT_TRUE(fourth.lockedIconObj->activeSelf());
    EXPECT_FALSE(fourth.isEmptyGlowShown()) << "no unlocked slot";
}

TEST_F(SkillDockTest, TheFaceShowsTheSkillsInSlotOrder) {
    SkillDockEntry& entry = Set(SkillType::BasicSkill, 0);
    entry.EquipSkill(0, 3, false);
    entry.EquipSkill(2, 7, false);
    EXPECT_EQ(entry.equippedCnt, 2);
    EXPECT_EQ(entry.equippedSkillIcons[0]->propertyIdx, 3);
    // The face closes gaps: skill 7 lies in slot 2 but is the second icon, and face place 2 stays
    // off because only two skills are equipped.
    EXPECT_EQ(entry.equippedSkillIcons[1]->propertyIdx, 7);
    EXPECT_FALSE(entry.equippedSlots[2]->activeSelf());
    EXPECT_EQ(entry.faceFrameSprite, "SkillDockEntryFrame_Circle_Half_Left");
    EXPECT_TRUE(entry.isEmptyGlowShown()) << "slot 1 is open and empty";
    entry.EquipSkill(1, 13, false);
    EXPECT_FALSE(entry.isEmptyGlowShown());
    EXPECT_EQ(entry.faceFrameSprite, "SkillDockEntryFrame_Circle_Three_0");
}

TEST_F(SkillDockTest, TheWitchMaxSynergyRaisesTheSetsOfItsSkills) {
    dock->InitWithSavedData(SkillType::BasicSkill, {{0, 0, 0}, {0, 0, 0}, {23, 7, 0}, {0, 0, 0}}, false);
    synergy->maxSynergyClass = A::Witch;
    dock->ReCalculateSkillSetDamageDelta();
    // The delta list is indexed one above the set: entry 3 belongs to set 2, whose skills 23 and 7
    // are both Witch, while the text list below uses the set index itself. The factor 1.4 is shown
    // as +40 percent.
    EXPECT_DOUBLE_EQ(dock->skillSetDamageDelta[3], 1.4);
    EXPECT_DOUBLE_EQ(dock->skillSetDamageDelta[1], 1.0);
    dock->EnterUnfoldedView(SkillType::BasicSkill);
    EXPECT_EQ(dock->skillUnfoldSkillSetDamageDeltaTexts[2]->text,
              "+" + KelvaranTools::GetLocalizedString("General", "PERCENT_N", "40"));
    synergy->maxSynergyClass = A::Sage;
    dock->ReCalculateSkillSetDamageDelta();
    for (double delta : dock->skillSetDamageDelta) EXPECT_DOUBLE_EQ(delta, 1.0);
}

TEST_F(SkillDockTest, EquipModeFoldsTheOtherDockAndTheBackKeyLeavesIt) {
    dock->EnterUnfoldedView(SkillType::BasicSkill);
    // 0 is the basic dock, 1 the active one and -1 neither.
    EXPECT_EQ(dock->unfoldedState, 0);
    EXPECT_EQ(dock->basicSkillDockCanvas->sortingOrder, dock->shadowDimmingCanvas->sortingOrder + 2);
    dock->EnterEquipMode(SkillType::ActiveSkill);
    EXPECT_EQ(dock->unfoldedState, 1);
    EXPECT_TRUE(Set(SkillType::BasicSkill, 0).isFolded);
    EXPECT_FALSE(Set(SkillType::ActiveSkill, 0).isFolded);
    EXPECT_TRUE(Set(SkillType::ActiveSkill, 0).equipButtons[0]->gameObject().activeSelf());
    dock->OnPopUIStack();
    EXPECT_EQ(dock->unfoldedState, -1);
    EXPECT_FALSE(dock->isUnfoldedViewOpen);
    EXPECT_FLOAT_EQ(dock->basicSkillDockCanvasGroup->alpha, KelvaranSkillDockManager::kFoldedOpacity);
}

TEST_F(SkillDockTest, EquippingThroughThePropertyPopupMovesTheCountsAndShowsTheGaps) {
    holdings->SetPropertyLevel(PropertyType::BasicSkill, 3, 1, true, false);
    property->OpenPopup(false);
    property->DisplayEquipSkill(SkillType::BasicSkill, 3);
    ASSERT_EQ(dock->unfoldedState, 0);
    runtime.RunSeconds(1.0);  // the slots spread out from under the set's button
    syncs = 0;
    Tap(Set(SkillType::BasicSkill, 1).equipButtons[0]->gameObject());
    EXPECT_EQ(dock->GetEquippedSkillIndices(SkillType::BasicSkill, 1), (std::vector<int32_t>{3}));
    EXPECT_EQ(synergy->GetAttributeCount(A::Fire), 1);
    EXPECT_FALSE(property->isEquipMode());
    EXPECT_EQ(syncs, 1);
    // The fixture's link writes these entries, and 13 is Sage. Removing the skill has to report
    // the change again, which is why the list is cleared in between.
    EXPECT_NE(std::find(gaps.begin(), gaps.end(), "synergy:13"), gaps.end()) << "the Sage's power moved";
    gaps.clear();
    Set(SkillType::BasicSkill, 1).OnClickRemoveButton(0);
    EXPECT_EQ(synergy->GetAttributeCount(A::Fire), 0);
    EXPECT_NE(std::find(gaps.begin(), gaps.end(), "synergy:13"), gaps.end());
}

TEST(SynergyRules, KeysSteps) {
    EXPECT_EQ(KelvaranSynergyManager::GetSynergyStepKey(A::Iron), "SYN_02");
    EXPECT_EQ(KelvaranSynergyManager::GetSynergyStepKey(A::Knight), "SYN_18");
    EXPECT_EQ(KelvaranSynergyManager::GetMaxSynergyBuffKey(true), "MAX_SYNERGY_BUFF_ELEM");
    EXPECT_EQ(KelvaranSynergyManager::GetMaxSynergyBuffKey(false), "MAX_SYNERGY_BUFF_CLASS");
    EXPECT_EQ(SynergyIcon::GetSynergyIconName(A::Knight), "SynergyIcons_18");
    std::vector<SynergyStep> steps;
    for (int32_t count : {2, 4, 6}) steps.push_back(SynergyStep{count, {}});
    // With steps at 2, 4 and 6, a count of 1 reaches none, 5 reaches index 1 because it lies
    // between 4 and 6, and 9 stays at the last index, 2.
    EXPECT_EQ(KelvaranSynergyManager::GetReachedStep(steps, 1), -1);
    EXPECT_EQ(KelvaranSynergyManager::GetReachedStep(steps, 5), 1);
    EXPECT_EQ(KelvaranSynergyManager::GetReachedStep(steps, 9), 2);
    EXPECT_EQ(KelvaranSynergyManager::GetNextStepCount(steps, -1), 2);
    // Past the last step there is no next one, so its own count comes back.
    EXPECT_EQ(KelvaranSynergyManager::GetNextStepCount(steps, 2), 6);
    // One palette entry further for an element than for a class at the same step.
    EXPECT_EQ(KelvaranSynergyManager::GetStepColor(A::Fire, 0), KelvaranSynergyManager::GetStepColor(A::Sage, 1));
}

using SynergyTest = SkillDockTest;

TEST_F(SynergyTest, TheStripListsActiveSynergiesFirstThenTheOnesBelowTheirFirstStep) {
    synergy->AddSynergy(A::Earth, 2);
    synergy->AddSynergy(A::Fire, 2);
    synergy->AddSynergy(A::Witch, 3);
    synergy->AddSynergy(A::Knight, 1);
    // The leader adds Water 1 and Sage 1; both lie below their first step.
    EXPECT_EQ(synergy->GetSortedSynergyList(),
              (std::vector<std::pair<int32_t, int32_t>>{{1, -18}, {1, -13}, {1, -4}, {2, -3}, {2, -1}, {3, -17}}));
    synergy->ReApplySynergy();
    auto rows = synergy->synergyIndicesWrapper->GetComponentsInChildren<SynergyIndex>(false);
    ASSERT_EQ(rows.size(), 6u);
    const std::vector<A> order = {A::Witch, A::Earth, A::Fire, A::Water, A::Sage, A::Knight};
    // Read backwards, the sorted list gives this order: Witch 3, Earth 2, Fire 2, then the counts
    // of 1 by attribute number. Row 3, Water, is the first below its step and is drawn faded.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(rows[i]->synergyIcon->attribute, order[i]) << i;
    EXPECT_FLOAT_EQ(rows[3]->canvasGroup->alpha, SynergyIndex::kInactiveAlpha);
    synergy->ResetSynergyCnt();
    synergy->ResetMaxSynergyAttributes();
    EXPECT_EQ(synergy->GetSortedSynergyList().size(), 2u);  // the leader's own
}

TEST_F(SynergyTest, TheMaxSynergyHoldsOnlyAtTheLastThresholdAndShowsItsBadge) {
    heroes->ApplyLeaderEffect();  // Water Sage: 1 each
    // The leader's 1 and these 5 make 6, exactly the last threshold. The maximum asks for
    // equality, while the step's buff stays for higher counts too, so at 7 only the maximum is
    // lost.
    synergy->AddSynergy(A::Water, 5);
    synergy->ReApplySynergy();
    EXPECT_EQ(synergy->maxSynergyElem, A::Water);
    synergy->AddSynergy(A::Water, 1);  // 7: above the last step
    synergy->ReApplySynergy();
    EXPECT_EQ(synergy->maxSynergyElem, A::All);
    EXPECT_TRUE(hub->HasBuff("SYN_04")) << "the last step's modifiers stay";
    // Fire stands at exactly 6 here, but the maximum goes to the leader's own element, and Water
    // is still at 7.
    synergy->AddSynergy(A::Fire, 6);  // another element at its top is not the leader's
    synergy->ReApplySynergy();
    EXPECT_EQ(synergy->maxSynergyElem, A::All);
}

}  // namespace
}  // namespace HeroesTest
