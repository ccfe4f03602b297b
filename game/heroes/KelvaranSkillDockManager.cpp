#include "game/heroes/KelvaranSkillDockManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/Time.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kSlotsPerDock = KelvaranSkillDockManager::kSetCount * KelvaranSkillDockManager::kSlotCount;

}  // namespace

void KelvaranSkillDockManager::OnCreate() { WFSingleton<KelvaranSkillDockManager>::OnCreate(); }

bool KelvaranSkillDockManager::CanUseBasicSkill(int32_t set) const {
    return set >= 0 && set < kSetCount && skillDockCooldownList[0][static_cast<size_t>(set)] <= Engine::Time::time();
}

bool KelvaranSkillDockManager::CanUseActiveSkill(int32_t set) const {
    return set >= 0 && set < kSetCount && bannedActiveSkillSlot[static_cast<size_t>(set)] == 0 &&
           skillDockCooldownList[1][static_cast<size_t>(set)] <= Engine::Time::time();
}

std::vector<int32_t> KelvaranSkillDockManager::AvailableActiveSkillNums() const {
    std::vector<int32_t> sets;
    for (int32_t set = 0; set < kSetCount; ++set)
        if (!GetEquippedSkillIndices(SkillType::ActiveSkill, set).empty() && CanUseActiveSkill(set)) sets.push_back(set);
    return sets;
}

void KelvaranSkillDockManager::TriggerCooldown(SkillType skillType, int32_t set, float cooldown) {
    if (set < 0 || set >= kSetCount) return;
    skillDockCooldownList[Kind(skillType)][static_cast<size_t>(set)] = Engine::Time::time() + cooldown;
}

void KelvaranSkillDockManager::BanActiveSkillSlot(int32_t set) {
    if (set >= 0 && set < kSetCount) bannedActiveSkillSlot[static_cast<size_t>(set)] = 1;
}

void KelvaranSkillDockManager::UnBanActiveSkillSlot(int32_t set) {
    if (set >= 0 && set < kSetCount) bannedActiveSkillSlot[static_cast<size_t>(set)] = 0;
}

void KelvaranSkillDockManager::ResetCooldownList() {
    for (auto& kind : skillDockCooldownList) kind.fill(0.0);
    ResetBannedActiveSkillSlotList();
}

std::vector<int32_t> KelvaranSkillDockManager::GetEquippedSkillIndices(SkillType skillType, int32_t set) const {
    std::vector<int32_t> indices;
    if (set < 0 || set >= kSetCount) return indices;
    for (int32_t idx : _skillSets[Kind(skillType)][static_cast<size_t>(set)])
        if (idx > 0) indices.push_back(idx);
    return indices;
}

KelvaranSkillDockManager::DockPreset KelvaranSkillDockManager::GetEmptySkillDockPreset() {
    return DockPreset(kSetCount, std::vector<int32_t>(kSlotCount, 0));
}

KelvaranSkillDockManager::DockPreset KelvaranSkillDockManager::GetFirstInitBasicSkillDockPreset() {
    return GetEmptySkillDockPreset();
}

std::optional<KelvaranSkillDockManager::DockPreset> KelvaranSkillDockManager::ConvertFlattenTo2D(
    const std::vector<int32_t>& flatten) {
    if (flatten.size() != static_cast<size_t>(kSlotsPerDock)) return std::nullopt;
    DockPreset preset = GetEmptySkillDockPreset();
    for (int32_t i = 0; i < kSlotsPerDock; ++i) preset[i / kSlotCount][i % kSlotCount] = flatten[static_cast<size_t>(i)];
    return preset;
}

bool KelvaranSkillDockManager::IsValidDockPreset(const DockPreset& preset) {
    if (preset.size() != static_cast<size_t>(kSetCount)) return false;
    return std::all_of(preset.begin(), preset.end(), [](const std::vector<int32_t>& set) {
        return set.size() == static_cast<size_t>(kSlotCount) && std::all_of(set.begin(), set.end(), [](int32_t idx) {
                   return idx >= 0 && idx <= CORE_CONFIG::SKILL_MAX_KINDS;
               });
    });
}

KelvaranSkillDockManager::DockPreset KelvaranSkillDockManager::GetSkillDockPresetList(SkillType skillType) const {
    return _skillSets[Kind(skillType)];
}

std::vector<int32_t> KelvaranSkillDockManager::GetSkillDockPresetListFlatten(SkillType skillType) const {
    std::vector<int32_t> flatten;
    for (const auto& set : _skillSets[Kind(skillType)]) flatten.insert(flatten.end(), set.begin(), set.end());
    return flatten;
}

void KelvaranSkillDockManager::InitWithSavedData(SkillType skillType, const DockPreset& data, bool isTrigger) {
    DockPreset equipped = data;
    if (!IsValidDockPreset(data)) {
        KelvaranTools::LogError(fmt::format("Skill dock {}: the saved sets are damaged, the dock starts empty",
                                            static_cast<int>(skillType)));
        equipped = GetEmptySkillDockPreset();
    }
    for (int32_t set = 0; set < kSetCount; ++set) {
        for (int32_t slot = 0; slot < kSlotCount; ++slot) EquipSkill(skillType, set, slot, equipped[set][slot], false);
    }
    if (isTrigger) RaiseDockEvent(skillType);
}

bool KelvaranSkillDockManager::IsSkillEquipped(SkillType skillType, int32_t skillIdx) const {
    const auto& sets = _skillSets[Kind(skillType)];
    return std::any_of(sets.begin(), sets.end(), [skillIdx](const std::vector<int32_t>& set) {
        return std::find(set.begin(), set.end(), skillIdx) != set.end();
    });
}

bool KelvaranSkillDockManager::EquipSkill(SkillType skillType, int32_t setIdx, int32_t slotIdx, int32_t skillIdx,
                                          bool isTrigger) {
    if (setIdx < 0 || setIdx >= kSetCount || slotIdx < 0 || slotIdx >= kSlotCount || skillIdx < 0 ||
        skillIdx > CORE_CONFIG::SKILL_MAX_KINDS) {
        KelvaranTools::LogError(fmt::format("EquipSkill: set {} slot {} skill {} is not in the dock", setIdx, slotIdx, skillIdx));
        return false;
    }
    int32_t& slot = _skillSets[Kind(skillType)][setIdx][slotIdx];
    if (slot != 0) ChangeSynergy(skillType, slot, false);
    slot = skillIdx;
    if (slot != 0) ChangeSynergy(skillType, slot, true);
    if (isTrigger) RaiseDockEvent(skillType);
    return true;
}

void KelvaranSkillDockManager::RemoveSkill(SkillType skillType, int32_t skillIdx, bool isTrigger) {
    for (int32_t set = 0; set < kSetCount; ++set) {
        for (int32_t slot = 0; slot < kSlotCount; ++slot) {
            if (skillIdx != 0 && _skillSets[Kind(skillType)][set][slot] == skillIdx) {
                EquipSkill(skillType, set, slot, 0, isTrigger);
            }
        }
    }
    KelvaranSynergyManager::Instance().ReApplySynergy();
}

void KelvaranSkillDockManager::RemoveAllSkills(SkillType skillType) {
    for (int32_t set = 0; set < kSetCount; ++set) {
        for (int32_t slot = 0; slot < kSlotCount; ++slot) EquipSkill(skillType, set, slot, 0, false);
    }
}

void KelvaranSkillDockManager::Reset() {
    FoldSkillDockEntries(SkillType::BasicSkill);
    FoldSkillDockEntries(SkillType::ActiveSkill);
    RemoveAllSkills(SkillType::BasicSkill);
    RemoveAllSkills(SkillType::ActiveSkill);
    RebuildIdleKelvaranSkills();
    ResetCooldownList();
}

void KelvaranSkillDockManager::RebuildIdleKelvaranSkills() {
    const auto& assets = KelvaranAssetManager::Instance();
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill}) {
        auto& skills = idleKelvaranSkills[Kind(type)];
        skills.assign(1, KelvaranSkill{});
        try {
            for (int32_t idx = 1; idx <= CORE_CONFIG::SKILL_MAX_KINDS; ++idx) {
                KelvaranSkill skill = assets.GetSkill(assets.GetIdleSkillInfo(type, idx).mappedSkillIndex);
                skill.referenceIdx = idx;
                skills.push_back(std::move(skill));
            }
        } catch (const std::out_of_range& missing) {
            KelvaranTools::LogError(fmt::format("Skill dock {}: {}", static_cast<int>(type), missing.what()));
        }
    }
}

void KelvaranSkillDockManager::EnterEquipMode(SkillType skillType) {
    const SkillType other = skillType == SkillType::BasicSkill ? SkillType::ActiveSkill : SkillType::BasicSkill;
    if (unfoldedState == static_cast<int32_t>(other)) FoldSkillDockEntries(other);
    isUnfoldedViewOpen = true;
    UnfoldSkillDockEntries(skillType);
    isEquipMode[Kind(skillType)] = true;
}

void KelvaranSkillDockManager::ExitEquipMode(SkillType skillType) {
    isUnfoldedViewOpen = false;
    FoldSkillDockEntries(skillType);
    isEquipMode[Kind(skillType)] = false;
}

void KelvaranSkillDockManager::ExitUnfoldedView() {
    if (!isUnfoldedViewOpen) return;
    isUnfoldedViewOpen = false;
    FoldSkillDockEntries(SkillType::BasicSkill);
    FoldSkillDockEntries(SkillType::ActiveSkill);
    dockOpacity = kFoldedOpacity;
}

void KelvaranSkillDockManager::FoldSkillDockEntries(SkillType skillType) {
    ResetCanvasGroupSortingOrder();
    isEquipMode[Kind(skillType)] = false;
    unfoldedState = -1;
}

void KelvaranSkillDockManager::UnfoldSkillDockEntries(SkillType skillType) {
    unfoldedState = static_cast<int32_t>(skillType);
}

void KelvaranSkillDockManager::SetCanvasGroupSortingLayer(SkillType skillType, int32_t sortingOrder) {
    sortingOrders[Kind(skillType)] = sortingOrder;
}

void KelvaranSkillDockManager::ResetCanvasGroupSortingOrder() { sortingOrders = _startSortingOrders; }

void KelvaranSkillDockManager::RecordStartSortingOrders(std::array<int32_t, 2> orders) {
    _startSortingOrders = orders;
    sortingOrders = orders;
}

void KelvaranSkillDockManager::RaiseDockEvent(SkillType skillType) const {
    DataEvent::Trigger(skillType == SkillType::BasicSkill ? DataEventType::ModifySkillDockPresetBasic
                                                          : DataEventType::ModifySkillDockPresetActive,
                       "");
}

void KelvaranSkillDockManager::ChangeSynergy(SkillType skillType, int32_t skillIdx, bool add) const {
    if (!services_.getIdleSkillAttributes) return;
    auto& synergy = KelvaranSynergyManager::Instance();
    for (SynergyAttribute attribute : services_.getIdleSkillAttributes(skillType, skillIdx)) {
        if (add) {
            synergy.AddSynergy(attribute, 1);
        } else {
            synergy.RemoveSynergy(attribute);
        }
    }
}

}  // namespace Kelvaran::Core
