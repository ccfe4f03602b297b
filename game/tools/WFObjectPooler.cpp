#include "game/tools/WFObjectPooler.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Wrenfold::Tools {

void WFObjectPooler::SetWaitingPoolParentTransform(Engine::Transform* parentTransform) {
    if (auto* pool = _waitingPool.Get()) pool->transform().SetParent(parentTransform);
}

void WFObjectPooler::CreateWaitingPool() {
    if (!nestWaitingPool) return;
    std::string poolName = DetermineObjectPoolName();
    Engine::Scene& scene = gameObject().scene();
    if (mutualizeWaitingPools) {
        if (Engine::GameObject* shared = scene.Find(poolName)) {
            _waitingPool = shared;
            _objectPool = shared->GetComponent<WFObjectPool>();
            if (_objectPool) return;
            _objectPool = &shared->AddComponent<WFObjectPool>();
            return;
        }
    }
    Engine::GameObject& pool = scene.CreateGameObject(poolName);
    _waitingPool = &pool;
    _objectPool = &pool.AddComponent<WFObjectPool>();
}

std::string WFObjectPooler::DetermineObjectPoolName() const { return "[ObjectPooler] " + gameObject().name(); }

void WFObjectPooler::DestroyObjectPool() {
    if (auto* pool = _waitingPool.Get()) gameObject().scene().runtime().Destroy(*pool);
}

}  // namespace Wrenfold::Tools
