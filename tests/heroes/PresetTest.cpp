/*
 * Checks presets, which keep a party in text form, and the popup that edits twelve of them. One
 * preset is a name followed by five lists split by slashes: 3 heroes, 3 wings, 5 relics, 12 basic
 * and 12 active skills, with 0 for an empty place; the twelve are joined by a vertical bar. The
 * first tests need only the preset type and the name rule. The popup tests save the current party,
 * dock and holdings into a preset, load one back, and watch the recorded events and the upload
 * counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroesScene.h"

namespace HeroesTest {
namespace {

// The text starts with a slash because the name is empty; hero 24 stands in the leader's place.
constexpr const char* kLeaderOnly =
    "/24,0,0/0,0,0/0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0";

TEST(KelvaranPreset, TextFormRoundTripsAndAnEmptyPresetHasNoLeader) {
    KelvaranPreset preset;
    EXPECT_TRUE(preset.IsEmpty());
    preset.presetValues[0][0] = 24;
    EXPECT_EQ(preset.GetPresetString(), kLeaderOnly);
    EXPECT_FALSE(preset.IsEmpty());
    const std::string named = "Ærøs한글7/1,2,3/4,5,6/1,2,3,4,5/1,2,3,4,5,6,7,8,9,10,11,12/24,0,0,0,0,0,0,0,0,0,0,1";
    const auto read = KelvaranPreset::FromString(named);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->presetName, "Ærøs한글7");
    EXPECT_EQ(read->GetPresetString(), named);
}

// From the third text on, a single defect sits in an otherwise readable preset, so that one rule
// alone must cause the refusal.
TEST(KelvaranPreset, MalformedTextsAreRefused) {
    const std::vector<std::string> texts = {
        "",
        "name",
        "/24,0,0/0,0,0/0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0",                          // four lists
        "/24,0/0,0,0/0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0",      // short hero list
        "/24,x,0/0,0,0/0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0",    // not a number
        "/81,0,0/0,0,0/0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0",    // no hero 81
        "/24,0,0/0,0,0/0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,25/0,0,0,0,0,0,0,0,0,0,0,0",   // no skill 25
        "a b/24,0,0/0,0,0/0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0", // a space in the name
    };
    for (const std::string& text : texts) EXPECT_FALSE(KelvaranPreset::FromString(text)) << text;
}

TEST(KelvaranPreset, NameRule) {
    for (const char* good : {"Preset1", "프리셋", "プリセット", "e\xCC\x81te", "42"}) EXPECT_TRUE(PresetPopup::CheckNamePolicy(good)) << good;
    // Slash, comma and vertical bar separate the parts of the stored text, so a name holding one
    // would shift what follows. The empty name is refused here, though FromString accepts a text
    // without a name. A 0xFF byte never occurs in valid UTF-8.
    for (const char* bad : {"", "my preset", "a-b", "a/b", "a|b", "a,b", "\xFF"}) EXPECT_FALSE(PresetPopup::CheckNamePolicy(bad)) << bad;
}

struct PresetPopupTest : HeroesScene {
    PresetPopupTest() {
        // Building the scene may have recorded events; the counts in these tests start from zero.
        recorder.Clear();
        holdings->equippedWings = {3, 4, 5};
        holdings->equippedRelics = {1, 2, 3, 4, 5};
    }
    PresetPopup& popup = *presets;
};

TEST_F(PresetPopupTest, CombinedTextRoundTripsAndNoPresetsChangesNothing) {
    ASSERT_EQ(popup.presets.size(), 12u);
    popup.presets[3].presetName = "Boss";
    popup.presets[3].presetValues[0] = {9, 8, 7};
    const std::string combined = popup.GetCombinedPresetString();
    // The word for no stored presets is a success that leaves the presets alone and raises no
    // event.
    EXPECT_TRUE(popup.SetPresetWithCombinedString("NoPresets"));
    EXPECT_TRUE(recorder.events.empty());
    popup.presets.assign(12, KelvaranPreset());
    EXPECT_TRUE(popup.SetPresetWithCombinedString(combined));
    EXPECT_EQ(popup.GetCombinedPresetString(), combined);
    // One event for each preset read, carrying its index as text.
    ASSERT_EQ(recorder.Count(DataEventType::ModifyPreset), 12u);
    EXPECT_EQ(recorder.events[11].second, "11");
}

TEST_F(PresetPopupTest, ADamagedDownloadKeepsTheLocalPresetsItCannotRead) {
    popup.presets[0].presetName = "Local";
    popup.presets[0].presetValues[0] = {5, 0, 0};
    std::vector<std::string> parts(12, kLeaderOnly);
    // Only the first part is unreadable. The call reports failure, yet the other eleven are taken
    // over and preset 0 keeps its local content.
    parts[0] = "Bad/1,2/3";
    std::string combined;
    for (size_t i = 0; i < parts.size(); ++i) combined += (i ? "|" : "") + parts[i];
    EXPECT_FALSE(popup.SetPresetWithCombinedString(combined));
    EXPECT_EQ(popup.presets[0].presetName, "Local");
    EXPECT_EQ(popup.presets[1].GetPresetString(), kLeaderOnly);
    // Too few parts also return false, but the readable one still goes into preset 0, and the list
    // keeps its twelve entries.
    EXPECT_FALSE(popup.SetPresetWithCombinedString(kLeaderOnly));  // one preset instead of twelve
    EXPECT_EQ(popup.presets[0].GetPresetString(), kLeaderOnly);
    EXPECT_EQ(popup.presets[1].GetPresetString(), kLeaderOnly);
    EXPECT_EQ(popup.presets.size(), 12u);
}

// A figure of the detail reads only what the preset's hero list holds.
TEST(KelvaranPreset, AValueOutsideItsListIsNone) {
    // One list with one value: a missing place in it and a missing list both read as 0.
    const KelvaranPreset shortOne("Short", {{5}});
    EXPECT_EQ(shortOne.Value(KelvaranPresetType::Hero, 0), 5);
    EXPECT_EQ(shortOne.Value(KelvaranPresetType::Hero, 2), 0);
    EXPECT_EQ(shortOne.Value(KelvaranPresetType::ActiveSkill, 0), 0);
}

TEST_F(PresetPopupTest, SavingIntoAnEmptyPresetSavesEverythingOnce) {
    popup.OpenPopup();
    party->SetCharacterNameType({24, 0, 11}, false);
    // Slot 2 of set 3 is flat place 3 * 3 + 2 = 11, the last number of the saved text.
    dock->Entry(SkillType::ActiveSkill, 3)->EquipSkill(2, 7, false);
    popup.OpenPresetDetail(2);
    popup.OnClickPresetDetailSaveButton();  // an empty preset offers no choices
    EXPECT_FALSE(Shown(popup.presetDetailSaveAndLoadObj.Get()));
    // The wings are stored as worn, so the 4 stays although the second hero place is empty; it is
    // loading that drops a wing without a hero.
    EXPECT_EQ(popup.presets[2].GetPresetString(),
              "/24,0,11/3,4,5/1,2,3,4,5/0,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,7");
    ASSERT_EQ(recorder.Count(DataEventType::ModifyPreset), 1u);
    EXPECT_EQ(recorder.events.back().second, "2");
    EXPECT_TRUE(popup.isModified());
    popup.OnClickPresetDetailSaveButton();  // now a kept preset: the choices open
    EXPECT_TRUE(Shown(popup.presetDetailSaveButtonsObj.Get()));
    EXPECT_FALSE(Shown(popup.presetDetailLoadButtonsObj.Get()));
}

TEST_F(PresetPopupTest, LoadingHeroesAndWingsLeavesAnEmptyFollowerWithoutAWing) {
    // The third hero place is 0, so its wing 8 becomes 0 while wings 6 and 7 are put on.
    auto preset = KelvaranPreset::FromString("/30,12,0/6,7,8/0,0,0,0,0/1,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(preset);
    popup.SetPreset(4, *preset, false);
    holdings->equippedWings = {0, 0, 0};
    popup.currentSelectedPresetIdx = 4;
    popup.OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType::HeroAndWing);
    EXPECT_EQ(*party->joinedCharacterNameTypes, (std::vector<int32_t>{30, 12, 0}));
    EXPECT_EQ(holdings->equippedWings, (std::vector<int32_t>{6, 7, 0}));
    EXPECT_EQ(recorder.Count(DataEventType::CharacterChanged), 3u);

    // The heroes of an empty preset change nothing.
    popup.currentSelectedPresetIdx = 5;
    popup.OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType::HeroAndWing);
    EXPECT_EQ(*party->joinedCharacterNameTypes, (std::vector<int32_t>{30, 12, 0}));
}

TEST_F(PresetPopupTest, LoadingSkillsReplacesTheDockAndItsSynergies) {
    // Skills 13 and 23 give Fire 2, Hunter 1 and Witch 1. Loading has to take these off before it
    // counts skill 3, or Fire would end at 3 instead of 1.
    dock->InitWithSavedData(SkillType::BasicSkill, {{13, 23, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false);
    auto preset = KelvaranPreset::FromString("/24,0,0/0,0,0/0,0,0,0,0/3,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(preset);
    popup.SetPreset(1, *preset, false);
    popup.currentSelectedPresetIdx = 1;
    popup.OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType::BasicSkill);
    EXPECT_EQ(dock->GetSkillDockPresetListFlatten(SkillType::BasicSkill), (std::vector<int32_t>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(synergy->GetAttributeCount(A::Fire), 1);
    EXPECT_EQ(synergy->GetAttributeCount(A::Hunter), 0);
}

// The summary counts the leader and the skills; followers do not count. Read from the end: the
// highest counts first, equal counts by the lower attribute.
TEST_F(PresetPopupTest, ThePresetSummaryCountsTheLeaderAndTheSkillsOnly) {
    auto preset =
        KelvaranPreset::FromString("/24,11,1/0,0,0/0,0,0,0,0/3,13,23,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(preset);
    // Attributes are negated so that one ascending order serves both rules when read backwards.
    // Skills 3, 13 and 23 give Fire 3; skill 3 and the leader give Sage 2. The followers would
    // have added Earth.
    EXPECT_EQ(preset->GetSortedSynergyList(),
              (std::vector<std::pair<int32_t, int32_t>>{{1, -17}, {1, -15}, {1, -4}, {2, -13}, {3, -3}}));
    EXPECT_TRUE(KelvaranPreset().GetSortedSynergyList().empty());
    popup.SetPreset(0, *preset, false);
    popup.OpenPopup();
    const SynergyIndexGroup& row = *popup._presetListIndices[0]->synergyIndices;
    EXPECT_EQ(row._synergyIndices[0]->synergyIcon->attribute, A::Fire);
    EXPECT_EQ(row._synergyIndices[1]->synergyIcon->attribute, A::Sage);
    EXPECT_FALSE(row.synergyExtraText->gameObject().activeSelf());
    // Leader 24 with skills 1, 2, 5 and 6 gives five elements and five classes, ten entries. Five
    // fit in the row without a remainder; beyond that the fifth icon gives way to the text, here
    // +6.
    auto six = KelvaranPreset::FromString("/24,0,0/0,0,0/0,0,0,0,0/1,2,5,6,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(six);
    popup.SetPreset(0, *six, false);
    popup._presetListIndices[0]->UpdateIndex();
    EXPECT_TRUE(row.synergyExtraText->gameObject().activeSelf());
    EXPECT_EQ(row.synergyExtraText->text, "+" + std::to_string(six->GetSortedSynergyList().size() - 4));
    EXPECT_FALSE(row._synergyIndices[4]->gameObject().activeSelf());
}

TEST_F(PresetPopupTest, ClosingAfterAChangeSavesAndUploadsOnce) {
    popup.OpenPopup();
    ASSERT_TRUE(popup.isOpen());
    syncs = uploads = 0;
    popup.ClosePopup();
    EXPECT_EQ(syncs + uploads, 0);
    popup.OpenPopup();
    popup.OpenPresetDetail(6);
    popup.OnPopUIStack();  // the back key closes the detail first
    EXPECT_TRUE(popup.isOpen());
    EXPECT_FALSE(popup.isPresetDetailShown());
    popup.currentSelectedPresetIdx = 6;
    EXPECT_TRUE(popup.SetIndexNameText("Six"));
    syncs = uploads = 0;
    popup.OnPopUIStack();
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(uploads, 1);
    EXPECT_FALSE(popup.isModified());
}

// The list scrolls under the current party: no row of it lies over the party's heroes, wings or relics.
TEST_F(PresetPopupTest, TheListLiesUnderTheCurrentParty) {
    popup.OpenPopup();
    // The lower edge of a party widget must not be below this height; y grows upwards.
    const float listTop = Engine::RectTransform::Of(popup.scrollRect->gameObject()).WorldRect().max().y;
    // Hides the fixture's party pointer inside this test.
    std::vector<Engine::GameObject*> party;
    for (const auto& hero : popup.uiCharacters) party.push_back(&hero->transform().parent()->gameObject());
    for (const auto& icon : popup._wingIcons) party.push_back(&icon->gameObject());
    for (const auto& icon : popup._relicIcons) party.push_back(&icon->gameObject());
    for (Engine::GameObject* widget : party)
        EXPECT_GE(Engine::RectTransform::Of(*widget).WorldRect().y, listTop) << widget->name();
}

TEST_F(PresetPopupTest, RenameFollowsTheNameRuleAndDeleteAsksFirst) {
    popup.OpenPopup();
    popup.OpenPresetDetail(1);
    popup.OnClickModifyNameButton();
    Engine::InputField& field = *popup.presetDetailIndexNameInputField;
    field.setText("two words");
    // The name rule is enforced twice: the button is disabled, and SetIndexNameText refuses on its
    // own for callers that bypass the button.
    EXPECT_FALSE(popup.presetDetailModifyConfirmButton->interactable);
    EXPECT_FALSE(popup.SetIndexNameText("two words"));
    EXPECT_TRUE(recorder.events.empty());
    field.setText("Farm2");
    EXPECT_TRUE(popup.presetDetailModifyConfirmButton->interactable);
    popup.OnClickModifyIndexNameConfirmButton();
    EXPECT_EQ(popup.presets[1].presetName, "Farm2");
    EXPECT_EQ(popup._presetListIndices[1]->indexNameText->text, "Farm2");
    EXPECT_EQ(recorder.events.back(), std::make_pair(DataEventType::ModifyPreset, std::string("1")));
    popup.OnClickPresetDetailDeleteButton();
    EXPECT_EQ(popup.presets[1].presetName, "Farm2") << "not before the confirmation";
    ConfirmPopup& confirm = *KelvaranPopupManager::Instance().confirmPopup;
    // The deletion happens in this confirmation and clears the name along with the values.
    confirm.OnClickConfirmButton();
    EXPECT_EQ(popup.presets[1], KelvaranPreset());
}

}  // namespace
}  // namespace HeroesTest
