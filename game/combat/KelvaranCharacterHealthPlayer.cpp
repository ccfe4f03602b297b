/*
 * Changes the player's hit points and runs the reactions to hits, regeneration and death. ModifyHP
 * and JustModifyHP share ChangeHP and differ only in whether a loss counts as a hit. A hit tints
 * the sprites, stops collisions between two layers and sets isIgnoreDamage, until a delayed
 * PlayerCanDamage undoes all three. SetHP also refreshes the bars, so regeneration and a new
 * maximum show up without extra calls. The layer numbers are looked up again on use while
 * playerLayerMask is still negative.
 */
#include "game/combat/KelvaranCharacterHealthPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/BattleEvent.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

constexpr int kPlayerHitSound = 1;

}  // namespace

void KelvaranCharacterHealthPlayer::Start() { LookUpLayers(); }

void KelvaranCharacterHealthPlayer::LookUpLayers() {
    impactEnemyLayerMask = CombatLayers::ImpactOnTouchEnemy();
    playerLayerMask = CombatLayers::Player();
}

void KelvaranCharacterHealthPlayer::SetHP(const BigDecimal& newHP) {
    KelvaranCharacterHealth::SetHP(newHP);
    SetHPBar(maxHP_.IsZero() ? 0.0f : (currentHP_ / maxHP_).ToFloat());
}

void KelvaranCharacterHealthPlayer::SetHPBar(float ratio) {
    if (hpBarTransform) hpBarTransform->localScale = {ratio, 1.0f};
    // The text comes from currentHP_, not from the ratio, so the new HP must be stored before this
    // runs.
    if (UIManager::HasInstance()) UIManager::Instance().SetPlayerHealthBar(ratio, currentHP_.ToStringCompressed());
}

BigDecimal KelvaranCharacterHealthPlayer::ModifyHP(const BigDecimal& amount) { return ChangeHP(amount, true); }

BigDecimal KelvaranCharacterHealthPlayer::JustModifyHP(const BigDecimal& amount) { return ChangeHP(amount, false); }

BigDecimal KelvaranCharacterHealthPlayer::ChangeHP(const BigDecimal& amount, bool isHit) {
    // The two seconds between death and removal: no second defeat, no revival by a ratio change.
    if (isDead) return BigDecimal::Zero();
    // Healing has a positive amount and skips this block. JustModifyHP skips it for any amount, so
    // a loss through it brings neither the hit sound nor the invincibility.
    if (isHit && amount <= BigDecimal::Zero()) {
        PlayerGetDamaged();
        if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayHitSound(kPlayerHitSound);
    }
    const BigDecimal oldHP = currentHP_;
    SetHP(currentHP_ + amount);
    // Death is judged on the HP after SetHP has stored it, so a loss that was not a hit can also
    // end the battle.
    if (currentHP_ <= BigDecimal::Zero()) {
        if (KelvaranAudioManager::HasInstance() && character_)
            KelvaranAudioManager::Instance().PlayPlayerSound(character_->deathSfxID);
        BattleEvent::Trigger(BattleEventType::PlayerDeath, "");
        BattleEvent::Trigger(BattleEventType::EndBattle, "DEFEAT");
        Kill();
    }
    return BigDecimal::Abs(oldHP - currentHP_);
}

void KelvaranCharacterHealthPlayer::Kill() {
    if (const auto& followers = CombatLinks::Current().setFollowersAlive) followers(false);
    if (character_) character_->OnDeath();
    ScheduleDestroy();
}

void KelvaranCharacterHealthPlayer::OnSpawn() {
    // Comes first so that a delayed PlayerCanDamage left from before the spawn cannot fire later
    // and cut a new invincibility short.
    CancelInvoke();
    PlayerCanDamage();
}

void KelvaranCharacterHealthPlayer::PlayerGetDamaged() {
    TintBodyAndWing(COLOR_PRESET::DAMAGED);
    // A hit can come before Start has run. A layer number that is still negative after the lookup
    // must not reach the physics call, so the collision switch is then skipped.
    if (playerLayerMask < 0) LookUpLayers();
    if (playerLayerMask >= 0 && impactEnemyLayerMask >= 0)
        Engine::PhysicsWorld::Current().IgnoreLayerCollision(playerLayerMask, impactEnemyLayerMask, true);
    Invoke("PlayerCanDamage", KelvaranSpecManager::Instance().damagedInvincibleDuration(), [this] { PlayerCanDamage(); });
    isIgnoreDamage = true;
}

void KelvaranCharacterHealthPlayer::PlayerCanDamage() {
    TintBodyAndWing(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    IgnoreCollision(false);
}

// Gives the same protection as a hit, for the same duration, but with a gold tint and no damage.
// Both states end through PlayerCanDamage, so anything added to one of them has to be undone
// there.
void KelvaranCharacterHealthPlayer::SuperArmorRoutine() {
    TintBodyAndWing(COLOR_PRESET::GOLD);
    Invoke("PlayerCanDamage", KelvaranSpecManager::Instance().damagedInvincibleDuration(), [this] { PlayerCanDamage(); });
    IgnoreCollision(true);
}

void KelvaranCharacterHealthPlayer::IgnoreCollision(bool value) {
    if (playerLayerMask < 0) LookUpLayers();
    if (playerLayerMask >= 0 && impactEnemyLayerMask >= 0)
        Engine::PhysicsWorld::Current().IgnoreLayerCollision(playerLayerMask, impactEnemyLayerMask, value);
    isIgnoreDamage = value;
}

void KelvaranCharacterHealthPlayer::TintBodyAndWing(const Engine::Color& color) {
    if (character_ && character_->characterSpriteRenderer) character_->characterSpriteRenderer->color = color;
    if (wingSpriteRenderer) wingSpriteRenderer->color = color;
}

void KelvaranCharacterHealthPlayer::StartHealthChargingRoutine() {
    // A second start without this stop would leave two loops running and heal twice as fast.
    StopHealthChargingRoutine();
    healthChargingRoutine_ = StartRoutine(HealthChargingRoutine());
}

void KelvaranCharacterHealthPlayer::StopHealthChargingRoutine() {
    if (healthChargingRoutine_) StopRoutine(healthChargingRoutine_);
    healthChargingRoutine_ = 0;
}

Engine::Routine KelvaranCharacterHealthPlayer::HealthChargingRoutine() {
    // Made once: a decimal from a double is costly and the term never changes.
    static const BigDecimal term(kChargingTermSeconds);
    co_await Engine::WaitForSeconds(kChargingTermSeconds);
    while (!isDead) {
        // The charging speed is a share of the maximum per second: at 0.02 with 500 maximum HP,
        // one tick adds 0.02 x 0.1 x 500 = 1 HP, about 10 HP a second. Both factors are read on
        // each tick, so an upgrade counts from the next one.
        AddHP(KelvaranSpecManager::Instance().healthChargingSpeed() * term * maxHP_);
        co_await Engine::WaitForSeconds(kChargingTermSeconds);
    }
    // isCharging() tests this id, so it must be cleared when the loop ends by itself.
    healthChargingRoutine_ = 0;
}

void KelvaranCharacterHealthPlayer::UpdateMaxHealth() {
    maxHP_ = KelvaranSpecManager::Instance().maxHealth();
    // Setting the same HP again redraws the bars against the new maximum. HP does not grow with
    // it: 100 of 200 shows 0.5, and after a rise to 400 it shows 0.25.
    SetHP(currentHP_);
}

void KelvaranCharacterHealthPlayer::EnableBar(bool value) { SetBarAlpha(value ? 1.0f : 0.0f); }

void KelvaranCharacterHealthPlayer::StartShowBarRoutine() {
    StopShowBarRoutine();
    if (gameObject().activeInHierarchy()) barRoutine_ = StartRoutine(ShowBarRoutine());
}

// Leaves the bar at the alpha the fade had reached; EnableBar sets it fully shown or hidden.
void KelvaranCharacterHealthPlayer::StopShowBarRoutine() {
    if (barRoutine_) StopRoutine(barRoutine_);
    barRoutine_ = 0;
}

Engine::Routine KelvaranCharacterHealthPlayer::ShowBarRoutine() {
    EnableBar(false);
    float alpha = 0.0f;
    while (true) {
        co_await Engine::NextFrame();
        alpha += kBarFadeInPerSecond * Engine::Time::deltaTime();
        // Leaves before an alpha above 1 is written; EnableBar then sets exactly 1. From 0 at 3
        // per second the fade takes about a third of a second.
        if (alpha >= 1.0f) break;
        SetBarAlpha(alpha);
    }
    EnableBar(true);
    barRoutine_ = 0;
}

void KelvaranCharacterHealthPlayer::SetBarAlpha(float alpha) {
    for (Engine::SpriteRenderer* renderer : {currentBarFill, currentBarBackground}) {
        if (renderer) renderer->color.a = alpha;
    }
}

}  // namespace Kelvaran::Core
