#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Wrenfold::Tools {

// Keeps its object across scene loads.
class DontDestroyOnLoadObject : public Engine::Component {
public:
    void OnCreate() override { gameObject().scene().runtime().DontDestroyOnLoad(gameObject()); }
};

}  // namespace Wrenfold::Tools
