#pragma once

#include "engine/core/Component.h"

namespace Kelvaran::Core {

// Marks a side icon of the side-icon drawer, so that the drawer can count the visible ones. The
// parts that own an icon (farming chest, offers, events, ranking ...) show and hide it.
class SideIconButton : public Engine::Component {};

}  // namespace Kelvaran::Core
