#include "VeteranScenario.h"

#include "engine/ui/RectTransform.h"
#include "game/holdings/GrowthEntry.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class GrowthScreen : public VeteranScenario {
protected:
    static GrowthPopup& Growth() { return static_cast<GrowthPopup&>(*XPopupButton::services.popup(XPopupType::Growth)); }
    static Engine::Rect Box(Engine::GameObject& object) { return Engine::RectTransform::Of(object).WorldRect(); }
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
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
    Play(1.5);
    CloseEveryScreen();
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    ASSERT_TRUE(PlayUntil([] { return Growth().isOpen(); }, 3.0));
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

}  // namespace
}  // namespace Scenario
