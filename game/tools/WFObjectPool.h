#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Wrenfold::Tools {

// Sits on a waiting-pool object, the parent of switched-off copies; lists every copy made
// for the poolers that share it.
class WFObjectPool : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::GameObject>> pooledObjects;
};

}  // namespace Wrenfold::Tools
