#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "game/frame/FlowServices.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The spine of the program: the splash, the title, the hand-over to the battle canvas, and the
// resets of every return to the title.
class FlowManager : public Wrenfold::Tools::WFSingleton<FlowManager> {
public:
    // The step at which a stage battle is entered after the sign-in: from here, a training battle.
    static constexpr float TRAINING_PRE_DELAY = 1.5f;
    static constexpr float STAGE_PRE_DELAY = 2.5f;
    static constexpr int TITLE_MUSIC = 0;

    FlowServices services;
    std::vector<Engine::Handle<Engine::TweenAnimation>> battleSceneStartAnims;
    Engine::Handle<Engine::GameObject> battleSceneBlocker;
    // False from Init and from the start of GoToBattle until the battle canvas has faded in.
    bool isBattleCanvasLoadingDone = false;

    void OnCreate() override;
    // The flow begins once every manager of the scene has run its creation step.
    void Start() override;

    virtual void Init();
    virtual void PlayAllBattleSceneStartAnims();
    virtual void ResetAllBattleSceneStartAnims();
    virtual void FirstRoutines();
    virtual void DisableBattleSceneBlocker();

    void GameStart();
    void GoToTitle();
    void GoToBattle();
    void CallFirstOfflinePopup();

private:
    void AfterSplash();
};

}  // namespace Kelvaran::Core
