/*
 * Runs the layer that lies over the game: touch feedback and the back key, fades, the loading
 * overlay, toasts, the HUD wrappers and the power-save countdown. Build makes the object tree
 * under an inactive root and fills the handles; activating the root lets OnCreate put everything
 * into its starting state. Fades and toasts are routines, and a new one stops the one held in the
 * same member, so the latest call wins. What the manager needs to know about the rest of the game
 * it asks through the callbacks in services.
 */
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/CustomButton.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/ToastPlacement.h"

namespace Kelvaran::Core {

namespace {
constexpr int kDefaultHero = 78;  // Xeno, when there is no party leader
constexpr int kFadeInSteps = 30;  // 0.3 s in steps of 0.01 s of real time
constexpr double kRealStep = 0.01;
constexpr float kToastFadeStep = 0.02f;

// These helpers skip a handle without an object, so a fade still runs to its end and calls its
// action when its dimming object is missing.
void SetAlpha(const Engine::Handle<Engine::CanvasGroup>& group, float alpha) {
    if (Engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
}
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
bool IsActive(const Engine::Handle<Engine::GameObject>& object) {
    Engine::GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}
// Steps of 0.01 s of real time fall due on a schedule, so that a fade lasts what it says even
// when frames are longer than a step (then a frame takes more than one step).
double UntilStep(double start, int step) { return start + step * kRealStep - Engine::Time::unscaledTime(); }
// Fixed steps of a duration, counted whole so that the fades end on the step the duration names.
int64_t TicksOf(float seconds) { return Engine::SecondsToTicks(seconds); }
}  // namespace

// ---- creation ----

void UIManager::OnCreate() {
    WFSingleton<UIManager>::OnCreate();
    ResetUIStack();
    ActiveDimmingObj(false);
    // Build leaves the loading overlay on, unlike the dimmings and the toast, so this call is what
    // hides it at the start.
    IsLoading(false, DEFAULT_LOADING_ALPHA);
    SetActive(dragTrailObj, true);
    if (Engine::TweenAnimation* tap = touchEffectAnim.Get()) {
        tap->gameObject().SetActive(true);
        tap->Complete();  // at its end: nothing shows until the first tap
    }
    isDragTrailEmitting = false;
    dragDuration = 0.0f;
    isInGameUIClicked = false;
    isInterfaceShown.fill(false);
    gapInfoIndices_.clear();
    if (Engine::GameObject* wrapper = gapInfoIndicesWrapper.Get())
        gapInfoIndices_ = wrapper->GetComponentsInChildren<GapInfoIndex>(true);
    // One before the first row, so that the first ShowGapInfo advances to row 0.
    gapInfoCurrentIndex = -1;
    // Reaches the buttons that exist now, on inactive objects too; one made later is not covered
    // by this loop.
    for (CustomButton* button : gameObject().scene().runtime().FindObjectsOfType<CustomButton>(true))
        button->Initialization();
}

// The wrappers are built shown, so that every HUD part in them runs its creation step with the
// scene; they are hidden before the first frame, until the flow shows them.
void UIManager::Start() { HideAllInterfaces(true); }

// ---- touch and keys ----

void UIManager::Update() {
    Engine::Vector2 touch = Engine::Input::mousePosition();
    // A press resets the timer, each held frame adds to it, and the release decides:
    // TAP_MAX_DURATION or less was a tap. The press is handled first so that the hold branch
    // counts from zero.
    if (Engine::Input::GetMouseButtonDown(0)) {
        dragDuration = 0.0f;
        if (!isInGameUIClicked) {
            if (Engine::GameObject* trail = dragTrailObj.Get()) Engine::RectTransform::Of(*trail).anchoredPosition = touch;
            isDragTrailEmitting = true;
        }
        if (isPowerSaveInvoked) CancelPowerSaveInvoking();
    }
    if (Engine::Input::GetMouseButton(0) && !isInGameUIClicked) {
        if (Engine::GameObject* trail = dragTrailObj.Get()) Engine::RectTransform::Of(*trail).anchoredPosition = touch;
        dragDuration += Engine::Time::deltaTime();
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        if (!isInGameUIClicked && dragDuration <= TAP_MAX_DURATION) {
            if (Engine::TweenAnimation* tap = touchEffectAnim.Get()) {
                Engine::RectTransform::Of(tap->gameObject()).anchoredPosition = touch;
                tap->Restart();
            }
        }
        isDragTrailEmitting = false;
        // The press has already cancelled a pending countdown, so a release with both conditions
        // met starts it afresh: the delay is measured from the last touch.
        if (Asks(services.isAutoSaving) && Asks(services.isStageBattle))
            InvokePowerSave();
        else if (isPowerSaveInvoked)
            CancelPowerSaveInvoking();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) HandleBackKey();
}

// Does nothing while a fade, the splash or the loading overlay is up, so that no popup opens or
// closes behind it. A fade counts for as long as its dimming object is on: after a FadeOut with
// character loading the key stays dead until the dimming is taken off, as FadeIn does at its end.
void UIManager::HandleBackKey() {
    if (IsActive(dimmingObj) || IsActive(inGameDimmingObj) || Asks(services.isSplashCanvasActive) ||
        Asks(services.isGoToBattleFromTitle) || isLoadingShown())
        return;
    if (!uiStack_.empty())
        PopUIStack();
    else
        ShowQuitPrompt();
}

void UIManager::ShowQuitPrompt() {
    ConfirmPopup* confirm = services.confirmPopup ? services.confirmPopup() : nullptr;
    if (!confirm) {
        KelvaranTools::LogWarning("No confirmation popup for the quit prompt");
        return;
    }
    confirm->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", "ASK_QUIT_GAME"), services.exitGame, {},
                              false, false, Engine::TextAlignment::Center);
}

// ---- the UI stack ----

void UIManager::PushToUIStack(IStackableUI& element) {
    // An entry needs two views of the same object: the component, whose handle tells whether it
    // still lives, and the interface to call. An element that is no component could not be
    // watched, so it is turned away.
    auto* component = dynamic_cast<Engine::Component*>(&element);
    if (!component) {
        KelvaranTools::LogWarning("Only scene components can stand on the UI stack: " + StackableTypeName(element));
        return;
    }
    uiStack_.push_back(StackEntry{component, &element});
    KelvaranTools::Log("Pushed : " + StackableTypeName(element));
}

void UIManager::RemoveFromUIStack(IStackableUI& element) {
    // Takes out the lowest entry of this element, wherever it stands: with A, B, A on the stack,
    // removing A leaves B, A. An absent element changes nothing.
    auto it = std::find_if(uiStack_.begin(), uiStack_.end(), [&](const StackEntry& e) { return e.element == &element; });
    if (it == uiStack_.end()) return;
    uiStack_.erase(it);
    KelvaranTools::Log("Removed : " + StackableTypeName(element));
}

void UIManager::PopUIStack() {
    if (Asks(services.isTutorialShowing)) return;
    // An element whose object is gone counts as absent.
    while (!uiStack_.empty() && !uiStack_.back().owner) uiStack_.pop_back();
    if (uiStack_.empty()) return;
    IStackableUI* top = uiStack_.back().element;
    KelvaranTools::Log("Try Pop : " + StackableTypeName(*top));
    // The entry is not taken off here; it leaves through RemoveFromUIStack. That may happen inside
    // this call, so nothing after it touches the stack or `top`.
    top->OnPopUIStack();
}

void UIManager::ResetUIStack() { uiStack_.clear(); }

// Listed bottom to top, so back() is the topmost live element. Entries whose object is gone are
// left out but stay in uiStack_.
std::vector<IStackableUI*> UIManager::uiStack() const {
    std::vector<IStackableUI*> out;
    for (const StackEntry& e : uiStack_)
        if (e.owner) out.push_back(e.element);
    return out;
}

// ---- fades ----

bool UIManager::isFading() const { return IsActive(dimmingObj); }
bool UIManager::isInGameFading() const { return IsActive(inGameDimmingObj); }

void UIManager::ActiveDimmingObj(bool value) { SetActive(dimmingObj, value); }
void UIManager::ActiveInGameDimmingObj(bool value) { SetActive(inGameDimmingObj, value); }

void UIManager::FadeOutInstantly() {
    ActiveDimmingObj(true);
    SetAlpha(dimmingGroup, 1.0f);
}

void UIManager::FadeInInstantly() {
    SetAlpha(dimmingGroup, 0.0f);
    ActiveDimmingObj(false);
}

// FadeOut and FadeIn share fadeRoutine_, so a new call cuts the running fade off where it is; if
// that one had not yet reached its afterAction, the action is never called. The in-game pair has
// its own member and can run beside these.
void UIManager::FadeOut(Action afterAction, bool isCharacterLoading, float postDelay) {
    if (fadeRoutine_) StopRoutine(fadeRoutine_);
    fadeRoutine_ = StartRoutine(FadeOutRoutine(std::move(afterAction), isCharacterLoading, postDelay));
}

void UIManager::FadeIn(Action afterAction, bool isCharacterLoading, bool isFirstFadeIn) {
    // FadeInRoutine closes the loading screen only when isCharacterLoading is set; otherwise one
    // left up by an earlier FadeOut is removed here.
    if (!isCharacterLoading) SetActive(characterLoadingObj, false);
    if (fadeRoutine_) StopRoutine(fadeRoutine_);
    fadeRoutine_ = StartRoutine(FadeInRoutine(std::move(afterAction), isCharacterLoading, isFirstFadeIn));
}

// Shows the first party member with the first wing: party {12, 5} and wings {3} give hero 12, wing
// 3. An empty party or a 0 in first place gives the default hero with wing 0, whatever wings are
// equipped.
void UIManager::ShowCharacterLoadingFigure() {
    int hero = 0, wing = 0;
    std::vector<int> party = services.joinedCharacterNameTypes ? services.joinedCharacterNameTypes() : std::vector<int>{};
    if (!party.empty()) hero = party[0];
    if (hero == 0) {
        hero = kDefaultHero;
    } else if (services.equippedWings) {
        std::vector<int> wings = services.equippedWings();
        if (!wings.empty()) wing = wings[0];
    }
    if (UICharacter* figure = uiCharacter.Get()) figure->SetCharacterGeneral(hero, wing, true);
}

// The plain fade raises the dimming from 0 to 1, runs the action under full black and takes the
// dimming off after postDelay. With character loading the dimming is opaque at once, the loading
// figure is uncovered in front of it, and both stay on when the routine ends, for FadeIn to
// remove.
Engine::Routine UIManager::FadeOutRoutine(Action afterAction, bool isCharacterLoading, float postDelay) {
    if (!isCharacterLoading) {
        ActiveDimmingObj(true);
        SetAlpha(dimmingGroup, 0.0f);
        SetActive(characterLoadingObj, false);
        const int64_t duration = TicksOf(FADE_OUT_DURATION);
        int64_t remaining = duration;
        while (remaining > 0) {
            co_await Engine::WaitForFixedUpdate();
            // The count may end below zero and the alpha above 1: 10 ticks in steps of 4 would
            // give 0.4, 0.8, 1.2. The assignment after the loop brings it to exactly 1.
            remaining -= Engine::kFixedStepTicks;
            SetAlpha(dimmingGroup, static_cast<float>(duration - remaining) / static_cast<float>(duration));
        }
        SetAlpha(dimmingGroup, 1.0f);
        if (afterAction) afterAction();
        co_await Engine::WaitForSecondsRealtime(postDelay);
        ActiveDimmingObj(false);
        co_return;
    }
    ActiveDimmingObj(true);
    SetAlpha(dimmingGroup, 1.0f);
    SetActive(characterLoadingObj, true);
    // This group belongs to the black layer over the figure, not to the whole loading screen: 1
    // hides the figure, and the loop down to 0 reveals it.
    SetAlpha(characterLoadingGroup, 1.0f);
    ShowCharacterLoadingFigure();
    const int64_t duration = TicksOf(CHARACTER_LOADING_DURATION);
    int64_t elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::WaitForFixedUpdate();
        elapsed += Engine::kFixedStepTicks;
        SetAlpha(characterLoadingGroup, 1.0f - static_cast<float>(elapsed) / static_cast<float>(duration));
    }
    SetAlpha(characterLoadingGroup, 0.0f);
    if (afterAction) afterAction();
    co_await Engine::WaitForSecondsRealtime(postDelay);
}

// Works in up to three stages: cover the loading figure and drop its screen, open and close the
// first popups, then fade the dimming away. afterAction comes last, when the dimming is already
// off.
Engine::Routine UIManager::FadeInRoutine(Action afterAction, bool isCharacterLoading, bool isFirstFadeIn) {
    if (isCharacterLoading) {
        SetAlpha(characterLoadingGroup, 0.0f);
        SetActive(characterLoadingObj, true);
        const int64_t duration = TicksOf(CHARACTER_LOADING_DURATION);
        int64_t remaining = duration;
        while (remaining > 0) {
            co_await Engine::WaitForFixedUpdate();
            remaining -= Engine::kFixedStepTicks;
            // The clamp stops the last step at 1: for 10 ticks in steps of 4, `remaining` runs 6,
            // 2, -2 and the alpha 0.4, 0.8, 1.
            SetAlpha(characterLoadingGroup, 1.0f - static_cast<float>(std::max<int64_t>(remaining, 0)) /
                                                       static_cast<float>(duration));
        }
        SetActive(characterLoadingObj, false);
    }
    if (isFirstFadeIn) {
        // Behind the opaque dimming: these popups are built once before the player can open them.
        std::vector<KelvaranPopup*> popups = services.firstFadeInPopups ? services.firstFadeInPopups() : std::vector<KelvaranPopup*>{};
        // The routine sleeps between opening and closing, and a popup can be destroyed meanwhile;
        // handles let the closing loop skip it, where raw pointers would dangle.
        std::vector<Engine::Handle<KelvaranPopup>> held(popups.begin(), popups.end());
        for (auto& p : held)
            if (p) p->OpenPopupWithNoSound();
        co_await Engine::WaitForFixedUpdate();
        for (auto& p : held)
            if (p) p->ClosePopupWithNoSound();
        co_await Engine::WaitForFixedUpdate();
        if (services.displayGuideQuest) services.displayGuideQuest();
    }
    ActiveDimmingObj(true);
    SetAlpha(dimmingGroup, 1.0f);
    const double start = Engine::Time::unscaledTime();
    for (int step = 1; step <= kFadeInSteps; ++step) {
        // Steps are timed from `start`, not from each other. If the first wait ends only 0.035 s
        // after it, steps 2 and 3 are already due and run without waiting, and step 4 waits about
        // 0.005 s.
        if (double wait = UntilStep(start, step); wait > 0) co_await Engine::WaitForSecondsRealtime(wait);
        SetAlpha(dimmingGroup, static_cast<float>(kFadeInSteps - step) / static_cast<float>(kFadeInSteps));
    }
    SetAlpha(dimmingGroup, 0.0f);
    ActiveDimmingObj(false);
    if (afterAction) afterAction();
}

void UIManager::InGameFadeOut(Action afterAction, float postDelay) {
    if (inGameFadeRoutine_) StopRoutine(inGameFadeRoutine_);
    inGameFadeRoutine_ = StartRoutine(InGameFadeOutRoutine(std::move(afterAction), postDelay));
}

void UIManager::InGameFadeIn(Action afterAction) {
    if (inGameFadeRoutine_) StopRoutine(inGameFadeRoutine_);
    inGameFadeRoutine_ = StartRoutine(InGameFadeInRoutine(std::move(afterAction)));
}

Engine::Routine UIManager::InGameFadeOutRoutine(Action afterAction, float postDelay) {
    ActiveInGameDimmingObj(true);
    SetAlpha(inGameDimmingGroup, 0.0f);
    const int64_t duration = TicksOf(FADE_OUT_DURATION);
    int64_t remaining = duration;
    while (remaining > 0) {
        co_await Engine::WaitForFixedUpdate();
        remaining -= Engine::kFixedStepTicks;
        SetAlpha(inGameDimmingGroup, static_cast<float>(duration - remaining) / static_cast<float>(duration));
    }
    SetAlpha(inGameDimmingGroup, 1.0f);
    if (afterAction) afterAction();
    // The dimming is left on afterwards, unlike after the plain FadeOut, so the battlefield stays
    // dark until InGameFadeIn takes it off.
    co_await Engine::WaitForSecondsRealtime(postDelay);
}

Engine::Routine UIManager::InGameFadeInRoutine(Action afterAction) {
    ActiveInGameDimmingObj(true);
    SetAlpha(inGameDimmingGroup, 1.0f);
    const int64_t duration = TicksOf(FADE_IN_DURATION);
    int64_t remaining = duration;
    while (remaining > 0) {
        co_await Engine::WaitForFixedUpdate();
        remaining -= Engine::kFixedStepTicks;
        SetAlpha(inGameDimmingGroup, static_cast<float>(std::max<int64_t>(remaining, 0)) / static_cast<float>(duration));
    }
    SetAlpha(inGameDimmingGroup, 0.0f);
    ActiveInGameDimmingObj(false);
    if (afterAction) afterAction();
}

// ---- overlay and toasts ----

bool UIManager::isLoadingShown() const { return IsActive(loadingObj); }

void UIManager::IsLoading(bool value, float backgroundAlpha) {
    SetActive(loadingObj, value);
    if (Engine::Image* background = loadingBackgroundImage.Get()) background->color.a = backgroundAlpha;
}

void UIManager::SetTouchBlocked(bool value) { SetActive(touchBlockObj, value); }

void UIManager::ShowLockedStageToast(int32_t stage) {
    Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NEED_STAGE", stage), ToastType::ERROR);
}

void UIManager::ShowToast(const std::string& message, ToastType type) {
    // Hidden before text and colour change, so the old toast never shows the new message;
    // ShowToastRoutine turns it on again.
    SetActive(toastObj, false);
    if (Engine::Text* text = toastText.Get()) text->text = message;
    Engine::Image* frame = toastFrameImage.Get();
    switch (type) {
        case ToastType::ERROR:
            KelvaranAudioManager::Instance().PlayUiSound(ERROR_TOAST_SOUND);
            if (frame) frame->color = COLOR_PRESET::KELVARAN_COLOR_FIRE[0];
            break;
        case ToastType::INFO:
            KelvaranAudioManager::Instance().PlayUiSound(INFO_TOAST_SOUND);
            if (frame) frame->color = COLOR_PRESET::KELVARAN_COLOR_BLACK[1];
            break;
    }
    StartToastRoutine();
}

void UIManager::StartToastRoutine() {
    // A toast on screen is replaced at once; there is no queue.
    if (toastRoutine_) StopRoutine(toastRoutine_);
    toastRoutine_ = StartRoutine(ShowToastRoutine());
}

// A tap puts the closing routine in place of the showing one. Another tap during the closing
// starts it again from the alpha reached, so the toast does not flare up.
void UIManager::OnClickToast() {
    if (toastRoutine_) StopRoutine(toastRoutine_);
    toastRoutine_ = StartRoutine(CloseToastRoutine());
}

Engine::Routine UIManager::ShowToastRoutine() {
    const double step = Engine::Time::fixedDeltaTime();
    SetActive(toastObj, true);
    // The height must be fitted to the new text before PlaceToast reads the size; otherwise the
    // toast would be placed by its former height.
    if (Engine::ContentSizeFitter* fitter = toastFitter.Get()) fitter->SetLayoutVertical();
    PlaceToast();
    // One step on and one step off come before the real showing. The alpha is raised only at the
    // second activation; after a toast that faded out it is still 0, so this first pass is not
    // seen.
    co_await Engine::WaitForSecondsRealtime(step);
    SetActive(toastObj, false);
    co_await Engine::WaitForSecondsRealtime(step);
    SetActive(toastObj, true);
    SetAlpha(toastGroup, 1.0f);
    if (Engine::TweenAnimation* show = toastAnimation.Get()) show->Restart();
    co_await Engine::WaitForSecondsRealtime(TOAST_SHOW_SECONDS);
    // 1 / 0.02 makes 50 steps of 0.01 s, a fade of half a second. Rounding guards against a
    // quotient just under 50, which the cast alone would cut to 49.
    const int steps = static_cast<int>(std::lround(1.0f / kToastFadeStep));
    const double start = Engine::Time::unscaledTime();
    for (int i = 1; i <= steps; ++i) {
        if (double wait = UntilStep(start, i); wait > 0) co_await Engine::WaitForSecondsRealtime(wait);
        SetAlpha(toastGroup, 1.0f - kToastFadeStep * static_cast<float>(i));
    }
    SetAlpha(toastGroup, 0.0f);
    SetActive(toastObj, false);
    // 0 marks that no toast routine is left, so the next toast has nothing to stop.
    toastRoutine_ = 0;
}

// Sets the height only; x stays as Build left it. The choice rests on the canvas, the fitted toast
// size, the pointer and the content panel of the topmost stacked element. If that element has no
// panel, none is passed, even when elements below it have one.
void UIManager::PlaceToast() {
    Engine::GameObject* toast = toastObj.Get();
    if (!toast) return;
    Engine::RectTransform& rect = Engine::RectTransform::Of(*toast);
    const Engine::RectTransform* canvas = rect.parentRect();
    const Engine::Vector2 screen = canvas ? canvas->rect().size() : Engine::Vector2{1080, 1920};
    std::optional<Engine::Rect> panel;
    if (const std::vector<IStackableUI*> stack = uiStack(); !stack.empty())
        if (const Engine::RectTransform* area = stack.back()->contentPanel()) panel = area->WorldRect();
    rect.anchoredPosition.y = ToastPlacement::CentreY(screen, rect.rect().size(), panel, Engine::Input::mousePosition());
}

Engine::Routine UIManager::CloseToastRoutine() {
    SetActive(toastObj, true);
    if (Engine::TweenAnimation* show = toastAnimation.Get()) show->PlayBackwards();
    float alpha = toastGroup ? toastGroup->alpha : 0.0f;
    // Takes as many steps as the remaining alpha needs: 1.0 gives 50, 0.51 gives 26, and 0 gives
    // none, so the toast is hidden at once. The small subtraction keeps a quotient such as
    // 25.00001 from becoming 26. With 0.51 the last step would reach -0.01, hence the clamp in the
    // loop.
    const int steps = static_cast<int>(std::ceil(alpha / kToastFadeStep - 1e-4f));
    const double start = Engine::Time::unscaledTime();
    for (int i = 1; i <= steps; ++i) {
        if (double wait = UntilStep(start, i); wait > 0) co_await Engine::WaitForSecondsRealtime(wait);
        SetAlpha(toastGroup, std::max(0.0f, alpha - kToastFadeStep * static_cast<float>(i)));
    }
    SetAlpha(toastGroup, 0.0f);
    SetActive(toastObj, false);
    toastRoutine_ = 0;
}

// ---- HUD ----

Engine::GameObject* UIManager::interfaceWrapper(InterfaceWrapperType type) const {
    // The cast turns a negative value into a huge index, so the one comparison rejects values on
    // both sides of the range.
    auto idx = static_cast<size_t>(type);
    if (idx >= interfaceWrapperAnimations.size()) return nullptr;
    Engine::TweenAnimation* anim = interfaceWrapperAnimations[idx].Get();
    return anim ? &anim->gameObject() : nullptr;
}

void UIManager::ShowInterface(InterfaceWrapperType type, bool isInstant) {
    auto idx = static_cast<size_t>(type);
    if (idx >= interfaceWrapperAnimations.size()) return;
    if (Engine::TweenAnimation* anim = interfaceWrapperAnimations[idx].Get()) {
        anim->gameObject().SetActive(true);
        if (isInstant) {
            anim->Complete();
            anim->Pause();
        } else {
            anim->Restart();
        }
    }
    // Set even when the wrapper's animation is gone: the flag records the last request, not what
    // is on screen.
    isInterfaceShown[idx] = true;
}

void UIManager::HideInterface(InterfaceWrapperType type, bool isInstant) {
    auto idx = static_cast<size_t>(type);
    if (idx >= interfaceWrapperAnimations.size()) return;
    if (Engine::TweenAnimation* anim = interfaceWrapperAnimations[idx].Get()) {
        anim->gameObject().SetActive(false);
        if (isInstant)
            anim->Rewind();
        else
            anim->PlayBackwards();
    }
    isInterfaceShown[idx] = false;
}

void UIManager::ShowAllInterfaces(bool isInstant) {
    for (int i = 0; i < kInterfaceWrapperCount; ++i) ShowInterface(static_cast<InterfaceWrapperType>(i), isInstant);
}

void UIManager::HideAllInterfaces(bool isInstant) {
    for (int i = 0; i < kInterfaceWrapperCount; ++i) HideInterface(static_cast<InterfaceWrapperType>(i), isInstant);
}

// The fill is scaled about its left edge, the pivot Build gives it, so it shrinks to the left: a
// ratio of 0.25 leaves 125 of its 500 units. The ratio is not clamped, and 1.2 would draw 600, so
// callers must keep it between 0 and 1.
void UIManager::SetPlayerHealthBar(float ratio, const std::string& currentHealthText) {
    if (Engine::Image* fill = playerHealthFillImage.Get()) fill->transform().localScale = Engine::Vector2{ratio, 1.0f};
    if (Engine::Text* text = playerCurrentHealthText.Get()) text->text = currentHealthText;
}

void UIManager::PlayHitEffect() {
    // The image is off until the first hit. Afterwards it stays on, invisible because the tween
    // ends at alpha 0, and a new hit restarts the flash from 0.6.
    if (Engine::Image* vignette = hitEffectVignettingImage.Get()) vignette->gameObject().SetActive(true);
    if (Engine::TweenAnimation* anim = hitEffectVignettingAnim.Get()) anim->Restart();
}

void UIManager::ShowGapInfo(const BigDecimal& beforeValue, const BigDecimal& afterValue, GapInfoType gapInfoType,
                            int targetIdx) {
    if (gapInfoIndices_.empty()) return;
    // Rows are used in a ring: with three, the calls take 0, 1, 2 and then 0 again, so a fourth
    // gap info reuses the oldest row.
    gapInfoCurrentIndex = (gapInfoCurrentIndex + 1) % static_cast<int>(gapInfoIndices_.size());
    GapInfoIndex* row = gapInfoIndices_[static_cast<size_t>(gapInfoCurrentIndex)];
    // Puts the newest row first in the column. The order of the children has changed, so the
    // layout is run again at the end; without it the rows would keep their old places.
    row->transform().SetAsFirstSibling();
    row->ShowGapInfo(beforeValue, afterValue, gapInfoType, targetIdx);
    if (Engine::GameObject* wrapper = gapInfoIndicesWrapper.Get())
        if (auto* column = wrapper->GetComponent<Engine::LayoutGroup>()) column->SetLayoutVertical();
}

void UIManager::OnClickCharacterLoading() {}

// ---- power save ----

void UIManager::InvokePowerSave() {
    if (Engine::Time::timeScale() < 1.0f) return;  // not while paused
    isPowerSaveInvoked = true;
    Invoke("ActivatePowerSave", POWER_SAVE_DELAY, [this] { ActivatePowerSave(); });
}

void UIManager::CancelPowerSaveInvoking() {
    isPowerSaveInvoked = false;
    // The name is the key: it must match the one given to Invoke, or the pending call would still
    // fire.
    CancelInvoke("ActivatePowerSave");
}

void UIManager::ActivatePowerSave() {
    // Asked when the delay ends, since the answers may change while it runs. If power saving is
    // already on, its automatic start is off or a scenario plays, the call is dropped; the next
    // try comes with a later release.
    if (Asks(services.isPowerSaving) || !Asks(services.isAutoPowerSave) || Asks(services.isScenarioPlaying)) return;
    if (services.powerSaveOn) services.powerSaveOn();
}

// ---- building ----

UIManager& UIManager::Build(Engine::Scene& scene, Engine::Transform* parent) {
    using Engine::UIFactory;
    using Engine::Vector2;
    const Vector2 screen{1080, 1920};
    Engine::GameObject& root = scene.CreateGameObject("UIManager", parent);
    root.SetActive(false);  // the manager's creation step sees the finished layout
    UIManager& ui = root.AddComponent<UIManager>();

    // Every canvas gets the same size and has its origin in the lower left corner. `order` decides
    // what covers what: the battlefield fade at 0 lies under the HUD at 10, so InGameFadeOut
    // leaves the HUD visible, while the overlay at 100 covers both.
    auto canvas = [&](const char* name, int order) -> Engine::GameObject& {
        Engine::GameObject& c = scene.CreateGameObject(name, &root.transform());
        Engine::RectTransform& rect = Engine::RectTransform::Of(c);
        rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0, 0};
        rect.sizeDelta = screen;
        Engine::Canvas& cv = c.AddComponent<Engine::Canvas>();
        cv.sortingOrder = order;
        cv.overrideSorting = true;
        return c;
    };
    auto dimming = [&](Engine::Transform& parent, const char* name, Engine::Handle<Engine::CanvasGroup>& group) -> Engine::GameObject& {
        Engine::GameObject& d = UIFactory::Stretched(parent, name);
        UIFactory::AddImage(d, "Dimming", Engine::Color{0, 0, 0, 1});
        group = &d.AddComponent<Engine::CanvasGroup>();
        d.SetActive(false);
        return d;
    };

    // Over the battlefield only.
    Engine::GameObject& inGame = canvas("InGameCanvas", 0);
    ui.inGameDimmingObj = &dimming(inGame.transform(), "InGameDimming", ui.inGameDimmingGroup);

    // The HUD: 22 wrappers, each with its show tween.
    Engine::GameObject& hud = canvas("HUDCanvas", 10);
    for (int i = 0; i < kInterfaceWrapperCount; ++i) {
        Engine::GameObject& wrapper = UIFactory::Stretched(hud.transform(), std::string(kInterfaceWrapperTypeNames[static_cast<size_t>(i)]));
        auto show = Engine::Tweens::Scale(wrapper.transform(), 1.0f, 0.25f);
        show->From(Vector2{0, 0});
        show->SetEase(Engine::Ease::OutBack).SetUpdate(true);
        auto& anim = wrapper.AddComponent<Engine::TweenAnimation>();
        anim.SetTween(show);
        // The index is the enum value by which ShowInterface, HideInterface and interfaceWrapper
        // look the tween up, so the name table must keep the enum's order.
        ui.interfaceWrapperAnimations[static_cast<size_t>(i)] = &anim;
    }
    // Must follow the loop: interfaceWrapper finds the object through interfaceWrapperAnimations
    // and would return null before the entry is filled.
    Engine::Transform& healthWrapper = ui.interfaceWrapper(InterfaceWrapperType::PlayerHealthBar)->transform();
    Engine::GameObject& bar = UIFactory::Box(healthWrapper, "PlayerHealthBar", {0.5f, 1.0f}, {600, 80}, {0, -120});
    UIFactory::AddImage(bar, "HealthBarFrame");
    Engine::GameObject& profile = UIFactory::Box(bar.transform(), "Profile", {0, 0.5f}, {80, 80});
    ui.playerHealthProfileImage = &UIFactory::AddImage(profile, "", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& fill = UIFactory::Box(bar.transform(), "Fill", {0, 0.5f}, {500, 40}, {90, 0});
    Engine::RectTransform::Of(fill).pivot = Vector2{0, 0.5f};
    ui.playerHealthFillImage = &UIFactory::AddImage(fill, "HealthBarFill", COLOR_PRESET::KELVARAN_COLOR_FIRE[1], false);
    Engine::GameObject& healthText = UIFactory::Box(bar.transform(), "CurrentHealth", {0.5f, 0.5f}, {500, 40}, {45, 0});
    ui.playerCurrentHealthText = &UIFactory::AddText(healthText, "", 28);

    Engine::GameObject& gapWrapper = UIFactory::Box(hud.transform(), "GapInfo", {0.5f, 0.75f}, {420, 230});
    Engine::LayoutGroup& column = gapWrapper.AddComponent<Engine::LayoutGroup>();
    column.spacing = 10;
    for (int i = 0; i < 3; ++i) GapInfoIndex::Build(gapWrapper.transform(), "GapInfoIndex" + std::to_string(i));
    ui.gapInfoIndicesWrapper = &gapWrapper;

    Engine::GameObject& vignette = UIFactory::Stretched(hud.transform(), "HitEffectVignetting");
    Engine::Image& vignetteImage = UIFactory::AddImage(vignette, "HitVignette", COLOR_PRESET::KELVARAN_COLOR_FIRE[0], false);
    ui.hitEffectVignettingImage = &vignetteImage;
    auto flash = Engine::Tweens::Fade(vignetteImage, 0.0f, 0.4f);
    flash->From(0.6f);
    auto& flashAnim = vignette.AddComponent<Engine::TweenAnimation>();
    flashAnim.SetTween(flash);
    ui.hitEffectVignettingAnim = &flashAnim;
    vignette.SetActive(false);

    // Above every screen: the fades, the loading screens, the toast and the touch feedback.
    Engine::GameObject& overlay = canvas("OverlayCanvas", 100);
    ui.dimmingObj = &dimming(overlay.transform(), "Dimming", ui.dimmingGroup);

    // Child order matters here. The loading screen comes after the dimming and so draws over it;
    // inside it the black layer comes after the figure, so that characterLoadingGroup can cover
    // and uncover the figure.
    Engine::GameObject& characterLoading = UIFactory::Stretched(overlay.transform(), "CharacterLoading");
    UIFactory::AddImage(characterLoading, "CharacterLoadingBackground", Engine::Color{0, 0, 0, 1});
    characterLoading.AddComponent<Engine::Button>().onClick.AddListener([&ui] { ui.OnClickCharacterLoading(); });
    ui.uiCharacter = &UICharacter::Build(characterLoading.transform(), "UICharacter");
    Engine::GameObject& figureDimming = UIFactory::Stretched(characterLoading.transform(), "FigureDimming");
    UIFactory::AddImage(figureDimming, "Dimming", Engine::Color{0, 0, 0, 1}, false);
    ui.characterLoadingGroup = &figureDimming.AddComponent<Engine::CanvasGroup>();
    ui.characterLoadingObj = &characterLoading;
    characterLoading.SetActive(false);

    Engine::GameObject& loading = UIFactory::Stretched(overlay.transform(), "Loading");
    ui.loadingBackgroundImage = &UIFactory::AddImage(loading, "Dimming", Engine::Color{0, 0, 0, DEFAULT_LOADING_ALPHA});
    UIFactory::AddImage(UIFactory::Box(loading.transform(), "Spinner", {0.5f, 0.5f}, {120, 120}), "LoadingSpinner",
                        Engine::Color{1, 1, 1, 1}, false);
    ui.loadingObj = &loading;

    Engine::GameObject& block = UIFactory::Stretched(overlay.transform(), "TouchBlock");
    UIFactory::AddImage(block, "", Engine::Color{0, 0, 0, 0});
    block.SetActive(false);
    ui.touchBlockObj = &block;

    // Placed by its centre, at each showing (ToastPlacement).
    Engine::GameObject& toast = UIFactory::Box(overlay.transform(), "Toast", {0.5f, 0.0f}, {900, 90});
    Engine::RectTransform& toastRect = Engine::RectTransform::Of(toast);
    toastRect.pivot = Vector2{0.5f, 0.5f};
    toastRect.anchoredPosition = Vector2{0.0f, screen.y * ToastPlacement::kUsualHeight};
    ui.toastObj = &toast;
    ui.toastFrameImage = &UIFactory::AddImage(toast, "ToastFrame", COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
    toast.AddComponent<Engine::Button>().onClick.AddListener([&ui] { ui.OnClickToast(); });
    ui.toastGroup = &toast.AddComponent<Engine::CanvasGroup>();
    // Two lines' room; a longer message is set smaller.
    Engine::GameObject& toastLabel = UIFactory::Box(toast.transform(), "Text", {0.5f, 0.5f}, {860, 100});
    ui.toastText = &UIFactory::AddText(toastLabel, "", 34);
    ui.toastText->autoSizing = true;
    Engine::ContentSizeFitter& fitter = toast.AddComponent<Engine::ContentSizeFitter>();
    fitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    Engine::LayoutGroup& toastLayout = toast.AddComponent<Engine::LayoutGroup>();
    toastLayout.padding = Engine::LayoutPadding{20, 20, 20, 20};
    ui.toastFitter = &fitter;
    auto toastShow = Engine::Tweens::Scale(toast.transform(), 1.0f, 0.2f);
    toastShow->From(Vector2{0.9f, 0.9f});
    toastShow->SetEase(Engine::Ease::OutBack).SetUpdate(true);
    auto& toastAnim = toast.AddComponent<Engine::TweenAnimation>();
    toastAnim.SetTween(toastShow);
    ui.toastAnimation = &toastAnim;
    toast.SetActive(false);

    // Anchored in the lower left corner like the canvases, so Update can use the touch position as
    // it is. The image starts invisible, and each tap replays its fade from 1 to 0.
    Engine::GameObject& tapEffect = UIFactory::Box(overlay.transform(), "TouchEffect", {0, 0}, {120, 120});
    Engine::Image& tapImage = UIFactory::AddImage(tapEffect, "TouchEffect", Engine::Color{1, 1, 1, 0}, false);
    auto tap = Engine::Tweens::Fade(tapImage, 0.0f, 0.3f);
    tap->From(1.0f);
    tap->SetUpdate(true);
    auto& tapAnim = tapEffect.AddComponent<Engine::TweenAnimation>();
    tapAnim.SetTween(tap);
    ui.touchEffectAnim = &tapAnim;
    Engine::GameObject& trail = UIFactory::Box(overlay.transform(), "DragTrail", {0, 0}, {10, 10});
    ui.dragTrailObj = &trail;

    // Must come last: activating the root runs OnCreate, which works on the handles set above and
    // initialises the buttons found in the scene. A part added after this line would miss both.
    root.SetActive(true);
    return ui;
}

}  // namespace Kelvaran::Core
