#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Wrenfold::Tools {

// Sits on a waiting-pool object, the parent of switched-off copies; lists every copy made
// for the poolers that share it.
class WFObjectPool : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::GameObject>> pooledObjects;
};

}  // namespace Wrenfold::Tools
