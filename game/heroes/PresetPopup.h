#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/heroes/KelvaranPreset.h"
#include "game/heroes/KelvaranPresetSaveAndLoadType.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The twelve presets in memory, their combined text for the backend, and saving the current setup
// into a preset or loading one back.
class PresetPopup : public KelvaranPopup {
public:
    static constexpr std::string_view kNoPresets = "NoPresets";
    static constexpr std::string_view kPresetSeparator = "|";

    // The current setup outside the party and the dock; the owner connects the holdings.
    struct Services {
        std::function<std::vector<int32_t>()> getEquippedWings;
        std::function<std::vector<int32_t>()> getEquippedRelics;
        std::function<void(int32_t slot, int32_t wingIdx)> equipWing;
        std::function<void(int32_t slot, int32_t relicIdx)> equipRelic;
        std::function<bool()> isPlayerBossAwayDoing;  // the leader runs aside for a boss entrance
        std::function<void(std::string_view key)> showInfoToast;
        std::function<void(std::string_view key)> showErrorToast;
        std::function<void()> syncData;
        std::function<void()> uploadToServer;
    };

    void OnCreate() override;
    void SetServices(Services services) { services_ = std::move(services); }

    std::vector<KelvaranPreset> presets;
    int32_t currentSelectedPresetIdx = 0;
    bool isModified() const { return _isModified; }

    std::string GetCombinedPresetString() const;
    // "NoPresets" changes nothing. Every preset that reads back whole replaces its entry; one that
    // does not keeps the preset held (logged "Error : Preset"). False when any part was refused.
    bool SetPresetWithCombinedString(std::string_view combinedString);
    // Every entry by index; a list of another length keeps twelve presets.
    void SetPreset(std::vector<KelvaranPreset> lst, bool isTrigger);
    void SetPreset(int32_t idx, KelvaranPreset newPreset, bool isTrigger);
    void SavePreset(int32_t presetIdx, KelvaranPresetType presetType, const std::vector<int32_t>& newValues,
                    bool isTrigger);
    void DeletePreset(int32_t presetIdx);
    // Saves the current setup (all of it for an empty preset) into the selected preset.
    void OnClickPresetDetailSaveButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType);
    void OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType);
    void LoadFromPreset(int32_t presetIdx, KelvaranPresetType presetType);
    // Renames the selected preset; a name breaking the rule is refused (false).
    bool SetIndexNameText(std::string_view name);
    static bool CheckNamePolicy(std::string_view name) { return !name.empty() && KelvaranPreset::IsValidName(name); }

    // Opening starts a visit without changes; closing after a change saves and uploads.
    using KelvaranPopup::OpenPopup;
    using KelvaranPopup::ClosePopup;
    void OpenPopup(bool playSound, bool playAnim) override;
    void ClosePopup(bool isPlaySound) override;
    // The back key closes the detail when it is shown, else the popup.
    void OnPopUIStack() override;
    void OpenPresetDetail(int32_t idx);
    void ClosePresetDetail() { isPresetDetailShown = false; }
    bool isPresetDetailShown = false;

private:
    bool IsPresetIndex(int32_t idx) const;
    void RaisePreset(int32_t idx) const;
    void Sync() const;

    Services services_;
    bool _isModified = false;
};

}  // namespace Kelvaran::Core
