#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/GapInfoIndex.h"
#include "game/ui/GapInfoType.h"
#include "game/ui/IStackableUI.h"
#include "game/ui/InterfaceWrapperType.h"
#include "game/ui/ToastType.h"
#include "game/ui/UICharacter.h"
#include "game/ui/UIManagerServices.h"

namespace Kelvaran::Core {

// The UI frame: the stack of open screens that the back key closes from the top (and the quit
// prompt when nothing is open), the touch handling, the full-screen and in-game fades with the
// character-loading screen, the loading overlay, toasts, the HUD wrappers, the gap-info ring,
// the health bar, the hit vignette and the power-save countdown.
class UIManager : public Wrenfold::Tools::WFSingleton<UIManager> {
public:
    using Action = std::function<void()>;

    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr float FADE_IN_DURATION = 0.3f;
    static constexpr float CHARACTER_LOADING_DURATION = 1.0f;
    static constexpr float TAP_MAX_DURATION = 0.3f;
    static constexpr float POWER_SAVE_DELAY = 60.0f;
    static constexpr float TOAST_SHOW_SECONDS = 1.5f;
    static constexpr int INFO_TOAST_SOUND = 13;
    static constexpr int ERROR_TOAST_SOUND = 15;
    static constexpr float DEFAULT_LOADING_ALPHA = 0.75f;

    UIManagerServices services;

    // One of the shared popups, `UIManager::SharedPopup(&UIManagerServices::confirmPopup)`; none while
    // the scene has no UI manager or no such popup.
    template <class Popup>
    static Popup* SharedPopup(std::function<Popup*()> UIManagerServices::*service) {
        if (!HasInstance()) return nullptr;
        const std::function<Popup*()>& popup = Instance().services.*service;
        return popup ? popup() : nullptr;
    }

    // Scene references, made by Build.
    std::array<Engine::Handle<Engine::TweenAnimation>, kInterfaceWrapperCount> interfaceWrapperAnimations;
    Engine::Handle<Engine::GameObject> loadingObj;
    Engine::Handle<Engine::Image> loadingBackgroundImage;
    Engine::Handle<Engine::GameObject> dimmingObj;
    Engine::Handle<Engine::CanvasGroup> dimmingGroup;
    Engine::Handle<Engine::GameObject> inGameDimmingObj;
    Engine::Handle<Engine::CanvasGroup> inGameDimmingGroup;
    Engine::Handle<Engine::GameObject> characterLoadingObj;
    Engine::Handle<UICharacter> uiCharacter;
    Engine::Handle<Engine::CanvasGroup> characterLoadingGroup;  // the dimming over the figure
    Engine::Handle<Engine::Image> hitEffectVignettingImage;
    Engine::Handle<Engine::TweenAnimation> hitEffectVignettingAnim;
    Engine::Handle<Engine::GameObject> touchBlockObj;
    Engine::Handle<Engine::TweenAnimation> touchEffectAnim;
    Engine::Handle<Engine::GameObject> dragTrailObj;  // where the finger-trail emitter is
    Engine::Handle<Engine::GameObject> toastObj;
    Engine::Handle<Engine::Text> toastText;
    Engine::Handle<Engine::Image> toastFrameImage;
    Engine::Handle<Engine::TweenAnimation> toastAnimation;
    Engine::Handle<Engine::CanvasGroup> toastGroup;
    Engine::Handle<Engine::ContentSizeFitter> toastFitter;
    Engine::Handle<Engine::GameObject> gapInfoIndicesWrapper;
    Engine::Handle<Engine::Image> playerHealthProfileImage;
    Engine::Handle<Engine::Text> playerCurrentHealthText;
    Engine::Handle<Engine::Image> playerHealthFillImage;

    // State.
    std::array<bool, kInterfaceWrapperCount> isInterfaceShown{};
    float dragDuration = 0.0f;
    bool isInGameUIClicked = false;
    bool isPowerSaveInvoked = false;
    bool isDragTrailEmitting = false;
    int gapInfoCurrentIndex = -1;

    // Builds the UI frame's canvases and objects in the scene (under `parent` when given; the
    // manager's creation step runs once that is active) and returns the manager.
    static UIManager& Build(Engine::Scene& scene, Engine::Transform* parent = nullptr);

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // The UI stack.
    void PushToUIStack(IStackableUI& element);
    void RemoveFromUIStack(IStackableUI& element);
    void PopUIStack();
    void ResetUIStack();
    std::vector<IStackableUI*> uiStack() const;

    // Fades.
    void FadeOut(Action afterAction = {}, bool isCharacterLoading = false, float postDelay = 0.0f);
    void FadeIn(Action afterAction = {}, bool isCharacterLoading = false, bool isFirstFadeIn = false);
    void InGameFadeOut(Action afterAction = {}, float postDelay = 0.0f);
    void InGameFadeIn(Action afterAction = {});
    virtual void FadeOutInstantly();
    virtual void FadeInInstantly();
    void ActiveDimmingObj(bool value);
    void ActiveInGameDimmingObj(bool value);
    bool isFading() const;
    bool isInGameFading() const;

    // Overlay, toasts, HUD.
    virtual void IsLoading(bool value, float backgroundAlpha);
    virtual void ShowToast(const std::string& message, ToastType type);
    // The error toast of a screen or button that opens at a stage the player has not reached.
    static void ShowLockedStageToast(int32_t stage);
    virtual void OnClickToast();
    virtual void StartToastRoutine();
    virtual void ShowInterface(InterfaceWrapperType type, bool isInstant);
    virtual void HideInterface(InterfaceWrapperType type, bool isInstant);
    virtual void ShowAllInterfaces(bool isInstant);
    virtual void HideAllInterfaces(bool isInstant);
    virtual void SetTouchBlocked(bool value);
    virtual void SetPlayerHealthBar(float ratio, const std::string& currentHealthText);
    virtual void PlayHitEffect();
    virtual void ShowGapInfo(const BigDecimal& beforeValue, const BigDecimal& afterValue, GapInfoType gapInfoType,
                             int targetIdx);
    virtual void OnClickCharacterLoading();
    const std::vector<GapInfoIndex*>& gapInfoIndices() const { return gapInfoIndices_; }

    // Power save.
    virtual void InvokePowerSave();
    virtual void CancelPowerSaveInvoking();
    virtual void ActivatePowerSave();

    bool isLoadingShown() const;
    Engine::GameObject* interfaceWrapper(InterfaceWrapperType type) const;

private:
    struct StackEntry {
        Engine::Handle<Engine::Component> owner;
        IStackableUI* element;
    };

    Engine::Routine FadeOutRoutine(Action afterAction, bool isCharacterLoading, float postDelay);
    Engine::Routine FadeInRoutine(Action afterAction, bool isCharacterLoading, bool isFirstFadeIn);
    Engine::Routine InGameFadeOutRoutine(Action afterAction, float postDelay);
    Engine::Routine InGameFadeInRoutine(Action afterAction);
    Engine::Routine ShowToastRoutine();
    Engine::Routine CloseToastRoutine();
    // Moves the toast clear of the screen on top and of the player's finger.
    void PlaceToast();
    void ShowCharacterLoadingFigure();
    void HandleBackKey();
    void ShowQuitPrompt();
    static bool Asks(const std::function<bool()>& test) { return test && test(); }

    std::vector<StackEntry> uiStack_;
    std::vector<GapInfoIndex*> gapInfoIndices_;
    Engine::RoutineId fadeRoutine_ = 0;
    Engine::RoutineId inGameFadeRoutine_ = 0;
    Engine::RoutineId toastRoutine_ = 0;
};

}  // namespace Kelvaran::Core
