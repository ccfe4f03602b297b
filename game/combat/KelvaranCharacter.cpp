/*
 * Runs one combat character from spawn to death, handing the work to the components found beside
 * and below it. SetCharacter is the way in: it stores index, type and team, prepares the
 * abilities, then OnSpawn loads the stat row and starts health, brain and physics. Battle events
 * and stuns pause or resume the brain and the abilities together, while OnDeath shuts down what
 * OnSpawn switched on. Components are optional, so their pointers are tested before use.
 */
#include "game/combat/KelvaranCharacter.h"

#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/BulletReceiver.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranAIBrain.h"
#include "game/combat/KelvaranCharacterAbility.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranCharacterController.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

int32_t KelvaranCharacter::AliveHash() {
    // Hashed on the first call and then shared by all characters, so spawn and death address the
    // same animator parameter.
    static const int32_t hash = Engine::Animator::StringToHash("Alive");
    return hash;
}

void KelvaranCharacter::OnCreate() { Initialization(); }

void KelvaranCharacter::Initialization() {
    Engine::GameObject& object = gameObject();
    characterHealth_ = object.GetComponentInChildren<KelvaranCharacterHealth>(true);
    heroSpecial_ = object.GetComponent<KelvaranHeroSpecial>();
    characterController_ = object.GetComponent<KelvaranCharacterController>();
    characterMovement_ = object.GetComponent<KelvaranCharacterMovement>();
    characterStatManager_ = object.GetComponent<KelvaranCharacterStatManager>();
    characterAttachmentManager_ = object.GetComponent<KelvaranCharacterAttachmentManager>();
    linkedInputManager_ = object.GetComponent<KelvaranInputManager>();
    abilities_ = object.GetComponents<KelvaranCharacterAbility>();
    // With a model set, only the model itself is asked; if it carries no animator, the children
    // are not searched and animator_ stays null.
    animator_ = model ? model->GetComponent<Engine::Animator>() : object.GetComponentInChildren<Engine::Animator>(true);
    rigidBody_ = object.GetComponent<Engine::Rigidbody2D>();
    collider_ = object.GetComponent<Engine::CircleCollider2D>();
    aiBrain_ = object.GetComponent<KelvaranAIBrain>();
    bulletReceiver_ = object.GetComponentInChildren<BulletReceiver>(true);
}

// Must stay paired with the stop in OnDisable, so that the register does not go on calling a
// character that is switched off.
void KelvaranCharacter::OnEnable() { EventRegister::WFEventStartListening<BattleEvent>(this); }

void KelvaranCharacter::OnDisable() { EventRegister::WFEventStopListening<BattleEvent>(this); }

void KelvaranCharacter::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::PlayerDeath:
        case BattleEventType::EndBattle:
            if (aiBrain_) aiBrain_->StopBrain();
            EnableAbilities(false);
            break;
        case BattleEventType::PauseAllEnemyCharacters:
            // Players leave here; enemies and bosses fall through to the same pause that stops
            // everyone.
            if (characterType_ != CharacterType::Enemy && characterType_ != CharacterType::EnemyBoss) break;
            [[fallthrough]];
        case BattleEventType::PauseAllCharacters:
            if (aiBrain_) aiBrain_->PauseBrain();
            EnableAbilities(false);
            break;
        case BattleEventType::ResumeAllCharacters:
            // A dead character waiting for its pool stays still.
            if (characterHealth_ && characterHealth_->isDead) break;
            if (aiBrain_) aiBrain_->ResumeBrain();
            EnableAbilities(true);
            break;
        case BattleEventType::InitBattle:
        case BattleEventType::StartBattle:
        case BattleEventType::DestroyAllBullets:
            break;
    }
}

void KelvaranCharacter::SetAnimatorBool(int32_t /*animatorHash*/, bool /*value*/) {}

void KelvaranCharacter::SetCharacterIndex(CharacterType type, int32_t index) {
    characterIndex_ = index;
    // The type is passed along because characterType_ still holds the previous one at this point;
    // the index must already be stored, as the controller is looked up by both.
    SetAnimator(type);
}

void KelvaranCharacter::SetCharacter(CharacterType type, int32_t index, CharacterTeamType team, int32_t level,
                                     bool isBossUICharacter, FacingDirection dir) {
    // Runs before the stat row is loaded, since AssignCharacterBasicStats reapplies whatever
    // effects are still held and would carry those of an earlier life into this one.
    if (characterAttachmentManager_) characterAttachmentManager_->InitAllDics();
    isBossUI = isBossUICharacter;
    SetCharacterIndex(type, index);
    SetCharacterType(type);
    teamType_ = team;
    InitCharacter(dir);
    characterLevel = level;
    // Goes last: it picks the stat table by the type and index stored above, and enables abilities
    // that InitCharacter has initialised.
    OnSpawn(level);
}

void KelvaranCharacter::Face(FacingDirection dir) {
    facingDirection_ = dir;
    // The facing value indexes the scale table directly and unchecked, so a new direction needs
    // its own entry there.
    if (model) model->transform().localScale = modelScaleVector[static_cast<size_t>(dir)];
}

void KelvaranCharacter::OnSpawn(int32_t level) {
    Engine::Transform& t = transform();
    const Engine::Vector2 scaleGap = t.localScale - Engine::Vector2::One();
    // Compares the squared gap, so the scale is rewritten only when it is at least 0.00001 away
    // from one. A scale of (1.001, 1) gives about 0.000001, above the limit, and is reset.
    if (scaleGap.x * scaleGap.x + scaleGap.y * scaleGap.y >= 1e-10f) t.localScale = Engine::Vector2::One();
    if (model) model->SetActive(true);
    if (animator_) animator_->SetBool(AliveHash(), true);
    EnableAbilities(true);

    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    try {
        switch (characterType_) {
            case CharacterType::Player: AssignCharacterBasicStats(assets.GetChampBasicStat(characterIndex_), level); break;
            case CharacterType::Enemy: AssignCharacterBasicStats(assets.GetEnemyNormBasicStat(characterIndex_), level); break;
            // Bosses and any kind without a case of its own read the boss table.
            default: AssignCharacterBasicStats(assets.GetEnemyBossBasicStat(characterIndex_), level); break;
        }
    } catch (const std::out_of_range& error) {
        // A row the table does not have: the character cannot fight, so it leaves the field.
        KelvaranTools::LogError("Character " + gameObject().name() + " of kind " +
                                std::to_string(static_cast<int>(characterType_)) + " has no stat row " +
                                std::to_string(characterIndex_) + ": " + error.what());
        // Returns before health, brain and physics are started, so a character without a row never
        // begins to act.
        DisableCharacter();
        return;
    }

    if (rigidBody_) {
        // A negative move speed marks a character that cannot be pushed: its body becomes static
        // and its mass is left alone. Zero still gives a dynamic body with the row's mass.
        if (basicStat_.moveSpeed < 0.0) {
            rigidBody_->setBodyType(Engine::RigidbodyType2D::Static);
        } else {
            rigidBody_->setBodyType(Engine::RigidbodyType2D::Dynamic);
            rigidBody_->setMass(basicStat_.mass);
        }
    }
    if (heroSpecial_) heroSpecial_->StartSpecialRoutine(basicStat_, characterIndex_, -1);
    // Needs the row copied into basicStat_ above, and sets the hit points before the health
    // component is told of the spawn.
    InitHP(level);
    if (characterHealth_) characterHealth_->OnSpawn();
    if (characterStatManager_) characterStatManager_->ApplyAdditionalBasicStat();
    if (bulletReceiver_) bulletReceiver_->setEnabled(true);
    if (aiBrain_) {
        aiBrain_->SetAIBrain(basicStat_);
        aiBrain_->StartBrain();
    }
    // Undoes the switch-off in OnDeath, and only after collider, stats and brain have been set up,
    // so the body enters the simulation complete.
    if (rigidBody_) rigidBody_->setSimulated(true);
}

void KelvaranCharacter::AssignCharacterBasicStats(const CharacterBasicStat& stat, int32_t level) {
    // Keeps its own copy of the row; InitHP and OnSpawn read this copy later, so it has to be
    // filled first.
    basicStat_ = stat;
    if (characterBottomSpriteRenderer) {
        const std::string iconId = "CharacterBottom_" + std::to_string(basicStat_.shadowSize);
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        if (assets.HasIcon(iconId)) {
            characterBottomSpriteRenderer->sprite = assets.GetIconDic(iconId).name;
        } else {
            KelvaranTools::LogWarning("No shadow icon " + iconId + " for character " + gameObject().name());
            // Clearing the sprite keeps the shadow of a previous row from staying under a
            // character whose icon is missing.
            characterBottomSpriteRenderer->sprite.clear();
        }
        characterBottomSpriteRenderer->transform().localPosition = {0.0f, basicStat_.shadowOffset};
    }
    deathSfxID = basicStat_.deathSfxID;
    if (characterStatManager_) {
        characterStatManager_->InitWithBasicStat(basicStat_, level);
        // A row given while effects are held (a new leader mid-battle) keeps them in force; at a
        // spawn the tables were emptied first.
        if (characterAttachmentManager_) characterAttachmentManager_->ReapplyHeld();
    }
    // Only the first attribute counts, and a row with none yields 0, the same result as a first
    // attribute whose value is 0.
    elemAttrIdx = basicStat_.attributes.empty() ? 0 : static_cast<int32_t>(basicStat_.attributes.front());
    popupTextOffset_ = basicStat_.textOffset;
    centerOffset_ = {0.0f, basicStat_.colOffsetY};
    if (model) model->transform().localPosition = {0.0f, basicStat_.modelOffsetY};
    SetCollider(basicStat_.colOffsetY, basicStat_.radius);
    // Abilities whose component is disabled are passed over and keep the stats they had.
    for (KelvaranCharacterAbility* ability : abilities_)
        if (ability->enabled()) ability->AssignCharacterBasicStats(basicStat_);
}

void KelvaranCharacter::InitHP(int32_t /*level*/) {
    if (!characterHealth_) return;
    BigDecimal hp(basicStat_.maxHP);
    // A boss row of 500 becomes 50000 here, before the health base multiplies it. The arithmetic
    // stays in BigDecimal throughout, and the result serves as both the first and the last value
    // handed to InitHP.
    if (characterType_ == CharacterType::EnemyBoss) hp = hp * BigDecimal(100);
    hp = hp * CombatLinks::Current().EnemyHealthBase();
    characterHealth_->InitHP(hp, BigDecimal::Zero(), hp);
}

void KelvaranCharacter::SetAnimator(CharacterType type) {
    if (!animator_) return;
    try {
        const AnimatorControllerAsset& asset = KelvaranAssetManager::Instance().GetAnimatorController(type, characterIndex_);
        // If no controller comes back, or the lookup throws, the animator keeps the one it has.
        if (auto controller = CharacterAnimatorControllers::Get(asset)) animator_->SetController(std::move(controller));
    } catch (const std::out_of_range& error) {
        KelvaranTools::LogError("No animator controller for character " + gameObject().name() + " (kind " +
                                std::to_string(static_cast<int>(type)) + ", row " + std::to_string(characterIndex_) +
                                "): " + error.what());
    }
}

void KelvaranCharacter::SetCharacterType(CharacterType type) {
    characterType_ = type;
    if (const int32_t layer = CombatLayers::Enemy(); layer >= 0) gameObject().setLayer(layer);
    SetSkillCaster();
}

void KelvaranCharacter::EnableAbilities(bool value) {
    // Happens on enabling as well as disabling, so movement left over from the previous state is
    // not carried into the next.
    if (characterMovement_) characterMovement_->ForceMoveCharacter(Engine::Vector2::Zero(), 12.0f);
    for (KelvaranCharacterAbility* ability : abilities_) ability->SetAbilityEnabled(value);
}

void KelvaranCharacter::HandleInputs() {
    // An ability must pass two separate switches: its component's own and the flag for abilities.
    for (KelvaranCharacterAbility* ability : abilities_)
        if (ability->enabled() && ability->abilityEnabled) ability->HandleInput();
}

void KelvaranCharacter::SetCollider(float offsetY, float radius) {
    if (collider_) {
        collider_->setOffset({0.0f, offsetY});
        collider_->setRadius(radius);
    }
    if (bulletReceiver_) {
        bulletReceiver_->hitboxOffset = {0.0f, offsetY};
        // The hitbox is the square around the circle: a radius of 0.5 gives a box 1 wide and 1
        // high, at the same offset as the collider.
        bulletReceiver_->hitboxSize = {2.0f * radius, 2.0f * radius};
    }
}

void KelvaranCharacter::InitCharacter(FacingDirection facingDir) {
    Face(facingDir);
    for (KelvaranCharacterAbility* ability : abilities_) ability->InitAbility();
}

void KelvaranCharacter::SetSortingOrderInLayer(int32_t order) {
    sortingOrderInLayer_ = order;
    if (characterSpriteRenderer) characterSpriteRenderer->sortingOrder = order;
}

void KelvaranCharacter::DisableCharacter() { gameObject().SetActive(false); }

void KelvaranCharacter::OnDeath() {
    if (animator_) animator_->SetBool(AliveHash(), false);
    if (heroSpecial_) heroSpecial_->StopSpecialRoutine();
    if (aiBrain_) aiBrain_->StopBrain();
    if (bulletReceiver_) bulletReceiver_->setEnabled(false);
    if (rigidBody_) rigidBody_->setSimulated(false);
    // The routine uses the shadow renderer without testing it, so that test belongs here, along
    // with the one that the object is active.
    if (gameObject().activeInHierarchy() && characterBottomSpriteRenderer) StartRoutine(BottomFadeRoutine());
    EnableAbilities(false);
    if (characterController_) characterController_->SetVelocity(Engine::Vector2::Zero());
    // Sets the shadow to black; the fade reads the colour again each frame and replaces only its
    // alpha, so the black lasts while it fades.
    if (characterBottomSpriteRenderer) characterBottomSpriteRenderer->color = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

Engine::Routine KelvaranCharacter::BottomFadeRoutine() {
    float alpha = characterBottomSpriteRenderer->color.a;
    while (alpha > 0.0f) {
        co_await Engine::NextFrame();
        // Loses half the opacity per second, so a full shadow is gone after about two seconds
        // whatever the frame rate. The running value lives in this local, and the write below
        // clamps it at 0 for the last step.
        alpha -= 0.5f * Engine::Time::deltaTime();
        Engine::Color color = characterBottomSpriteRenderer->color;
        color.a = alpha > 0.0f ? alpha : 0.0f;
        characterBottomSpriteRenderer->color = color;
    }
}

void KelvaranCharacter::Stun() {
    // Pauses the brain where death stops it, so that UnStun can resume it.
    if (aiBrain_) aiBrain_->PauseBrain();
    EnableAbilities(false);
    if (characterMovement_) characterMovement_->StopDash();
}

void KelvaranCharacter::UnStun() {
    // A stun may run out after death; without this check it would wake the brain and abilities
    // that OnDeath shut down.
    if (characterHealth_ && characterHealth_->isDead) return;
    if (aiBrain_) aiBrain_->ResumeBrain();
    EnableAbilities(true);
}

// The offset is added in world units, without the transform's scale or rotation. At (2, 1) with a
// collider offset of 0.5 the centre is (2, 1.5).
Engine::Vector2 KelvaranCharacter::centerPos() const { return transform().position() + centerOffset_; }

}  // namespace Kelvaran::Core
