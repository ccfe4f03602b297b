/*
 * Passes a heal to the target's health component and pops up the change that ModifyHP returns.
 */
#include "game/combat/KelvaranHealingSystem.h"

#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/PopupTexts.h"

namespace Kelvaran::Core {

void KelvaranHealingSystem::HealTarget(KelvaranCharacter* healer, KelvaranCharacter* targetCharacter,
                                       const BigDecimal& healingAmount) {
    if (!targetCharacter) return;
    KelvaranCharacterHealth* health = targetCharacter->characterHealth();
    if (!health || health->isDead) return;
    // A null healer skips the team test, so a heal with no source reaches a living character of
    // either side.
    if (healer && healer->teamType() != targetCharacter->teamType()) return;
    const BigDecimal healed = health->ModifyHP(healingAmount);
    PopupTexts::Show(*targetCharacter, PopupTextType::Heal, healed.ToStringCompressed());
}

}  // namespace Kelvaran::Core
