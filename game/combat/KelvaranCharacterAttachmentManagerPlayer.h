#pragma once

#include "game/combat/KelvaranCharacterAttachmentManager.h"

namespace Kelvaran::Core {

// The leader's buffs: its tenacity is the stat hub's.
class KelvaranCharacterAttachmentManagerPlayer : public KelvaranCharacterAttachmentManager {
protected:
    float Tenacity() const override;
};

}  // namespace Kelvaran::Core
