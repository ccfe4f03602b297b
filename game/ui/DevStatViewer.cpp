/*
 * Hides its own object, and so its children, on start.
 */
#include "game/ui/DevStatViewer.h"

#include "engine/core/GameObject.h"

namespace Kelvaran::Core {

void DevStatViewer::Start() { gameObject().SetActive(false); }

}  // namespace Kelvaran::Core
