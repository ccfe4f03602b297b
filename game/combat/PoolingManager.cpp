/*
 * Empties the battle pools on request, doing nothing where a pooler's handle is empty. Texts and
 * explosions are ended one by one through their own component, while buff items and collectibles
 * are left to the pooler.
 */
#include "game/combat/PoolingManager.h"

#include "game/combat/Explosion.h"
#include "game/combat/PopupText.h"

namespace Kelvaran::Core {

namespace {
// Walks as many copies as the pool held when the walk began.
template <class T, class Action>
void ForEachPooled(Wrenfold::Tools::WFSimpleObjectPooler* pooler, Action action) {
    if (!pooler) return;
    // A separate list keeps the loop valid if an action changes the pool; handles whose object is
    // gone are skipped.
    auto copies = pooler->pooledObjects();
    for (auto& handle : copies)
        if (auto* object = handle.Get())
            if (auto* component = object->GetComponent<T>()) action(*component);
}
}  // namespace

void PoolingManager::ClearPopupTextPooler() {
    ForEachPooled<PopupText>(popupTextPooler.Get(), [](PopupText& text) { text.ReturnToWaitingPool(); });
}

void PoolingManager::ClearExplosionPooler() {
    ForEachPooled<Explosion>(explosionPooler.Get(), [](Explosion& explosion) { explosion.Destroy(); });
}

void PoolingManager::ClearBuffItemPooler() {
    if (auto* pooler = buffItemPooler.Get()) pooler->ClearAndReturnObjectPool();
}

void PoolingManager::ClearUICollectibles() {
    if (auto* pooler = uiCollectiblePooler.Get()) pooler->ClearAndReturnObjectPool();
}

}  // namespace Kelvaran::Core
