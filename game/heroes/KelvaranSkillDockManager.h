#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/combat/KelvaranSkill.h"
#include "game/combat/SkillType.h"
#include "game/frame/SynergyAttribute.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The basic and the active skill dock: four sets of three slots each, holding idle-skill indices
// (0 an empty slot). Equipping a skill adds its attributes to the synergy counts, removing it takes
// them away. Also the docks' view state: folded or unfolded, equip mode, drawing order.
class KelvaranSkillDockManager : public Wrenfold::Tools::WFSingleton<KelvaranSkillDockManager> {
public:
    static constexpr int32_t kSetCount = 4;
    static constexpr int32_t kSlotCount = 3;
    static constexpr float kFoldedOpacity = 0.87f;
    using DockPreset = std::vector<std::vector<int32_t>>;

    struct Services {
        // The synergy attributes of a dock skill (the idle-skill table).
        std::function<std::vector<SynergyAttribute>(SkillType type, int32_t skillIdx)> getIdleSkillAttributes;
    };

    void OnCreate() override;
    void SetServices(Services services) { services_ = std::move(services); }

    // Per SkillType the dock's own skill definitions by idle-skill index (entry 0 empty), copies of
    // the skill table's rows with referenceIdx set to the idle-skill index.
    std::array<std::vector<KelvaranSkill>, 2> idleKelvaranSkills;
    // Copies every dock skill's definition from the tables; a table without the row leaves the
    // dock's list as far as it got, logged.
    void RebuildIdleKelvaranSkills();

    // Per SkillType and set: the game time from which the set may fire again (0 ready); active sets
    // are banned (1) while a cast of theirs runs. Every battle start clears both.
    std::array<std::array<double, kSetCount>, 2> skillDockCooldownList{};
    std::array<int32_t, kSetCount> bannedActiveSkillSlot{};
    // A set's damage factor: entry 0 for skills of no set, 1..4 the basic sets, 5..8 the active sets.
    std::array<double, 9> skillSetDamageDelta{1, 1, 1, 1, 1, 1, 1, 1, 1};

    bool CanUseBasicSkill(int32_t set) const;
    // Not banned and off cooldown.
    bool CanUseActiveSkill(int32_t set) const;
    // Active sets 0..3 in ascending order that hold a skill and may be used now.
    std::vector<int32_t> AvailableActiveSkillNums() const;
    void TriggerCooldown(SkillType skillType, int32_t set, float cooldown);
    void BanActiveSkillSlot(int32_t set);
    void UnBanActiveSkillSlot(int32_t set);
    void ResetBannedActiveSkillSlotList() { bannedActiveSkillSlot.fill(0); }
    // Every set ready and no set banned.
    void ResetCooldownList();
    // The skill indices a set holds, in slot order, blanks left out; empty for a set outside the dock.
    std::vector<int32_t> GetEquippedSkillIndices(SkillType skillType, int32_t set) const;

    // -1 while both docks are folded, else the SkillType of the unfolded dock.
    int32_t unfoldedState = -1;
    bool isUnfoldedViewOpen = false;
    std::array<bool, 2> isEquipMode{};
    std::array<int32_t, 2> sortingOrders{};
    float dockOpacity = kFoldedOpacity;

    static DockPreset GetEmptySkillDockPreset();
    static DockPreset GetFirstInitBasicSkillDockPreset();
    // Four sets of three from twelve set-major slots; nothing for a list of another length.
    static std::optional<DockPreset> ConvertFlattenTo2D(const std::vector<int32_t>& flatten);
    // True for four sets of three skill indices within 0..24.
    static bool IsValidDockPreset(const DockPreset& preset);

    // A new list: per set, its three slots.
    DockPreset GetSkillDockPresetList(SkillType skillType) const;
    std::vector<int32_t> GetSkillDockPresetListFlatten(SkillType skillType) const;
    // Equips every set; a damaged list (another shape, an index out of range) leaves the dock empty
    // and is logged. Raises the kind's skill-dock event with isTrigger.
    void InitWithSavedData(SkillType skillType, const DockPreset& data, bool isTrigger);
    bool IsSkillEquipped(SkillType skillType, int32_t skillIdx) const;
    // Puts a skill (0 empties it) into one slot; false for a slot or skill outside the dock.
    bool EquipSkill(SkillType skillType, int32_t setIdx, int32_t slotIdx, int32_t skillIdx, bool isTrigger);
    // Out of every slot of every set of that kind, then the synergies again.
    void RemoveSkill(SkillType skillType, int32_t skillIdx, bool isTrigger);
    void RemoveAllSkills(SkillType skillType);
    // Folds and empties every set of both docks and rebuilds the dock skills' definitions.
    void Reset();

    void EnterEquipMode(SkillType skillType);
    void ExitEquipMode(SkillType skillType);
    void ExitUnfoldedView();
    void FoldSkillDockEntries(SkillType skillType);
    void UnfoldSkillDockEntries(SkillType skillType);
    void SetCanvasGroupSortingLayer(SkillType skillType, int32_t sortingOrder);
    // Back to the drawing orders recorded at start.
    void ResetCanvasGroupSortingOrder();
    void RecordStartSortingOrders(std::array<int32_t, 2> orders);

private:
    static size_t Kind(SkillType skillType) { return static_cast<size_t>(skillType) == 0 ? 0 : 1; }
    void RaiseDockEvent(SkillType skillType) const;
    void ChangeSynergy(SkillType skillType, int32_t skillIdx, bool add) const;

    Services services_;
    std::array<DockPreset, 2> _skillSets{GetEmptySkillDockPreset(), GetEmptySkillDockPreset()};
    std::array<int32_t, 2> _startSortingOrders{};
};

}  // namespace Kelvaran::Core
