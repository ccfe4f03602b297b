#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/KelvaranSkill.h"
#include "game/common/SkillType.h"
#include "game/heroes/SkillDockEntry.h"
#include "game/tools/DataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/IStackableUI.h"

namespace Kelvaran::Core {

// The basic and the active skill dock: four sets of three slots each, whose entries (SkillDockEntry)
// hold the idle-skill indices. The manager keeps each set's cooldown end and the bans of active sets
// while they cast, the set damage factors of the Sorcerer, Warlock and Witch max synergies, the dock
// skills' definitions the caster fires, the unfolded view with its equip mode, and the saved form of
// the docks.
class KelvaranSkillDockManager : public Wrenfold::Tools::WFSingleton<KelvaranSkillDockManager>,
                                 public Wrenfold::Tools::WFEventListener<DataEvent>,
                                 public IStackableUI {
public:
    static constexpr int32_t kSetCount = 4;
    static constexpr int32_t kSlotCount = 3;
    static constexpr float kFoldedOpacity = 0.87f;
    // An unfolded dock is drawn this far above the shadow dimming.
    static constexpr int32_t kUnfoldedAboveShadow = 2;
    static constexpr int32_t kRemoveAllSound = 1;
    using DockPreset = std::vector<std::vector<int32_t>>;

    void OnCreate() override;
    void Start() override;
    void OnWFEvent(const DataEvent& dataEvent) override;
    void PushToUIStack() override;
    void OnPopUIStack() override;

    // The dock's canvases and the view around them (HeroesWiring builds them on the HUD).
    Engine::Handle<Engine::Canvas> basicSkillDockCanvas, activeSkillDockCanvas, shadowDimmingCanvas;
    Engine::Handle<Engine::CanvasGroup> basicSkillDockCanvasGroup, activeSkillDockCanvasGroup;
    Engine::Handle<Engine::GameObject> skillUnfoldedWrapper;
    std::array<Engine::Handle<Engine::GameObject>, 2> skillUnfoldTitleObjs, skillUnfoldInfoObjs;
    std::array<Engine::Handle<Engine::Text>, kSetCount> skillUnfoldSkillSetTexts, skillUnfoldSkillSetCooldownTexts,
        skillUnfoldSkillSetDamageDeltaTexts;
    // The four entries of each dock, numbered 0..3 in their canvas's order at start.
    std::vector<Engine::Handle<SkillDockEntry>> basicSkillDockEntries, activeSkillDockEntries;

    // Per SkillType and set: the game time from which the set may fire again (0 ready); active sets
    // are banned (1) while a cast of theirs runs. Every battle start clears both.
    std::array<std::array<double, kSetCount>, 2> skillDockCooldownList{};
    std::array<int32_t, kSetCount> bannedActiveSkillSlot{};
    // A set's damage factor: entry 0 for skills of no set, 1..4 the basic sets, 5..8 the active sets.
    std::array<double, 9> skillSetDamageDelta{1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Per SkillType the dock's own skill definitions by idle-skill index (entry 0 empty).
    std::array<std::vector<KelvaranSkill>, 2> idleKelvaranSkills;
    // -1 while both docks are folded, else the SkillType of the unfolded dock.
    int32_t unfoldedState = -1;
    bool isUnfoldedViewOpen = false;

    // The dock canvases with their entries and the unfolded view under `parent`.
    void BuildHud(Engine::Transform& parent);

    void OnClickRemoveAllButton();
    // The set (0..3) whose slots hold the index; -1 when none.
    int32_t GetEquippedSkillSetNum(SkillType skillType, int32_t skillIdx) const;
    void ReCalculateSkillSetDamageDelta();
    // Every slot of the dock emptied, the synergies again and the dock's data event.
    void RemoveAllSkills(SkillType skillType);
    void BanActiveSkillSlot(int32_t set);
    void UnBanActiveSkillSlot(int32_t set);
    void ResetBannedActiveSkillSlotList() { bannedActiveSkillSlot.fill(0); }
    bool CanUseBasicSkill(int32_t set) const;
    // Not banned and off cooldown.
    bool CanUseActiveSkill(int32_t set) const;
    // Active sets 0..3 in ascending order that hold a skill and may be used now.
    std::vector<int32_t> AvailableActiveSkillNums() const;
    void TriggerCooldown(SkillType skillType, int32_t set, float cooldown);
    // The set's cooldown as the caster computes it; -1 for a set without skills.
    float GetCurrentSkillSetCooldown(SkillType skillType, int32_t set) const;
    // A new list: per set, its three slots.
    DockPreset GetSkillDockPresetList(SkillType skillType) const;
    // [basic, active]: every skill index set by set, slot by slot, blanks left out.
    std::vector<std::vector<int32_t>> GetEquippedSkillList() const;
    // The skill indices a set holds, in slot order, blanks left out; empty for a set outside the dock.
    std::vector<int32_t> GetEquippedSkillIndices(SkillType skillType, int32_t set) const;
    std::vector<int32_t> GetSkillDockPresetListFlatten(SkillType skillType) const;
    // Out of every slot of the dock, then the synergies again.
    void RemoveSkill(SkillType skillType, int32_t skillIdx, bool isTrigger);
    bool IsSkillEquipped(SkillType skillType, int32_t skillIdx) const;
    // Back at the title: folded, emptied on screen only, definitions rebuilt, cooldowns cleared.
    void Reset();
    // Every set ready and no set banned, the cooldown displays hidden.
    void ResetCooldownList();
    void EnterUnfoldedView(SkillType skillType);
    void OnClickSkillSetDeltaText();
    void UpdateAllUnfoldSkillSetCooldownTexts(SkillType skillType);
    void UpdateAllUnfoldSkillSetDamageDeltaTexts(SkillType skillType);
    void UpdateUnfoldSkillSetCooldownText(SkillType skillType, int32_t set);
    void ExitUnfoldedView();
    void EnterEquipMode(SkillType skillType);
    void ExitEquipMode(SkillType skillType);
    void UnfoldSkillDockEntries(SkillType skillType);
    void FoldAllSkillDockEntries();
    void FoldSkillDockEntries(SkillType skillType);
    void SetCanvasGroupSortingLayer(SkillType skillType, int32_t order);
    void ResetCanvasGroupSortingOrder();
    // Set k of the dock takes data[k]; a damaged list (another shape, an index out of range) leaves
    // the dock empty and is logged. Raises the kind's skill-dock event with isTrigger.
    void InitWithSavedData(SkillType skillType, const DockPreset& data, bool isTrigger);
    void StartSkillIconCooldownRoutine(SkillType skillType, int32_t set, float cooldown);
    void StopSkillIconCooldownRoutine(SkillType skillType, int32_t set);
    void InitSkillCooldownRoutines();
    // Copies every dock skill's definition from the tables, with its index, dealing type and kind.
    void RebuildIdleKelvaranSkills();

    SkillDockEntry* Entry(SkillType skillType, int32_t set) const;
    const std::vector<Engine::Handle<SkillDockEntry>>& Entries(SkillType skillType) const;

    static DockPreset GetEmptySkillDockPreset();
    static DockPreset GetFirstInitBasicSkillDockPreset();
    // Four sets of three from twelve set-major slots; nothing for a list of another length.
    static std::optional<DockPreset> ConvertFlattenTo2D(const std::vector<int32_t>& flatten);
    // True for four sets of three skill indices within 0..24.
    static bool IsValidDockPreset(const DockPreset& preset);
    static void RaiseDockEvent(SkillType skillType);
    // The property popup, opened as its footer button opens it.
    static void OpenPropertyPopup(bool noAnim);

private:
    static size_t Kind(SkillType skillType) { return skillType == SkillType::BasicSkill ? 0 : 1; }
    void ScaleUpSkillDock(SkillType skillType);
    void ScaleDownSkillDock(SkillType skillType);
    void SetDockOpacity(float alpha);
    Engine::Canvas* DockCanvas(SkillType skillType) const;
    Engine::Routine SkillIconCooldownRoutine(SkillType skillType, int32_t set, float cooldown);

    int32_t _originalBasicSortingOrder = 0;
    int32_t _originalCastingSortingOrder = 0;
    std::array<std::array<Engine::RoutineId, kSetCount>, 2> _skillCooldownRoutines{};
};

}  // namespace Kelvaran::Core
