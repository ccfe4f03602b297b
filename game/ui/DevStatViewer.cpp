#include "game/ui/DevStatViewer.h"

#include "engine/GameObject.h"

namespace Kelvaran::Core {

void DevStatViewer::Start() { gameObject().SetActive(false); }

}  // namespace Kelvaran::Core
