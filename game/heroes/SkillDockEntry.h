#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SkillType.h"
#include "game/holdings/PropertyIcon.h"

namespace Kelvaran::Core {

// One skill set of a dock: the round (basic) or hexagonal (active) button of the battle HUD with the
// skills of its three slots on its face; unfolded, its three slot icons with their remove, equip and
// change buttons and their unlock covers; its lock, its empty-slot glow and its cooldown. The slot
// icons hold the slot contents (their propertyIdx, 0 empty): equipping and removing here is what
// moves the synergy counts.
class SkillDockEntry : public Engine::Component {
public:
    static constexpr int32_t kSlotCount = 3;
    static constexpr int32_t kEquipSound = 0;
    static constexpr int32_t kRemoveSound = 1;
    static constexpr int32_t kWaitingSound = 15;
    static constexpr int32_t kUnfoldSound = 17;
    static constexpr int32_t kFoldSound = 18;

    SkillType skillType = SkillType::BasicSkill;
    int32_t skillSetNum = 0;  // numbered by the dock manager at its start
    bool isFolded = true;
    int32_t equippedCnt = 0;
    // The face layout last drawn: the frame sprite and, per face icon, its anchored position.
    std::string faceFrameSprite;

    std::array<Engine::Handle<PropertyIcon>, kSlotCount> foldedSkillIcons, equippedSkillIcons;
    std::array<Engine::Handle<Engine::GameObject>, kSlotCount> equippedSlots, unlockObjs;
    std::array<Engine::Handle<Engine::Image>, kSlotCount> equippedFrameImages;
    std::array<Engine::Handle<Engine::Text>, kSlotCount> unlockStageTexts;
    std::array<Engine::Handle<Engine::Button>, kSlotCount> skillDockInnerButtons, equipButtons, changeButtons, removeButtons;
    Engine::Handle<Engine::GameObject> foldedWrapperObj, lockedIconObj, focusedImage, emptyNotificationEffectWrapperImage;
    Engine::Handle<Engine::Image> stemImage, cooldownImage, mainFrameImage;
    Engine::Handle<Engine::Text> cooldownText;
    Engine::Handle<Engine::Button> mainButton;
    Engine::Handle<Engine::TweenAnimation> waitingCooldownAnim;

    // The set's button with its slots under `parent`, sprites by its dock kind.
    static SkillDockEntry& Build(Engine::Transform& parent, SkillType type, const std::string& name, Engine::Vector2 anchor);

    // Slot indices in slot order; empty slots (0) only with containsBlank.
    std::vector<int32_t> GetEquippedSkillList(bool containsBlank) const;
    void UpdateEmptyNotificationEffect();
    void RefreshSkillDockMainEntryUI();
    void UpdateLockedStatus();
    bool IsSkillEquipped(int32_t skillIdx) const;
    // Empties a slot: its attributes leave the synergy counts; a basic set restarts on the caster.
    void RemoveSkill(int32_t slot, bool isTrigger);
    // Fills a slot (0 empties only the display): its attributes join the synergy counts.
    void EquipSkill(int32_t slot, int32_t skillIdx, bool isTrigger);
    // The property popup's skill goes into the slot; the synergies and their gaps follow.
    void OnClickEquipButton(int32_t slot);
    void OnClickChangeButton(int32_t slot);
    void OnClickRemoveButton(int32_t slot);
    void OnClickUnlockStageText(int32_t slot);
    void OnClickSkillDockEntry();
    void OnClickSkillDockInnerEntrySkillIcon(int32_t slot);
    void Unfold();
    void Fold();
    // Display and content cleared; the synergy counts are left as they are.
    void ResetSkillDockEntry();
    // Slots 0..2 take the list's indices (the slots are not emptied first), then the synergies again.
    void EquipAllSkillDockEntry(const std::vector<int32_t>& skillIdxList);
    void SetSkillDockEntry(int32_t slot, int32_t skillIdx);
    void UpdateUnlockObj(int32_t slot);
    void UpdateAllUnlockObjs();
    void EnterEquipMode();
    void ExitEquipMode();

    int32_t SlotUnlockStage(int32_t slot) const;
    bool IsSlotUnlocked(int32_t slot) const;
    bool isEmptyGlowShown() const;

private:
    PropertyType Kind() const;
    bool IsSlot(int32_t slot) const { return slot >= 0 && slot < kSlotCount; }
    int32_t SlotSkill(int32_t slot) const;
    void ShowRemoveButton(int32_t slot, bool shown);
    void EquipFromPropertyPopup(int32_t slot, bool changing);
    void RestartBasicSetOnCaster(const std::vector<int32_t>& previous) const;
};

}  // namespace Kelvaran::Core
