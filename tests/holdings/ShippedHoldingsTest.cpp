/*
 * Loads the shipped game data, wires the holdings links to it as the game does, and checks that
 * collectibles, growth, traits and rewards work together on the real tables. Property and growth
 * calls go in first, and the modifiers they cause are then looked up in the spec manager by key.
 * The sections share one runtime and one set of links, so later steps build on the holdings left
 * by earlier ones. Links must be reset and wired before the managers that use them are created.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/GrowthPopup.h"
#include "game/assembly/HoldingsWiring.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/RewardManager.h"

namespace {

using namespace Kelvaran::Core;

// The holdings, growth and traits over the shipped game data, linked as the game links them.
TEST(ShippedHoldings, TheShippedTablesFeedEveryModifierSource) {
    Kelvaran::CORE_CONFIG::ResetFilledCounts();
    Engine::Runtime runtime;
    KelvaranAssetManager& assets = runtime.activeScene().CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
    ASSERT_FALSE(assets.InitializationError());
    ASSERT_FALSE(assets.InitializeOnMainScene());
    HoldingsLinks& links = HoldingsLinks::Current();
    // The links are shared through Current(), so leftovers are wiped first. Doing this after the
    // wiring calls would remove what they had just linked.
    links = HoldingsLinks{};
    HoldingsWiring::LinkAssetRegistry(links);
    HoldingsWiring::LinkHeroesAndStages(links);
    KelvaranSpecManager& spec = runtime.activeScene().CreateGameObject("Spec").AddComponent<KelvaranSpecManager>();
    KelvaranPropertyManager& holdings =
        runtime.activeScene().CreateGameObject("Holdings").AddComponent<KelvaranPropertyManager>();
    KelvaranGrowthManager& growth = runtime.activeScene().CreateGameObject("Growth").AddComponent<KelvaranGrowthManager>();

    // Owning and equipping collectibles.
    holdings.SetPropertyLevel(PropertyType::Weapon, 1, 5, true, false);
    holdings.SetEquippedProperty(PropertyType::Weapon, 1, 0, false, false);
    holdings.SetPropertyLevel(PropertyType::Relic, 2, 3, true, false);
    holdings.SetEquippedProperty(PropertyType::Relic, 2, 0, false, false);
    holdings.SetPropertyLevel(PropertyType::Hero, 24, 1, true, false);
    // The test adds none of these modifiers itself; they must follow from the level and equip
    // calls above. The hero is owned but not equipped, and its key carries its index, 24.
    for (const char* key : {"PROPERTY_WEAPON_PASSIVE", "PROPERTY_WEAPON_EQUIP", "PROPERTY_RELIC_PASSIVE",
                            "PROPERTY_RELIC_PASSIVE2", "PROPERTY_RELIC_EQUIP0", "PROPERTY_HERO_PASSIVE24_TIER"}) {
        // Presence is asserted first because the next check dereferences the list that GetBuffs
        // returns.
        ASSERT_TRUE(spec.HasBuff(key)) << key;
        EXPECT_FALSE(spec.GetBuffs(key)->empty()) << key;
    }
    EXPECT_TRUE(holdings.IsFullOfCountProperty(PropertyType::Weapon, 1) == false);

    // Gold growth: every stat prices its first level and registers its modifier.
    GrowthPopup& popup = GrowthPopup::Build(runtime.activeScene().CreateGameObject("Canvas").transform());
    runtime.RunFrame();
    // Growth numbers start at 1 and index growthEntries directly, so slot 0 is not read here.
    for (int32_t n = 1; n <= KelvaranGrowthManager::kGrowthCount; ++n) {
        GrowthEntry& entry = *popup.growthEntries[static_cast<size_t>(n)];
        ASSERT_EQ(entry.growthIdx, n);
        // The price is read before the level is set to 1, so it is the cost of the first level.
        // Having no price ends the test, since the value is dereferenced next.
        const auto price = entry.GetCurrentPrice();
        ASSERT_TRUE(price.has_value()) << n;
        EXPECT_GT(*price, 0) << n;
        EXPECT_GE(entry.growthSpec.priceMultiplier, 1.0) << n;  // a lower one would sell levels above 20 for nothing
        growth.SetGrowthLevel(n, 1, true, false);
        EXPECT_TRUE(spec.HasBuff(KelvaranGrowthManager::GetGrowthBuffKey(n))) << n;
    }

    // Traits: the first node is open, and buying it spends its fee.
    ASSERT_FALSE(assets.traitEntryInfos().empty());
    popup.SetTraitLevel(std::vector<int32_t>{}, false);
    popup.UpdateAllTraitEntries();
    EXPECT_EQ(popup.traitEntries[0].traitEntryStatus, TraitEntryStatus::CanUpgrade);
    EXPECT_EQ(popup.FindLatestTraitIndex(), 0);
    // Ten points are put in so the fee can be paid, and ShowTraitDetail then selects the trait
    // that the upgrade button acts on.
    holdings.SetItem(ItemType::TraitPoint, 10, false);
    popup.ShowTraitDetail(0);
    popup.OnClickTraitUpgradeButton();
    EXPECT_EQ(popup.traitLevels[0], 1);
    // The expected fee is computed from the tier in the loaded table, so the check follows the
    // data instead of a fixed number.
    EXPECT_EQ(holdings.GetItem(ItemType::TraitPoint), 10 - GrowthPopup::GetUpgradeFee(assets.traitEntryInfos()[0].traitTier, 1));
    EXPECT_TRUE(spec.HasBuff("TR_000"));

    // Rewards name their products through the registry.
    RewardManager& rewards = runtime.activeScene().CreateGameObject("Rewards").AddComponent<RewardManager>();
    // Weapon 2 has not been touched so far, so its amount must equal the granted 3.
    ASSERT_TRUE(rewards.GetRewardByStr("EquipWeapon/3/EW_002,Gold/100", ChangeSourceType::Mail, false).ok());
    EXPECT_EQ(holdings.GetPropertyAmount(PropertyType::Weapon, 2), 3);
    // Clears the shared links again so that this test's wiring does not carry over into the next
    // one.
    links = HoldingsLinks{};
}

}  // namespace
