#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/holdings/GrowthCategory.h"
#include "game/holdings/GrowthEntry.h"
#include "game/holdings/TraitEntry.h"
#include "game/tools/ListScrollAnimation.h"
#include "engine/ui/Image.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UpgradeFrameEffect.h"

namespace Kelvaran::Core {

// The growth screen: the Growth tab (gold growth of eleven stats, auto growth buying the cheapest chosen
// stat every second of game time) and the Trait tab (a tree of stat nodes bought with trait points).
class GrowthPopup : public KelvaranPopup {
public:
    static constexpr int32_t kUpgradeSound = 21;
    static constexpr int32_t kIncludeSound = 2;
    static constexpr int32_t kExcludeSound = 20;
    static constexpr float kServerSyncDelay = 10.0f;

    std::vector<GrowthEntry*> growthEntries;  // position n shows growth stat n; 0 unused
    std::vector<int32_t> autoUpgradeStatusList;
    bool isAutoUpgrading = false;
    GrowthCategory currentFocusedTabType = GrowthCategory::Growth;
    // Where "_AutoGrowth" is kept; set by the scene builder.
    Engine::SettingsStore* settingsStore = nullptr;

    template <class F>
    void VisitLinks(F&& f) const {
        f("settingsStore", settingsStore);
    }

    // What the frame shows.
    bool mainNotification = false;
    bool growthNotification = false;
    bool traitNotification = false;
    std::string monetaryText;
    std::string battlePowerText;
    std::string maxHealthText;
    bool battlePowerWrapper = true;
    bool autoUpgradeButtonsShown = false;
    bool autoUpgradeOnButton = false;
    bool autoUpgradeOffButton = true;
    bool autoUpgradeLockedObj = false;
    std::string autoUpgradeLockedText;

    // Trait side.
    std::vector<int32_t> traitLevels;
    int32_t currentFocusedTraitIdx = 0;
    std::vector<TraitEntry> traitEntries;
    bool traitLockedObj = false;
    bool traitDetailShown = false;
    std::string traitDetailTitle;
    std::string currentEffectText;
    std::string nextEffectText;
    bool nextEffectObj = false;
    bool traitUpgradeButton = false;
    bool traitUpgradeInteractable = false;
    std::string traitFeeText;
    bool traitMaxLevelObj = false;
    bool needPrerequisiteObj = false;

    // The frame's widgets.
    Engine::Handle<Engine::Image> monetaryIconImage;
    Engine::Handle<Engine::Text> monetaryLabel, battlePowerLabel, maxHealthLabel, traitDetailTitleLabel,
        currentEffectLabel, nextEffectLabel, traitFeeLabel, autoUpgradeLockedLabel;
    Engine::Handle<Engine::GameObject> growthTabObject, traitTabObject, traitTabLockObject, autoUpgradeButtonsObject,
        autoUpgradeOnObject, autoUpgradeOffObject, autoUpgradeLockedObject, traitDetailObject, traitMaxLevelObject,
        needPrerequisiteObject;
    Engine::Handle<Engine::Button> traitUpgradeButtonWidget;
    // Under each tab (growth, traits), shown under the chosen one.
    std::array<Engine::Handle<Engine::GameObject>, 2> tabFocusMarks;
    // The Growth tab's rows and the trait tree scroll in these; a move to a trait eases the tree.
    Engine::Handle<Engine::ScrollRect> growthScrollRect, traitScrollRect;
    KelvaranTools::ListScrollAnimation traitScrollAnimation;
    // The detail's frame flash of a bought trait level.
    Engine::Handle<UpgradeFrameEffect> traitFrameEffect;
    // One tap target per trait node (its image is the node's frame), with its progress text, the
    // fill of its progress bar, its badge and its focus mark; the lines to its prerequisites, three
    // pieces each (up, across, up), drawn under every node.
    std::vector<Engine::Handle<Engine::Button>> traitNodeButtons;
    std::vector<Engine::Handle<Engine::Text>> traitNodeLabels;
    std::vector<Engine::Handle<Engine::Transform>> traitNodeFills;
    std::vector<Engine::Handle<KelvaranNotification>> traitNodeBadges;
    std::vector<Engine::Handle<Engine::GameObject>> traitNodeFocusMarks;
    std::vector<std::vector<std::vector<Engine::Handle<Engine::Image>>>> traitNodeLines;
    Engine::Handle<Engine::GameObject> traitLinesObject;

    // Builds the popup with its frame and its eleven entries under a parent of the canvas.
    static GrowthPopup& Build(Engine::Transform& parent);

    void OnCreate() override;
    void Start() override;
    void OnPopUIStack() override;
    // The title's hand-over resets the main popups; the growth screen keeps nothing to reset.
    virtual void Reset() {}

    virtual void OpenPopup(bool noAnim);
    virtual void OnClickTabButton(int32_t category);
    virtual void ActivateTab(int32_t category, float verticalScrollRectPosition);
    virtual void UpdateMainNotification();
    virtual void UpdateGrowthNotification();
    virtual void UpdateMonetaryText();
    virtual void UpdateSpecTexts();
    virtual void UpdateVisibilityGrowthEntries();
    virtual void UpdateAutoUpgradeButton();
    virtual void UpdateAutoUpgradeTogglePulse();
    virtual void OnClickAutoUpgradeInfoButton();
    virtual void OnClickAutoUpgradeLockedObj();
    virtual void OnClickAutoUpgradeEnabled();
    virtual void OnClickAutoUpgradeDisabled();
    virtual void SetAutoUpgradeStatusList(std::vector<int32_t> statuses, bool isTrigger);
    virtual void SetAutoUpgradeStatus(int32_t growthEntryIdx, int32_t value, bool isTrigger);
    virtual std::vector<int32_t> GetNewAutoUpgradeStatusList() const;
    virtual void SetAutoUpgradeEnabled(bool value);
    // After the saved data is loaded: on exactly when the account's "_AutoGrowth" is stored as 1
    // (whatever the stage), else off, which stores 0.
    virtual void RestoreAutoGrowth();
    // One step of auto growth: buys the maximum of the cheapest included affordable stat.
    virtual void AutoUpgradeStep();
    // Writes the frame's state into its widgets.
    virtual void Present();
    bool isGrowthTabShown() const { return isOpen() && currentFocusedTabType == GrowthCategory::Growth; }

    // Traits.
    // The points that reaching `level` costs: level + 5 x tier - 5.
    static int32_t GetUpgradeFee(int32_t tier, int32_t level);
    virtual void SetTraitLevel(std::vector<int32_t> levels, bool isTrigger);
    virtual void SetTraitLevel(int32_t idx, int32_t level, bool isTrigger);
    virtual void UpdateAllTraitEntries();
    virtual void UpdateTraitNotification();
    virtual int32_t FindLatestTraitIndex() const;
    virtual void GoToLatestTraitIndex();
    virtual void MoveToTrait(int32_t idx);
    virtual void ShowTraitDetail(int32_t idx);
    virtual void CloseTraitDetail();
    virtual void OnClickTraitEntry(int32_t idx);
    virtual void OnClickTraitUpgradeButton();
    virtual void ServerSync();
    virtual void UpdateTraitLockedObj();
    virtual void OnClickTraitLockedObj();

private:
    Engine::Routine AutoUpgradeRoutine();
    void BindEntries();
    void BuildTraitNodes();
    const std::vector<TraitEntryInfo>& TraitInfos();
    Engine::RoutineId _autoUpgradeRoutine = 0;
    std::vector<TraitEntryInfo> _traitInfos;
};

}  // namespace Kelvaran::Core
