#pragma once

#include <string_view>

#include "game/stage/KelvaranInteractableObject.h"
#include "game/stage/NPCType.h"

namespace Kelvaran::Core {

// A lobby figure: near the hero it also shows an interaction button of its kind.
class KelvaranNPC : public KelvaranInteractableObject {
public:
    NPCType npcType = NPCType::None;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    // While in reach: a greeting toast by kind (none for the chest and the gate).
    virtual void OnClickInteractionButton();
    static std::string_view Greeting(NPCType type);
};

}  // namespace Kelvaran::Core
