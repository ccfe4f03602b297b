/*
 * Maps an animator's normalized time to one of a category's labels and returns that label's
 * sprite.
 */
#include "engine/animation/AnimatedSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibraryAsset.h"

namespace Engine {

std::string AnimatedSprite::Current(const Animator& animator, const SpriteLibraryAsset& library) {
    const AnimatorController* controller = animator.controller().get();
    if (!controller) return {};
    const int index = controller->FindState(Animator::StringToHash(animator.currentStateName()));
    if (index < 0) return {};
    const AnimatorController::State& state = controller->states()[static_cast<size_t>(index)];
    if (state.lengthTicks <= 0) return {};
    // The name is also tried when the clip's category has labels but no sprite for the chosen one.
    for (const std::string& category : {state.clip, state.name}) {
        const std::vector<std::string> labels = library.GetLabels(category);
        if (labels.empty()) continue;
        float t = animator.normalizedTime();
        // With 4 labels at time 2.3, a looping state gives 0.3 * 4 = 1.2, frame 1; another is held
        // at 0.999 * 4, frame 3.
        t = state.loop ? t - std::floor(t) : std::min(t, 0.999f);
        const size_t frame = std::min(labels.size() - 1, static_cast<size_t>(t * static_cast<float>(labels.size())));
        if (const std::string* sprite = library.GetSprite(category, labels[frame])) return *sprite;
    }
    return {};
}

}  // namespace Engine
