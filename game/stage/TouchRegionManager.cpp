#include "game/stage/TouchRegionManager.h"

#include "engine/core/Time.h"
#include "game/stage/BattleManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

constexpr const char* kDisableClickedStatus = "DisableClickedStatus";

}  // namespace

void TouchRegionManager::OnCreate() {
    WFSingleton<TouchRegionManager>::OnCreate();
    InitTouchPressedCount();
}

void TouchRegionManager::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    auto& battle = BattleManager::Instance();
    if (_touchPressedCount == 0) _wasAutoMoveEnabledBeforeTouch = battle.isAutoMoveOn;
    ++_touchPressedCount;
    if (_wasAutoMoveEnabledBeforeTouch) battle.EnableAutoMoveSimple(false);
}

// A release with no finger recorded (the count was reset while a finger was down) leaves the count
// at 0, so later presses record the auto-move state again.
void TouchRegionManager::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    if (_touchPressedCount <= 0) {
        _touchPressedCount = 0;
        return;
    }
    --_touchPressedCount;
    if (_touchPressedCount == 0 && _wasAutoMoveEnabledBeforeTouch) BattleManager::Instance().EnableAutoMoveSimple(true);
}

void TouchRegionManager::OnPointerEnter(const Engine::PointerEventData& /*eventData*/) {
    auto& ui = UIManager::Instance();
    ui.isInGameUIClicked = true;
    ui.isDragTrailEmitting = false;
    CancelInvoke(kDisableClickedStatus);
    if (ui.isPowerSaveInvoked) ui.CancelPowerSaveInvoking();
}

// Only the power-save start is restarted; the UI manager's other timed steps stay as they are.
void TouchRegionManager::OnPointerExit(const Engine::PointerEventData& /*eventData*/) {
    Invoke(kDisableClickedStatus, Engine::Time::deltaTime(), [this] { DisableClickedStatus(); });
    if (BattleManager::Instance().currentBattleType != BattleType::Stage) return;
    auto& ui = UIManager::Instance();
    if (ui.isPowerSaveInvoked) ui.CancelPowerSaveInvoking();
    ui.InvokePowerSave();
}

void TouchRegionManager::DisableClickedStatus() { UIManager::Instance().isInGameUIClicked = false; }

}  // namespace Kelvaran::Core
