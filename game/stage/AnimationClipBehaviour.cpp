/*
 * Applies a scenario clip to the animator bound to its track when the clip starts and, if asked,
 * flips its flag when the clip pauses; a binding that is not an animator is ignored.
 */
#include "game/stage/AnimationClipBehaviour.h"

#include "engine/animation/Animator.h"

namespace Kelvaran::Core {

void AnimationClipBehaviour::OnBehaviourPlay(const Engine::PlayableContext& context) {
    auto* animator = dynamic_cast<Engine::Animator*>(context.binding);
    if (!animator) return;
    if (clip.empty())
        animator->SetBool(Wrenfold::Tools::EnumName(clipType), value);
    else
        animator->Play(clip);
    animator->setSpeed(animationSpeed);
}

void AnimationClipBehaviour::OnBehaviourPause(const Engine::PlayableContext& context) {
    auto* animator = dynamic_cast<Engine::Animator*>(context.binding);
    // Writes the opposite of value, not what the flag held before the clip: with value false the
    // flag ends up true.
    if (animator && clip.empty() && autoToggle) animator->SetBool(Wrenfold::Tools::EnumName(clipType), !value);
}

}  // namespace Kelvaran::Core
