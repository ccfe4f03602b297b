#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/PresetPopup.h"
#include "support/DataEventRecorder.h"

namespace Kelvaran::Core {
namespace {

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
    for (const char* bad : {"", "my preset", "a-b", "a/b", "a|b", "a,b", "\xFF"}) EXPECT_FALSE(PresetPopup::CheckNamePolicy(bad)) << bad;
}

struct PresetPopupTest : ::testing::Test {
    Engine::Runtime runtime;
    PresetPopup& popup = runtime.activeScene().CreateGameObject("PresetPopup").AddComponent<PresetPopup>();
    TestSupport::DataEventRecorder recorder;
    std::vector<std::string> calls;

    void SetUp() override {
        popup.SetServices({.getEquippedWings = [] { return std::vector<int32_t>{3, 4, 5}; },
                           .getEquippedRelics = [] { return std::vector<int32_t>{1, 2, 3, 4, 5}; },
                           .equipWing = [this](int32_t slot, int32_t wing) {
                               calls.push_back("wing" + std::to_string(slot) + "=" + std::to_string(wing));
                           },
                           .isPlayerBossAwayDoing = [] { return false; },
                           .syncData = [this] { calls.push_back("sync"); },
                           .uploadToServer = [this] { calls.push_back("upload"); }});
    }
};

TEST_F(PresetPopupTest, CombinedTextRoundTripsAndNoPresetsChangesNothing) {
    ASSERT_EQ(popup.presets.size(), 12u);
    popup.presets[3].presetName = "Boss";
    popup.presets[3].presetValues[0] = {9, 8, 7};
    const std::string combined = popup.GetCombinedPresetString();
    EXPECT_TRUE(popup.SetPresetWithCombinedString("NoPresets"));
    EXPECT_TRUE(recorder.events.empty());
    popup.presets.assign(12, KelvaranPreset());
    EXPECT_TRUE(popup.SetPresetWithCombinedString(combined));
    EXPECT_EQ(popup.GetCombinedPresetString(), combined);
    ASSERT_EQ(recorder.Count(DataEventType::ModifyPreset), 12u);
    EXPECT_EQ(recorder.events[11].second, "11");
}

TEST_F(PresetPopupTest, ADamagedDownloadKeepsTheLocalPresetsItCannotRead) {
    popup.presets[0].presetName = "Local";
    popup.presets[0].presetValues[0] = {5, 0, 0};
    std::vector<std::string> parts(12, kLeaderOnly);
    parts[0] = "Bad/1,2/3";
    std::string combined;
    for (size_t i = 0; i < parts.size(); ++i) combined += (i ? "|" : "") + parts[i];
    EXPECT_FALSE(popup.SetPresetWithCombinedString(combined));
    EXPECT_EQ(popup.presets[0].presetName, "Local");
    EXPECT_EQ(popup.presets[1].GetPresetString(), kLeaderOnly);
    EXPECT_FALSE(popup.SetPresetWithCombinedString(kLeaderOnly));  // one preset instead of twelve
    EXPECT_EQ(popup.presets[0].GetPresetString(), kLeaderOnly);
    EXPECT_EQ(popup.presets[1].GetPresetString(), kLeaderOnly);
    EXPECT_EQ(popup.presets.size(), 12u);
}

TEST_F(PresetPopupTest, SavingIntoAnEmptyPresetSavesEverythingOnce) {
    KelvaranPlayerManager::Instance().SetCharacterNameType({24, 0, 11}, false);
    KelvaranSkillDockManager::Instance().EquipSkill(SkillType::ActiveSkill, 3, 2, 7, false);
    popup.currentSelectedPresetIdx = 2;
    popup.OnClickPresetDetailSaveButtonInner(KelvaranPresetSaveAndLoadType::Relic);
    EXPECT_EQ(popup.presets[2].GetPresetString(),
              "/24,0,11/3,4,5/1,2,3,4,5/0,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,7");
    ASSERT_EQ(recorder.Count(DataEventType::ModifyPreset), 1u);
    EXPECT_EQ(recorder.events.back().second, "2");
    EXPECT_TRUE(popup.isModified());
}

TEST_F(PresetPopupTest, LoadingHeroesAndWingsLeavesAnEmptyFollowerWithoutAWing) {
    auto preset = KelvaranPreset::FromString(
        "/30,12,0/6,7,8/0,0,0,0,0/1,0,0,0,0,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(preset);
    popup.SetPreset(4, *preset, false);
    popup.currentSelectedPresetIdx = 4;
    popup.OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType::HeroAndWing);
    EXPECT_EQ(*KelvaranPlayerManager::Instance().joinedCharacterNameTypes, (std::vector<int32_t>{30, 12, 0}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "wing0=6"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "wing1=7"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "wing2=8"), 0);
    EXPECT_EQ(recorder.Count(DataEventType::CharacterChanged), 3u);

    // The heroes of an empty preset change nothing.
    popup.currentSelectedPresetIdx = 5;
    popup.OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType::HeroAndWing);
    EXPECT_EQ(*KelvaranPlayerManager::Instance().joinedCharacterNameTypes, (std::vector<int32_t>{30, 12, 0}));
}

TEST_F(PresetPopupTest, ClosingAfterAChangeSavesAndUploadsOnce) {
    popup.OpenPopup();
    ASSERT_TRUE(popup.isOpen());
    popup.ClosePopup();
    EXPECT_TRUE(calls.empty());
    popup.OpenPopup();
    popup.OpenPresetDetail(6);
    popup.OnPopUIStack();  // the back key closes the detail first
    EXPECT_TRUE(popup.isOpen());
    EXPECT_TRUE(popup.SetIndexNameText("Six"));
    calls.clear();
    popup.OnPopUIStack();
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"sync", "upload"}));
    EXPECT_FALSE(popup.isModified());
}

TEST_F(PresetPopupTest, RenameFollowsTheNameRule) {
    popup.currentSelectedPresetIdx = 1;
    EXPECT_FALSE(popup.SetIndexNameText("two words"));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(popup.SetIndexNameText("Farm2"));
    EXPECT_EQ(popup.presets[1].presetName, "Farm2");
    EXPECT_EQ(recorder.events.back(), std::make_pair(DataEventType::ModifyPreset, std::string("1")));
    popup.DeletePreset(1);
    EXPECT_EQ(popup.presets[1], KelvaranPreset());
}

}  // namespace
}  // namespace Kelvaran::Core
