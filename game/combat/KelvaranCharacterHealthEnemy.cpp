/*
 * Keeps an enemy's hit points and what the player sees of them, from set-up to death. HP changes
 * here go through SetHP, which lets the base class store the value and then scales the fill sprite
 * from what was stored. ModifyHP adds a signed amount, reports a kill before the object is
 * scheduled for removal, and restarts the fading bar for normal enemies, while a boss keeps the
 * alpha that InitHP gave it. healthBarRoutine_ holds the id of the running fade, with 0 for none.
 */
#include "game/combat/KelvaranCharacterHealthEnemy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

void KelvaranCharacterHealthEnemy::InitHP(const BigDecimal& current, const BigDecimal& min, const BigDecimal& max) {
    initialHP_ = max;
    minHP_ = min;
    maxHP_ = max;
    isInitialized = true;
    // Kill switches this object off, so an enemy that is set up again needs it back on.
    if (currentHealthObj) currentHealthObj->SetActive(true);
    // The limits must be set before this call, because the fill ratio divides by maxHP_.
    SetHP(current);
    isIgnoreDamage = false;
    isDodgeAll = false;
    const bool isBoss = character_ && character_->characterType() == CharacterType::EnemyBoss;
    SetBarAlpha(isBoss ? 1.0f : 0.0f);
    ShowElementIcon();
}

void KelvaranCharacterHealthEnemy::ShowElementIcon() {
    if (!elemAttributeIconObj) return;
    // The attribute test also guards front() below, which needs at least one element.
    const bool show = character_ && character_->characterType() == CharacterType::EnemyBoss &&
                      CombatLinks::Current().BattleKind() == BattleType::Stage &&
                      !character_->basicStat().attributes.empty();
    if (show) {
        const std::string iconId =
            "SynergyIcons_" + std::to_string(static_cast<int>(character_->basicStat().attributes.front()));
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        if (!assets.HasIcon(iconId)) {
            KelvaranTools::LogWarning("No element icon " + iconId + " for boss " + gameObject().name());
            elemAttributeIconObj->SetActive(false);
            return;
        }
        if (elemAttributeIconSpriteRenderer) elemAttributeIconSpriteRenderer->sprite = assets.GetIconDic(iconId).name;
    }
    elemAttributeIconObj->SetActive(show);
}

void KelvaranCharacterHealthEnemy::SetHP(const BigDecimal& newHP) {
    KelvaranCharacterHealth::SetHP(newHP);
    if (currentHealthFill) {
        // Uses the HP the base class stored, not newHP: 30 of 120 gives a fill of 0.25. A maximum
        // of zero gives an empty bar instead of a division by zero.
        const float ratio = maxHP_ > BigDecimal::Zero() ? (currentHP_ / maxHP_).ToFloat() : 0.0f;
        currentHealthFill->transform().localScale = {ratio, 1.0f};
    }
}

BigDecimal KelvaranCharacterHealthEnemy::ModifyHP(const BigDecimal& amount) {
    const BigDecimal oldHP = currentHP_;
    const BigDecimal newHP = currentHP_ + amount;
    if (newHP <= BigDecimal::Zero()) {
        if (KelvaranAudioManager::HasInstance() && character_)
            KelvaranAudioManager::Instance().PlayEnemySound(character_->deathSfxID);
        const CombatLinks& links = CombatLinks::Current();
        if (links.modifyEnemyCnt) links.modifyEnemyCnt(-1);
        if (links.modifyCurrentSlayedEnemyCnt) links.modifyCurrentSlayedEnemyCnt(1);
        Kill();
    }
    SetHP(newHP);
    if (character_ && character_->characterType() == CharacterType::Enemy) StartHealthBarRoutine();
    // Returns the change really stored, not the amount asked for: if 30 HP takes -50 and stops at
    // 0, the result is 30.
    return BigDecimal::Abs(oldHP - currentHP_);
}

void KelvaranCharacterHealthEnemy::Kill() {
    if (character_) character_->OnDeath();
    if (currentHealthObj) currentHealthObj->SetActive(false);
    StopAllRoutines();
    healthBarRoutine_ = 0;
    ScheduleDestroy();
}

void KelvaranCharacterHealthEnemy::StartHealthBarRoutine() {
    if (!gameObject().activeInHierarchy()) return;
    // Without this, the earlier fade would go on writing its own alpha over the new one.
    if (healthBarRoutine_) StopRoutine(healthBarRoutine_);
    healthBarRoutine_ = StartRoutine(HealthBarRoutine());
}

Engine::Routine KelvaranCharacterHealthEnemy::HealthBarRoutine() {
    float alpha = 1.0f;
    SetBarAlpha(alpha);
    co_await Engine::WaitForSeconds(kBarShowSeconds);
    while (true) {
        // At 3 per second the fade lasts about a third of a second; a 0.02 s frame takes off 0.06.
        // A value below 0 is replaced by exactly 0 and ends the loop.
        alpha -= kBarFadePerSecond * Engine::Time::deltaTime();
        if (alpha < 0.0f) {
            SetBarAlpha(0.0f);
            break;
        }
        SetBarAlpha(alpha);
        co_await Engine::NextFrame();
    }
    healthBarRoutine_ = 0;
}

void KelvaranCharacterHealthEnemy::SetBarAlpha(float alpha) {
    for (Engine::SpriteRenderer* renderer : {currentHealthFill, currentHealthBackground}) {
        if (renderer) renderer->color.a = alpha;
    }
}

}  // namespace Kelvaran::Core
