#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/tools/WFObjectPooler.h"

namespace Wrenfold::Tools {

// A pool of copies of one template. Copies are free while switched off; with
// isActivatedObjects they stay on and are handed out in turn instead.
class WFSimpleObjectPooler : public WFObjectPooler {
public:
    struct Settings {
        std::optional<Engine::Prefab> objectToPool;
        int poolSize = 20;
        bool poolCanExpand = true;
        bool isActivatedObjects = false;
        bool mutualizeWaitingPools = false;
        bool nestWaitingPool = true;
    };

    WFSimpleObjectPooler() = default;
    explicit WFSimpleObjectPooler(Settings settings);

    std::optional<Engine::Prefab> ObjectToPool;
    int PoolSize = 20;
    bool PoolCanExpand = true;
    bool isActivatedObjects = false;

    std::string DetermineObjectPoolName() const override;
    void FillObjectPool() override;
    // The first copy that is not active in the hierarchy, switched on; a new copy when all
    // are in use and the pool may grow; else nothing.
    Engine::GameObject* GetPooledObject() override;
    // The next copy in turn, whatever its state.
    Engine::GameObject* GetPooledObjectInOrder();
    void ReturnObjectToPool(Engine::GameObject& object);

    virtual void ClearObjectPool();
    virtual void ClearAndReturnObjectPool();
    virtual int GetActiveObjectCounts() const;
    virtual Engine::GameObject* AddOneObjectToThePool();

    const std::vector<Engine::Handle<Engine::GameObject>>& pooledObjects() const { return _pooledObjects; }

private:
    std::vector<Engine::Handle<Engine::GameObject>> _pooledObjects;
    size_t _currentIdx = 0;
    std::mutex _poolLock;
};

}  // namespace Wrenfold::Tools
