#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bullets/Bullet.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/combat/CharacterTeamType.h"
#include "game/combat/ImpactBullet.h"
#include "game/data/KelvaranSkill.h"
#include "game/data/ExplosionInfo.h"
#include "game/data/ProjectileInfo.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Kelvaran::Core {

class ImpactOnTouch;
class KelvaranCharacter;

// The game's part of every skill bullet: the look and sorting of its projectile, the hit record its
// capsule deals, penetration, the few special motions and the explosion it ends in.
class KelvaranBullet : public Engine::Component,
                       public Engine::BulletListener,
                       public ImpactBullet,
                       public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr float kBoomerangReturnTimeRatio = 0.5f;
    static constexpr float kSpriteSpinDegreesPerSecond = 1000.0f;

    // What a player's critical chance guarantees and the one step the roll may still add.
    struct CriticalComposition {
        double guaranteed = 1.0;
        double nextMultiplier = 1.0;
        double chance = 0.0;  // of that last step
    };
    static CriticalComposition ComposeCritical(double criticalChance, double step1, double step2, double step3,
                                               double step4, double skillMultiplier);
    // The bullet's parts: the sprite wrapper "Sprite" (with the relay of its animation's events)
    // and the hit capsule "Impact".
    static void BuildPrefab(Engine::GameObject& object);
    // The bullets of the running scene that are shown, in the order they were made, which is the
    // order of the scene's roots they are: a clear of the battle asks without walking the scene.
    static std::vector<KelvaranBullet*> Shown();

    int32_t penetrate = 0;
    bool justColliding = false;
    bool isBulletAlive = false;
    bool isReadyToExplode = false;
    ImpactOnTouch* impactOnTouch = nullptr;
    Engine::Bullet* bullet = nullptr;
    Engine::Handle<KelvaranCharacter> owner;
    KelvaranSkill skill;
    std::shared_ptr<const ProjectileInfo> projectileInfo;
    std::shared_ptr<const ExplosionInfo> explosionInfo;
    Engine::Color explosionColor{1, 1, 1, 1};

    void OnCreate() override;
    void OnDestroy() override;
    // Switched off from outside (a pool cleared): the life ends without an explosion.
    void OnDisable() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    // The package's calls.
    void OnBulletSpawned(Engine::Bullet& spawned, const Engine::Bullet& origin) override;
    bool OnBulletRetiring(Engine::Bullet& retiring) override;

    void StartSetting(const Engine::Bullet& originBullet, const KelvaranSkill& newSkill, KelvaranCharacter* newOwner,
                      bool isFacingLeft, bool isEnemyDamagingArea);
    void SetImpactOnTouch(float rotation);
    // What the projectile's animation calls (through the relay on its sprite).
    void PlayFlyingSfx();
    void PlayAdditionalSfx();
    void ImpactOn();
    void ImpactOff();
    void ResetTargets();
    void SetColliderVertical();
    void SetColliderHorizontal();
    CharacterTeamType GetProjectileTeam() const;
    void EnableReadyToExplode() { isReadyToExplode = true; }
    void DisableReadyToExplode() { isReadyToExplode = false; }
    // The owner's brain aims the emitter of this bullet's skill again.
    void RefreshAim();
    void ResetSortingLayer();
    void SetSortingOrder();
    void Destroy();

    // What the capsule asks.
    bool IsBlockable() const override { return projectileInfo && projectileInfo->isBlockable; }
    bool IsTimerProjectile() const override { return skill.isTimerProjectile; }
    bool IsJustColliding() const override { return justColliding; }
    int32_t Penetrate() const override { return penetrate; }
    int32_t HitSfxID() const override { return projectileInfo ? projectileInfo->hitSfxID : -1; }
    void Explosion() override;
    void OnColliding() override;

    Engine::GameObject* spriteWrapper() const { return spriteWrapper_; }
    Engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_; }

private:
    Engine::Routine RotateSpriteRoutine();
    Engine::Routine ResetDirectionToPlayerRoutine(float seconds);
    Engine::Routine RotateAroundPlayerRoutine();

    Engine::GameObject* spriteWrapper_ = nullptr;
    Engine::SpriteRenderer* spriteRenderer_ = nullptr;
    bool listening_ = false;
};

}  // namespace Kelvaran::Core
