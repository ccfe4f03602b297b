/*
 * Shows the shared emotion bubble when its clip starts and hides it when the clip pauses. The last
 * start time and the played flag outlive a play, which is how a repeat is told from a new start.
 */
#include "game/stage/EmotionalBehaviour.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/stage/EmotionBubble.h"
#include "game/stage/ScenarioLinks.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {
EmotionBubble* OffersBubble() {
    const auto& bubble = ScenarioLinks::Current().emotionBubble;
    return bubble ? bubble() : nullptr;
}
}  // namespace

void EmotionalBehaviour::OnBehaviourPlay(const Engine::PlayableContext& context) {
    _director = Engine::Handle<Engine::TimelinePlayer>(&context.player);
    const double t = context.player.time();
    // After a start at 4.0, one at 4.3 is a repeat and needs loop to show; one at 4.6 clears the
    // flag.
    if (std::abs(t - _startTime) > kSameStartSeconds)
        _played = false;
    else if (_played && !loop)
        return;
    if (auto* target = dynamic_cast<Engine::Transform*>(context.binding)) {
        if (EmotionBubble* bubble = OffersBubble()) bubble->PlayEmotionBubble(bubbleType, target);
    } else {
        KelvaranTools::LogWarning("Missing Target!");
    }
    _played = true;
    _startTime = t;
}

void EmotionalBehaviour::OnBehaviourPause(const Engine::PlayableContext& context) {
    // When the player itself is no longer playing, the bubble stays up.
    if (!context.player.isPlaying()) return;
    if (EmotionBubble* bubble = OffersBubble()) bubble->DisableObject();
}

}  // namespace Kelvaran::Core
