/*
 * Holds a character's hit points within their bounds and runs its removal after death. HP changes
 * made here pass through SetHP, which also refreshes the boss display. Kill lets the character
 * react first, then schedules Destroy; switching the object on again cancels that pending call.
 */
#include "game/combat/KelvaranCharacterHealth.h"

#include "engine/core/GameObject.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterStatManager.h"

namespace Kelvaran::Core {

void KelvaranCharacterHealth::OnCreate() { Initialization(); }

void KelvaranCharacterHealth::Initialization() { character_ = gameObject().GetComponentInParent<KelvaranCharacter>(); }

void KelvaranCharacterHealth::OnEnable() { CancelInvoke(); }

bool KelvaranCharacterHealth::isSuperArmor() const {
    const KelvaranCharacterStatManager* stats = character_ ? character_->characterStatManager() : nullptr;
    return stats && stats->superArmor() > 0.0;
}

float KelvaranCharacterHealth::GetCurrentHealthRatio() const {
    if (!isInitialized || maxHP_ <= BigDecimal::Zero()) return 1.0f;
    return (currentHP_ / maxHP_).ToFloat();
}

void KelvaranCharacterHealth::ModifyCurrentHealthWithRatio(float ratio) {
    if (!isInitialized) return;
    // Hands over a difference, not a target: ratio 0.5 with maximum 200 and current 150 gives 100
    // - 150 = -50. The base JustModifyHP discards it, so the HP moves only where a subclass
    // overrides that method.
    JustModifyHP(maxHP_ * BigDecimal(static_cast<double>(ratio)) - currentHP_);
}

void KelvaranCharacterHealth::InitHP(const BigDecimal& current, const BigDecimal& min, const BigDecimal& max) {
    initialHP_ = max;
    minHP_ = min;
    maxHP_ = max;
    isInitialized = true;
    // Comes after the bounds are stored, because SetHP clamps to them.
    SetHP(current);
    isIgnoreDamage = false;
    isDodgeAll = false;
}

void KelvaranCharacterHealth::SetHP(const BigDecimal& newHP) {
    // With a minimum of 1, a new value of -5 sets isDead although currentHP ends at 1.
    isDead = newHP <= BigDecimal::Zero();
    currentHP_ = BigDecimal::Clamp(newHP, minHP_, maxHP_);
    if (character_ && character_->isBossUI) {
        if (const auto& update = CombatLinks::Current().updateBossUI) update(isDead);
    }
}

void KelvaranCharacterHealth::AddHP(const BigDecimal& amount) { SetHP(currentHP_ + amount); }

BigDecimal KelvaranCharacterHealth::ModifyHP(const BigDecimal& /*amount*/) { return BigDecimal::Zero(); }

BigDecimal KelvaranCharacterHealth::JustModifyHP(const BigDecimal& /*amount*/) { return BigDecimal::Zero(); }

void KelvaranCharacterHealth::Kill() {
    if (character_) character_->OnDeath();
    ScheduleDestroy();
}

void KelvaranCharacterHealth::ScheduleDestroy() {
    Invoke("Destroy", kRemovalDelaySeconds, [this] { Destroy(); });
}

void KelvaranCharacterHealth::Destroy() {
    if (character_ && character_->model) character_->model->SetActive(false);
    isInitialized = false;
    // The character may sit on a parent object, in which case the whole parent is switched off.
    if (character_) character_->gameObject().SetActive(false);
    else gameObject().SetActive(false);
}

}  // namespace Kelvaran::Core
