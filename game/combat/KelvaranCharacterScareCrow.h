#pragma once

#include "game/combat/KelvaranCharacter.h"

namespace Kelvaran::Core {

// A training dummy: an Enemy on the layer that bodies bump into, without a skill caster.
class KelvaranCharacterScareCrow : public KelvaranCharacter {
public:
    void SetCharacterType(CharacterType type) override;
};

}  // namespace Kelvaran::Core
