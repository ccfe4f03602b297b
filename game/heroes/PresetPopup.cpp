#include "game/heroes/PresetPopup.h"

#include <fmt/format.h>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kPresetCount = CORE_CONFIG::KELVARAN_PRESET_COUNT;

std::vector<std::string_view> SplitPresets(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(PresetPopup::kPresetSeparator, start);
        if (found == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, found - start));
        start = found + PresetPopup::kPresetSeparator.size();
    }
}

// Copies of the list, fitted to the preset's size of that kind.
std::vector<int32_t> Fitted(std::vector<int32_t> values, KelvaranPresetType type) {
    values.resize(static_cast<size_t>(KelvaranPreset::kListSizes[static_cast<size_t>(type)]), 0);
    return values;
}

}  // namespace

void PresetPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    BuildFrame({270.0f, 460.0f});
    presets.assign(kPresetCount, KelvaranPreset());
}

bool PresetPopup::IsPresetIndex(int32_t idx) const {
    if (idx >= 0 && idx < static_cast<int32_t>(presets.size())) return true;
    KelvaranTools::LogError(fmt::format("Preset {} is not one of the presets", idx));
    return false;
}

void PresetPopup::RaisePreset(int32_t idx) const { DataEvent::Trigger(DataEventType::ModifyPreset, std::to_string(idx)); }

void PresetPopup::Sync() const {
    if (services_.syncData) services_.syncData();
}

std::string PresetPopup::GetCombinedPresetString() const {
    std::string text;
    for (size_t i = 0; i < presets.size(); ++i) {
        if (i > 0) text += kPresetSeparator;
        text += presets[i].GetPresetString();
    }
    return text;
}

bool PresetPopup::SetPresetWithCombinedString(std::string_view combinedString) {
    if (combinedString == kNoPresets) return true;
    const auto parts = SplitPresets(combinedString);
    bool whole = parts.size() == static_cast<size_t>(kPresetCount);
    std::vector<KelvaranPreset> read = presets;
    read.resize(kPresetCount);
    for (size_t i = 0; i < read.size() && i < parts.size(); ++i) {
        if (auto preset = KelvaranPreset::FromString(parts[i])) {
            read[i] = std::move(*preset);
        } else {
            whole = false;
        }
    }
    if (!whole) KelvaranTools::LogError("Error : Preset");
    SetPreset(std::move(read), true);
    return whole;
}

void PresetPopup::SetPreset(std::vector<KelvaranPreset> lst, bool isTrigger) {
    lst.resize(kPresetCount);
    presets = lst;
    for (int32_t i = 0; i < kPresetCount; ++i) SetPreset(i, std::move(lst[static_cast<size_t>(i)]), isTrigger);
}

void PresetPopup::SetPreset(int32_t idx, KelvaranPreset newPreset, bool isTrigger) {
    if (!IsPresetIndex(idx)) return;
    presets[static_cast<size_t>(idx)] = std::move(newPreset);
    if (isTrigger) RaisePreset(idx);
}

void PresetPopup::SavePreset(int32_t presetIdx, KelvaranPresetType presetType, const std::vector<int32_t>& newValues,
                             bool isTrigger) {
    if (!IsPresetIndex(presetIdx)) return;
    auto& lists = presets[static_cast<size_t>(presetIdx)].presetValues;
    const auto type = static_cast<size_t>(presetType);
    if (lists.size() <= type) lists.resize(KelvaranPreset::kListSizes.size());
    lists[type] = Fitted(newValues, presetType);
    if (isTrigger) RaisePreset(presetIdx);
}

void PresetPopup::DeletePreset(int32_t presetIdx) {
    SetPreset(presetIdx, KelvaranPreset(), true);
    Sync();
    _isModified = true;
}

void PresetPopup::OnClickPresetDetailSaveButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType) {
    const int32_t p = currentSelectedPresetIdx;
    if (!IsPresetIndex(p)) return;
    using T = KelvaranPresetSaveAndLoadType;
    const T type = presets[static_cast<size_t>(p)].IsEmpty() ? T::All : saveAndLoadType;
    const auto& dock = KelvaranSkillDockManager::Instance();
    if (type == T::HeroAndWing || type == T::All) {
        const auto& party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes;
        SavePreset(p, KelvaranPresetType::Hero, party.value_or(KelvaranPlayerManager::GetNewJoinedCharacters()), false);
        SavePreset(p, KelvaranPresetType::Wing, services_.getEquippedWings ? services_.getEquippedWings() : std::vector<int32_t>{},
                   false);
    }
    if (type == T::Relic || type == T::All) {
        SavePreset(p, KelvaranPresetType::Relic,
                   services_.getEquippedRelics ? services_.getEquippedRelics() : std::vector<int32_t>{}, false);
    }
    if (type == T::BasicSkill || type == T::AllSkill || type == T::All) {
        SavePreset(p, KelvaranPresetType::BasicSkill, dock.GetSkillDockPresetListFlatten(SkillType::BasicSkill), false);
    }
    if (type == T::ActiveSkill || type == T::AllSkill || type == T::All) {
        SavePreset(p, KelvaranPresetType::ActiveSkill, dock.GetSkillDockPresetListFlatten(SkillType::ActiveSkill), false);
    }
    RaisePreset(p);
    Sync();
    _isModified = true;
    if (services_.showInfoToast) services_.showInfoToast("PRESET_SAVE_DONE");
}

void PresetPopup::OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType) {
    using T = KelvaranPresetSaveAndLoadType;
    const int32_t p = currentSelectedPresetIdx;
    if (!IsPresetIndex(p)) return;
    if ((saveAndLoadType == T::HeroAndWing || saveAndLoadType == T::All) && services_.isPlayerBossAwayDoing &&
        services_.isPlayerBossAwayDoing()) {
        if (services_.showErrorToast) services_.showErrorToast("CANNOT_USE_YET");
        return;
    }
    if (saveAndLoadType == T::HeroAndWing || saveAndLoadType == T::All) {
        LoadFromPreset(p, KelvaranPresetType::Hero);
        LoadFromPreset(p, KelvaranPresetType::Wing);
    }
    if (saveAndLoadType == T::Relic || saveAndLoadType == T::All) LoadFromPreset(p, KelvaranPresetType::Relic);
    if (saveAndLoadType == T::BasicSkill || saveAndLoadType == T::AllSkill || saveAndLoadType == T::All) {
        LoadFromPreset(p, KelvaranPresetType::BasicSkill);
    }
    if (saveAndLoadType == T::ActiveSkill || saveAndLoadType == T::AllSkill || saveAndLoadType == T::All) {
        LoadFromPreset(p, KelvaranPresetType::ActiveSkill);
    }
    if (services_.showInfoToast) services_.showInfoToast("PRESET_LOAD_DONE");
}

void PresetPopup::LoadFromPreset(int32_t presetIdx, KelvaranPresetType presetType) {
    if (!IsPresetIndex(presetIdx)) return;
    const KelvaranPreset& preset = presets[static_cast<size_t>(presetIdx)];
    const auto list = [&](KelvaranPresetType type) {
        const auto index = static_cast<size_t>(type);
        return Fitted(index < preset.presetValues.size() ? preset.presetValues[index] : std::vector<int32_t>{}, type);
    };
    auto& player = KelvaranPlayerManager::Instance();
    switch (presetType) {
        case KelvaranPresetType::Hero: {
            if (preset.IsEmpty()) return;
            const auto heroes = list(KelvaranPresetType::Hero);
            for (int32_t slot = 0; slot < static_cast<int32_t>(heroes.size()); ++slot) player.JoinCharacter(heroes[slot], slot);
            break;
        }
        case KelvaranPresetType::Wing: {
            const auto wings = list(KelvaranPresetType::Wing);
            for (int32_t slot = 0; slot < static_cast<int32_t>(wings.size()); ++slot) {
                const bool holdsHero = player.joinedCharacterNameTypes &&
                                       slot < static_cast<int32_t>(player.joinedCharacterNameTypes->size()) &&
                                       (*player.joinedCharacterNameTypes)[slot] > 0;
                if (holdsHero && services_.equipWing) services_.equipWing(slot, wings[slot]);
            }
            Sync();
            break;
        }
        case KelvaranPresetType::Relic: {
            const auto relics = list(KelvaranPresetType::Relic);
            for (int32_t slot = 0; slot < static_cast<int32_t>(relics.size()); ++slot) {
                if (services_.equipRelic) services_.equipRelic(slot, relics[slot]);
            }
            Sync();
            break;
        }
        case KelvaranPresetType::BasicSkill:
        case KelvaranPresetType::ActiveSkill: {
            const SkillType skillType =
                presetType == KelvaranPresetType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
            auto& dock = KelvaranSkillDockManager::Instance();
            dock.RemoveAllSkills(skillType);
            dock.InitWithSavedData(skillType,
                                   KelvaranSkillDockManager::ConvertFlattenTo2D(list(presetType))
                                       .value_or(KelvaranSkillDockManager::GetEmptySkillDockPreset()),
                                   true);
            Sync();
            KelvaranSynergyManager::Instance().ReApplySynergy();
            break;
        }
    }
    _isModified = true;
}

bool PresetPopup::SetIndexNameText(std::string_view name) {
    if (!CheckNamePolicy(name) || !IsPresetIndex(currentSelectedPresetIdx)) return false;
    presets[static_cast<size_t>(currentSelectedPresetIdx)].presetName = std::string(name);
    RaisePreset(currentSelectedPresetIdx);
    Sync();
    _isModified = true;
    if (services_.showInfoToast) services_.showInfoToast("PRESET_NAME_CHANGED");
    return true;
}

void PresetPopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    _isModified = false;
}

void PresetPopup::OnPopUIStack() {
    if (isPresetDetailShown) {
        ClosePresetDetail();
    } else {
        ClosePopup();
    }
}

void PresetPopup::OpenPresetDetail(int32_t idx) {
    if (!IsPresetIndex(idx)) return;
    currentSelectedPresetIdx = idx;
    isPresetDetailShown = true;
}

void PresetPopup::ClosePopup(bool isPlaySound) {
    KelvaranPopup::ClosePopup(isPlaySound);
    if (!_isModified) return;
    Sync();
    if (services_.uploadToServer) services_.uploadToServer();
    _isModified = false;
}

}  // namespace Kelvaran::Core
