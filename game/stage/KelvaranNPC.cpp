/*
 * Shows a kind's interaction button while something is in the trigger and answers its click with a
 * toast. Both trigger handlers run the base class first, then switch the button for npcType on or
 * off, so the two must stay paired. A click goes through Greeting to UIManager.
 */
#include "game/stage/KelvaranNPC.h"

#include <string>

#include "game/stage/InteractionManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

void KelvaranNPC::OnTriggerEnter2D(Engine::Collider2D& other) {
    KelvaranInteractableObject::OnTriggerEnter2D(other);
    InteractionManager::Instance().ActivateInteractionIndices(npcType);
}

void KelvaranNPC::OnTriggerExit2D(Engine::Collider2D& other) {
    KelvaranInteractableObject::OnTriggerExit2D(other);
    InteractionManager::Instance().DeactivateInteractionIndices(npcType);
}

std::string_view KelvaranNPC::Greeting(NPCType type) {
    switch (type) {
        case NPCType::MysteriousMan: return "HELLO";
        case NPCType::Swords: return "I'm Sword";
        case NPCType::Bonfire: return "I'm Bonfire";
        case NPCType::Merchant: return "I'm Merchant";
        case NPCType::NoticeBoard: return "I'm NoticeBoard";
        // None, Chest and Gate land here; the empty view tells OnClickInteractionButton to show no
        // toast.
        default: return {};
    }
}

void KelvaranNPC::OnClickInteractionButton() {
    KelvaranTools::Log(gameObject().name());
    if (!interactable) return;
    const std::string_view greeting = Greeting(npcType);
    if (!greeting.empty() && UIManager::HasInstance()) UIManager::Instance().ShowToast(std::string(greeting), ToastType::INFO);
}

}  // namespace Kelvaran::Core
