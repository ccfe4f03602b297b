#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/data/CharacterBasicStat.h"
#include "game/combat/CharacterTeamType.h"
#include "game/common/CharacterType.h"
#include "game/combat/FacingDirection.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"

namespace Engine {
class Animator;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteLibrary;
class SpriteRenderer;
}  // namespace Engine

namespace Kelvaran::Core {

class BulletReceiver;
class KelvaranAIBrain;
class KelvaranCharacterAbility;
class KelvaranCharacterAttachmentManager;
class KelvaranCharacterController;
class KelvaranCharacterHealth;
class KelvaranCharacterMovement;
class KelvaranCharacterStatManager;
class KelvaranHeroSpecial;
class KelvaranInputManager;

// The root of every fighting figure (player character, enemies, bosses, training dummies): what it
// is and its life. Pooled objects are never destroyed in play: SetCharacter spawns one again with a
// kind, row, team, level and facing, and a dead one switches itself off two seconds after its death.
// The siblings are found once, when the object is first switched on; add this component first.
class KelvaranCharacter : public Engine::Component, public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static int32_t AliveHash();

    // Set by the object's template.
    Engine::GameObject* model = nullptr;  // carries the body sprite and the animator
    Engine::SpriteRenderer* characterBottomSpriteRenderer = nullptr;  // the ground shadow
    Engine::SpriteRenderer* characterSpriteRenderer = nullptr;        // the body
    Engine::SpriteLibrary* spriteLibrary = nullptr;
    // Model scale by facing: Left mirrored, Right as drawn.
    std::array<Engine::Vector2, 2> modelScaleVector = {Engine::Vector2{-1.0f, 1.0f}, Engine::Vector2{1.0f, 1.0f}};

    int32_t characterLevel = 0;
    int32_t deathSfxID = 0;
    bool isBossUI = false;
    int32_t elemAttrIdx = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    // Only the flag of body (and wing, on the player) that the player character sets.
    virtual void SetAnimatorBool(int32_t animatorHash, bool value);
    virtual void ForceSetCharacterType(CharacterType type) { characterType_ = type; }
    virtual void SetCharacterIndex(CharacterType type, int32_t index);
    // (Re)spawns the character.
    virtual void SetCharacter(CharacterType type, int32_t index, CharacterTeamType team, int32_t level,
                              bool isBossUICharacter, FacingDirection dir);
    virtual void Face(FacingDirection dir);
    virtual void OnSpawn(int32_t level);
    virtual void OnDeath();
    virtual void Stun();
    virtual void UnStun();
    virtual void SetCharacterType(CharacterType type);
    virtual void EnableAbilities(bool value);
    virtual void HandleInputs();
    virtual void SetCollider(float offsetY, float radius);
    virtual void InitCharacter(FacingDirection facingDir);
    virtual void AssignCharacterBasicStats(const CharacterBasicStat& stat, int32_t level);
    // Enemies, bosses and dummies start full: table HP (x 100 for a boss) x the battle's enemy health base.
    virtual void InitHP(int32_t level);
    virtual void SetAnimator(CharacterType type);
    virtual void SetSortingOrderInLayer(int32_t order);
    virtual void SetSkillCaster() {}
    virtual void DisableCharacter();

    // Read-only facts.
    Engine::Animator* animator() const { return animator_; }
    Engine::Rigidbody2D* rigidBody() const { return rigidBody_; }
    FacingDirection facingDirection() const { return facingDirection_; }
    KelvaranAIBrain* aiBrain() const { return aiBrain_; }
    CharacterTeamType teamType() const { return teamType_; }
    KelvaranCharacterHealth* characterHealth() const { return characterHealth_; }
    KelvaranCharacterController* characterController() const { return characterController_; }
    KelvaranCharacterMovement* characterMovement() const { return characterMovement_; }
    KelvaranHeroSpecial* heroSpecial() const { return heroSpecial_; }
    CharacterType characterType() const { return characterType_; }
    KelvaranCharacterStatManager* characterStatManager() const { return characterStatManager_; }
    KelvaranCharacterAttachmentManager* characterAttachmentManager() const { return characterAttachmentManager_; }
    KelvaranInputManager* linkedInputManager() const { return linkedInputManager_; }
    BulletReceiver* bulletReceiver() const { return bulletReceiver_; }
    const std::vector<KelvaranCharacterAbility*>& kelvaranCharacterAbilities() const { return abilities_; }
    // A copy of the table row of its kind and index, taken at the last spawn.
    const CharacterBasicStat& basicStat() const { return basicStat_; }
    float popupTextOffset() const { return popupTextOffset_; }
    Engine::Vector2 centerOffset() const { return centerOffset_; }
    Engine::Vector2 centerPos() const;
    Engine::CircleCollider2D* hitCollider() const { return collider_; }
    int32_t characterIndex() const { return characterIndex_; }
    int32_t sortingOrderInLayer() const { return sortingOrderInLayer_; }

protected:
    virtual void Initialization();
    Engine::Routine BottomFadeRoutine();

    CharacterType characterType_ = CharacterType::Default;
    CharacterTeamType teamType_ = CharacterTeamType::Neutral;
    FacingDirection facingDirection_ = FacingDirection::Right;
    int32_t characterIndex_ = 0;
    CharacterBasicStat basicStat_;
    float popupTextOffset_ = 0.0f;
    Engine::Vector2 centerOffset_;
    int32_t sortingOrderInLayer_ = 0;

    KelvaranCharacterHealth* characterHealth_ = nullptr;
    KelvaranHeroSpecial* heroSpecial_ = nullptr;
    KelvaranCharacterController* characterController_ = nullptr;
    KelvaranCharacterMovement* characterMovement_ = nullptr;
    KelvaranCharacterStatManager* characterStatManager_ = nullptr;
    KelvaranCharacterAttachmentManager* characterAttachmentManager_ = nullptr;
    KelvaranInputManager* linkedInputManager_ = nullptr;
    std::vector<KelvaranCharacterAbility*> abilities_;
    Engine::Animator* animator_ = nullptr;
    Engine::Rigidbody2D* rigidBody_ = nullptr;
    Engine::CircleCollider2D* collider_ = nullptr;
    KelvaranAIBrain* aiBrain_ = nullptr;
    BulletReceiver* bulletReceiver_ = nullptr;
};

}  // namespace Kelvaran::Core
