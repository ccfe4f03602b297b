#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gear/SoulFireGaugeView.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponIcon.h"
#include "game/gear/SoulWeaponSelectionIndex.h"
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

    // Neighbours the window reaches; set by the scene's gear wiring.
    struct Services {
        SoulWeaponInventoryPopup* inventoryPopup = nullptr;
        SoulWeaponSummonResultPopup* resultPopup = nullptr;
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

        template <class F>
        void VisitLinks(F&& f) const {
            f("inventoryPopup", inventoryPopup);
            f("resultPopup", resultPopup);
            f("playRewardedAd", playRewardedAd);
            f("showNetworkFailure", showNetworkFailure);
            f("askConfirm", askConfirm);
            f("showSoulPowderReward", showSoulPowderReward);
            f("checkAndShowRatePopup", checkAndShowRatePopup);
            f("sendSummonSoulWeaponLog", sendSummonSoulWeaponLog);
            f("sendSelectSoulWeaponLog", sendSelectSoulWeaponLog);
            f("sendSoulPowderChangedLog", sendSoulPowderChangedLog);
            f("sendRerollAdWatchedLog", sendRerollAdWatchedLog);
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
            f("getAccountKey", getAccountKey);
            f("settingsStore", settingsStore);
        }
    };
    Services services;

    static SoulWeaponSelectionPopup& Build(Engine::Transform& parent);

    // The pending offers: three weapons while a summon waits for an answer, three empty ones otherwise.
    std::vector<SoulWeapon> currentSoulWeaponSelections = std::vector<SoulWeapon>(kSelectionCount);
    std::array<Engine::Handle<SoulWeaponSelectionIndex>, kSelectionCount> soulWeaponSelectionIndices;
    // Entry 0 shown while continue is off, entry 1 while it is on.
    std::array<Engine::Handle<Engine::GameObject>, 2> isContinueObjs;
    Engine::Handle<Engine::Text> rerollCountText;
    Engine::Handle<Engine::Image> rerollButtonIconImage;
    Engine::Handle<Engine::Button> rerollButton;
    Engine::Handle<Engine::GameObject> rerollAdIconObj;
    Engine::Handle<Engine::Text> getWithSoulPowderButtonText;
    Engine::Handle<SoulWeaponIcon> autoSelectionSoulWeaponIcon;
    bool isInventoryStart = false;
    int32_t maxRarity = 0;
    int32_t maxRarityIdx = 0;

    bool isContinue() const;

    // Stores the choices; raises ModifyCurrentSelectionsSoulWeapons.
    void SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger);
    // The text form: split at "," and read each weapon ("_" is an empty place). A text with a
    // weapon that is refused keeps the offers as they are (false).
    bool SetCurrentSelections(std::string_view text, bool isTrigger);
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
    void ShowContinue(bool value);
    bool IsRow(int32_t idx) const { return idx >= 0 && idx < kSelectionCount; }

    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Kelvaran::Core
