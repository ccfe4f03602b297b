/*
 * Checks how the synergy detail popup turns an attribute and its current count into step rows,
 * colours and texts, and how icons elsewhere open it. Counts go into the synergy manager, the
 * steps come from a table set up here, and SetPopup combines both into the rows that the tests
 * read. The last two tests link the popup to SynergyIcon through static links, which they reset at
 * the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Localization.h"
#include "game/assembly/ScreenLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/LanguageType.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "engine/ui/UIDriver.h"
#include "game/holdings/SynergyIcon.h"
#include "game/heroes/SynergyIndex.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "StageScreensScene.h"
#include "support/SynergyTable.h"

namespace Kelvaran::Core {
namespace {

using Status = SynergyStepStatus;

struct SynergyDetailPopupTest : StageScreensScene {
    SynergyDetailPopup& popup = SynergyDetailPopup::Build(canvas->transform());
    KelvaranSynergyManager& synergies = KelvaranSynergyManager::Instance();

    // A synergy table of the test's own; the other attributes have no steps.
    KelvaranAssetManager& assets = runtime.activeScene().CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();

    // Fire and Warrior share the steps 3, 5 and 7, so that an element and a class can be compared
    // row by row. Ice has five steps, one more than the popup has rows. SynergyWithSteps always
    // returns a filled optional, so it is dereferenced unchecked.
    void SetUp() override {
        assets.SetSynergyInfo(SynergyAttribute::Knight, SynergyInfo{});
        assets.SetSynergyInfo(SynergyAttribute::Fire, *TestSupport::SynergyWithSteps(SynergyAttribute::Fire, {3, 5, 7}));
        assets.SetSynergyInfo(SynergyAttribute::Warrior, *TestSupport::SynergyWithSteps(SynergyAttribute::Warrior, {3, 5, 7}));
        assets.SetSynergyInfo(SynergyAttribute::Ice, *TestSupport::SynergyWithSteps(SynergyAttribute::Ice, {1, 2, 3, 4, 5}));
    }
    SynergyStepIndex& Row(size_t i) { return *popup.synergyStepIndices[i]; }
};

// A step reached exactly is current, one passed is merely activated. With a count of 6 no row is
// highlighted: 3 and 5 are passed and 7 is not reached.
TEST_F(SynergyDetailPopupTest, OnlyTheExactCountHighlightsItsStep) {
    struct Case {
        int32_t count;
        std::vector<Status> statuses;  // of the steps 3, 5 and 7
    };
    const std::vector<Case> cases = {
        {0, {Status::NotYet, Status::NotYet, Status::NotYet}},
        {3, {Status::CurrentActivated, Status::NotYet, Status::NotYet}},
        {5, {Status::Activated, Status::CurrentActivated, Status::NotYet}},
        {6, {Status::Activated, Status::Activated, Status::NotYet}},
        {7, {Status::Activated, Status::Activated, Status::CurrentActivated}},
        {9, {Status::Activated, Status::Activated, Status::Activated}},
    };
    for (const Case& c : cases) {
        // AddSynergy adds to the count, so without the reset the case of 5 would run with 3 + 5 =
        // 8.
        synergies.ResetSynergyCnt();
        synergies.AddSynergy(SynergyAttribute::Fire, c.count);
        popup.SetPopup(SynergyAttribute::Fire, true);
        // Three steps in four rows: the top row is hidden, the steps keep to the bottom.
        EXPECT_FALSE(Row(0).gameObject().activeSelf());
        for (size_t j = 0; j < 3; ++j) {
            // Row 0 stays hidden, so step j sits in row j + 1.
            SynergyStepIndex& row = Row(j + 1);
            EXPECT_TRUE(row.gameObject().activeSelf());
            EXPECT_EQ(row.stepStatus, c.statuses[j]) << "count " << c.count << ", step " << j;
            const bool current = c.statuses[j] == Status::CurrentActivated;
            EXPECT_EQ(row.activatedObj->activeSelf(), current);
            EXPECT_EQ(row.dimmingObj->activeSelf(), !current);
        }
    }
    // The last case had a count of 9, yet the rows read 3/7 and 7/7: the text pairs the step's own
    // count with the highest step, not with the current count.
    EXPECT_EQ(Row(1).countText->text, "3/7");
    EXPECT_EQ(Row(3).countText->text, "7/7");
    EXPECT_EQ(popup.mainSynergyIcon->attribute, SynergyAttribute::Fire);
}

TEST_F(SynergyDetailPopupTest, ElementsColourTheirStepsOneEntryFurtherThanClasses) {
    const auto& palette = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK;
    popup.SetPopup(SynergyAttribute::Fire, true);
    // The colours are copied out because the next SetPopup fills the same rows again for Warrior.
    const std::vector<Engine::Color> elementColours = {Row(1).synergyIcon->frameColor, Row(2).synergyIcon->frameColor};
    popup.SetPopup(SynergyAttribute::Warrior, false);
    EXPECT_EQ(Row(1).synergyIcon->frameColor, palette[2]);
    EXPECT_EQ(Row(2).synergyIcon->frameColor, palette[3]);
    EXPECT_EQ(elementColours[0], palette[3]);
    EXPECT_EQ(elementColours[1], palette[4]);
    // The latest SetPopup passed false, and the Dimming child is off after it.
    EXPECT_FALSE(popup.popupObj->transform().Find("Dimming")->gameObject().activeSelf());
    EXPECT_EQ(popup.maxSynergyIcon->spriteName, "max_synergy_icon_Warrior");
}

// Five steps for four rows drop the lowest: step 1 is left out, row 0 shows 2/5 and row 3 shows
// 5/5.
TEST_F(SynergyDetailPopupTest, MoreStepsThanRowsKeepTheHighest) {
    synergies.AddSynergy(SynergyAttribute::Ice, 5);
    popup.SetPopup(SynergyAttribute::Ice, true);
    EXPECT_EQ(Row(0).countText->text, "2/5");
    EXPECT_EQ(Row(3).countText->text, "5/5");
    EXPECT_EQ(Row(3).stepStatus, Status::CurrentActivated);
}

TEST_F(SynergyDetailPopupTest, MaxSynergyTextsCarryTheEffectsNumbers) {
    Engine::Localization::SetLocales({"en"});
    KelvaranTools::SelectLanguage(LanguageType::en);
    // Percentages pass through this entry, so 20 becomes "20%"; plain numbers, such as the 2 for
    // Hunter, do not.
    Engine::Localization::SetEntry("Localization", "PERCENT_N", "en", "{0}%");
    // Left of the bar stands the template to register, right of it the text expected. The
    // templates hold only placeholders, so the result shows just the numbers and their order.
    const std::vector<std::pair<SynergyAttribute, std::string>> cases = {
        {SynergyAttribute::Assassin, "{0} {1}|20% 100%"},
        {SynergyAttribute::Warrior, "{0} {1} {2}|1 1% 20%"},
        {SynergyAttribute::Sage, "{0}|30%"},
        {SynergyAttribute::Sorcerer, "{0}|20%"},
        {SynergyAttribute::Warlock, "{0}|20%"},
        {SynergyAttribute::Witch, "{0}|20%"},
        {SynergyAttribute::Hunter, "{0}|2"},
        {SynergyAttribute::Knight, "{0}|2"},
    };
    for (const auto& [attribute, templateAndText] : cases) {
        // For "{0}|30%" the bar is at 3: the template is the first three characters and the
        // expected text starts at 4.
        const auto bar = templateAndText.find('|');
        const std::string key = "MAX_SYNERGY_INFO_" + std::string(Wrenfold::Tools::EnumName(attribute));
        Engine::Localization::SetEntry("Localization", key, "en", templateAndText.substr(0, bar));
        EXPECT_EQ(SynergyDetailPopup::GetMaxSynergyInfoText(attribute), templateAndText.substr(bar + 1)) << key;
    }
    EXPECT_EQ(SynergyDetailPopup::GetMaxSynergyInfoText(SynergyAttribute::All), "");
    // Without the skill table an element's text is empty rather than a failure.
    EXPECT_EQ(SynergyDetailPopup::GetMaxSynergyInfoText(SynergyAttribute::Fire), "");
    // Locales and entries are static state and would otherwise reach into later tests.
    Engine::Localization::Clear();
}

TEST_F(SynergyDetailPopupTest, AnIconOpensTheDetailOfItsAttribute) {
    ScreenLinks::LinkSynergyIcon(&popup);
    SynergyIcon& icon = canvas->AddComponent<SynergyIcon>();
    icon.SetSynergyIcon(SynergyAttribute::Warrior);
    icon.OpenDetailPopup(false);
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.attribute, SynergyAttribute::Warrior);
    icon.CloseDetailPopup();
    EXPECT_FALSE(popup.isOpen());
    // The links are static and lead to this fixture's popup, so they must be cleared before it is
    // destroyed.
    SynergyIcon::links = {};
}

TEST_F(SynergyDetailPopupTest, AStripRowIsHalfSeenBelowItsFirstStepAndOpensTheDetail) {
    ScreenLinks::LinkSynergyIcon(&popup);
    SynergyIndex& row = SynergyIndex::Build(canvas->transform(), "SynergyIndex", {0.5f, 0.5f}, {100, 130});
    // A count of 2 is below Fire's first step at 3, and the step index passed is -1, so the row is
    // drawn faintly. With count 3 and index 0 it becomes fully opaque.
    row.SetSynergyIndex(SynergyAttribute::Fire, Engine::Color{1, 0, 0, 1}, 2, 3, -1);
    EXPECT_FLOAT_EQ(row.canvasGroup->alpha, SynergyIndex::kInactiveAlpha);
    EXPECT_EQ(row.synergyCountText->text, "2");
    row.SetSynergyIndex(SynergyAttribute::Fire, Engine::Color{1, 0, 0, 1}, 3, 5, 0);
    EXPECT_FLOAT_EQ(row.canvasGroup->alpha, 1.0f);
    EXPECT_EQ(row.synergyIcon->iconName, "SynergyIcons_3");
    // The tap goes through the UI driver instead of calling the icon, so a covered or unreachable
    // icon fails here with the driver's reason. The frame after it delivers the tap.
    ASSERT_TRUE(Engine::UIDriver::Tap(row.gameObject(), "SynergyIcon")) << Engine::UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.attribute, SynergyAttribute::Fire);
    SynergyIcon::links = {};
}

}  // namespace
}  // namespace Kelvaran::Core
