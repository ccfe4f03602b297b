#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/data/GuideTutorialInfo.h"
#include "game/quests/DialogueSpeakerType.h"
#include "game/quests/GuideTutorialButton.h"
#include "game/quests/GuideTutorialOverlay.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

class XPopupButtonLock;

// The guided tutorial: the count of finished basic tutorials (a gate for much of the game), and the
// engine that plays the next due tutorial step by step on its overlay above the whole UI, grants
// its rewards after the last step and chains into the next one where the table says so. What each
// tutorial does besides its table rows is GuideTutorialScript's.
class GuideTutorialManager : public Wrenfold::Tools::WFSingleton<GuideTutorialManager>,
                             public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    // The guide button that closes the open main popup: the footer button of that popup, which
    // turns into its close button while the popup is open.
    static constexpr const char* kCloseButtonId = "BTN_CLOSE";

    static constexpr int32_t kAutoSkillTutorialIdx = 6;
    static constexpr int32_t kFirstTrainingTutorialIdx = 3;
    static constexpr int32_t kLastTrainingTutorialIdx = 5;
    // The speaker's figure beside his lines: the picture of his key with this ending.
    static constexpr const char* kDialogueFigureSuffix = "_Dialogue";
    // The tutorial canvas's order while a tutorial runs.
    static constexpr int32_t kTutorialCanvasOrder = 304;

    int32_t currentBasicTutorialIdx = 0;
    // The position of the running step within its tutorial.
    int32_t currentBasicTutorialInnerIdx = 0;
    // The count when the saved data was loaded after sign-in.
    int32_t startingTutorialIdx = 0;
    // The overlay of a running tutorial; active while a tutorial runs.
    Engine::Handle<Engine::GameObject> tutorialWrapperObj;
    // The overlay's parts (built by the tutorial's wiring).
    GuideTutorialOverlay overlay;

    void OnCreate() override;
    void Start() override;
    void OnWFEvent(const GeneralEvent& generalEvent) override;

    // Stores 0 for negative values, else the value; raises ModifyBasicTutorialIndex.
    void SetBasicTutorialIdx(int32_t idx, bool isTrigger);

    // True while a tutorial runs (the wrapper is active).
    bool isTutorialIng() const;
    // "TUT_" and three digits.
    static std::string GetTutorialId(int32_t idx);
    // The next basic tutorial is due: some are left (GUIDE_TUTORIAL_BASIC_NUM) and the guide-quest
    // step has reached its progress condition.
    bool IsBasicTutorialDue(int32_t guideQuestProgress, int32_t progressCondition) const;
    // Automatic skills stay off below six finished tutorials.
    bool IsAutoSkillUnlocked() const { return currentBasicTutorialIdx >= kAutoSkillTutorialIdx; }
    // After sign-in a training battle replaces the stage battle while the count is 3, 4 or 5.
    bool ShouldStartTrainingBattle() const;

    // Starts the next tutorial when it is due, else leaves the game running with its HUD back.
    void CheckAndShowGuideTutorial();
    // Replaces a running tutorial with this one.
    void StartGuideTutorial(const std::string& tutorialId);
    // The developer's skip: every basic tutorial done, the player on at least stage 2.
    void OnClickCheatSkip();

    // The guide-button table; a later button with the same identifier replaces the earlier.
    void AddButton(const std::string& buttonId, Engine::Button* button, DirectionType direction);
    // Finds the widget of a guide button that exists or shows only once its screen is open (a
    // list cell, a slot of the dock in equip mode): asked each time a step points at the button,
    // so no screen is built before the player opens it.
    using ButtonFinder = std::function<Engine::Button*()>;
    void AddButtonFinder(const std::string& buttonId, DirectionType direction, ButtonFinder finder);
    // What the identifier's finder finds now (then kept in the table), else the table's button.
    const GuideButtonInfo* FindButton(const std::string& buttonId);

    void ShowDialogue(DialogueSpeakerType speaker, const std::string& dialogueId);
    void CloseDialogue();
    void ShowButtonCircle(const std::string& buttonId);
    void ShowSpotlight(const std::string& buttonId);
    void CloseButtonCircle();
    void EnableSpotlightContinueObj(bool value);
    void ShowHand(DirectionType direction);
    void HideHand();
    void SetButtonDimmingImageAlphas(float alpha);
    void SetAlphaDimming(float alpha);
    void SetCanvasOrder(int32_t order);
    // The blocker catches touches outside the highlight while on.
    void SetBlockerRaycast(bool value);
    void UpdateXPopupButtonLocks();
    void CloseSettingsPopup();

    // What a payment shows (the rewards popup, a new hero presented) lies over the screen until the
    // player puts it away; a tutorial's steps wait for that, the overlay clear and letting touches
    // through to it, so no step plays over it.
    static bool IsPaymentShown();
    Engine::Routine WaitForPaymentPutAway();

    // The game clock, paused and resumed only through these while tutorials run.
    void InvokeTimeOff(float afterSeconds);
    void TimeOff();
    void TimeOn();

    // The overlay's handlers.
    void OnClickDialogue();
    void OnClickDialogueSkip();
    void OnDialogueDone();
    void OnClickButton();

    // The running step (a copy of the table's).
    const GuideTutorialInfoIndex& currentStep() const { return currentStep_; }
    Engine::Button* currentTargetButton() const { return currentTargetButton_.Get(); }

private:
    Engine::Routine StepLoop(GuideTutorialInfo tutorial);
    Engine::Routine RunStep(GuideTutorialInfoIndex step);
    Engine::Routine FollowHighlightCircle();
    void StartFollowHighlightCircle();
    void StopFollowHighlightCircle();
    void StopEveryRoutine();
    void AimAt(const GuideButtonInfo* info, const std::string& buttonId);
    void ReleaseTarget();
    // While the circle shows the target, it is drawn over the screens between it and the overlay.
    void LiftTarget(Engine::GameObject& target);
    void LowerTarget();
    void ShowRewardsArea(const std::vector<Reward>& rewards);
    void CollectSceneParts();

    std::map<std::string, GuideButtonInfo> guideButtons_;
    std::map<std::string, std::pair<DirectionType, ButtonFinder>> buttonFinders_;
    std::vector<Engine::Handle<XPopupButtonLock>> footerLocks_;
    // The speaker's figure size, read from its picture once: the speakers take turns all tutorial long.
    std::optional<Engine::Vector2> speakerFigureSize_;
    GuideTutorialInfoIndex currentStep_;
    Engine::Handle<Engine::Button> currentTargetButton_;
    // The step's listener on the target's taps, 0 when none.
    int targetListener_ = 0;
    // The target's canvas while the circle shows it, with the sorting it had.
    struct LiftedTarget {
        Engine::Handle<Engine::Canvas> canvas;
        bool overrideSorting = false;
        int sortingOrder = 0;
    };
    LiftedTarget liftedTarget_;
    DialogueSpeakerType previousSpeaker_ = DialogueSpeakerType::NoSpeaker;
    bool isButtonClicked_ = false;
    bool isDialogueClicked_ = false;
    Engine::RoutineId stepLoop_ = 0;
    Engine::RoutineId circleFollow_ = 0;
};

}  // namespace Kelvaran::Core
