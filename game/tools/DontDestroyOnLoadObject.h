#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Wrenfold::Tools {

// Keeps its object across scene loads.
class DontDestroyOnLoadObject : public Engine::Component {
public:
    void OnCreate() override { gameObject().scene().runtime().DontDestroyOnLoad(gameObject()); }
};

}  // namespace Wrenfold::Tools
