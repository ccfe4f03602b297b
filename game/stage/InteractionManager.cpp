/*
 * Hands out the lobby's buttons from a fixed set gathered in OnCreate, so no button is created
 * while figures come and go. Showing fills a button through InteractionIndex, which remembers the
 * kind; hiding goes by that kind and so takes away every shown button of it.
 */
#include "game/stage/InteractionManager.h"

#include "engine/core/Transform.h"

namespace Kelvaran::Core {

void InteractionManager::OnCreate() {
    WFSingleton<InteractionManager>::OnCreate();
    _interactionIndices.clear();
    if (Engine::GameObject* wrapper = interactionIndicesWrapperObj.Get())
        for (InteractionIndex* index : wrapper->GetComponentsInChildren<InteractionIndex>(true))
            _interactionIndices.emplace_back(index);
}

void InteractionManager::ActivateInteractionIndices(NPCType npcType) {
    if (npcType != NPCType::None) ShowNewInteractionIndex(npcType, 0);
}

void InteractionManager::ShowNewInteractionIndex(NPCType type, int32_t id) {
    InteractionIndex* chosen = nullptr;
    for (const Engine::Handle<InteractionIndex>& handle : _interactionIndices) {
        InteractionIndex* index = handle.Get();
        // A button that no longer exists is passed over; with none left nothing is shown.
        if (!index) continue;
        if (!chosen) chosen = index;  // all shown: the first one is reused
        if (!index->gameObject().activeSelf()) {
            chosen = index;
            break;
        }
    }
    if (!chosen) return;
    // Filled before it is switched on, so the button does not appear with its old content.
    chosen->SetInteractionIndex(type, id);
    chosen->transform().SetAsLastSibling();
    chosen->transform().localScale = Engine::Vector2::One();
    chosen->gameObject().SetActive(true);
}

void InteractionManager::DeactivateInteractionIndices(NPCType npcType) {
    for (const Engine::Handle<InteractionIndex>& handle : _interactionIndices)
        if (InteractionIndex* index = handle.Get(); index && index->gameObject().activeSelf() && index->npcType() == npcType)
            index->gameObject().SetActive(false);
}

}  // namespace Kelvaran::Core
