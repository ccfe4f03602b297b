#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/tools/WFObjectPool.h"

namespace Wrenfold::Tools {

// Base of the pools: creates its copies up front when its object is created.
class WFObjectPooler : public Engine::Component {
public:
    bool mutualizeWaitingPools = false;  // share one waiting pool between poolers of one name
    bool nestWaitingPool = true;         // keep copies under a waiting-pool object

    void OnCreate() override { FillObjectPool(); }

    virtual void SetWaitingPoolParentTransform(Engine::Transform* parentTransform);
    virtual void CreateWaitingPool();
    virtual std::string DetermineObjectPoolName() const;
    virtual void FillObjectPool() {}
    virtual Engine::GameObject* GetPooledObject() { return nullptr; }
    // Destroys the waiting pool with every copy under it.
    virtual void DestroyObjectPool();

protected:
    Engine::Handle<Engine::GameObject> _waitingPool;
    Engine::Handle<WFObjectPool> _objectPool;
};

}  // namespace Wrenfold::Tools
