#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "game/stage/WatchType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class Image;
}

namespace Kelvaran::Core {

// The battle clock: a boss or dungeon countdown in physics steps with a once-only end action, or a
// count-up. Both run on game time, so a paused game stops the watch. Any end of a battle stops it.
class BattleWatch : public Wrenfold::Tools::WFSingleton<BattleWatch>,
                    public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    WatchType watchType = WatchType::StopWatch;
    float currentTimer = 0.0f;
    // x scale of the countdown bar: the share of the time left (1 after a reset).
    float barScaleX = 1.0f;

    void OnCreate() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    // Replaces whatever runs: the end action, the mode and the value.
    void StartWatch(WatchType type, float value, std::function<void()> endAction);
    // Stops the running count; currentTimer keeps its value.
    void StopWatch() { running_ = false; }
    void ResetWatch(float value);
    // The bar that shows the countdown (the boss bar's timer image): its x scale is the share left.
    void SetWatchImage(Engine::Image* watchImage);
    void SetWatchColor(const Engine::Color& color);
    void SetTimerRectTransform(float ratio);
    void Initialization() { ResetWatch(0.0f); }
    bool IsRunning() const { return running_; }

private:
    std::function<void()> onWatchEnd_;
    Engine::Handle<Engine::Image> watchTimerRectImage_;
    float startValue_ = 0.0f;
    double startTime_ = 0.0;
    bool running_ = false;
};

}  // namespace Kelvaran::Core
