#include "VeteranScenario.h"

#include "engine/ui/RectTransform.h"
#include "game/holdings/GrowthEntry.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class GrowthScreen : public VeteranScenario {
protected:
    static GrowthPopup& Growth() { return static_cast<GrowthPopup&>(*XPopupButton::services.popup(XPopupType::Growth)); }
    static Engine::Rect Box(Engine::GameObject& object) { return Engine::RectTransform::Of(object).WorldRect(); }
    // The saved game opened in battle, and the growth screen opened by its footer button.
    void OpenGrowthInBattle() {
        OpenInBattle();
        ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        Play(1.5);
        CloseEveryScreen();
        ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
        ASSERT_TRUE(PlayUntil([] { return Growth().isOpen(); }, 3.0));
    }
};

// The growth rows lie one below another under the tabs, in a list that scrolls: the last shown row
// starts out of view and is reached by dragging the list, its buttons clear of the footer.
TEST_F(GrowthScreen, TheRowsLieBelowTheTabsAndTheLastIsReachedByDraggingTheList) {
    StartAsVeteran();
    // A player who has bought every stat up to what the next one asks for, so that every row shows.
    KelvaranGrowthManager& growth = KelvaranGrowthManager::Instance();
    for (GrowthEntry* entry : Growth().growthEntries)
        if (entry && entry->growthSpec.preReqIdx > 0 &&
            growth.GetGrowthLevel(entry->growthSpec.preReqIdx) < entry->growthSpec.preReqLevel)
            growth.SetGrowthLevel(entry->growthSpec.preReqIdx, entry->growthSpec.preReqLevel, true, true);
    SaveAndLoadManager::Instance().SyncData();
    ASSERT_NO_FATAL_FAILURE(OpenGrowthInBattle());
    Play(0.5);
    std::vector<GrowthEntry*> rows;
    for (GrowthEntry* entry : Growth().growthEntries)
        if (entry && entry->gameObject().activeInHierarchy()) rows.push_back(entry);
    ASSERT_EQ(rows.size(), Growth().growthEntries.size() - 1);
    const Engine::Rect tabs = Box(Engine::UIDriver::Require(Growth().gameObject(), "GrowthTabButton"));
    EXPECT_LE(Box(rows.front()->gameObject()).y + Box(rows.front()->gameObject()).height, tabs.y)
        << "the first row overlaps the tabs";
    for (size_t i = 1; i < rows.size(); ++i) {
        const Engine::Rect above = Box(rows[i - 1]->gameObject());
        const Engine::Rect below = Box(rows[i]->gameObject());
        EXPECT_LE(below.y + below.height, above.y) << "row " << i << " overlaps the row above it";
    }
    Engine::GameObject& last = Engine::UIDriver::Require(rows.back()->gameObject(), "BuyMaxButton");
    EXPECT_FALSE(Tappable(last)) << "the last row starts below the list's viewport";
    ASSERT_TRUE(DragIntoView(last));
    EXPECT_TRUE(Tappable(last));
    EXPECT_TRUE(Tappable(Engine::UIDriver::Require(rows.back()->gameObject(), "BuyButton")));
}

// A locked row still says which stat it is: its icon, name and level stay, and what unlocks it stands
// where its buttons would be, clear of the name.
TEST_F(GrowthScreen, ALockedRowShowsItsStatBesideWhatUnlocksIt) {
    StartAsVeteran();
    ASSERT_NO_FATAL_FAILURE(OpenGrowthInBattle());
    Play(0.5);
    // The first stat that waits on a stat without a prerequisite of its own, the latter set back to 0.
    GrowthEntry* locked = nullptr;
    for (GrowthEntry* entry : Growth().growthEntries) {
        if (!entry || entry->growthSpec.preReqIdx <= 0) continue;
        const GrowthEntry* prerequisite = Growth().growthEntries.at(static_cast<size_t>(entry->growthSpec.preReqIdx));
        if (prerequisite && prerequisite->growthSpec.preReqIdx == 0) {
            locked = entry;
            break;
        }
    }
    ASSERT_NE(locked, nullptr);
    KelvaranGrowthManager::Instance().SetGrowthLevel(locked->growthSpec.preReqIdx, 0, true, true);
    Growth().UpdateVisibilityGrowthEntries();
    locked->SetGrowthEntryUI();
    Play(0.5);
    ASSERT_TRUE(locked->gameObject().activeInHierarchy());
    Engine::GameObject& row = locked->gameObject();
    auto shown = [&row](const char* name) { return Engine::UIDriver::Require(row, name).activeInHierarchy(); };
    EXPECT_TRUE(shown("LockedText"));
    EXPECT_FALSE(shown("BuyButton"));
    for (const char* name : {"IconFrame", "NameText", "LevelText"}) EXPECT_TRUE(shown(name)) << name << " is hidden";
    ASSERT_NE(locked->iconImage.Get(), nullptr);
    EXPECT_EQ(locked->iconImage.Get()->spriteName, KelvaranGrowthManager::GetGrowthIdByIdx(GrowthCategory::Growth, locked->growthIdx));
    ASSERT_NE(locked->nameLabel.Get(), nullptr);
    EXPECT_FALSE(locked->nameLabel.Get()->text.empty());
    const Engine::Rect name = Box(Engine::UIDriver::Require(row, "NameText"));
    const Engine::Rect lock = Box(Engine::UIDriver::Require(row, "LockedObj"));
    EXPECT_LE(name.x + name.width, lock.x) << "the unlock condition runs into the name";
}

// The trait tree scrolls between the tabs and the trait detail, clear of the footer: the tab opens on
// the first tier, the node of the last tier lies past the viewport until the tree is dragged, and a
// tap on it shows its detail.
TEST_F(GrowthScreen, TheTraitTreeScrollsAndItsLastNodeIsReachedByDragging) {
    StartAsVeteran();
    ASSERT_NO_FATAL_FAILURE(OpenGrowthInBattle());
    ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(Growth().gameObject(), "TraitTabButton")));
    Play(1.0);
    ASSERT_FALSE(Growth().traitNodeButtons.empty());
    Engine::GameObject& first = Growth().traitNodeButtons.front().Get()->gameObject();
    Engine::GameObject& last = Growth().traitNodeButtons.back().Get()->gameObject();
    EXPECT_TRUE(Tappable(first));
    EXPECT_FALSE(Tappable(last)) << "the last tier lies past the tree's viewport";
    const Engine::Rect detail = Box(Engine::UIDriver::Require(Growth().gameObject(), "TraitDetail"));
    const Engine::Rect tree = Box(Engine::UIDriver::Require(Growth().gameObject(), "TraitWrapper"));
    EXPECT_GE(tree.y, detail.y + detail.height) << "the tree runs over the trait detail";
    const Engine::Rect footer = Box(Engine::UIDriver::Require(UIManager::Instance().gameObject(), "FooterBar"));
    EXPECT_GE(detail.y, footer.y + footer.height) << "the trait detail lies under the footer";
    ASSERT_TRUE(DragIntoView(last));
    ASSERT_TRUE(Tap(last));
    Play(0.3);
    EXPECT_EQ(Growth().currentFocusedTraitIdx, static_cast<int32_t>(Growth().traitEntries.size()) - 1);
    EXPECT_TRUE(Engine::UIDriver::Require(Growth().gameObject(), "TraitDetail").activeInHierarchy());
}

// The trait tab opens eased to the tier of the trait being learned: with every trait before the last
// one that has an end learned (to its end where it has one) and that one begun, its node is in view
// and the first tier's lies above the viewport.
TEST_F(GrowthScreen, TheTraitTabOpensAtTheTraitBeingLearned) {
    StartAsVeteran();
    const auto& traits = Growth().traitEntries;
    size_t learned = traits.size();
    while (learned-- > 0 && traits[learned].traitEntryInfo.maxLevel <= 1) {}
    ASSERT_LT(learned, traits.size()) << "no trait can be begun and not ended";
    ASSERT_GT(traits[learned].traitEntryInfo.traitTier, traits.front().traitEntryInfo.traitTier + 2);
    for (size_t idx = 0; idx < learned; ++idx) {
        const int32_t max = traits[idx].traitEntryInfo.maxLevel;
        Growth().SetTraitLevel(traits[idx].traitIdx, max == -1 ? 1 : max, true);
    }
    Growth().SetTraitLevel(traits[learned].traitIdx, 1, true);
    const int32_t learnedIdx = traits[learned].traitIdx;
    SaveAndLoadManager::Instance().SyncData();
    // The saved traits read by the second start, whose screen is another.
    ASSERT_NO_FATAL_FAILURE(OpenGrowthInBattle());
    ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(Growth().gameObject(), "TraitTabButton")));
    const Engine::ScrollRect& tree = *Growth().traitScrollRect.Get();
    Engine::GameObject& first = Growth().traitNodeButtons.front().Get()->gameObject();
    Engine::GameObject& node = Growth().traitNodeButtons[learned].Get()->gameObject();
    EXPECT_TRUE(PlayUntil([&] { return InView(tree, node); }, 3.0)) << "the tree did not ease to the trait's tier";
    EXPECT_FALSE(InView(tree, first));
    EXPECT_EQ(Growth().currentFocusedTraitIdx, learnedIdx) << "the trait's detail shows";
}

}  // namespace
}  // namespace Scenario
