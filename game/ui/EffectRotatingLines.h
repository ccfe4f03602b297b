#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

namespace Kelvaran::Core {

// Tinted lines that turn behind a result (purchases, gems, soul-weapon summons, unlocks).
class EffectRotatingLines : public Engine::Component {
public:
    Engine::Handle<Engine::TweenAnimation> appearAnimation;
    std::vector<Engine::Handle<Engine::Image>> lineImages;

    void ShowEffect(Engine::Color color);
    void ShowEffect();

    static EffectRotatingLines& Build(Engine::Transform& parent, const std::string& name, int lineCount = 2);
};

}  // namespace Kelvaran::Core
