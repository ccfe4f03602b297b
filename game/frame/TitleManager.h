#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/LocalizedLabelSet.h"

namespace Kelvaran::Core {

// The title screen: its tweens, the touch-to-start area, the sign-in buttons, and the hand-over
// to the battle once the player has signed in.
class TitleManager : public Wrenfold::Tools::WFSingleton<TitleManager>,
                     public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr int HAND_OVER_SOUND = 11;
    static constexpr double HAND_OVER_FIRST_WAIT = 0.5;
    static constexpr double HAND_OVER_SECOND_WAIT = 0.5;
    static constexpr float HAND_OVER_FADE_POST_DELAY = 2.0f;
    static constexpr double HAND_OVER_FADE_WAIT = 2.0;

    Engine::Handle<Engine::GameObject> touchStartObj;
    Engine::Handle<Engine::TweenAnimation> titleTextCanvasGroupAnimation;
    Engine::Handle<Engine::TweenAnimation> titleGraphicWrapperAnimation;
    std::vector<Engine::Handle<Engine::TweenAnimation>> allTitleAnims;
    Engine::Handle<Engine::GameObject> loginButtonsWrapper;
    Engine::Handle<Engine::GameObject> googleButtonObj;
    Engine::Handle<Engine::GameObject> appleButtonObj;
    Engine::Handle<Engine::GameObject> guestLoginButtonObj;
    // The title's words ("TOUCH TO START"), filled again when the language changes.
    LocalizedLabelSet labels;

    // True from the start of the hand-over until the battle canvas has faded in; the back key
    // is ignored meanwhile.
    bool isGoToBattleFromTitle = false;

    void OnCreate() override;
    void OnWFEvent(const GeneralEvent& generalEvent) override;
    virtual void ShowLoginButtons();
    virtual void HideLoginButtons();
    virtual void ReplayAllTitleAnims();
    // A hand-over still running is stopped and the sequence starts again from its first step.
    virtual void StartGoToBattleFromTitleRoutine();
    virtual void Reset();
    void InitTitleCanvas();

    void OnClickTouchStart();
    void OnClickGoogleLogin();
    void OnClickAppleLogin();
    void OnClickGuestLogin();

    bool isGoToBattleRoutineRunning() const { return _goToBattleRoutine != 0; }

private:
    Engine::Routine GoToBattleFromTitleRoutine();
    Engine::RoutineId _goToBattleRoutine = 0;
};

}  // namespace Kelvaran::Core
