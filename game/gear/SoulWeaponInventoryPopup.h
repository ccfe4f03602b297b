#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Transform.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulFireGaugeView.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The soul-weapon inventory screen's operations that other screens call: the soul-powder exchange
// and clearing the new marks. (The grid, the party slots and the all-heroes view come with the
// inventory screen.)
class SoulWeaponInventoryPopup : public KelvaranPopup, public SoulFireGaugeView {
public:
    static constexpr int64_t kPowderPerSoulFire = 3000;

    // The holdings' soul powder and soul fire (ItemType SoulPowder and SoulFire), and the rewards
    // popup that shows the soul fire earned. Set by their owners.
    std::function<int64_t()> getSoulPowder;
    std::function<void(int64_t amount)> useSoulPowder;
    std::function<void(int64_t amount)> earnSoulFire;
    std::function<void(int64_t soulFire)> showSoulFireReward;

    static SoulWeaponInventoryPopup& Build(Engine::Transform& parent);

    // One hero of the all-heroes view: its weapon, its element and class (-1 when not known) and
    // the add-from-inventory button of an empty slot, on when some inventory weapon fits.
    struct HeroRow {
        SoulWeapon weapon;
        int32_t heroElem = -1;
        int32_t heroClass = -1;
        bool isInventoryAddButtonShown = false;
        bool isInventoryAddButtonOn = false;
    };
    // By hero index (entry 0 belongs to no hero).
    std::vector<HeroRow> heroRows = std::vector<HeroRow>(81);
    // A hero's element (1 to 10) and class (11 to 18); HeroSynergyFromAssets reads the hero table.
    std::function<std::pair<int32_t, int32_t>(int32_t heroIdx)> getHeroSynergy;
    static std::pair<int32_t, int32_t> HeroSynergyFromAssets(int32_t heroIdx);

    // Equip mode: the heroes that can wear the chosen weapon offer their slots.
    bool isEquipMode = false;
    std::string soulPowderText;  // the soul powder held, in letter units

    // Some inventory weapon fits a hero of that element and class.
    bool HasAtLeastOneSoulWeapon(int32_t heroElem, int32_t heroClass) const;
    // Some party hero or owned hero could wear the weapon.
    bool CanEquipSoulWeapon(const SoulWeapon& soulWeapon) const;
    // Inventory equip mode: the inventory weapons that fit that hero offer themselves; false (and no
    // mode) when none fits.
    int32_t inventoryEquipTargetHero = 0;  // 0: not in this mode
    bool EnterInventoryEquipMode(int32_t heroIdx, int32_t heroElem, int32_t heroClass);
    // Enters equip mode for the weapon; false when no hero fits it.
    bool EnterEquipMode(const SoulWeapon& soulWeapon);
    void ExitEquipMode();  // both modes
    // Every hero row from the equipped weapons and the inventory.
    void UpdateAllSoulWeaponHeroIndices();
    void UpdateSoulPowderUI();

    // Uses 3000 x count soul powder and earns count soul fire, then shows it; refused (false) for a
    // count of 0 or less or when the powder held is short.
    bool ExchangeSoulPowderInnerRoutine(int32_t count);
    // The exchange button: with n = powder / 3000 above 0 the player confirms, then one exchange
    // happens at once and more are chosen on the slider; with none the information popup says
    // what one soul fire takes (as the information button does).
    void OnClickExchangeSoulPowderButton();
    void OnClickSoulPowderInfoButton();
    // Every inventory weapon loses its new mark (without a data event: the mark is not worth an
    // upload; it is saved with the next change of the inventory).
    void TurnOffAllInventorySlotNotifications();
};

}  // namespace Kelvaran::Core
