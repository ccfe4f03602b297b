#pragma once

#include <cstdint>

#include "engine/ui/PointerHandler.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The invisible area over the battlefield that takes the steering touches: auto move pauses while a
// finger is down, the UI's own touch effects stay off while the pointer is inside, and leaving it in
// a stage battle restarts the power-save countdown.
class TouchRegionManager : public Wrenfold::Tools::WFSingleton<TouchRegionManager>, public Engine::PointerHandler {
public:
    void OnCreate() override;

    bool isPressed() const { return _touchPressedCount > 0; }
    int32_t touchPressedCount() const { return _touchPressedCount; }
    void InitTouchPressedCount() { _touchPressedCount = 0; }

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    void DisableClickedStatus();

private:
    bool _wasAutoMoveEnabledBeforeTouch = false;
    int32_t _touchPressedCount = 0;
};

}  // namespace Kelvaran::Core
