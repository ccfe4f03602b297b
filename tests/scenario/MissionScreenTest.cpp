#include "VeteranScenario.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/ProgressPassView.h"
#include "game/quests/QuestListIndex.h"
#include "game/quests/MissionPopup.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class MissionScreen : public VeteranScenario {
protected:
    static Engine::GameObject& Footer(XPopupType type) {
        return Widget("XPopupButton_" + std::string(Wrenfold::Tools::EnumName(type)));
    }
    static MissionPopup& Mission() { return *KelvaranPopupManager::Instance().missionPopup; }
    static float OverlayAlpha() { return UIManager::Instance().loadingBackgroundImage->color.a; }
};

// The overlay that covers the server-time fetch of the opening hides another main window whole,
// and lets the battle show through when the mission window opens over it.
TEST_F(MissionScreen, TheOpeningOverlayCoversAnotherMainWindowWhole) {
    StartInBattle();
    ASSERT_TRUE(Tap(Footer(XPopupType::Growth)));
    ASSERT_TRUE(PlayUntil([] { return XPopupButton::services.popup(XPopupType::Growth)->isOpen(); }, 3.0));
    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_TRUE(PlayUntil([] { return Mission().isOpen(); }, 5.0));
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f);
    EXPECT_FALSE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());

    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_FALSE(Mission().isOpen());
    // Past the ten seconds in which an opening reuses the last server time.
    Play(11.0);
    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_TRUE(PlayUntil([] { return Mission().isOpen(); }, 5.0));
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.75f);
}

// Each quest list (daily, weekly, repeatable) lies in a list that scrolls below its head and above
// the claim-all button: its rows one below another, the last reached by dragging the list.
TEST_F(MissionScreen, EachQuestListScrollsToItsLastRow) {
    StartInBattle();
    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_TRUE(PlayUntil([] { return Mission().isOpen(); }, 5.0));
    Play(0.5);
    for (int32_t tab = 0; tab < MissionPopup::kQuestInnerTabCount; ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(Mission().gameObject(), "QuestTabButton" + std::to_string(tab))));
        Play(0.3);
        std::vector<QuestListIndex*> rows;
        for (QuestListIndex* row : Mission().questInnerTabContentObjs[static_cast<size_t>(tab)]->GetComponentsInChildren<QuestListIndex>())
            rows.push_back(row);
        ASSERT_GE(rows.size(), 5u);
        for (size_t i = 1; i < rows.size(); ++i) {
            const Engine::Rect above = Engine::RectTransform::Of(rows[i - 1]->gameObject()).WorldRect();
            const Engine::Rect below = Engine::RectTransform::Of(rows[i]->gameObject()).WorldRect();
            EXPECT_LE(below.y + below.height, above.y) << "row " << i << " overlaps the row above it";
        }
        Engine::GameObject& last = rows.back()->rewardButton->gameObject();
        EXPECT_FALSE(Tappable(last)) << "the last row starts below the list's viewport";
        ASSERT_TRUE(DragIntoView(last));
        EXPECT_TRUE(Tappable(last));
    }
}

// The progress pass's sections and goals lie in lists that scroll above the window's tab row: a
// section and a goal of the stage pass (ten sections, twenty goals) past their viewports are reached
// by dragging the lists, and the monthly pass's tab, no longer under the goals, opens its tab.
TEST_F(MissionScreen, TheProgressPassListsScrollAndTheMonthlyPassTabOpens) {
    StartInBattle();
    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_TRUE(PlayUntil([] { return Mission().isOpen(); }, 5.0));
    Play(0.5);
    // A widget by its name, or by the name of a row and the widget's name in it.
    auto widget = [](const std::string& name) -> Engine::GameObject& {
        const size_t slash = name.find('/');
        Engine::GameObject& row = Engine::UIDriver::Require(Mission().gameObject(), name.substr(0, slash));
        return slash == std::string::npos ? row : Engine::UIDriver::Require(row, name.substr(slash + 1));
    };
    ASSERT_TRUE(TapWhenShown(widget("MissionTabButton1")));
    Play(0.5);
    ASSERT_TRUE(TapWhenShown(widget("ProgressPassTabButton1")));
    Play(0.5);
    for (const auto& [first, last] : {std::pair{"ProgressPassSectionIndex0", "ProgressPassSectionIndex9"},
                                      std::pair{"ProgressPassRewardIndex0/FreeRewardIcon", "ProgressPassRewardIndex19/FreeRewardIcon"}}) {
        SCOPED_TRACE(last);
        Engine::GameObject& top = widget(first);
        Engine::GameObject& bottom = widget(last);
        Engine::GameObject& hidden = Tappable(bottom) ? top : bottom;
        EXPECT_FALSE(Tappable(hidden)) << "the list holds all its rows at once";
        ASSERT_TRUE(DragIntoView(hidden));
        EXPECT_TRUE(Tappable(hidden));
    }
    ASSERT_TRUE(TapWhenShown(widget("MissionTabButton2")));
    EXPECT_TRUE(PlayUntil([] { return Mission().tabContentObjs[2].Get()->activeInHierarchy(); }, 5.0));
}

// The progress pass opens its goals at the first one to claim: with the first twelve goals of the
// stage pass's first section claimed and the rest reached, the thirteenth is in view and the first
// lies above the viewport.
TEST_F(MissionScreen, TheProgressPassOpensAtTheFirstGoalToClaim) {
    StartInBattle();
    constexpr int32_t kStagePass = 1, kClaimed = 12;
    ProgressPassManager& passes = ProgressPassManager::Instance();
    KelvaranPlayerManager::Instance().SetBestStage(ProgressPassManager::GetGoal(kStagePass, 0, ProgressPassManager::GetGoalCount(kStagePass) - 1), true);
    passes.SetFreeRewarded(kStagePass, 0, kClaimed - 1, true);
    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_TRUE(PlayUntil([] { return Mission().isOpen(); }, 5.0));
    for (const char* tab : {"MissionTabButton1", "ProgressPassTabButton1"}) {
        ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(Mission().gameObject(), tab)));
        Play(0.5);
    }
    ASSERT_NE(passes.view(), nullptr);
    const Engine::ScrollRect& goals = *passes.view()->rightScrollRect.Get();
    Engine::GameObject& next = Engine::UIDriver::Require(Mission().gameObject(), "ProgressPassRewardIndex" + std::to_string(kClaimed));
    EXPECT_TRUE(InView(goals, next)) << "the goals did not open at the first to claim";
    EXPECT_FALSE(InView(goals, Engine::UIDriver::Require(Mission().gameObject(), "ProgressPassRewardIndex0")));
}

}  // namespace
}  // namespace Scenario
