#pragma once

#include "engine/core/Component.h"

namespace Kelvaran::Core {

// Developer statistics viewer: hidden as soon as the scene starts, and never opened by the game.
class DevStatViewer : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Kelvaran::Core
