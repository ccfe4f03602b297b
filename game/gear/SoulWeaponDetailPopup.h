#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/gear/GearStatLinks.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/holdings/RewardIcon.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/GeneralEvent.h"
#include "game/ui/CustomButton.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class SoulWeaponInventoryPopup;

// One held soul weapon: upgrade by press and hold with soul powder (one stat update per hold),
// equip it (inventory) or remove it (equipped), decompose it.
class SoulWeaponDetailPopup : public KelvaranPopup {
public:
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;

    static constexpr double kServerSyncDelaySeconds = 10.0;
    static constexpr int kUpgradeSound = 21;
    static constexpr int kUnEquipSound = 1;

    // Neighbours the popup calls; set by the scene's gear wiring.
    struct Services {
        SoulWeaponInventoryPopup* inventoryPopup = nullptr;
        // Battle power and max health around an upgrade run, their gaps, and the player's health ratio.
        GearStatLinks stats;
        std::function<void(std::string_view key)> showInfoToast;
        std::function<void(std::string_view key)> showErrorToast;
        std::function<void()> syncData;
        std::function<void()> uploadToServer;

        template <class F>
        void VisitLinks(F&& f) const {
            f("inventoryPopup", inventoryPopup);
            stats.VisitLinks(f);
            f("showInfoToast", showInfoToast);
            f("showErrorToast", showErrorToast);
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
        }
    };
    Services services;

    Engine::Handle<SoulWeaponDetailIndex> soulWeaponIndex;
    Engine::Handle<Engine::Text> decompositionAmountText;
    Engine::Handle<Engine::GameObject> equipButtonObj;
    Engine::Handle<Engine::GameObject> removeButtonObj;
    Engine::Handle<Engine::GameObject> maxLevelObj;
    Engine::Handle<CustomButton> upgradeButton;
    Engine::Handle<Engine::Text> upgradeButtonPriceText;
    Engine::Handle<RewardIcon> unEquipButtonProfileRewardIcon;
    Engine::Handle<Engine::Text> levelText;

    int32_t mappedIdx = 0;          // hero index of an equipped weapon, inventory index otherwise
    int32_t inventoryViewIdx = -1;  // the inventory cell; -1 for an equipped weapon
    bool isEquippedSoulWeapon = false;

    static SoulWeaponDetailPopup& Build(Engine::Transform& parent);

    void OnWFEvent(const GeneralEvent& generalEvent) override;
    void ClosePopup(bool playSound) override;

    virtual void OpenDetailPopup(const SoulWeapon& soulWeapon, bool isFromEquipped, int32_t mappingIdx, bool playSound,
                                 bool playAnim, int32_t currentWeaponInventoryIdx);
    // One level per call while the powder lasts and the top level is not reached.
    virtual void OnClickUpgradeButton();
    // The end of a run: modifiers, data event, save, upload later, gaps, "UPGRADE_COMPLETE".
    virtual void OnPointerUpUpgradeButton();
    // The inventory's party slots showing a weapon of the same kind, then the weapon's own place.
    virtual void UpdateRelatedEquipSlots();
    virtual void UpdateUpgradeButton();
    virtual void UpdateUIOnUpgrade();
    virtual void OnClickEquipButton();
    virtual void OnClickUnEquipButton();
    virtual void OnClickDecompositionButton();
    virtual void ServerSync();
    virtual void ResetBeforeBP();

    // The weapon shown, as stored now.
    const SoulWeapon& shownSoulWeapon() const;
    bool isUpgradeRunNoted() const { return _before.has_value(); }

private:
    void UpdateDecompositionText();

    // Battle power and max health noted at the first paid level of a run.
    std::optional<GearStatSnapshot> _before;
};

}  // namespace Kelvaran::Core
