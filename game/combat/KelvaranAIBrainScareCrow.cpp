/*
 * Turns the character by comparing its x with the leader's, in a loop that starts one frame after
 * the brain does.
 */
#include "game/combat/KelvaranAIBrainScareCrow.h"

#include "engine/core/Transform.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"

namespace Kelvaran::Core {

void KelvaranAIBrainScareCrow::OnCreate() {
    KelvaranAIBrain::OnCreate();
    thinkTerm = kScareCrowThinkTerm;
}

Engine::Routine KelvaranAIBrainScareCrow::AIBrainRoutine() {
    co_await Engine::NextFrame();
    for (;;) {
        // Without a leader or a character the pass is skipped but the loop goes on, so a leader
        // who appears later is still faced. An equal x turns it left.
        if (const KelvaranCharacterPlayer* player = KelvaranPlayerManager::CurrentLeader(); player && character_)
            character_->Face(player->transform().position().x > transform().position().x ? FacingDirection::Right
                                                                                         : FacingDirection::Left);
        co_await Engine::WaitForSeconds(thinkTerm);
    }
}

}  // namespace Kelvaran::Core
