/*
 * Adds the player's wing, skill caster, surrounding areas, buff icons and synergy aura to the base
 * character. Most overrides run the base version first and then carry the same change over to
 * these parts, so the wing lives, dies and runs with the body. The wing's place and look come from
 * basicStat_, which therefore has to be filled before SetWingMetadata or SetWing is called.
 */
#include "game/combat/KelvaranCharacterPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/combat/SkillLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

// The wing is known only through its animator; null means there is none, and callers have to allow
// for it.
Engine::GameObject* KelvaranCharacterPlayer::wingObject() const {
    return wingAnimator ? &wingAnimator->gameObject() : nullptr;
}

void KelvaranCharacterPlayer::SetAnimatorBool(int32_t animatorHash, bool value) {
    if (animator_) animator_->SetBool(animatorHash, value);
    // The wing has its own controller, which may lack a flag that the body has, so it is asked
    // first.
    if (wingAnimator && wingAnimator->HasParameter(animatorHash)) wingAnimator->SetBool(animatorHash, value);
}

void KelvaranCharacterPlayer::SetCharacter(CharacterType type, int32_t index, CharacterTeamType team, int32_t level,
                                           bool isBossUICharacter, FacingDirection dir) {
    KelvaranCharacter::SetCharacter(type, index, team, level, isBossUICharacter, dir);
    SetWingMetadata();
}

void KelvaranCharacterPlayer::OnSpawn(int32_t level) {
    KelvaranCharacter::OnSpawn(level);
    if (wingAnimator && wingAnimator->HasParameter(AliveHash())) wingAnimator->SetBool(AliveHash(), true);
}

void KelvaranCharacterPlayer::OnDeath() {
    KelvaranCharacter::OnDeath();
    if (wingAnimator && wingAnimator->HasParameter(AliveHash())) wingAnimator->SetBool(AliveHash(), false);
}

void KelvaranCharacterPlayer::Stun() {
    KelvaranCharacter::Stun();
    if (playerSkillCaster) playerSkillCaster->PauseSkillCaster();
}

void KelvaranCharacterPlayer::UnStun() {
    KelvaranCharacter::UnStun();
    // A player who died while stunned must not start casting again when the stun ends. The base
    // part of the stun is still undone.
    if (characterHealth_ && characterHealth_->isDead) return;
    if (playerSkillCaster) playerSkillCaster->ResumeSkillCaster();
}

void KelvaranCharacterPlayer::SetCharacterType(CharacterType type) {
    characterType_ = type;
    // A negative number means the layer was not found; the object then keeps the layer it has.
    if (const int32_t layer = CombatLayers::Player(); layer >= 0) gameObject().setLayer(layer);
    SetSkillCaster();
}

void KelvaranCharacterPlayer::SetSkillCaster() { playerSkillCaster = gameObject().GetComponent<KelvaranPlayerSkillCaster>(); }

void KelvaranCharacterPlayer::SetCollider(float offsetY, float radius) {
    KelvaranCharacter::SetCollider(offsetY, radius);
    // Keeps both areas centred on the body's collider. Only their position changes; the radius
    // applies to the body alone.
    for (Engine::CircleCollider2D* area : {enemyCognitiveAreaCollider, collectingAreaCollider})
        if (area) area->transform().localPosition = {0.0f, offsetY};
}

void KelvaranCharacterPlayer::AssignCharacterBasicStats(const CharacterBasicStat& stat, int32_t level) {
    KelvaranCharacter::AssignCharacterBasicStats(stat, level);
    SetWingMetadata();
    if (heroSpecial_) {
        // The cooldown is set before the special routine starts, so the routine never begins with
        // the previous hero's value.
        heroSpecial_->SetBaseCooldown(basicStat_.spBaseCooldown);
        heroSpecial_->StartSpecialRoutine(basicStat_, characterIndex_, -1);
    }
}

// The level plays no part here: the maximum comes from the stat hub, and the player starts with
// full health.
void KelvaranCharacterPlayer::InitHP(int32_t /*level*/) {
    if (!characterHealth_) return;
    const BigDecimal maxHealth = KelvaranSpecManager::Instance().maxHealth();
    characterHealth_->InitHP(maxHealth, BigDecimal::Zero(), maxHealth);
}

void KelvaranCharacterPlayer::SetAnimator(CharacterType type) {
    // Every hero shares the template's controller; only a body without one yet takes it.
    if (animator_ && !animator_->controller()) KelvaranCharacter::SetAnimator(type);
    // Runs even when the controller is kept, because the sprite library is what tells one hero
    // from another.
    CharacterSpriteSets::SetLibrary(spriteLibrary, CharacterSpriteSets::HeroLibraryName(characterIndex_));
}

void KelvaranCharacterPlayer::DisableAllTimingBuffIcons() {
    for (Engine::GameObject* icon : specTimingBuffIconWrappers)
        if (icon) icon->SetActive(false);
}

void KelvaranCharacterPlayer::SetTimingBuffIcon(SpecTimingBuffType type, bool shown, float fill) {
    // The enum value is the index into both lists. Each list has its own bounds check, so they may
    // differ in length, and a type without an icon is passed over.
    const size_t k = static_cast<size_t>(type);
    if (k < specTimingBuffIconWrappers.size() && specTimingBuffIconWrappers[k])
        specTimingBuffIconWrappers[k]->SetActive(shown);
    // The fill is written only while the icon is shown; a hidden icon keeps its old fill until it
    // is shown again.
    if (shown && k < specTimingBuffIconFillImages.size() && specTimingBuffIconFillImages[k])
        specTimingBuffIconFillImages[k]->setFillAmount(fill);
}

void KelvaranCharacterPlayer::PlayMaxSynergyAnims() {
    if (!classSynergyBuffAnim) return;
    const int32_t synergyClass = static_cast<int32_t>(SkillLinks::Current().MaxSynergyClass());
    // Class 0 stands for no synergy, so the aura is switched off and nothing is played.
    if (synergyClass == 0) {
        classSynergyBuffAnim->SetActive(false);
        return;
    }
    classSynergyBuffAnim->SetActive(true);
    // Stays 0 for every class but Sage, whose aura depends on the leader's first attribute.
    int32_t variant = 0;
    if (synergyClass == static_cast<int32_t>(SynergyAttribute::Sage)) {
        const int32_t leader = KelvaranPlayerManager::Instance().GetLeader();
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        // A missing leader record is logged and leaves the variant at 0, so the aura still plays.
        try {
            const CharacterBasicStat& record = assets.GetChampBasicStat(leader);
            variant = record.attributes.empty() ? 0 : static_cast<int32_t>(record.attributes.front());
        } catch (const std::out_of_range& error) {
            KelvaranTools::LogError("The Sage aura has no leader record: " + std::string(error.what()));
        }
    }
    if (const auto& play = PlayerSideLinks::Current().playSynergyBuffAnim) play(*classSynergyBuffAnim, synergyClass, variant);
}

void KelvaranCharacterPlayer::SetWing(int32_t wingIdx) {
    // Reads isWingFlatRun from the current stats, so call it after they are assigned.
    // SetWingMetadata only moves the wing and does not dress it again.
    CharacterSpriteSets::DressWing(wingObject(), wingAnimator, wingSpriteLibrary, wingIdx, basicStat_.isWingFlatRun);
}

void KelvaranCharacterPlayer::SetWingMetadata() {
    // Only the height comes from the stats; x is put back to 0.
    if (Engine::GameObject* wing = wingObject()) wing->transform().localPosition = {0.0f, basicStat_.wingOffsetY};
}

}  // namespace Kelvaran::Core
