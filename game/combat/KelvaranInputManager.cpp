/*
 * Stores movement axes and an enabled flag; SetAxis writes even while input is off, whatever the
 * flag says.
 */
#include "game/combat/KelvaranInputManager.h"

namespace Kelvaran::Core {

void KelvaranInputManager::EnableInput(bool value) {
    if (!value) SetAxis(0.0f, 0.0f);
    isInputEnabled = value;
}

void KelvaranInputManager::SetAxis(float x, float y) {
    xAxis = x;
    yAxis = y;
}

void KelvaranInputManager::SetAxis(Engine::Vector2 vec) { SetAxis(vec.x, vec.y); }

}  // namespace Kelvaran::Core
