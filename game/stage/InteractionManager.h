#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/stage/InteractionIndex.h"
#include "game/stage/NPCType.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The lobby's interaction buttons: a figure in reach shows one of its kind, leaving hides them.
class InteractionManager : public Wrenfold::Tools::WFSingleton<InteractionManager> {
public:
    Engine::Handle<Engine::GameObject> interactionIndicesWrapperObj;

    // Collects every button under the wrapper, hidden ones included.
    void OnCreate() override;
    virtual void ActivateInteractionIndices(NPCType npcType);
    virtual void DeactivateInteractionIndices(NPCType npcType);
    // The first hidden button (all shown: the first one) becomes interaction id of that kind, last
    // in the row, at scale 1, shown.
    virtual void ShowNewInteractionIndex(NPCType type, int32_t id);

    const std::vector<Engine::Handle<InteractionIndex>>& interactionIndices() const { return _interactionIndices; }

private:
    std::vector<Engine::Handle<InteractionIndex>> _interactionIndices;
};

}  // namespace Kelvaran::Core
