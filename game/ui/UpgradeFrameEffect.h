#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

namespace Kelvaran::Core {

// A flash of a frame after an upgrade, a level-up or a sweep.
class UpgradeFrameEffect : public Engine::Component {
public:
    Engine::Handle<Engine::Image> frameAnimImage;
    Engine::Handle<Engine::TweenAnimation> frameAnim;

    void PlayFrameAnim();

    static UpgradeFrameEffect& Build(Engine::Transform& parent, const std::string& name);
};

}  // namespace Kelvaran::Core
