#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/heroes/KelvaranPreset.h"
#include "game/heroes/KelvaranPresetSaveAndLoadType.h"
#include "game/heroes/PresetListIndex.h"
#include "game/heroes/SynergyIndexGroup.h"
#include "game/holdings/PropertyIcon.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

// The twelve presets: their list with each preset's heroes and synergies, the current setup, the
// detail of one preset with saving the current setup into it (wholly or by part), loading it back,
// renaming and clearing it; and the presets' combined text for the backend.
class PresetPopup : public KelvaranPopup {
public:
    static constexpr std::string_view kNoPresets = "NoPresets";
    static constexpr std::string_view kPresetSeparator = "|";
    static constexpr int32_t kDetailOpenSound = 16;

    void OnCreate() override;

    std::vector<KelvaranPreset> presets;
    int32_t currentSelectedPresetIdx = 0;
    bool isModified() const { return _isModified; }

    // Widgets: the list, the current setup, the detail with its panels.
    std::vector<Engine::Handle<PresetListIndex>> _presetListIndices;
    std::array<Engine::Handle<UICharacter>, 3> uiCharacters, _presetDetailUICharacters;
    std::array<Engine::Handle<PropertyIcon>, 3> _wingIcons, _presetDetailWingIcons;
    std::array<Engine::Handle<PropertyIcon>, 5> _relicIcons, _presetDetailRelicIcons;
    std::array<Engine::Handle<PropertyIcon>, 12> _presetDetailBasicSkillIcons, _presetDetailActiveSkillIcons;
    Engine::Handle<SynergyIndexGroup> _synergyIndices, _presetDetailSynergyIndices;
    Engine::Handle<Engine::ScrollRect> scrollRect;
    Engine::Handle<Engine::GameObject> presetDetailPopupObj, presetDetailDimmingObj, presetDetailSaveAndLoadObj,
        presetDetailSaveButtonsObj, presetDetailLoadButtonsObj, saveAllButtonObj, loadAllButtonObj, presetDetailModifyNameObj;
    Engine::Handle<Engine::TweenAnimation> presetDetailPopupAnim;
    Engine::Handle<Engine::Text> presetDetailIndexNumberText, presetDetailIndexNameText;
    Engine::Handle<Engine::InputField> presetDetailIndexNameInputField;
    Engine::Handle<Engine::Button> presetDetailModifyConfirmButton;

    std::string GetCombinedPresetString() const;
    // "NoPresets" changes nothing. Every preset that reads back whole replaces its entry; one that
    // does not keeps the preset held (logged "Error : Preset"). False when any part was refused.
    bool SetPresetWithCombinedString(std::string_view combinedString);
    // Every entry by index; a list of another length keeps twelve presets.
    void SetPreset(std::vector<KelvaranPreset> lst, bool isTrigger);
    void SetPreset(int32_t idx, KelvaranPreset newPreset, bool isTrigger);
    void SavePreset(int32_t presetIdx, KelvaranPresetType presetType, const std::vector<int32_t>& newValues, bool isTrigger);
    void DeletePreset(int32_t presetIdx);
    void OnClickPresetDetailDeleteButton();
    // An empty preset takes the whole setup at once; another offers the save choices.
    void OnClickPresetDetailSaveButton();
    void OnClickPresetDetailLoadButton();
    // Saves the current setup (all of it for an empty preset) into the selected preset.
    void OnClickPresetDetailSaveButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType);
    void OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType);
    void LoadFromPreset(int32_t presetIdx, KelvaranPresetType presetType);
    void DisplayDimming(bool value);
    void DisplaySaveButtons(bool value);
    void DisplayLoadButtons(bool value);
    void OnClickCurrentSettingsUICharacter(int32_t heroPos);
    void OnClickPresetUICharacter(int32_t heroPos);
    void UpdateCurrentInfo();
    void UpdateCurrentInfoSynergy();
    void UpdatePresetDetail(KelvaranPresetType presetType);
    void UpdatePresetDetail();
    void UpdatePresetDetailSynergy();
    void UpdatePresetDetailTitleText();
    // Renaming: the rule decides whether the confirm button may be pressed.
    void OnClickModifyNameButton();
    void OnIndexNameInputFieldChanged();
    void OnClickModifyIndexNameConfirmButton();
    // Renames the selected preset; a name breaking the rule is refused (false).
    bool SetIndexNameText(std::string_view name);
    static bool CheckNamePolicy(std::string_view name) { return !name.empty() && KelvaranPreset::IsValidName(name); }

    // Opening starts a visit without changes; closing after a change saves and uploads.
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;
    void OpenPopup() override;
    void ClosePopup(bool isPlaySound) override;
    // The back key closes the detail when it is shown, else the popup.
    void OnPopUIStack() override;
    void OpenPresetDetail(int32_t idx);
    void ClosePresetDetail();
    bool isPresetDetailShown() const;

private:
    void BuildCurrentInfo(Engine::Transform& panel);
    void BuildDetail(Engine::Transform& panel);
    bool IsPresetIndex(int32_t idx) const;
    void RaisePreset(int32_t idx) const;
    void UpdateRow(int32_t idx);
    void ShowHeroInformation(int32_t heroIdx) const;

    bool _isModified = false;
};

}  // namespace Kelvaran::Core
