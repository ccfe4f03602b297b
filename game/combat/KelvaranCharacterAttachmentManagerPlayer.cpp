/*
 * Makes timed debuffs shorten by the shared KelvaranSpecManager's tenacity, not the character's
 * own stats.
 */
#include "game/combat/KelvaranCharacterAttachmentManagerPlayer.h"

#include "game/holdings/KelvaranSpecManager.h"

namespace Kelvaran::Core {

float KelvaranCharacterAttachmentManagerPlayer::Tenacity() const { return KelvaranSpecManager::Instance().tenacity(); }

}  // namespace Kelvaran::Core
