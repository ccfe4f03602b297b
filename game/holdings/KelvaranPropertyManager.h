#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/ItemType.h"
#include "game/common/MonetaryType.h"
#include "game/common/PropertyType.h"
#include "game/common/RewardType.h"
#include "game/common/ChangeSourceType.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Everything the player owns: nine currencies, ten counted items, the copies and levels of every
// collectible of the seven kinds and the equipped weapon, armour, relics and wings. Every setter takes
// isTrigger: true raises the data event that saves the value. Owning, levelling and equipping register
// their stat modifiers in the stat hub.
//
// Amounts never wrap: currencies never go below 0, 32-bit counts stay within 0 and the largest int, and
// the 64-bit ledgers saturate. Spending more than is held is a caller error: it is logged and the
// holding stops at 0.
class KelvaranPropertyManager : public Wrenfold::Tools::WFSingleton<KelvaranPropertyManager> {
public:
    static constexpr int32_t kPropertyKindCount = 7;
    static constexpr int32_t kMonetaryCount = 9;
    static constexpr int32_t kItemCount = 10;
    static constexpr int32_t kRelicSlots = 5;
    static constexpr int32_t kWingSlots = 3;
    static const std::array<std::string, 7> PROPERTY_EQUIP_SPEC_PREFIX;
    static const std::array<std::string, 7> PROPERTY_PASSIVE_SPEC_PREFIX;

    std::array<std::string, 2> mainMonetaryTexts;  // HUD texts of gold and diamonds
    // The HUD counters of gold (0) and diamonds (1): their texts, their pulse animations (restarted when a
    // flying pick-up arrives) and their positions (the pick-ups' targets). Set by the HUD's builder.
    std::array<Engine::Handle<Engine::Text>, 2> mainMonetaryTextWidgets;
    std::array<Engine::Handle<Engine::TweenAnimation>, 2> mainMonetaryAnims;
    std::array<Engine::Handle<Engine::RectTransform>, 2> mainMonetaryRectTransforms;
    std::vector<mpz_class> monetaryList;
    std::vector<std::vector<int32_t>> propertyList;       // copies held, by kind and index
    std::vector<std::vector<int32_t>> propertyLevelList;  // levels, 0 = not owned
    std::vector<int32_t> itemList;
    int32_t equippedWeapon = 0;
    int32_t equippedArmor = 0;
    std::vector<int32_t> equippedRelics;
    std::vector<int32_t> equippedWings;  // slot 0 the leader, 1 and 2 the followers
    int64_t usedDiamond = 0;
    int64_t totalEarnedDiamond = 0;
    int64_t diamondAbusingScore = 0;
    int64_t totalEarnedDarkCube = 0;
    // Every hero a summon can give is owned; the hero summon then gives copies only.
    bool haveAllHeroesBySummon = false;

    KelvaranPropertyManager();
    void OnCreate() override;

    // Entry L: the copies that raising a non-hero item from level 0 to L consumes.
    static const std::vector<int64_t>& upgradeCountPartialSumTable();
    static void RebuildUpgradeCountPartialSumTable();

    virtual bool IsFullOfCountProperty(PropertyType kind, int32_t idx) const;
    virtual int32_t GetCurrentHonorLevel() const;
    virtual void RefillAllHonorBox();
    virtual bool IsPropertyUpgradable(PropertyType kind, int32_t idx) const;
    virtual bool IsPropertyUpgradable(PropertyType kind) const;
    virtual int32_t IsEquippedRelic(int32_t relicIdx) const;
    virtual int32_t IsEquippedWing(int32_t wingIdx) const;
    virtual void SetEquippedProperty(PropertyType kind, int32_t idx, int32_t slot, bool isShowBattleGap, bool isTrigger);
    virtual void SetEquippedRelics(const std::vector<int32_t>& relics, bool isTrigger);
    virtual void SetEquippedWings(const std::vector<int32_t>& wings, bool isTrigger);

    virtual mpz_class GetMonetary(MonetaryType type) const;
    virtual void SetMonetary(MonetaryType type, mpz_class amount, bool isTrigger);
    virtual void EarnMonetary(MonetaryType type, const mpz_class& amount, ChangeSourceType source);
    virtual void UseMonetary(MonetaryType type, const mpz_class& amount, ChangeSourceType source);

    virtual int32_t GetItem(ItemType type) const;
    virtual void SetItem(std::vector<int32_t> items, bool isTrigger);
    virtual void SetItem(ItemType type, int32_t count, bool isTrigger);
    virtual void EarnItem(ItemType type, int32_t count);
    virtual void UseItem(ItemType type, int32_t count);

    virtual int32_t GetPropertyAmount(PropertyType kind, int32_t idx) const;
    virtual int32_t GetPropertyAmount(std::string_view propertyId) const;
    virtual void SetPropertyAmount(PropertyType kind, int32_t idx, int32_t copies, bool isTrigger);
    virtual void SetPropertyAmount(PropertyType kind, const std::vector<int32_t>& copies, bool isTrigger);
    virtual void EarnPropertyAmount(PropertyType kind, int32_t idx, int32_t copies, bool isTrigger);
    virtual void UsePropertyAmount(PropertyType kind, int32_t idx, int32_t copies);

    virtual int32_t GetPropertyLevel(PropertyType kind, int32_t idx) const;
    virtual int64_t GetPropertyTotalLevel(PropertyType kind) const;
    virtual int32_t GetPropertyLevel(std::string_view propertyId) const;
    virtual const std::vector<int32_t>& GetPropertyLevelList(PropertyType kind) const;
    virtual std::vector<int32_t> GetExpEarnableHeroList() const;
    // Sets haveAllHeroesBySummon once every hero of a summon pool is owned (cleared only with the holdings).
    virtual void SetHaveAllHeroesBySummon();
    virtual void SetPropertyLevel(PropertyType kind, int32_t idx, int32_t level, bool applySpec, bool isTrigger);
    virtual void UpdateJoinedHeroAttributePower(int32_t position, int32_t heroIdx, int32_t heroLevel);
    virtual void RemoveJoinedHeroAttributePower(int32_t position);
    virtual void SetPropertyLevel(PropertyType kind, const std::vector<int32_t>& levels, bool isTrigger);
    virtual void InitProperties();
    virtual int32_t GetPropertyShowCnt(PropertyType kind) const;
    virtual void ReCalculateDiamondAbusingScore();
    virtual void SetTotalEarnedDarkCube(int64_t value);
    virtual void SetTotalEarnedDiamond(int64_t value);
    virtual void SetUsedDiamond(int64_t value);
    virtual void SetDiamondAbusingScore(int64_t value);

    // Box t (1 to 3) at honour level L: min(10, max(0, L - 10t + 10)).
    static int32_t GetHonorBoxMaxCount(int32_t honorBoxType, int32_t honorLevel);
    static RewardType GetRewardType(PropertyType kind);
    // Many-level upgrade of a non-hero item: (reached level, copies used); changes nothing.
    static std::pair<int32_t, int32_t> GetUpgradeInfo(PropertyType kind, int32_t level, int32_t copies);
    static std::pair<int32_t, int32_t> GetHeroUpgradeInfo(int32_t level, int32_t experience);
    static std::vector<int32_t> GetNewEquippedRelics();
    static std::vector<int32_t> GetNewEquippedWings();
    static std::string GetPropertyIdByIdx(PropertyType kind, int32_t idx);
    static int32_t GetPropertyIdx(std::string_view propertyId);
    static std::pair<PropertyType, int32_t> GetPropertyTypeAndIdx(std::string_view propertyId);
    static PropertyType GetPropertyType(std::string_view propertyId);
    static std::vector<int32_t> GetEmptyPropertyList(PropertyType kind);
    static int32_t GetPropertyTier(PropertyType kind, int32_t idx, int32_t level);
    static int32_t GetNeedLevelForHeroTier(int32_t tier);
    // Items 1..n of a kind (24, 24, 32, 26, 26, 24, 80); 0 for a value outside the kinds.
    static int32_t GetPropertyCount(PropertyType kind);
    // Copies the next level costs: the hero level cost for heroes, else the upgrade count.
    static int32_t GetNextLevelCost(PropertyType kind, int32_t level);

private:
    bool IsValidItem(PropertyType kind, int32_t idx) const;
    void RegisterLevelSpecs(PropertyType kind, int32_t idx, int32_t level);
    void ShowGaps(const BigDecimal& beforeBP, const BigDecimal& beforeHP) const;
};

}  // namespace Kelvaran::Core
