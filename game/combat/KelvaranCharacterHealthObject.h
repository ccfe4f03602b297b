#pragma once

#include "game/combat/KelvaranCharacterHealth.h"

namespace Kelvaran::Core {

// A field object's health: the base behaviour.
class KelvaranCharacterHealthObject : public KelvaranCharacterHealth {};

}  // namespace Kelvaran::Core
