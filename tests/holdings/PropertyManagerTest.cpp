/*
 * Checks the rules of the holdings: currencies, items and owned properties, their limits,
 * identifiers, upgrade costs and equipment slots. Tests set a state through the manager's setters,
 * usually with events off, then act and compare amounts, logged event lines or modifiers in the
 * stat hub. Replaced links record telemetry, offers and refreshes, or supply the specs that
 * equipped and owned items contribute. Amounts and slots live in the manager, so later steps
 * within a test build on earlier ones.
 */
#include "HoldingsFixture.h"

#include <limits>

namespace HoldingsTest {
namespace {

using Holdings = HoldingsFixture;

TEST_F(Holdings, SettersRaiseTheirEventsOnlyWhenAsked) {
    holdings->SetMonetary(MonetaryType::Diamond, 5, false);
    holdings->SetItem(ItemType::TraitPoint, 3, false);
    holdings->SetPropertyAmount(PropertyType::Relic, 12, 4, false);
    holdings->SetPropertyLevel(PropertyType::Relic, 12, 2, false, false);
    EXPECT_TRUE(events.lines.empty());

    holdings->SetMonetary(MonetaryType::DarkCube, 7, true);
    holdings->SetItem(ItemType::TraitPoint, 4, true);
    holdings->SetPropertyAmount(PropertyType::Relic, 12, 5, true);
    // The first flag registers the modifiers and the second raises the event, so this call
    // announces the level without touching the stat hub.
    holdings->SetPropertyLevel(PropertyType::Relic, 12, 3, false, true);
    holdings->EarnPropertyAmount(PropertyType::Hero, 7, 1, false);
    holdings->UsePropertyAmount(PropertyType::Relic, 12, 1);
    // Five lines for six calls: earning the hero copy had its event switched off. Using a copy
    // takes no flag and raises the same amount event as setting one.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"monetary:0:8", "data:1:4", "property:0:4/12", "property:1:4/12",
                                                      "property:0:4/12"}));
    EXPECT_EQ(holdings->GetPropertyAmount("HR_007"), 1);
    EXPECT_EQ(holdings->GetPropertyAmount("RL_012"), 4);
    // The diamond text shows 5 although its event was suppressed, so the display text does not
    // depend on the event.
    EXPECT_EQ(holdings->mainMonetaryTexts[1], "5");
}

TEST_F(Holdings, ItemListIsPaddedAndEveryIndexIsAnnounced) {
    holdings->SetItem(std::vector<int32_t>{1, 2, 3}, true);
    ASSERT_EQ(holdings->itemList.size(), 10u);
    EXPECT_EQ(holdings->GetItem(ItemType::HonorBox2), 3);
    EXPECT_EQ(holdings->GetItem(ItemType::DarkMemory), 0);
    // The seven padded places are announced along with the three given ones, so the last line
    // carries index 9.
    EXPECT_EQ(events.lines.size(), 10u);
    EXPECT_EQ(events.lines.back(), "data:1:9");

    holdings->SetItem(std::vector<int32_t>(12, 1), false);  // a damaged list: the extra entries are dropped
    EXPECT_EQ(holdings->itemList.size(), 10u);
}

TEST_F(Holdings, AmountsAreClampedNeverWrapped) {
    // One below the largest int32_t, so earning 5 would overflow if the sum were not limited
    // before it is stored.
    holdings->SetItem(ItemType::SoulPowder, std::numeric_limits<int32_t>::max() - 1, false);
    holdings->EarnItem(ItemType::SoulPowder, 5);
    EXPECT_EQ(holdings->GetItem(ItemType::SoulPowder), std::numeric_limits<int32_t>::max());

    holdings->SetItem(ItemType::TraitPoint, 2, false);
    holdings->UseItem(ItemType::TraitPoint, 5);
    EXPECT_EQ(holdings->GetItem(ItemType::TraitPoint), 0);

    holdings->SetMonetary(MonetaryType::Gold, 10, false);
    // Spending 25 out of 10 leaves 0. The use calls do not refuse an amount that is too high, so a
    // caller that must not undercharge has to compare first.
    holdings->UseMonetary(MonetaryType::Gold, 25, ChangeSourceType::UpgradeGrowth);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Gold), 0);
    holdings->SetMonetary(MonetaryType::Gold, -4, false);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Gold), 0);

    holdings->SetPropertyAmount(PropertyType::Weapon, 3, std::numeric_limits<int32_t>::max(), false);
    holdings->EarnPropertyAmount(PropertyType::Weapon, 3, 10, true);
    EXPECT_EQ(holdings->GetPropertyAmount(PropertyType::Weapon, 3), std::numeric_limits<int32_t>::max());

    // Heroes stop at level 60, so a stored 99 comes back as 60.
    holdings->SetPropertyLevel(PropertyType::Hero, 5, 99, false, false);
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Hero, 5), 60);
    // Indexes outside a kind change nothing.
    holdings->SetPropertyAmount(PropertyType::Wing, 25, 3, true);
    // Property numbers start at 1. Index 0 stands for no item, so it cannot hold an amount.
    holdings->SetPropertyAmount(PropertyType::Wing, 0, 3, true);
    EXPECT_EQ(holdings->GetPropertyAmount(PropertyType::Wing, 0), 0);
}

TEST_F(Holdings, EarningZeroOrLessDoesNothing) {
    int logged = 0;
    links.logDiamond = [&](auto&&...) { ++logged; };
    holdings->EarnMonetary(MonetaryType::Diamond, 0, ChangeSourceType::Mail);
    holdings->EarnItem(ItemType::HonorMedal, -3);
    // The event flag is on here, so the empty log shows that a gain of 0 returns before anything
    // is announced.
    holdings->EarnPropertyAmount(PropertyType::Hero, 3, 0, true);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(logged, 0);
    EXPECT_EQ(holdings->totalEarnedDiamond, 0);
}

TEST_F(Holdings, CurrencyTelemetryFollowsTheKind) {
    std::vector<std::string> records;
    links.logCurrencyChanged = [&](RewardType type, const std::string& source, const mpz_class& before,
                                   const mpz_class& change, const mpz_class& after) {
        records.push_back(std::to_string(static_cast<int>(type)) + " " + source + " " + before.get_str() + " " +
                          change.get_str() + " " + after.get_str());
    };
    links.logDiamond = [&](const std::string& source, const mpz_class&, const mpz_class& change, const mpz_class& after,
                           int64_t earned, int64_t used, int64_t) {
        records.push_back("diamond " + source + " " + change.get_str() + " " + after.get_str() + " " +
                          std::to_string(earned) + " " + std::to_string(used));
    };
    // Gold leaves no record at all. Diamonds go to their own log with running totals, and the
    // other kinds used here go to the general one.
    holdings->EarnMonetary(MonetaryType::Gold, 100, ChangeSourceType::StageEnemy);
    holdings->EarnMonetary(MonetaryType::Diamond, 50, ChangeSourceType::Mail);
    holdings->UseMonetary(MonetaryType::Diamond, 20, ChangeSourceType::Summon);
    holdings->EarnMonetary(MonetaryType::Feather, 3, ChangeSourceType::Coupon);
    // Dark cubes gained from stage enemies are not recorded one by one, but the balance does grow:
    // the later use is logged as 9 before, -4 and 5 after, and the earned total reaches 9.
    holdings->EarnMonetary(MonetaryType::DarkCube, 9, ChangeSourceType::StageEnemy);
    holdings->UseMonetary(MonetaryType::DarkCube, 4, ChangeSourceType::DarkCubeSummon);
    EXPECT_EQ(records, (std::vector<std::string>{"diamond Mail 50 50 50 0", "diamond Summon -20 30 50 20",
                                                 "21 Coupon 0 3 3", "24 DarkCubeSummon 9 -4 5"}));
    EXPECT_EQ(holdings->totalEarnedDarkCube, 9);
}

TEST_F(Holdings, DarkCubeMillionsEnrolOneOfferPerGain) {
    std::vector<std::string> offers;
    links.lastServerTime = [] { return std::string("last"); };
    // The answer reports failure with an empty time, so the offers must carry the last known
    // server time.
    links.getServerTime = [](auto answer) { answer(false, ""); };
    links.enrollEventTokenOffer = [&](int32_t step, const std::string& time) {
        offers.push_back(std::to_string(step) + "@" + time);
    };
    // One short of a million, so the next cube reaches 1,000,000 and enrols step 1. Setting the
    // total enrols nothing by itself.
    holdings->SetTotalEarnedDarkCube(999'999);
    holdings->EarnMonetary(MonetaryType::DarkCube, 1, ChangeSourceType::StageEnemy);
    holdings->SetTotalEarnedDarkCube(1'500'000);
    // 1,500,000 + 1,700,000 = 3,200,000 passes both two and three million, yet a single offer is
    // made, for the highest step. The 10 cubes after it stay within the same million.
    holdings->EarnMonetary(MonetaryType::DarkCube, 1'700'000, ChangeSourceType::Mail);
    holdings->EarnMonetary(MonetaryType::DarkCube, 10, ChangeSourceType::Mail);
    EXPECT_EQ(offers, (std::vector<std::string>{"1@last", "3@last"}));
}

TEST_F(Holdings, DiamondAbuseIsReportedAtTheFirstMismatchOnly) {
    int reports = 0;
    links.logAbuse = [&](auto&&...) { ++reports; };
    holdings->EarnMonetary(MonetaryType::Diamond, 100, ChangeSourceType::Mail);
    holdings->ReCalculateDiamondAbusingScore();
    EXPECT_EQ(holdings->diamondAbusingScore, 0);
    // SetMonetary changes the balance but not the earned total, so 100 earned against 300 held
    // gives a score of -200.
    holdings->SetMonetary(MonetaryType::Diamond, 300, true);  // 200 from nowhere
    holdings->ReCalculateDiamondAbusingScore();
    EXPECT_EQ(holdings->diamondAbusingScore, -200);
    // The gap grows further, but the report count stays at 1 because the first mismatch has
    // already been reported.
    holdings->SetMonetary(MonetaryType::Diamond, 400, true);
    holdings->ReCalculateDiamondAbusingScore();
    EXPECT_EQ(reports, 1);
}

TEST_F(Holdings, HonourLevelsAndBoxCaps) {
    struct Case {
        int32_t medals;
        int32_t level;
    };
    // Pairs on both sides of a threshold: 100 medals is the first count for level 2 and 227,800
    // the first for level 30, beyond which more medals add no level.
    for (const Case c : {Case{99, 1}, Case{100, 2}, Case{227'799, 29}, Case{227'800, 30}, Case{900'000, 30}}) {
        holdings->SetItem(ItemType::HonorMedal, c.medals, false);
        EXPECT_EQ(holdings->GetCurrentHonorLevel(), c.level) << c.medals;
    }
    EXPECT_EQ(KelvaranPropertyManager::GetHonorBoxMaxCount(1, 15), 10);
    EXPECT_EQ(KelvaranPropertyManager::GetHonorBoxMaxCount(2, 15), 5);
    EXPECT_EQ(KelvaranPropertyManager::GetHonorBoxMaxCount(3, 15), 0);

    holdings->SetItem(ItemType::HonorMedal, 19'800, false);  // level 15
    // 12 is above the cap of 10 that box 1 has at level 15. Refilling raises a box to its cap, as
    // with box 2 going from 0 to 5, and leaves a larger stock alone.
    holdings->SetItem(ItemType::HonorBox1, 12, false);
    holdings->RefillAllHonorBox();
    EXPECT_EQ(holdings->GetItem(ItemType::HonorBox1), 12);  // never lowered
    EXPECT_EQ(holdings->GetItem(ItemType::HonorBox2), 5);
    EXPECT_EQ(holdings->GetItem(ItemType::HonorBox3), 0);
}

TEST_F(Holdings, IdentifiersAndTiers) {
    EXPECT_EQ(KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType::Hero, 7), "HR_007");
    EXPECT_EQ(KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType::BasicSkill, 5), "SB_005");
    EXPECT_EQ(KelvaranPropertyManager::GetPropertyIdByIdx(static_cast<PropertyType>(9), 5), "");
    // An unknown prefix gives index 0, which is no item. The Weapon kind beside it is just a
    // default, so callers have to look at the index before using the kind.
    EXPECT_EQ(KelvaranPropertyManager::GetPropertyTypeAndIdx("XX_012"), std::make_pair(PropertyType::Weapon, 0));
    EXPECT_EQ(KelvaranPropertyManager::GetPropertyTypeAndIdx("WG_024"), std::make_pair(PropertyType::Wing, 24));
    EXPECT_EQ(KelvaranPropertyManager::GetPropertyIdx(""), 0);
    EXPECT_EQ(KelvaranPropertyManager::GetRewardType(static_cast<PropertyType>(9)), RewardType::Etc);

    struct Case {
        PropertyType kind;
        int32_t idx;
        int32_t level;
        int32_t tier;
    };
    // A hero's tier comes from its level, one more for every ten: 9 gives 1, 10 gives 2, 60 gives
    // 7, and level 0 has no tier. The other kinds take theirs from the index, and weapons change
    // tier between 24 and 25.
    for (const Case c : {Case{PropertyType::Relic, 8, 0, 1}, Case{PropertyType::Relic, 25, 0, 7},
                         Case{PropertyType::Wing, 24, 0, 6}, Case{PropertyType::Weapon, 24, 0, 6},
                         Case{PropertyType::Weapon, 25, 0, 7}, Case{PropertyType::Hero, 1, 9, 1},
                         Case{PropertyType::Hero, 1, 10, 2}, Case{PropertyType::Hero, 1, 60, 7},
                         Case{PropertyType::Hero, 1, 0, 0}}) {
        EXPECT_EQ(KelvaranPropertyManager::GetPropertyTier(c.kind, c.idx, c.level), c.tier)
            << static_cast<int>(c.kind) << " " << c.idx << " " << c.level;
    }
    // The reverse of the hero rule: tier 3 starts at level 20. Tier 1 needs level 1 and not 0,
    // because a hero at level 0 has no tier.
    EXPECT_EQ(KelvaranPropertyManager::GetNeedLevelForHeroTier(1), 1);
    EXPECT_EQ(KelvaranPropertyManager::GetNeedLevelForHeroTier(3), 20);
}

TEST_F(Holdings, UpgradesFollowTheCopyCosts) {
    // Levels 1 to 6 need 1, 1, 2, 2, 3, 3 copies after the first.
    EXPECT_EQ(KelvaranPropertyManager::GetUpgradeInfo(PropertyType::Weapon, 0, 4), std::make_pair(3, 3));
    // Going from 998 to 999 costs the capped 15, and the last step to 1000 is free, so 15 copies
    // buy two levels.
    EXPECT_EQ(KelvaranPropertyManager::GetUpgradeInfo(PropertyType::Weapon, 998, 15), std::make_pair(1000, 15));
    EXPECT_EQ(KelvaranPropertyManager::GetUpgradeInfo(PropertyType::Weapon, 999, 0), std::make_pair(1000, 0));
    // By the fixture's rule level 59 costs 60. The remaining 940 are not spent because 60 is the
    // highest hero level.
    EXPECT_EQ(KelvaranPropertyManager::GetHeroUpgradeInfo(59, 1000), std::make_pair(60, 60));

    holdings->SetPropertyAmount(PropertyType::Armor, 2, 1, false);
    EXPECT_TRUE(holdings->IsPropertyUpgradable(PropertyType::Armor, 2));
    EXPECT_TRUE(holdings->IsPropertyUpgradable(PropertyType::Armor));
    // At level 3 the next step costs 2 copies and one is held, so the same stock that was enough
    // at level 0 no longer is.
    holdings->SetPropertyLevel(PropertyType::Armor, 2, 3, false, false);
    EXPECT_FALSE(holdings->IsPropertyUpgradable(PropertyType::Armor, 2));

    const auto& table = KelvaranPropertyManager::upgradeCountPartialSumTable();
    // One entry per level from 0 to 1000, which lets the copies between two levels be found by a
    // subtraction.
    ASSERT_EQ(table.size(), 1001u);
    // Exactly the copies still needed from level 3 to 1000. Using one of them takes the relic
    // below full, which pins the limit to the single copy.
    holdings->SetPropertyAmount(PropertyType::Relic, 1, static_cast<int32_t>(table[1000] - table[3]), false);
    holdings->SetPropertyLevel(PropertyType::Relic, 1, 3, false, false);
    EXPECT_TRUE(holdings->IsFullOfCountProperty(PropertyType::Relic, 1));
    holdings->UsePropertyAmount(PropertyType::Relic, 1, 1);
    EXPECT_FALSE(holdings->IsFullOfCountProperty(PropertyType::Relic, 1));
}

TEST_F(Holdings, TheEquipmentListOpensWithItem24AtLevel100) {
    EXPECT_EQ(holdings->GetPropertyShowCnt(PropertyType::Weapon), 24);
    holdings->SetPropertyLevel(PropertyType::Weapon, 24, 100, false, false);
    EXPECT_EQ(holdings->GetPropertyShowCnt(PropertyType::Weapon), 32);
    EXPECT_EQ(holdings->GetPropertyShowCnt(PropertyType::Armor), 24);
}

// Adds equipment whose Health is 100 per level, so a total in the stat hub shows which level was
// registered. Popup refreshes are recorded separately from events, because the two have their own
// flags.
struct EquipFixture : HoldingsFixture {
    std::vector<std::string> refreshed;
    EquipFixture() {
        // One Add of Health per level of the equipped item.
        links.equipSpecs = [](PropertyType, int32_t, int32_t level) {
            return std::vector<SpecBuff>{Spec(BuffType::PlayerOnlyBuff, 1, std::to_string(level * 100).c_str())};
        };
        links.refreshPopups = [this](DataEventType type, const std::string& extra) {
            refreshed.push_back(std::to_string(static_cast<int>(type)) + ":" + extra);
        };
    }
};

TEST_F(EquipFixture, EquippingArmourKeepsTheHealthRatio) {
    double restored = -1;
    // The player is at half health. Equipping must hand the same ratio back after the maximum
    // changes, so that health moves in proportion to it.
    links.playerHealthRatio = [] { return std::optional<double>(0.5); };
    links.restorePlayerHealthRatio = [&](double ratio) { restored = ratio; };
    std::vector<std::string> gaps;
    links.showMaxHealthGap = [&](const BigDecimal& before, const BigDecimal& after) {
        gaps.push_back(before.ToString() + ">" + after.ToString());
    };
    holdings->SetPropertyLevel(PropertyType::Armor, 4, 2, true, false);
    holdings->SetEquippedProperty(PropertyType::Armor, 4, 0, true, true);
    EXPECT_EQ(spec->maxHealth().ToString(), "200");
    EXPECT_DOUBLE_EQ(restored, 0.5);
    EXPECT_EQ(gaps, (std::vector<std::string>{"0>200"}));
    EXPECT_EQ(events.lines.back(), "data:18:EA_004");

    // Item 0 empties the slot: the modifier goes and an event with EA_000 is still raised. The
    // refresh flag is off, so the recorded refreshes stay at one.
    holdings->SetEquippedProperty(PropertyType::Armor, 0, 0, false, true);
    EXPECT_FALSE(spec->HasBuff("PROPERTY_ARMOR_EQUIP"));
    EXPECT_EQ(events.lines.back(), "data:18:EA_000");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"18:EA_004"}));
}

TEST_F(EquipFixture, RelicSlotsAndRemovingWhatIsNotEquipped) {
    holdings->SetPropertyLevel(PropertyType::Relic, 3, 1, false, false);
    holdings->SetEquippedProperty(PropertyType::Relic, 3, 2, false, true);
    EXPECT_EQ(holdings->IsEquippedRelic(3), 2);
    EXPECT_TRUE(spec->HasBuff("PROPERTY_RELIC_EQUIP2"));
    EXPECT_EQ(events.lines.back(), "data:19:2/RL_003");

    const size_t eventsBefore = events.lines.size();
    // Relic 9 is in no slot, and the position returned for it names none. Emptying that position
    // must leave the slots and the log as they were.
    holdings->SetEquippedProperty(PropertyType::Relic, 0, holdings->IsEquippedRelic(9), false, true);
    EXPECT_EQ(events.lines.size(), eventsBefore);
    EXPECT_EQ(holdings->equippedRelics, (std::vector<int32_t>{0, 0, 3, 0, 0}));

    // Levelling an equipped relic re-registers both its own and its slot's modifiers.
    links.ownSpecs = [](PropertyType, int32_t, int32_t) {
        return std::vector<SpecBuff>{Spec(BuffType::PlayerOnlyBuff, 0, "7")};
    };
    // The slot's Health becomes 500 and not 600, so the 100 registered at level 1 was replaced
    // under its key instead of being added to.
    holdings->SetPropertyLevel(PropertyType::Relic, 3, 5, true, false);
    EXPECT_EQ(spec->health().ToString(), "500");
    EXPECT_EQ(spec->GetPlayerOnlyBuffStat(PlayerOnlyBuff::Power).ToString(), "7");
    EXPECT_TRUE(spec->HasBuff("PROPERTY_RELIC_PASSIVE3"));

    // Just the first five entries fit the five slots; the rest, including the invalid 99, are
    // dropped. The change is announced once as "All".
    holdings->SetEquippedRelics({1, 2, 3, 4, 5, 6, 99}, true);
    EXPECT_EQ(holdings->equippedRelics, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(events.lines.back(), "data:19:All");
    // An index that no wing has becomes 0, an empty slot, and the short list is filled up to
    // three.
    holdings->SetEquippedWings({99, 2}, false);
    EXPECT_EQ(holdings->equippedWings, (std::vector<int32_t>{0, 2, 0}));
}

TEST_F(Holdings, AHeroLevelRegistersItsPassiveAndItsPartyPower) {
    std::vector<std::string> party;
    links.heroPassiveSpecs = [](int32_t, int32_t) { return std::vector<SpecBuff>{Spec(BuffType::PlayerOnlyBuff, 0, "1")}; };
    links.heroAttributeSpecs = [](int32_t, int32_t level) {
        return std::vector<SpecBuff>{Spec(BuffType::SynergyAttribute, 3, std::to_string(level).c_str())};
    };
    // Position -1 means the hero is not in the party. Hero 5 therefore gets its passive modifier
    // but neither party power nor a party notice.
    links.partyPosition = [](int32_t hero) { return hero == 24 ? 0 : -1; };
    links.partyHeroLevelChanged = [&](int32_t p, int32_t hero, int32_t level) {
        party.push_back(std::to_string(p) + "/" + std::to_string(hero) + "/" + std::to_string(level));
    };
    holdings->SetPropertyLevel(PropertyType::Hero, 24, 3, true, true);
    holdings->SetPropertyLevel(PropertyType::Hero, 5, 2, true, true);
    EXPECT_TRUE(spec->HasBuff("PROPERTY_HERO_PASSIVE24_TIER"));
    EXPECT_TRUE(spec->HasBuff("PROPERTY_HERO_PASSIVE5_TIER"));
    EXPECT_TRUE(spec->HasBuff("PROPERTY_HERO_EQUIP_JOINED_0"));
    EXPECT_EQ(party, (std::vector<std::string>{"0/24/3"}));
    // The stat rests at 1.0 and hero 24 adds its level, 3. Removing the power of position 0 brings
    // it back to 1.0.
    EXPECT_DOUBLE_EQ(spec->GetSynergyAttributeStat(SynergyAttribute::Fire), 4.0);
    holdings->RemoveJoinedHeroAttributePower(0);
    EXPECT_DOUBLE_EQ(spec->GetSynergyAttributeStat(SynergyAttribute::Fire), 1.0);

    // Both heroes have a level, so the shadow mark alone keeps hero 5 out of the list.
    links.isShadowHero = [](int32_t hero) { return hero == 5; };
    EXPECT_EQ(holdings->GetExpEarnableHeroList(), (std::vector<int32_t>{24}));
}

TEST_F(Holdings, InitPropertiesKeepsItemsAndSlots) {
    holdings->SetMonetary(MonetaryType::Gold, 50, false);
    holdings->SetItem(ItemType::TraitPoint, 2, false);
    holdings->SetPropertyLevel(PropertyType::Wing, 2, 4, false, false);
    holdings->SetEquippedWings({2, 0, 0}, false);
    holdings->InitProperties();
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Gold), 0);
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Wing, 2), 0);
    EXPECT_EQ(holdings->GetItem(ItemType::TraitPoint), 2);
    // The slot still names wing 2 although its level is now 0, so code reading the slots after a
    // reset can meet an equipped item without a level.
    EXPECT_EQ(holdings->equippedWings[0], 2);
}

}  // namespace
}  // namespace HoldingsTest
