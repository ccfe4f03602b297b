#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/GearStatLinks.h"
#include "game/gear/ItemOptionType.h"
#include "game/gear/RuneOptionIndex.h"
#include "game/gear/RuneSelectIndex.h"
#include "game/gear/RuneSlot.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/CustomButton.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The rune screen: the 36 kinds with their copies, the six equip slots, the rune currencies, a
// merge-all button, and a detail panel of one kind (equip through mount mode, remove, merge one or
// all by press and hold, upgrade by press and hold, and the option rows of a tier-6 rune with their
// reroll result panel). Every change goes through the rune manager, and its effect on battle
// power, max health and the synergy stats is shown in the gap notices.
class KelvaranRunePopup : public KelvaranPopup {
public:
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;

    static constexpr double kServerSyncDelaySeconds = 10.0;
    static constexpr float kLoadingAlpha = 0.75f;
    static constexpr int kRuneSound = 21;
    static constexpr int kRerollSound = 2;
    static constexpr int kKindCount = CORE_CONFIG::MAX_RUNE_KINDS;
    static constexpr int kSlotCount = CORE_CONFIG::MAX_RUNE_SLOT;

    // Neighbours the screen reaches; set by the scene's gear wiring.
    struct Services {
        GearStatLinks stats;
        std::function<int32_t()> getBestStage;
        // The shop's rune summon tab, its footer button told to skip the next opening animation.
        std::function<void()> openRuneSummonTab;
        // The error toast naming the best stage that opens a feature.
        std::function<void(int32_t stage)> showLockedStageToast;
        std::function<void()> syncData;
        std::function<void()> uploadToServer;

        template <class F>
        void VisitLinks(F&& f) const {
            stats.VisitLinks(f);
            f("getBestStage", getBestStage);
            f("openRuneSummonTab", openRuneSummonTab);
            f("showLockedStageToast", showLockedStageToast);
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
        }
    };
    Services services;

    // The grid by rune index (entry 0 belongs to no rune), the slots by position, the option rows.
    std::array<Engine::Handle<RuneSelectIndex>, kKindCount + 1> runeSelectIndices;
    std::array<Engine::Handle<RuneSlot>, kSlotCount> runeSlots;
    std::array<Engine::Handle<RuneOptionIndex>, CORE_CONFIG::MAX_RUNE_OPTIONS> runeOptionIndices;

    int32_t currentMountingRuneIdx = 0;
    int32_t runeDetailRuneIdx = 0;
    int32_t runeDetailRuneTier = 0;
    int32_t runeDetailRuneTypeInt = 0;
    std::string runeDetailRuneID;
    int32_t currentRerollOptionIndexPos = 0;

    // The rune currencies.
    Engine::Handle<Engine::Text> runePowderText;
    Engine::Handle<Engine::Text> runeSummonStoneText;
    Engine::Handle<Engine::Button> mainMergeAllButton;
    Engine::Handle<Engine::GameObject> mountDimmingObj;

    // The detail panel.
    Engine::Handle<Engine::GameObject> runeDetailWrapperObj;
    Engine::Handle<Engine::CanvasGroup> runeDetailCanvasGroup;
    Engine::Handle<Engine::TweenAnimation> runeDetailOpenAnim;
    Engine::Handle<Engine::Text> runeDetailTierText;
    Engine::Handle<Engine::Text> runeDetailNameText;
    Engine::Handle<Engine::Text> runeDetailLevelText;
    Engine::Handle<Engine::Text> runeDetailCountText;
    Engine::Handle<Engine::Text> runeDetailEffectTitleText;
    Engine::Handle<Engine::Text> runeDetailEffectText;
    Engine::Handle<Engine::Image> runeDetailIconImage;
    Engine::Handle<Engine::Image> runeDetailGaugeFillImage;
    Engine::Handle<CustomButton> runeDetailMergeOneButton;
    Engine::Handle<Engine::Button> runeDetailMergeAllButton;
    Engine::Handle<Engine::Button> runeDetailEquipButton;
    Engine::Handle<Engine::GameObject> runeDetailRemoveButtonObj;
    Engine::Handle<Engine::GameObject> runeDetailLowerButtonsObj;
    Engine::Handle<CustomButton> runeDetailUpgradeButton;
    Engine::Handle<Engine::Text> runeDetailUpgradePriceText;
    Engine::Handle<Engine::GameObject> runeDetailMaxLevelObj;
    Engine::Handle<Engine::GameObject> runeDetailOptionsWrapperObj;
    Engine::Handle<RewardIcon> runeDetailOptionFeeIcon;

    // The reroll result panel.
    Engine::Handle<Engine::GameObject> rerollResultWrapperObj;
    Engine::Handle<Engine::TweenAnimation> rerollResultOpenAnim;
    Engine::Handle<RuneOptionIndex> rerollResultCurrentOption;
    Engine::Handle<RuneOptionIndex> rerollResultNewOption;
    Engine::Handle<Engine::Text> rerollResultCountText;
    Engine::Handle<Engine::Button> rerollResultRerollButton;
    Engine::Handle<RewardIcon> rerollResultFeeIcon;
    Engine::Handle<RewardIcon> rerollResultCountIcon;

    static KelvaranRunePopup& Build(Engine::Transform& parent);

    void OpenPopup(bool playSound, bool playAnim) override;
    void ClosePopup(bool playSound) override;
    void OnPopUIStack() override;
    void OnWFEvent(const GeneralEvent& generalEvent) override;

    // Rune options (the reroll result panel).
    virtual void OnClickRerollResultCancelButton();
    virtual void OnClickRerollResultRerollButton();
    // Spends one copy of the detail rune's kind and shows a new roll for option row pos; nothing
    // without a copy.
    virtual void CheckAndUseRuneAndDisplayRerollResult(int32_t pos);
    virtual void OnClickRerollResultApplyButton();
    virtual void DisplayRerollResult(int32_t pos);
    virtual void CloseRerollResult(bool playSound);
    virtual void ResetBeforeBP() { _beforeHold.reset(); }
    virtual void UpdateRuneDetailOptionIndex(int32_t pos, ItemOptionType type, int32_t tier);
    virtual void UpdateAllRuneDetailOptionIndices();

    virtual void OnClickSummonButton();
    virtual void OnClickMergeAllButton();
    virtual void OnClickRuneDetailMergeAllButton();
    virtual void OnClickRuneDetailMergeOneButton();
    virtual void OnPointerUpRuneDetailMergeOneButton();
    // Mount mode of the detail rune, or of a given kind.
    virtual void DisplayMountRuneDimming(bool value);
    virtual void DisplayMountRuneDimming(int32_t idx, bool value);
    virtual void OnClickRuneDetailEquipButton();
    virtual void OnClickRuneDetailRemoveButton();
    // One level per call while the powder lasts and the level is below 100.
    virtual void OnClickRuneDetailUpgradeButton();
    // The end of a hold: the modifiers, the save, the upload 10 s later, the gaps, the toast.
    virtual void OnPointerUpRuneDetailUpgradeButton();
    virtual void ServerSync();
    virtual void UpdateRuneSelectIndex(int32_t idx);
    virtual void RefreshRuneSelectIndicesEquippedStatus();
    virtual void UpdateAllRuneSelectIndices();
    virtual void UpdateAllRuneSlots();
    virtual void UpdateRunePowderText();
    virtual void UpdateRuneSummonStoneText();
    virtual void EquipRuneRoutine(int32_t idx, int32_t slot, bool serverSync);
    virtual void RemoveRuneRoutine(int32_t idx, int32_t slot, bool serverSync);
    virtual void OpenRuneDetail(int32_t idx);
    virtual void UpdateRuneDetailUpgradeButton();
    virtual void CloseRuneDetail() { CloseRuneDetail(true); }
    virtual void CloseRuneDetail(bool playSound);
    virtual void UpdateMainMergeButton();
    virtual void StartSetRuneDetailVerticalLayout();
    virtual void UpdateUIOnUpgrade();

    // A slot's add button in mount mode: the rune being placed goes into the slot (a filled slot
    // asks first and returns its rune with the powder spent on it).
    void PlaceMountingRune(int32_t slot);
    void ShowLockedSlotToast(int32_t slot) const;

    bool isMountMode() const;
    bool isDetailOpen() const;
    bool isRerollResultOpen() const;
    bool isUpgradeHoldNoted() const { return _beforeHold.has_value(); }

private:
    void BuildDetail(Engine::Transform& panel);
    void BuildRerollResult(Engine::Transform& panel);
    void ShowDetailCountAndMergeButtons();
    Engine::Routine SetRuneDetailVerticalLayoutRoutine();
    int32_t DetailSlot() const;
    void SaveAndUpload();

    std::optional<GearStatSnapshot> _beforeHold;
    Engine::RoutineId _layoutRoutine = 0;
};

}  // namespace Kelvaran::Core
