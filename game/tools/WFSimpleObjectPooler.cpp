#include "game/tools/WFSimpleObjectPooler.h"

#include "engine/core/Scene.h"
#include "game/tools/KelvaranTools.h"

namespace Wrenfold::Tools {

WFSimpleObjectPooler::WFSimpleObjectPooler(Settings settings)
    : ObjectToPool(std::move(settings.objectToPool)),
      PoolSize(settings.poolSize),
      PoolCanExpand(settings.poolCanExpand),
      isActivatedObjects(settings.isActivatedObjects) {
    mutualizeWaitingPools = settings.mutualizeWaitingPools;
    nestWaitingPool = settings.nestWaitingPool;
}

std::string WFSimpleObjectPooler::DetermineObjectPoolName() const {
    return "[SimpleObjectPooler] " + gameObject().name();
}

void WFSimpleObjectPooler::FillObjectPool() {
    if (!ObjectToPool) return;
    CreateWaitingPool();
    _pooledObjects.clear();
    int target = PoolSize;
    if (auto* shared = _objectPool.Get(); shared && !shared->pooledObjects.empty()) {
        _pooledObjects = shared->pooledObjects;
        target -= static_cast<int>(shared->pooledObjects.size());
    }
    for (int i = 0; i < target; ++i) AddOneObjectToThePool();
}

Engine::GameObject* WFSimpleObjectPooler::AddOneObjectToThePool() {
    if (!ObjectToPool) {
        Kelvaran::Core::KelvaranTools::LogWarning(gameObject().name() + " has no template to pool");
        return nullptr;
    }
    Engine::Scene& scene = gameObject().scene();
    Engine::Transform* parent = nestWaitingPool && _waitingPool ? &_waitingPool->transform() : nullptr;
    Engine::GameObject& copy = scene.Instantiate(*ObjectToPool, parent);
    copy.SetActive(isActivatedObjects);
    copy.setName(ObjectToPool->name + "-" + std::to_string(_pooledObjects.size()));
    _pooledObjects.emplace_back(&copy);
    if (auto* pool = _objectPool.Get()) pool->pooledObjects.emplace_back(&copy);
    return &copy;
}

Engine::GameObject* WFSimpleObjectPooler::GetPooledObject() {
    std::lock_guard lock(_poolLock);
    for (auto& handle : _pooledObjects) {
        Engine::GameObject* copy = handle.Get();
        if (copy && !copy->activeInHierarchy()) {
            copy->SetActive(true);
            return copy;
        }
    }
    return PoolCanExpand ? AddOneObjectToThePool() : nullptr;
}

Engine::GameObject* WFSimpleObjectPooler::GetPooledObjectInOrder() {
    if (_pooledObjects.empty()) return nullptr;
    if (_currentIdx >= _pooledObjects.size()) _currentIdx %= _pooledObjects.size();
    size_t index = _currentIdx;
    _currentIdx = index + 1;
    return _pooledObjects[index].Get();
}

void WFSimpleObjectPooler::ReturnObjectToPool(Engine::GameObject& object) {
    std::lock_guard lock(_poolLock);
    object.SetActive(false);
}

void WFSimpleObjectPooler::ClearObjectPool() {
    if (isActivatedObjects) {
        _currentIdx = 0;
        return;
    }
    for (auto& handle : _pooledObjects)
        if (auto* copy = handle.Get()) copy->SetActive(false);
}

void WFSimpleObjectPooler::ClearAndReturnObjectPool() {
    if (isActivatedObjects) {
        _currentIdx = 0;
        return;
    }
    for (auto& handle : _pooledObjects) {
        Engine::GameObject* copy = handle.Get();
        if (!copy || !copy->activeInHierarchy()) continue;
        if (auto* pool = _waitingPool.Get()) copy->transform().SetParent(&pool->transform());
        copy->SetActive(false);
    }
}

int WFSimpleObjectPooler::GetActiveObjectCounts() const {
    int count = 0;
    for (const auto& handle : _pooledObjects)
        if (auto* copy = handle.Get(); copy && copy->activeSelf()) ++count;
    return count;
}

}  // namespace Wrenfold::Tools
