#include "VeteranScenario.h"

#include "engine/TouchJoystick.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialOverlay.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class GuidedTutorial : public VeteranScenario {
protected:
    static GuideTutorialManager& Tutorials() { return GuideTutorialManager::Instance(); }
    static GuideTutorialOverlay& Overlay() { return Tutorials().overlay; }
    static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return VeteranScenario::Shown(object.Get()); }
    static bool InterfaceShown(InterfaceWrapperType type) {
        return UIManager::Instance().isInterfaceShown[static_cast<size_t>(type)];
    }
    static std::string StepId() { return Tutorials().currentStep().id; }

    // Taps through whatever the running step shows, as a player would: a typing line is completed,
    // a finished line is tapped away, the highlighted button is pressed through its circle and a
    // spotlight is tapped on. True once the step changed.
    bool TakeStep() {
        const std::string step = StepId();
        const int32_t count = Tutorials().currentBasicTutorialIdx;
        auto moved = [&] { return StepId() != step || Tutorials().currentBasicTutorialIdx != count; };
        if (Shown(Overlay().dialogueObj)) {
            if (Shown(Overlay().dialogueSkipObj) && !Tap(*Overlay().dialogueSkipObj)) return false;
            if (!PlayUntil([] { return Shown(Overlay().dialogueHandObj); }, 2.0)) return false;
            if (!Tap(*Overlay().dialogueObj)) return false;
        } else if (Shown(Overlay().spotlightContinueObj)) {
            Engine::UIDriver::TapAt({100.0f, 1800.0f});
        } else if (Engine::Button* circle = Overlay().highlightCircleButton.Get(); circle && Shown(&circle->gameObject())) {
            if (!Tap(circle->gameObject())) return false;
        } else {
            return false;
        }
        return PlayUntil(moved, 2.0);
    }

    // Takes steps until the named step runs (or the tutorials stop).
    void PlayToStep(const std::string& stepId) {
        for (int i = 0; i < 60 && StepId() != stepId; ++i) {
            if (!TakeStep()) Play(0.1);
        }
        ASSERT_EQ(StepId(), stepId);
    }

    // The player's finger on the joystick, pushing the leader one way.
    static void Steer(Engine::Vector2 axes) {
        Engine::TouchJoystick* joystick = KelvaranPlayerBrain::Instance().controls.joystick.Get();
        ASSERT_NE(joystick, nullptr);
        joystick->SetPressed(axes.x != 0.0f || axes.y != 0.0f);
        joystick->SetAxes(axes);
    }
};

TEST_F(GuidedTutorial, ANewPlayerIsLedThroughTheFirstTutorialsByTaps) {
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([] { return Tutorials().isTutorialIng(); }, 10.0)) << "no tutorial started for a new player";
    EXPECT_EQ(Tutorials().currentBasicTutorialIdx, 0);
    EXPECT_FALSE(InterfaceShown(InterfaceWrapperType::FooterMain)) << "the first tutorial hides the whole HUD";

    // The opening lines, then the walk: distance counts, so back and forth completes it.
    PlayToStep("TUT_000_17");
    EXPECT_FALSE(Overlay().blockerImage->raycastTarget) << "the walk lets touches reach the game";
    Steer({1.0f, 0.0f});
    Play(1.0);
    Steer({-1.0f, 0.0f});
    ASSERT_TRUE(PlayUntil([] { return Tutorials().currentBasicTutorialIdx == 1; }, 20.0)) << "the walk never ended";
    Steer({0.0f, 0.0f});

    // The second chains on: the battle fills its bar, the footer comes back and the growth screen is taught.
    ASSERT_TRUE(PlayUntil([] { return StepId().starts_with("TUT_001"); }, 2.0));
    ASSERT_TRUE(PlayUntil([] { return StepId() == "TUT_001_01"; }, 120.0)) << "the battle bar never reached half";
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the game stops while the guide talks";
    PlayToStep("TUT_001_07");
    EXPECT_TRUE(InterfaceShown(InterfaceWrapperType::FooterMain));
    ASSERT_TRUE(TakeStep());  // the growth button, pressed through the circle
    EXPECT_TRUE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());
    PlayToStep("TUT_001_13");
    ASSERT_TRUE(TakeStep());  // the close button
    EXPECT_FALSE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());
    PlayToStep("TUT_001_16");
    EXPECT_GT(Engine::Time::timeScale(), 0.0f) << "the boss fight runs the clock again";
    EXPECT_TRUE(InterfaceShown(InterfaceWrapperType::GuideQuest));
    ASSERT_TRUE(PlayUntil([] { return Tutorials().currentBasicTutorialIdx == 2; }, 240.0)) << "stage 1 was never cleared";
    EXPECT_GT(KelvaranPlayerManager::Instance().bestStage, 1);

    // The third teaches the guide-quest banner: its first goal (stage 2) is reached, so pressing it
    // through the circle pays the quest and moves the chain on.
    GuideQuestManager& guide = GuideQuestManager::Instance();
    ASSERT_TRUE(PlayUntil([] { return StepId().starts_with("TUT_002"); }, 2.0));
    EXPECT_TRUE(guide.isCleared);
    EXPECT_TRUE(Shown(guide.banner.focusObj)) << "a reached goal is marked on the banner";
    const mpz_class diamonds = KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond);
    PlayToStep("TUT_002_03");
    ASSERT_TRUE(TakeStep());
    EXPECT_EQ(guide.guideQuestProgress, 2);
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond), diamonds + 100);
    EXPECT_FALSE(guide.isCleared) << "the next goal (growth level 5) is not reached yet";
    // Then the growth screen opens on the trait tab.
    PlayToStep("TUT_002_06");
    ASSERT_TRUE(TakeStep());
    EXPECT_TRUE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());
}

}  // namespace
}  // namespace Scenario
