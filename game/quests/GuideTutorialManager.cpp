/*
 * Runs the basic tutorials one after another over the game screen. CheckAndShowGuideTutorial
 * compares the current index and the guide quest progress to see whether one is due, and
 * StartGuideTutorial hands its data to the coroutine StepLoop, which walks the steps, advances the
 * index and pays the reward. RunStep shows one step and waits on a flag that a tap handler sets,
 * so the show methods clear that flag before the wait begins. The target button, its lifted canvas
 * and the circle routine are shared between steps, so a tutorial is broken off through
 * StopEveryRoutine, which puts them back. Buttons are looked up by id in a table fed by scene
 * marks, opened popups and finders.
 */
#include "game/quests/GuideTutorialManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/ContactPopup.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranFileManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/GameManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/RewardIcon.h"
#include "game/holdings/RewardManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialScript.h"
#include "game/quests/QuestLinks.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/UnlockPopup.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"
#include "game/ui/XPopupButtonLock.h"

namespace Kelvaran::Core {

namespace {

// With a best stage of 299 the rune interface is hidden when no tutorial is due; from 300 on it is
// left as it is.
constexpr int32_t kRuneHudStage = 300;
constexpr int kDialogueSound = 16;
constexpr int kCheatSkipSound = 19;

// A handle whose object is gone or was never linked is passed over, so callers switch overlay
// parts without checking each one.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool value) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(value);
}

// Reads the object's own switch only; an inactive parent does not make it count as hidden.
bool IsShown(const Engine::Handle<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

void Restart(const Engine::Handle<Engine::TweenAnimation>& anim) {
    if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
}

}  // namespace

void GuideTutorialManager::OnCreate() {
    WFSingleton<GuideTutorialManager>::OnCreate();
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
}

// The close button's id is one table entry that is overwritten whenever a popup opens, so it
// points at the footer button of the popup opened last. An extraInfo that names no popup type, or
// a type without a footer button, leaves the former entry in place.
void GuideTutorialManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (generalEvent.generalEventType != GeneralEventType::XPopupOpened) return;
    const std::optional<XPopupType> type = Wrenfold::Tools::ParseEnum<XPopupType>(generalEvent.extraInfo);
    XPopupButton* footer = type ? XPopupButton::Find(*type) : nullptr;
    if (footer) AddButton(kCloseButtonId, footer->gameObject().GetComponent<Engine::Button>(), DirectionType::Down);
}

// The scene is whole by now: every marked button and every footer lock is in it.
void GuideTutorialManager::Start() { CollectSceneParts(); }

void GuideTutorialManager::CollectSceneParts() {
    // One walk of the scene finds the marks and the footer's locks.
    footerLocks_.clear();
    // If two marks carry the same id, the one met later in the walk wins. The button table is not
    // emptied beforehand, so entries added earlier under other ids survive.
    for (Engine::Component* component : Engine::Runtime::Current().FindObjectsOfType<Engine::Component>(true)) {
        if (GuideTutorialButton* mark = Engine::ComponentCast<GuideTutorialButton>(component))
            AddButton(mark->buttonId, mark->button.Get(), mark->directionType);
        if (XPopupButtonLock* lock = Engine::ComponentCast<XPopupButtonLock>(component))
            footerLocks_.emplace_back(lock);
    }
}

void GuideTutorialManager::SetBasicTutorialIdx(int32_t idx, bool isTrigger) {
    // Negative values become 0: -3 is stored as 0, which is the first tutorial. There is no upper
    // clamp; an index at or past GUIDE_TUTORIAL_BASIC_NUM means that no basic tutorial is left.
    currentBasicTutorialIdx = idx < 0 ? 0 : idx;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyBasicTutorialIndex);
}

// The overlay's switch is the only record of a running tutorial, so whatever ends one must also
// hide the wrapper.
bool GuideTutorialManager::isTutorialIng() const { return IsShown(tutorialWrapperObj); }

// Pads to three digits, so index 7 gives "TUT_007"; the ids in the tutorial data have to follow
// this form to be found.
std::string GuideTutorialManager::GetTutorialId(int32_t idx) { return fmt::format("TUT_{:03d}", idx); }

bool GuideTutorialManager::IsBasicTutorialDue(int32_t guideQuestProgress, int32_t progressCondition) const {
    // The condition is inclusive: a tutorial with progressCondition 7 waits at progress 6 and is
    // due at 7.
    return currentBasicTutorialIdx < CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM && guideQuestProgress >= progressCondition;
}

bool GuideTutorialManager::ShouldStartTrainingBattle() const {
    // Both ends of the range count as training tutorials.
    return currentBasicTutorialIdx >= kFirstTrainingTutorialIdx && currentBasicTutorialIdx <= kLastTrainingTutorialIdx;
}

// ---- deciding and starting ----

void GuideTutorialManager::CheckAndShowGuideTutorial() {
    SetActive(overlay.joystickGuideObj, false);
    const std::string id = GetTutorialId(currentBasicTutorialIdx);
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const int32_t progress = GuideQuestManager::Instance().guideQuestProgress;
    // The lookup result is dereferenced at once, so HasGuideTutorialInfo has to come first; an
    // index without data simply counts as not due.
    const bool due = assets.HasGuideTutorialInfo(id) &&
                     IsBasicTutorialDue(progress, assets.GetGuideTutorialInfo(id)->progressCondition);
    UIManager& ui = UIManager::Instance();
    if (!due) {
        StopEveryRoutine();
        SetActive(tutorialWrapperObj, false);
        SetActive(overlay.cheatSkipButtonObj, false);
        // Only a clock that stands still is started again; any other time scale is left alone.
        if (Engine::Time::timeScale() == 0.0f) TimeOn();
        // A hidden main footer is taken as the sign that the interfaces are still put away.
        // Settings must be hidden after ShowAllInterfaces, which would otherwise bring it back.
        if (!ui.isInterfaceShown[static_cast<size_t>(InterfaceWrapperType::FooterMain)]) {
            ui.ShowAllInterfaces(false);
            ui.HideInterface(InterfaceWrapperType::Settings, true);
        }
        if (KelvaranPlayerManager::Instance().bestStage < kRuneHudStage) ui.HideInterface(InterfaceWrapperType::Rune, true);
    } else {
        if (currentBasicTutorialIdx == 0) KelvaranLogger::SendThirdPartyLog("tuto_start");
        SetActive(overlay.cheatSkipButtonObj, false);
        StartGuideTutorial(id);
    }
    UpdateXPopupButtonLocks();
    // From index 22 on. This and the offers check below run whether or not a tutorial was just
    // started.
    if (currentBasicTutorialIdx > 21)
        if (PopupPackagePopup* packages = QuestLinks::Find(&QuestLinks::popupPackagePopup))
            packages->CheckAndShowGradePackageButton();
    if (ConditionalProductPopup* offers = QuestLinks::Find(&QuestLinks::conditionalProductPopup))
        offers->CheckAndShowConditionalProductButton("");
    // The soul-fire button shows from the last tutorial on.
    if (SoulWeaponManager::HasInstance()) SoulWeaponManager::Instance().UpdateSoulFireText();
}

void GuideTutorialManager::StartGuideTutorial(const std::string& tutorialId) {
    // Whatever was running ends first, even when the id turns out to have no data.
    StopEveryRoutine();
    std::shared_ptr<const GuideTutorialInfo> tutorial = KelvaranAssetManager::Instance().GetGuideTutorialInfo(tutorialId);
    if (!tutorial) {
        Engine::Log::Error("GuideTutorialManager: no tutorial " + tutorialId);
        return;
    }
    // The step loop runs on the manager, which stays active while the overlay comes and goes.
    SetActive(tutorialWrapperObj, true);
    // StepLoop takes the tutorial by value, so the coroutine keeps its own copy; the shared
    // pointer here is gone long before the steps are done.
    stepLoop_ = StartRoutine(StepLoop(*tutorial));
}

// Stopping a coroutine skips the rest of its body, so the traces of a half-done step are cleared
// here: the tap listener, the lifted canvas and a pause still pending. The ids go back to 0
// because 0 stands for no routine. The clock itself is not restarted; callers that need it running
// call TimeOn.
void GuideTutorialManager::StopEveryRoutine() {
    StopAllRoutines();
    ReleaseTarget();
    LowerTarget();
    CancelInvoke("TimeOff");
    stepLoop_ = 0;
    circleFollow_ = 0;
}

// Each step passes through the skip check, its optional pre-action, RunStep and its optional
// post-action, in that order.
Engine::Routine GuideTutorialManager::StepLoop(GuideTutorialInfo tutorial) {
    GuideTutorialScript script(*this);
    SetActive(tutorialWrapperObj, true);
    // The rewards of the tutorial before, or of the claim that made this one due, are put away first.
    co_await WaitForPaymentPutAway();
    const size_t count = tutorial.guideTutorialInfoIndices.size();
    // Emptied so that the last line of an earlier tutorial does not show before the typewriter
    // begins.
    if (Engine::Text* text = overlay.dialogueText.Get()) text->text = "";
    script.BeforeTutorialRoutines(tutorial.tutorialId);
    // Has to precede the steps, since LiftTarget places the target relative to the overlay's order
    // at that moment.
    SetCanvasOrder(kTutorialCanvasOrder);
    for (size_t i = 0; i < count; ++i) {
        // The current step and inner index are set before the skip check, so they also move over
        // skipped steps.
        currentStep_ = tutorial.guideTutorialInfoIndices[i];
        currentBasicTutorialInnerIdx = static_cast<int32_t>(i);
        if (script.CheckIsSkip(tutorial.tutorialId, static_cast<int32_t>(i))) continue;
        const bool isLast = i + 1 == count;
        // A copy of its own for the waits below, independent of the member.
        const GuideTutorialInfoIndex step = currentStep_;
        // Rewards are shown and paid with the last step only: in a tutorial of four steps that is
        // i = 3. A reward list on an earlier step has no effect here.
        if (isLast && !step.rewards.empty())
            ShowRewardsArea(step.rewards);
        else
            SetActive(overlay.rewardsObj, false);
        if (script.HasPreAction(step.id)) co_await script.TutorialPreAction(step.id);
        co_await RunStep(step);
        if (script.HasPostAction(step.id)) {
            // The screen is half darkened for as long as the post-action runs, then cleared again.
            SetAlphaDimming(0.5f);
            co_await script.TutorialPostAction(step.id);
            SetAlphaDimming(0.0f);
        }
        if (isLast) {
            // The index moves before the reward is paid, so listeners of the index event and the
            // reward code already see this tutorial as done.
            SetBasicTutorialIdx(currentBasicTutorialIdx + 1, true);
            if (!step.rewards.empty()) {
                SetActive(overlay.rewardsObj, false);
                RewardManager::Instance().GetReward(step.rewards, ChangeSourceType::GuideTutorial, true);
                RewardManager::Instance().ShowRewardsPopup(step.rewards, true);
            }
        }
    }
    script.AfterTutorialRoutines(tutorial.tutorialId);
    SetActive(tutorialWrapperObj, false);
    stepLoop_ = 0;
    if (tutorial.isContinue) {
        // The index has advanced, so this looks at the next tutorial and may start it. It must
        // stay the last act of the loop, because both of its branches reach StopEveryRoutine,
        // which stops this routine as well.
        CheckAndShowGuideTutorial();
    } else {
        // The next tutorial waits for the next claim, and the player works on the banner's goal
        // meanwhile: a pause of this tutorial, done or still to come, must not freeze the battle.
        TimeOn();
    }
}

// Each kind of step first puts away what another kind may have left on screen, then shows its own
// parts and waits. The step comes by value so that the coroutine holds it across its waits.
Engine::Routine GuideTutorialManager::RunStep(GuideTutorialInfoIndex step) {
    switch (step.type) {
        case GuideTutorialInfoIndexType::Dialogue: {
            CloseButtonCircle();
            EnableSpotlightContinueObj(false);
            const std::optional<DialogueSpeakerType> speaker = Wrenfold::Tools::ParseEnum<DialogueSpeakerType>(step.extraInfo);
            // An unknown speaker does not stop the tutorial: the line is logged and shown in the
            // Default manner, without a profile.
            if (!speaker) Engine::Log::Error("GuideTutorialManager: " + step.id + " names no speaker: " + step.extraInfo);
            ShowDialogue(speaker.value_or(DialogueSpeakerType::Default), step.id);
            // ShowDialogue has just cleared the flag, so a tap on an earlier line cannot end this
            // one.
            co_await Engine::WaitUntil([this] { return isDialogueClicked_; });
            break;
        }
        case GuideTutorialInfoIndexType::Button:
        case GuideTutorialInfoIndexType::ButtonNoDimming:
            // Both button kinds behave alike except for the darkening around the target: alpha 0.5
            // for Button, 0 for ButtonNoDimming.
            SetButtonDimmingImageAlphas(step.type == GuideTutorialInfoIndexType::Button ? 0.5f : 0.0f);
            CloseDialogue();
            EnableSpotlightContinueObj(false);
            ShowButtonCircle(step.extraInfo);
            co_await Engine::WaitUntil([this] { return isButtonClicked_; });
            // OnClickButton has already closed the circle, but CloseButtonCircle does not touch
            // the hands.
            HideHand();
            break;
        case GuideTutorialInfoIndexType::Spotlight:
            CloseDialogue();
            // The hand is hidden before ShowSpotlight, which shows it again for a target it finds;
            // the other order would hide the new one.
            HideHand();
            ShowSpotlight(step.extraInfo);
            co_await Engine::WaitUntil([this] { return isButtonClicked_; });
            break;
        case GuideTutorialInfoIndexType::ScriptedAction: {
            CloseDialogue();
            HideHand();
            EnableSpotlightContinueObj(false);
            // The script object lives in the coroutine's frame and so outlasts the wait on its
            // action.
            GuideTutorialScript script(*this);
            co_await script.TutorialAction(step.id);
            break;
        }
    }
}

// Two things count as a payment on screen: the reward info popup and an open unlock popup.
bool GuideTutorialManager::IsPaymentShown() {
    if (RewardManager::HasInstance() && RewardManager::Instance().rewardInfoPopup) return true;
    const UnlockPopup* unlock = QuestLinks::Find(&QuestLinks::unlockPopup);
    return unlock && unlock->isOpen();
}

Engine::Routine GuideTutorialManager::WaitForPaymentPutAway() {
    // With nothing to put away the routine ends at once and leaves the overlay untouched.
    if (!IsPaymentShown()) co_return;
    // The last line of the tutorial before may still be up.
    CloseDialogue();
    CloseButtonCircle();
    HideHand();
    EnableSpotlightContinueObj(false);
    SetActive(overlay.rewardsObj, false);
    Engine::Image* blocker = overlay.blockerImage.Get();
    // The blocker would swallow the taps meant for the payment popup. Its setting is remembered,
    // switched off during the wait and then restored, so a blocker that was already off stays off.
    const bool blocking = blocker && blocker->raycastTarget;
    SetBlockerRaycast(false);
    co_await Engine::WaitUntil([] { return !IsPaymentShown(); });
    SetBlockerRaycast(blocking);
}

void GuideTutorialManager::ShowRewardsArea(const std::vector<Reward>& rewards) {
    SetActive(overlay.rewardsObj, true);
    // The slots are fixed in number and walked in full: with two rewards, slots 0 and 1 are filled
    // and the rest are switched off, so no icon of an earlier tutorial remains.
    for (size_t i = 0; i < overlay.rewardIcons.size(); ++i) {
        const TutorialRewardIcon& slot = overlay.rewardIcons[i];
        const bool used = i < rewards.size();
        SetActive(slot.obj, used);
        if (!used) continue;
        if (Engine::Image* icon = slot.icon.Get()) icon->spriteName = RewardIcon::GetRewardIconName(rewards[i]);
        // The count is a big integer, printed in full without shortening.
        if (Engine::Text* count = slot.countText.Get()) count->text = rewards[i].rewardCount.get_str();
    }
    Restart(overlay.rewardsAnim);
}

// ---- the developer's skip ----

void GuideTutorialManager::OnClickCheatSkip() {
    // The running step is ended before the index jumps, or its loop would go on and advance the
    // index once more.
    StopEveryRoutine();
    // An index equal to GUIDE_TUTORIAL_BASIC_NUM fails the due test, whatever the quest progress.
    SetBasicTutorialIdx(CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, true);
    // Hidden on purpose before the check: CheckAndShowGuideTutorial finds the footer missing and
    // so takes the path that shows all interfaces.
    UIManager::Instance().HideInterface(InterfaceWrapperType::FooterMain, true);
    CheckAndShowGuideTutorial();
    KelvaranPlayerManager& party = KelvaranPlayerManager::Instance();
    // The skip leaves at least stage 2 reached, and progress beyond that is kept. A best stage of
    // 0 gives stage 2 with boss 1 opened; a best stage of 40 gives 40 and 39.
    const int32_t stage = std::max(party.bestStage, 2);
    party.SetLatestStage(stage, true);
    party.SetBestStageInForce(stage);
    party.UpdateRightRankingTable();
    party.SetBestBossOpened(stage - 1, true);
    BattleEvent::Trigger(BattleEventType::EndBattle, "DEFEAT");
    if (GrowthPopup* growth = QuestLinks::Find(&QuestLinks::growthPopup)) growth->UpdateTraitNotification();
    const QuestLinks& links = QuestLinks::Current();
    if (links.displayDailyReward)
        links.displayDailyReward(ServerManager::HasInstance() ? ServerManager::Instance().myLastServerTime : std::string());
    KelvaranAudioManager::Instance().PlayUiSound(kCheatSkipSound);
    if (SaveAndLoadManager::HasInstance()) {
        // SyncData comes before the upload, after all the changes above have been made.
        SaveAndLoadManager::Instance().SyncData();
        SaveAndLoadManager::Instance().UploadToServer();
    }
}

// ---- the guide buttons ----

void GuideTutorialManager::AddButton(const std::string& buttonId, Engine::Button* button, DirectionType direction) {
    // Adds or overwrites, so registering an id again replaces its button and direction.
    guideButtons_[buttonId] = GuideButtonInfo{direction, button};
}

void GuideTutorialManager::AddButtonFinder(const std::string& buttonId, DirectionType direction, ButtonFinder finder) {
    buttonFinders_[buttonId] = {direction, std::move(finder)};
}

const GuideButtonInfo* GuideTutorialManager::FindButton(const std::string& buttonId) {
    // A finder is asked each time: what it points at can change with the screen (the dock of the
    // skill being equipped, a list rebuilt), and a kept button would then be the wrong one.
    if (auto finder = buttonFinders_.find(buttonId); finder != buttonFinders_.end())
        if (Engine::Button* button = finder->second.second()) AddButton(buttonId, button, finder->second.first);
    // When a finder returns nothing, the button stored last under this id still serves. Null means
    // the id has no entry at all, and callers have to check for it.
    auto it = guideButtons_.find(buttonId);
    return it == guideButtons_.end() ? nullptr : &it->second;
}

// ---- dialogue ----

void GuideTutorialManager::ShowDialogue(DialogueSpeakerType speaker, const std::string& dialogueId) {
    // Cleared before the line appears, since RunStep waits on this flag next. The hand that
    // invites a tap stays hidden until the line is typed out or skipped.
    isDialogueClicked_ = false;
    SetActive(overlay.dialogueHandObj, false);
    // Successive lines of one speaker keep the panel as it is and change only the text; a change
    // of speaker sets up the profile anew and replays the opening.
    if (speaker != previousSpeaker_) {
        // One key serves the localised name, the animator controller and, with a suffix, the
        // picture.
        const std::string speakerKey = "SPEAKER_" + std::string(Wrenfold::Tools::EnumName(speaker));
        switch (speaker) {
            case DialogueSpeakerType::MysteriousMan: {
                SetActive(overlay.profileObj, true);
                if (Engine::Text* name = overlay.speakerNameText.Get())
                    name->text = KelvaranTools::GetLocalizedString("General", speakerKey);
                if (Engine::Image* illustration = overlay.illustrationImage.Get()) {
                    illustration->gameObject().SetActive(true);
                    // The figure at its picture's own size: drawn as large as the dialogue shows it,
                    // it needs no enlarging, which would blur it.
                    const std::string figure = speakerKey + kDialogueFigureSuffix;
                    illustration->spriteName = figure;
                    // Loaded once and kept, which holds only while this is the sole speaker with a
                    // figure; a second one would need a size of its own.
                    if (!speakerFigureSize_) speakerFigureSize_ = KelvaranFileManager::LoadPictureSize(figure);
                    if (speakerFigureSize_) Engine::RectTransform::Of(illustration->gameObject()).sizeDelta = *speakerFigureSize_;
                }
                const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
                if (Engine::Animator* animator = overlay.illustrationAnimator.Get(); animator && assets.HasAnimatorController(speakerKey))
                    if (auto controller = CharacterAnimatorControllers::Get(assets.GetAnimatorController(speakerKey)))
                        animator->SetController(std::move(controller));
                break;
            }
            case DialogueSpeakerType::Player:
                SetActive(overlay.profileObj, true);
                // The player's name comes from the server data and is left blank without a server
                // manager; there is no figure to show.
                if (Engine::Text* name = overlay.speakerNameText.Get())
                    name->text = ServerManager::HasInstance() ? ServerManager::Instance().myNickName : std::string();
                if (Engine::Image* illustration = overlay.illustrationImage.Get()) illustration->gameObject().SetActive(false);
                break;
            case DialogueSpeakerType::Default:
                SetActive(overlay.profileObj, false);
                if (Engine::Image* illustration = overlay.illustrationImage.Get()) illustration->gameObject().SetActive(false);
                break;
            // Leaves the profile area as the line before had it.
            case DialogueSpeakerType::NoSpeaker:
                break;
        }
        SetActive(overlay.basicDimmingObj, true);
        SetActive(overlay.dialogueObj, true);
        Restart(overlay.dialogueOpenAnim);
    }
    // Every line starts with the skip area on, including further lines of the same speaker.
    SetActive(overlay.dialogueSkipObj, true);
    if (Engine::Typewriter* typewriter = overlay.typewriter.Get())
        typewriter->ShowText(KelvaranTools::GetLocalizedString("Comment", dialogueId));
    previousSpeaker_ = speaker;
}

void GuideTutorialManager::CloseDialogue() {
    SetActive(overlay.basicDimmingObj, false);
    SetActive(overlay.dialogueObj, false);
    // NoSpeaker also marks a closed panel. Without this reset, a next line by the same speaker
    // would match the previous one and the panel would stay hidden.
    previousSpeaker_ = DialogueSpeakerType::NoSpeaker;
}

void GuideTutorialManager::OnClickDialogue() {
    // Ends the wait in RunStep; the panel stays open so that a following line can continue in it.
    isDialogueClicked_ = true;
    KelvaranAudioManager::Instance().PlayUiSound(kDialogueSound);
}

void GuideTutorialManager::OnClickDialogueSkip() {
    // A skip only completes the typing. It leaves isDialogueClicked_ alone, so a second tap, now
    // invited by the hand, is needed to move on.
    SetActive(overlay.dialogueSkipObj, false);
    if (Engine::Typewriter* typewriter = overlay.typewriter.Get()) typewriter->SkipTypewriter();
    SetActive(overlay.dialogueHandObj, true);
    Restart(overlay.dialogueHandAnim);
    KelvaranAudioManager::Instance().PlayUiSound(kDialogueSound);
}

// The line has typed itself out and reaches the same state as after a skip, but without the sound.
void GuideTutorialManager::OnDialogueDone() {
    SetActive(overlay.dialogueSkipObj, false);
    SetActive(overlay.dialogueHandObj, true);
    Restart(overlay.dialogueHandAnim);
}

// ---- buttons and spotlights ----

void GuideTutorialManager::ShowButtonCircle(const std::string& buttonId) {
    // Cleared before AimAt hooks up the listener, so only a tap on this target counts. The circle
    // starts after AimAt because it follows the target set there.
    isButtonClicked_ = false;
    const GuideButtonInfo* info = FindButton(buttonId);
    if (info) ShowHand(info->directionType);
    AimAt(info, buttonId);
    StartFollowHighlightCircle();
}

void GuideTutorialManager::ShowSpotlight(const std::string& buttonId) {
    EnableSpotlightContinueObj(true);
    // Shares its flag with the button steps, so a spotlight step also ends through OnClickButton.
    isButtonClicked_ = false;
    const GuideButtonInfo* info = FindButton(buttonId);
    if (info) ShowHand(info->directionType);
    // Sets the target, lifts it and hooks it up. The release that follows undoes only the listener
    // and the hole, so the circle still has a target to follow and the widget stays lifted.
    AimAt(info, buttonId);
    // The continue area takes every tap, the spotlit widget's too.
    ReleaseTarget();
    StartFollowHighlightCircle();
}

// The target takes the step's tap itself: what pressing it runs, then the step ends.
void GuideTutorialManager::AimAt(const GuideButtonInfo* info, const std::string& buttonId) {
    // Both calls must come before the new target is stored: ReleaseTarget finds the old listener
    // through the old handle, and once that is overwritten the listener could not be removed.
    ReleaseTarget();
    LowerTarget();
    currentTargetButton_ = info ? info->button : Engine::Handle<Engine::Button>{};
    Engine::Button* target = currentTargetButton_.Get();
    if (!target) {
        Engine::Log::Error("GuideTutorialManager: currentTargetButton is null (" + buttonId + ")");
        return;
    }
    // The listener joins those the button already has, so the tap also does the button's normal
    // work.
    targetListener_ = target->onTapped.AddListener([this] { OnClickButton(); });
    if (Engine::RaycastHole* hole = overlay.blockerHole.Get()) hole->shows = &target->gameObject();
    LiftTarget(target->gameObject());
}

// The target is drawn just under the overlay, over any screen that lies between (a dock under the
// property screen): the player sees what the circle points at. Its own canvas keeps its masks and
// lists, so a cell of a list is still cut by the list.
void GuideTutorialManager::LiftTarget(Engine::GameObject& target) {
    const Engine::Canvas* overlayCanvas = overlay.canvas.Get();
    if (!overlayCanvas) return;
    // A target with a canvas of its own keeps using it; otherwise one is added.
    Engine::Canvas* canvas = target.GetComponent<Engine::Canvas>();
    if (!canvas) canvas = &target.AddComponent<Engine::Canvas>();
    // The old sorting is saved before it is changed, for LowerTarget to restore. There is room for
    // one target only, so an earlier one has to be lowered first, as AimAt does.
    liftedTarget_ = {canvas, canvas->overrideSorting, canvas->sortingOrder};
    canvas->overrideSorting = true;
    // With the overlay at order 100, the target would be drawn at 99.
    canvas->sortingOrder = overlayCanvas->sortingOrder - 1;
}

// An id of 0 means no listener, so repeated calls do nothing further. The target handle is kept on
// purpose, since the circle may still need it.
void GuideTutorialManager::ReleaseTarget() {
    if (Engine::Button* target = currentTargetButton_.Get(); target && targetListener_ != 0)
        target->onTapped.RemoveListener(targetListener_);
    targetListener_ = 0;
    if (Engine::RaycastHole* hole = overlay.blockerHole.Get()) hole->shows = {};
}

void GuideTutorialManager::LowerTarget() {
    // A canvas the lift added stays, inheriting its parent's order as before the lift.
    if (Engine::Canvas* canvas = liftedTarget_.canvas.Get()) {
        canvas->overrideSorting = liftedTarget_.overrideSorting;
        canvas->sortingOrder = liftedTarget_.sortingOrder;
    }
    // Forgetting the target makes a second call harmless, which matters because OnClickButton,
    // AimAt and StopEveryRoutine may each lower it.
    liftedTarget_ = {};
}

void GuideTutorialManager::OnClickButton() {
    // RunStep notices the flag when its wait is next checked; the listener, lift and circle are
    // undone here, at the tap itself.
    isButtonClicked_ = true;
    ReleaseTarget();
    CloseButtonCircle();
    EnableSpotlightContinueObj(false);
}

void GuideTutorialManager::CloseButtonCircle() {
    LowerTarget();
    SetActive(overlay.highlightCircleObj, false);
    StopFollowHighlightCircle();
}

void GuideTutorialManager::EnableSpotlightContinueObj(bool value) { SetActive(overlay.spotlightContinueObj, value); }

void GuideTutorialManager::StartFollowHighlightCircle() {
    // The former follower is stopped first, so two routines never move the one circle.
    StopFollowHighlightCircle();
    circleFollow_ = StartRoutine(FollowHighlightCircle());
}

void GuideTutorialManager::StopFollowHighlightCircle() {
    // Id 0 means that no follower runs, which lets callers stop it without asking.
    if (circleFollow_ != 0) StopRoutine(circleFollow_);
    circleFollow_ = 0;
}

Engine::Routine GuideTutorialManager::FollowHighlightCircle() {
    Engine::GameObject* circle = overlay.highlightCircleObj.Get();
    if (!circle) co_return;
    circle->SetActive(true);
    SetActive(overlay.highlightPlaceholderObj, true);
    // Until the end of the first frame the hands stay hidden and the placeholder is on; the circle
    // gets the target's place and size only after that.
    SetActive(overlay.handsWrapperObj, false);
    co_await Engine::EndOfFrame();
    SetActive(overlay.highlightPlaceholderObj, false);
    SetActive(overlay.handsWrapperObj, true);
    Engine::RectTransform& circleRect = Engine::RectTransform::Of(*circle);
    // Its size too, every frame: a target that opens with a growing tween stays whole in the frame.
    while (true) {
        // A destroyed target leaves the circle where it was last. The loop has no end of its own:
        // StopFollowHighlightCircle or StopEveryRoutine has to stop it.
        if (Engine::Button* target = currentTargetButton_.Get()) {
            const Engine::Rect rect = Engine::RectTransform::Of(target->gameObject()).WorldRect();
            // The margin is added on both sides, hence twice: with a margin of 10, a target of 120
            // by 60 gets a circle of 140 by 80.
            circleRect.sizeDelta = rect.size() + Engine::Vector2{2 * GuideTutorialOverlay::kHighlightMargin, 2 * GuideTutorialOverlay::kHighlightMargin};
            circleRect.anchoredPosition = rect.center();
        }
        co_await Engine::NextFrame();
    }
}

void GuideTutorialManager::ShowHand(DirectionType direction) {
    SetActive(overlay.handsWrapperObj, true);
    // The direction's number is the index into the hands, so their order in the overlay has to
    // match DirectionType. One hand at most is shown.
    for (size_t i = 0; i < overlay.hands.size(); ++i)
        SetActive(overlay.hands[i], static_cast<int32_t>(i) == static_cast<int32_t>(direction));
}

void GuideTutorialManager::HideHand() { SetActive(overlay.handsWrapperObj, false); }

// ---- the overlay's looks ----

void GuideTutorialManager::SetButtonDimmingImageAlphas(float alpha) {
    // Changes the alpha only and keeps each image's colour, unlike SetAlphaDimming, which always
    // sets black.
    for (const auto& handle : overlay.buttonDimmingImages)
        if (Engine::Image* image = handle.Get()) image->setAlpha(alpha);
}

void GuideTutorialManager::SetAlphaDimming(float alpha) {
    if (Engine::Image* image = overlay.alphaDimmingImage.Get()) image->color = Engine::Color{0, 0, 0, alpha};
}

void GuideTutorialManager::SetCanvasOrder(int32_t order) {
    Engine::Canvas* canvas = overlay.canvas.Get();
    // The order is written only when it differs.
    if (canvas && canvas->sortingOrder != order) canvas->sortingOrder = order;
}

void GuideTutorialManager::SetBlockerRaycast(bool value) {
    if (Engine::Image* blocker = overlay.blockerImage.Get()) blocker->raycastTarget = value;
}

void GuideTutorialManager::UpdateXPopupButtonLocks() {
    // The handles were gathered in the scene walk; a lock destroyed since then is passed over.
    for (const auto& handle : footerLocks_)
        if (XPopupButtonLock* lock = handle.Get()) lock->UpdateEnabled();
}

void GuideTutorialManager::CloseSettingsPopup() {
    if (!SettingsPopupManager::HasInstance()) return;
    SettingsPopupManager& settings = SettingsPopupManager::Instance();
    // With the settings popup hidden, nothing below runs, not even for the popups opened from it.
    if (!IsShown(settings.settingsPopupObj)) return;
    // The inner popups go first and the settings popup that holds the way to them goes last.
    if (IsShown(settings.withdrawalPopupObj)) settings.CloseWithdrawalPopup();
    if (ChangeLanguagePopup* language = QuestLinks::Find(&QuestLinks::changeLanguagePopup); language && language->isOpen())
        language->ClosePopupWithNoSound();
    if (ContactPopup* contact = QuestLinks::Find(&QuestLinks::contactPopup); contact && contact->isOpen())
        contact->ClosePopupWithNoSound();
    settings.CloseSettingsPopup();
}

// ---- the game clock ----

void GuideTutorialManager::InvokeTimeOff(float afterSeconds) {
    // The name is what ties this to CancelInvoke in TimeOn and StopEveryRoutine; renaming it in
    // one place would let a cancelled pause fire.
    Invoke("TimeOff", afterSeconds, [this] { TimeOff(); });
}

void GuideTutorialManager::TimeOff() {
    // A clock that already stands still is not stopped a second time.
    if (Engine::Time::timeScale() > 0.0f) GameManager::Instance().TimeOff();
}

void GuideTutorialManager::TimeOn() {
    // A pending pause is dropped first, or it would freeze the game after this resume: a pause due
    // in 2 seconds never comes if TimeOn is called after 1.
    CancelInvoke("TimeOff");
    GameManager::Instance().TimeOn();
}

}  // namespace Kelvaran::Core
