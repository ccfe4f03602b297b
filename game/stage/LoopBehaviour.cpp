/*
 * Notes the player's time when the clip starts and jumps back there when the clip pauses.
 */
#include "game/stage/LoopBehaviour.h"

#include "engine/animation/TimelinePlayer.h"

namespace Kelvaran::Core {

void LoopBehaviour::OnBehaviourPlay(const Engine::PlayableContext& context) { _startTime = context.player.time(); }

void LoopBehaviour::OnBehaviourPause(const Engine::PlayableContext& context) {
    // A pause of the whole timeline must not rewind it.
    if (context.player.isPlaying()) context.player.SetTime(_startTime);
}

}  // namespace Kelvaran::Core
