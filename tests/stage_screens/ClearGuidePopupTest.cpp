/*
 * Checks a popup whose guides appear one after another beneath a cover that takes the taps. The
 * number of finished tutorials decides which guides are shown, and their number sets how long the
 * entrances last. The cover leaves by its timer or by a tap, and after that a guide's button can
 * be reached. A test therefore sets the tutorial count first, opens the popup next and then
 * advances the runtime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "StageScreensScene.h"

namespace Kelvaran::Core {
namespace {

using Guide = ClearGuidePopup::Guide;

struct ClearGuidePopupTest : StageScreensScene {
    ClearGuidePopup& popup = ClearGuidePopup::Build(canvas->transform());
    DungeonSelectPopup& select = DungeonSelectPopup::Build(canvas->transform());
    // Read through the service when the popup is asked to open, so a test can change it after
    // SetUp.
    bool scenarioPlaying = false;

    void SetUp() override {
        popup.dungeonSelectPopup = &select;
        popup.SetServices({.isScenarioPlaying = [this] { return scenarioPlaying; },
                           .basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; }});
    }
    void SetFinishedTutorials(int32_t n) { GuideTutorialManager::Instance().currentBasicTutorialIdx = n; }
    // Reads the guide's own active flag, and an empty handle counts as hidden.
    bool GuideShown(Guide guide) const {
        const auto& obj = popup.guideObjs[static_cast<size_t>(guide)];
        return obj.Get() && obj->activeSelf();
    }
    bool SkipShown() const { return popup.skipObj->activeInHierarchy(); }
};

TEST_F(ClearGuidePopupTest, TheGuidesFollowTheFinishedTutorials) {
    struct Case {
        int32_t finished;
        std::vector<Guide> shown;
    };
    // 11 and 12, then 19 and 20, lie on either side of the two limits. The counts 0, 5 and 40 show
    // that the set stays the same further away from them.
    const std::vector<Case> cases = {
        {0, {Guide::Gold}},
        {5, {Guide::Gold}},
        {11, {Guide::Gold}},
        {12, {Guide::Gold, Guide::Diamond, Guide::Hero}},  // heroes with the shop, not with the hero screen
        {19, {Guide::Gold, Guide::Diamond, Guide::Hero}},
        {20, {Guide::Gold, Guide::Dungeon, Guide::Mission, Guide::Diamond, Guide::Hero, Guide::RedDot}},
        {40, {Guide::Gold, Guide::Dungeon, Guide::Mission, Guide::Diamond, Guide::Hero, Guide::RedDot}},
    };
    for (const Case& c : cases) {
        SetFinishedTutorials(c.finished);
        popup.OpenPopupWithNoSound();
        ASSERT_TRUE(popup.isOpen());
        // Goes through the whole range of guides, so one that appears too early fails just like
        // one that is missing.
        for (int32_t i = 0; i < ClearGuidePopup::kGuideCount; ++i) {
            const auto guide = static_cast<Guide>(i);
            const bool expected = std::find(c.shown.begin(), c.shown.end(), guide) != c.shown.end();
            EXPECT_EQ(GuideShown(guide), expected) << "tutorials " << c.finished << ", guide " << i;
        }
        popup.ClosePopupWithNoSound();
    }
}

TEST_F(ClearGuidePopupTest, EntrancesFollowOneAnotherAndTheCoverLeavesAfterTheLast) {
    struct Case {
        int32_t finished;
        double coverSeconds;
        float closeDelay;
    };
    // The cover stays for 0.1 s plus 0.1 s per guide that follows Gold, and the close button
    // starts 0.5 s later. With 20 tutorials five guides follow, giving 0.6 and 1.1; with 12 two
    // follow, giving 0.3 and 0.8; with 3 none, giving 0.1 and 0.6.
    for (const Case& c : {Case{20, 0.6, 1.1f}, Case{12, 0.3, 0.8f}, Case{3, 0.1, 0.6f}}) {
        SetFinishedTutorials(c.finished);
        popup.OpenPopupWithNoSound();
        EXPECT_TRUE(SkipShown());
        EXPECT_NEAR(popup.closeButtonAnim->tween()->delay(), c.closeDelay, 1e-5) << c.finished;
        // Samples 0.05 s before and 0.05 s after the expected end, which leaves room for the
        // length of a frame.
        runtime.RunSeconds(c.coverSeconds - 0.05);
        EXPECT_TRUE(SkipShown()) << c.finished;
        runtime.RunSeconds(0.1);
        EXPECT_FALSE(SkipShown()) << c.finished;
        popup.ClosePopupWithNoSound();
    }
    SetFinishedTutorials(20);
    popup.OpenPopupWithNoSound();
    // Gold is not listed because the staggering starts with the guide after it; from there each
    // step adds 0.1 s.
    const std::vector<std::pair<Guide, float>> delays = {
        {Guide::Dungeon, 0.1f}, {Guide::Mission, 0.2f}, {Guide::Diamond, 0.3f}, {Guide::Hero, 0.4f}, {Guide::RedDot, 0.5f}};
    for (const auto& [guide, delay] : delays) {
        EXPECT_NEAR(popup.guideAnims[static_cast<size_t>(guide)]->tween()->delay(), delay, 1e-5);
    }
}

// The cover over the panel shows nothing of its own: the player taps anywhere on the popup.
void TapTheMiddleOfThePanel(Engine::Runtime& runtime, ClearGuidePopup& popup) {
    Engine::UIDriver::TapAt(Engine::UIDriver::CenterOf(*popup.skipObj));
    runtime.RunFrame();
}

TEST_F(ClearGuidePopupTest, TappingTheCoverCompletesTheEntrancesAtOnce) {
    SetFinishedTutorials(20);
    popup.OpenPopupWithNoSound();
    runtime.RunFrame();
    TapTheMiddleOfThePanel(runtime, popup);
    EXPECT_FALSE(SkipShown());
    for (Guide guide : {Guide::Dungeon, Guide::Mission, Guide::Diamond, Guide::Hero, Guide::RedDot}) {
        EXPECT_TRUE(popup.guideAnims[static_cast<size_t>(guide)]->IsComplete());
        // Completing has to land on the final pose; a tween that was merely stopped could leave
        // the guide at a smaller scale.
        EXPECT_FLOAT_EQ(popup.guideObjs[static_cast<size_t>(guide)]->transform().localScale.x, 1.0f);
    }
    EXPECT_TRUE(popup.closeButtonAnim->IsComplete());
    runtime.RunSeconds(1.0);  // the cancelled cover timer does not come back
    EXPECT_FALSE(SkipShown());
}

TEST_F(ClearGuidePopupTest, StaysClosedWhileAnOfferScenarioPlays) {
    scenarioPlaying = true;
    // Both ways of opening, the silent one and the ordinary one, have to respect the refusal.
    popup.OpenPopupWithNoSound();
    popup.OpenPopup();
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(ClearGuidePopupTest, AGuideButtonClosesEveryPopupBeforeOpeningItsScreen) {
    SetFinishedTutorials(20);
    // Another popup is opened first, so the test can see that the closing reaches beyond the guide
    // popup itself.
    confirm->ShowConfirmPopup("?", {}, {}, false, false, Engine::TextAlignment::Center);
    popup.OpenPopupWithNoSound();
    ASSERT_TRUE(confirm->isOpen());
    // The cover has to go first, since it lies over the panel and would take the tap meant for the
    // button.
    TapTheMiddleOfThePanel(runtime, popup);
    ASSERT_TRUE(TestSupport::TapOnceShown(Engine::UIDriver::Require(*popup.guideObjs[static_cast<size_t>(Guide::Dungeon)], "GoButton"),
                                          [this] { runtime.RunFrame(); }));
    EXPECT_FALSE(popup.isOpen());
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_TRUE(select.isOpen());
    // Unlike the Dungeon guide, the red dot guide has no button, so the lookup must come back
    // empty.
    EXPECT_EQ(Engine::UIDriver::Find(*popup.guideObjs[static_cast<size_t>(Guide::RedDot)], "GoButton"), nullptr);
}

}  // namespace
}  // namespace Kelvaran::Core
