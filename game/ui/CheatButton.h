#pragma once

#include "engine/core/Component.h"

namespace Kelvaran::Core {

// Marks a developer cheat button, so that the cheat panel can hide every one of them at start.
class CheatButton : public Engine::Component {};

}  // namespace Kelvaran::Core
