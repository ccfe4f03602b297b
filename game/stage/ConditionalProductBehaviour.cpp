#include "game/stage/ConditionalProductBehaviour.h"

#include "game/shop/ConditionalProductManager.h"

namespace Kelvaran::Core {

void ConditionalProductBehaviour::OnBehaviourPlay(const Engine::PlayableContext& context) {
    if (_isPlayed) return;
    _director = Engine::Handle<Engine::TimelinePlayer>(&context.player);
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    offers.OpenCPPopup(offers.ScenarioNumber());
    _isPlayed = true;
}

void ConditionalProductBehaviour::OnBehaviourPause(const Engine::PlayableContext& context) {
    if (_isPlayed && context.player.isPlaying()) context.player.SetTime(startTime);
}

}  // namespace Kelvaran::Core
