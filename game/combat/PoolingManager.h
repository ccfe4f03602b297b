#pragma once

#include "engine/core/Object.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The game's pools of objects that come and go in battle. The scene sets each pooler.
class PoolingManager : public Wrenfold::Tools::WFSingleton<PoolingManager> {
public:
    Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler> kelvaranCharacterPlayerPooler;
    Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler> kelvaranCharacterEnemyPooler;
    Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler> kelvaranCharacterScareCrowPooler;
    Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler> popupTextPooler;  // handed out in turn
    Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler> explosionPooler;  // handed out in turn
    Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler> buffItemPooler;
    Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler> uiCollectiblePooler;

    // Every floating text back to its pool at once.
    void ClearPopupTextPooler();
    // Every explosion hidden.
    void ClearExplosionPooler();
    void ClearBuffItemPooler();
    void ClearUICollectibles();
};

}  // namespace Kelvaran::Core
