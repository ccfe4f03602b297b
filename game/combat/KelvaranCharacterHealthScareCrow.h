#pragma once

#include "game/combat/KelvaranCharacterHealth.h"

namespace Kelvaran::Core {

// A training dummy's health: hits never change it, so the dummy measures damage and never dies.
class KelvaranCharacterHealthScareCrow : public KelvaranCharacterHealth {};

}  // namespace Kelvaran::Core
