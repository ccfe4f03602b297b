/*
 * Opens the offer popup on the first play and holds the timeline by jumping back to the clip's
 * start.
 */
#include "game/stage/ConditionalProductBehaviour.h"

#include "game/stage/ScenarioLinks.h"

namespace Kelvaran::Core {

void ConditionalProductBehaviour::OnBehaviourPlay(const Engine::PlayableContext& context) {
    if (_isPlayed) return;
    _director = Engine::Handle<Engine::TimelinePlayer>(&context.player);
    if (const auto& open = ScenarioLinks::Current().openCPPopup) open();
    _isPlayed = true;
}

void ConditionalProductBehaviour::OnBehaviourPause(const Engine::PlayableContext& context) {
    // The isPlaying test limits the jump to a timeline still running; one that is itself paused or
    // stopped stays where it is.
    if (_isPlayed && context.player.isPlaying()) context.player.SetTime(startTime);
}

}  // namespace Kelvaran::Core
