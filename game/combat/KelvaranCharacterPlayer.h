#pragma once

#include <cstdint>
#include <vector>

#include "game/combat/KelvaranCharacter.h"
#include "game/holdings/SpecTimingBuffType.h"

namespace Engine {
class Image;
}

namespace Kelvaran::Core {

class KelvaranPlayerSkillCaster;

// The party leader on the field: a character with a wing, a spotlight, the circle in which enemies
// are sensed, the circle that collects pick-ups, the class max-synergy aura and the timed-buff icons.
// Its maximum HP is the stat hub's, it stands on the "Player" layer, and a stun pauses its skills.
class KelvaranCharacterPlayer : public KelvaranCharacter {
public:
    // The caster on the same object, found when the character takes its kind.
    KelvaranPlayerSkillCaster* playerSkillCaster = nullptr;

    // Set by the object's template.
    Engine::Animator* wingAnimator = nullptr;  // its object is the wing
    Engine::SpriteRenderer* wingSpriteRenderer = nullptr;
    Engine::SpriteLibrary* wingSpriteLibrary = nullptr;
    Engine::SpriteRenderer* spotlightRenderer = nullptr;
    Engine::CircleCollider2D* enemyCognitiveAreaCollider = nullptr;
    Engine::CircleCollider2D* collectingAreaCollider = nullptr;
    Engine::GameObject* classSynergyBuffAnim = nullptr;
    // One per timed-buff kind: move speed, power, defence, super armour.
    std::vector<Engine::GameObject*> specTimingBuffIconWrappers;
    std::vector<Engine::Image*> specTimingBuffIconFillImages;

    void SetAnimatorBool(int32_t animatorHash, bool value) override;
    void SetCharacter(CharacterType type, int32_t index, CharacterTeamType team, int32_t level, bool isBossUICharacter,
                      FacingDirection dir) override;
    void OnSpawn(int32_t level) override;
    void OnDeath() override;
    void Stun() override;
    void UnStun() override;
    void SetCharacterType(CharacterType type) override;
    void SetSkillCaster() override;
    void SetCollider(float offsetY, float radius) override;
    void AssignCharacterBasicStats(const CharacterBasicStat& stat, int32_t level) override;
    // Full at the hub's maximum health; the level plays no part.
    void InitHP(int32_t level) override;
    // The body takes the hero's sprite set; the controller, shared by every hero, stays.
    void SetAnimator(CharacterType type) override;

    void DisableAllTimingBuffIcons();
    // The stat hub's timed-buff icon of that kind: shown with its fill (time left over 5 seconds) or hidden.
    void SetTimingBuffIcon(SpecTimingBuffType type, bool shown, float fill);
    // The aura of the active class max synergy; a Sage aura takes the leader's element.
    void PlayMaxSynergyAnims();
    void SetWing(int32_t wingIdx);
    void SetWingMetadata();

    Engine::GameObject* wingObject() const;
};

}  // namespace Kelvaran::Core
