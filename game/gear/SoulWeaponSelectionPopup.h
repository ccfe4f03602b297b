#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/gear/SoulFireGaugeView.h"
#include "game/ui/KelvaranPopup.h"

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

class SoulWeaponInventoryPopup;
class SoulWeaponSummonResultPopup;

// A soul-fire summon: three offers, saved as soon as they are rolled, of which the player keeps one
// or declines all for soul powder worth the best rarity; free and ad rerolls; a continue setting
// that starts the next summon after a kept weapon.
class SoulWeaponSelectionPopup : public KelvaranPopup, public SoulFireGaugeView {
public:
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;

    static constexpr int32_t kSelectionCount = 3;
    static constexpr double kServerSyncDelaySeconds = 10.0;
    static constexpr std::string_view kIsContinueSuffix = "_SoulWeaponIsContinue";

    struct Services {
        // Plays a rewarded ad; the answer tells whether it was watched.
        std::function<void(std::function<void(bool watched)> done)> playRewardedAd;
        std::function<void()> showNetworkFailure;
        // Asks the question and runs the action on its confirm only.
        std::function<void(std::string_view key, std::function<void()> onConfirm)> askConfirm;
        std::function<void(int64_t soulPowder)> showSoulPowderReward;
        // The rating prompt for the soul-weapon source (asked once per source).
        std::function<void()> checkAndShowRatePopup;
        std::function<void(bool isRefresh, int32_t summonLevel, const std::string& offers, int32_t countBefore,
                           int32_t countAfter)>
            sendSummonSoulWeaponLog;
        std::function<void(std::string_view selectType, const std::string& value)> sendSelectSoulWeaponLog;
        std::function<void(int32_t before, int32_t change, int32_t after)> sendSoulPowderChangedLog;
        std::function<void(int32_t adRerollsLeft)> sendRerollAdWatchedLog;
        std::function<void()> syncData;
        std::function<void()> uploadToServer;
        std::function<std::string()> getAccountKey;
        Engine::SettingsStore* settingsStore = nullptr;
    };
    void SetServices(Services services) { services_ = std::move(services); }

    SoulWeaponInventoryPopup* inventoryPopup = nullptr;
    SoulWeaponSummonResultPopup* resultPopup = nullptr;

    static SoulWeaponSelectionPopup& Build(Engine::Transform& parent);

    // The pending offers: three weapons while a summon waits for an answer, three empty ones otherwise.
    std::vector<SoulWeapon> currentSoulWeaponSelections = std::vector<SoulWeapon>(kSelectionCount);
    std::array<Engine::Handle<SoulWeaponDetailIndex>, kSelectionCount> soulWeaponSelectionIndices;
    // Per row: shown, selected (its confirm area), some owned or party hero can wear it.
    std::array<bool, kSelectionCount> isRowShown{};
    std::array<bool, kSelectionCount> isRowSelected{};
    std::array<bool, kSelectionCount> isRowCanEquip{};
    int32_t maxRarity = 0;
    int32_t maxRarityIdx = 0;
    bool isInventoryStart = false;
    bool isContinue = false;
    std::string rerollCountText;
    bool isRerollButtonInteractable = false;
    bool isRerollAdMarkShown = false;

    // Stores the choices; raises ModifyCurrentSelectionsSoulWeapons.
    void SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger);
    // The text form: split at "," and read each weapon ("_" is an empty place).
    void SetCurrentSelections(std::string_view text, bool isTrigger);
    // The choices' texts joined by ",".
    std::string GetCurrentSelectionsString() const;

    // Starts a summon (one soul fire, three new offers) or shows the pending offers again.
    virtual void StartSelection();
    virtual void SetSelections(bool isNew);
    virtual void SetIndexSelected(int32_t idx);
    // Keeps row idx's offer (asking first when it is not a best offer).
    virtual void SelectionInner(int32_t idx, bool isAuto);
    // Declines all for the best rarity in soul powder, through row idx (asking by its tier).
    virtual void DisassembleInner(int32_t idx, bool isAuto);
    virtual void OnClickAutoSelectButton();
    virtual void OnClickGetWithSoulPowderButton();
    virtual void OnClickReRollButton();
    virtual void RerollCommonRoutine();
    virtual void UpdateRerollUI();
    // Stored per account under the account key and "_SoulWeaponIsContinue" (1 on, 0 off).
    virtual void SetIsContinue(bool value);
    virtual void LoadIsContinue();
    virtual void InvokeServerSync();
    virtual void ServerSync();

private:
    void ConfirmSelection(int32_t idx, bool isAuto);
    void DoDisassemble(int32_t idx, bool isAuto);
    void ConfirmPostProcess(int32_t idx, bool isDisassemble);
    bool IsRow(int32_t idx) const { return idx >= 0 && idx < kSelectionCount; }

    Services services_;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Kelvaran::Core
