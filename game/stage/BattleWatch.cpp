/*
 * Runs one clock at a time, either counting down in FixedUpdate or counting up in Update.
 * StartWatch arms it, and both loops leave at once unless it is running in their own mode. A
 * countdown ends by running its end action, while the EndBattle event stops either mode without
 * running it.
 */
#include "game/stage/BattleWatch.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

void BattleWatch::OnCreate() {
    WFSingleton<BattleWatch>::OnCreate();
    Initialization();
    Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this);
}

void BattleWatch::OnDestroy() { Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this); }

void BattleWatch::OnWFEvent(const BattleEvent& battleEvent) {
    if (battleEvent.battleEventType == BattleEventType::EndBattle) StopWatch();
}

void BattleWatch::ResetWatch(float value) {
    startValue_ = value;
    if (watchType == WatchType::Timer) {
        currentTimer = value;
        SetTimerRectTransform(1.0f);
    } else {
        currentTimer = 0.0f;
    }
}

void BattleWatch::StartWatch(WatchType type, float value, std::function<void()> endAction) {
    onWatchEnd_ = std::move(endAction);
    // The mode must be set before ResetWatch, which picks the starting value and the bar by it.
    watchType = type;
    ResetWatch(value);
    startTime_ = Engine::Time::time();
    running_ = true;
}

void BattleWatch::FixedUpdate() {
    if (!running_ || watchType != WatchType::Timer) return;
    currentTimer -= Engine::Time::fixedDeltaTime();
    if (currentTimer <= 0.0f) {
        currentTimer = 0.0f;
        // Cleared before the action runs, so that a StartWatch inside it stays running.
        running_ = false;
        KelvaranTools::Log("TIMER ENDED");
        // Moved out first: the action may start the next countdown.
        auto action = std::move(onWatchEnd_);
        onWatchEnd_ = nullptr;
        if (action) action();
        return;
    }
    // With 30 seconds started and 12 left, the bar's scale is 0.4.
    SetTimerRectTransform(startValue_ > 0.0f ? currentTimer / startValue_ : 0.0f);
}

void BattleWatch::SetWatchImage(Engine::Image* watchImage) {
    watchTimerRectImage_ = watchImage;
    // A newly handed bar takes over the share already reached.
    SetTimerRectTransform(barScaleX);
}

void BattleWatch::SetWatchColor(const Engine::Color& color) {
    if (Engine::Image* image = watchTimerRectImage_.Get()) image->color = color;
}

void BattleWatch::SetTimerRectTransform(float ratio) {
    barScaleX = ratio;
    if (Engine::Image* image = watchTimerRectImage_.Get()) image->transform().localScale.x = ratio;
}

void BattleWatch::Update() {
    if (!running_ || watchType != WatchType::StopWatch) return;
    // Taken from the start time instead of summed per frame, so rounding errors do not pile up.
    currentTimer = static_cast<float>(Engine::Time::time() - startTime_);
}

}  // namespace Kelvaran::Core
