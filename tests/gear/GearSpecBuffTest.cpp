/*
 * Checks the buffs that runes and soul weapons work out to, and the keys under which their
 * managers register them in the stat hub. The first kind of test calls the calculation directly
 * and compares exact decimal values. The second kind gives a manager a recording hub, equips
 * something, applies it and reads the recorded map. Keys planted beforehand show that applying
 * also removes what no longer holds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/StatHubLink.h"
#include "game/common/PlayerOnlyBuff.h"

using namespace Kelvaran::Core;

namespace {

// Records what gear registers in the stat hub.
struct StatHubRecorder {
    // The lambdas keep this recorder's address, so it must stay in place for as long as a manager
    // can call the link.
    StatHubLink Link() {
        StatHubLink link;
        // Registering under a known key replaces the whole list, so applying again does not pile
        // buffs up.
        link.addBuff = [this](const std::string& key, std::vector<SpecBuff> buffs) { keys[key] = std::move(buffs); };
        link.removeBuff = [this](const std::string& key) { keys.erase(key); };
        return link;
    }
    std::map<std::string, std::vector<SpecBuff>> keys;
};

// The expected value is parsed from text, because a decimal such as 0.31 has no exact form as a
// double and the comparison allows no tolerance.
bool ValueIs(const SpecBuff& buff, const char* expected) {
    return BigDecimal::Compare(buff.buffValue, BigDecimal(std::string_view(expected))) == 0;
}

TEST(GearSpecBuffs, RuneModifiersMatchTheirExamples) {
    struct Case {
        int32_t idx, level;
        const char* value;
    };
    // Up to level 19 each level adds 0.01: 0.31 + 18 * 0.01 = 0.49. Level 20 brings an extra
    // factor: 0.50 * 1.1 = 0.55. At level 100 the factor has grown to 1.932612, and 1.30 *
    // 1.932612 = 2.5123956.
    for (const Case& c : {Case{1, 1, "0.31"}, Case{1, 19, "0.49"}, Case{1, 20, "0.55"}, Case{1, 100, "2.5123956"},
                          Case{36, 100, "6.5708808"}}) {
        SpecBuff buff = KelvaranRuneManager::GetRuneBaseSpecByLevel(c.idx, c.level);
        EXPECT_TRUE(ValueIs(buff, c.value)) << c.idx << "@" << c.level << " = " << buff.buffValue.ToString();
        EXPECT_EQ(buff.calcType, SpecBuffCalcType::Multiply);
    }
    EXPECT_EQ(KelvaranRuneManager::GetRuneBaseSpecByLevel(36, 1).enumIdx,
              static_cast<int32_t>(PlayerOnlyBuff::GoldEarningMultiplier));
    // Each player-only option at tier 100: 0.01 per tier for power and health, 0.015 for the others.
    struct OptionCase {
        ItemOptionType type;
        PlayerOnlyBuff stat;
        const char* value;
    };
    // The factor of level 100 applies to options as well: 100 * 0.01 * 1.932612 = 1.932612, and
    // 100 * 0.015 * 1.932612 = 2.898918.
    for (const OptionCase& c : {OptionCase{ItemOptionType::PowerMultiplier, PlayerOnlyBuff::PowerMultiplier, "1.932612"},
                                OptionCase{ItemOptionType::HealthMultiplier, PlayerOnlyBuff::HealthMultiplier, "1.932612"},
                                OptionCase{ItemOptionType::SpecialPowerMultiplier, PlayerOnlyBuff::SpecialPowerMultiplier, "2.898918"},
                                OptionCase{ItemOptionType::BasicSkillPowerMultiplier, PlayerOnlyBuff::BasicSkillPowerMultiplier, "2.898918"},
                                OptionCase{ItemOptionType::ActiveSkillPowerMultiplier, PlayerOnlyBuff::ActiveSkillPowerMultiplier, "2.898918"}}) {
        const SpecBuff buff = KelvaranRuneManager::GetRuneOptionSpecBuff(c.type, 100);
        EXPECT_TRUE(ValueIs(buff, c.value)) << static_cast<int>(c.type) << " = " << buff.buffValue.ToString();
        EXPECT_EQ(buff.buffType, BuffType::PlayerOnlyBuff) << static_cast<int>(c.type);
        EXPECT_EQ(buff.enumIdx, static_cast<int32_t>(c.stat)) << static_cast<int>(c.type);
    }
    SpecBuff fire = KelvaranRuneManager::GetRuneOptionSpecBuff(ItemOptionType::Fire, 40);
    EXPECT_EQ(fire.buffType, BuffType::SynergyAttribute);
    // With the other buff type this index belongs to a different enum than the player-only ones
    // above.
    EXPECT_EQ(fire.enumIdx, 3);
}

TEST(GearSpecBuffs, RuneSlotsRegisterUnderTheirKeys) {
    Engine::Runtime runtime;
    StatHubRecorder hub;
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    runes.links.statHub = hub.Link();
    // Fire has tier 0 and the second option has no type, so both are left out, even though the
    // latter carries a tier of 50.
    runes.EquipRune(1, EquippedRuneInfo(1, 1, {{ItemOptionType::Fire, 0}, {ItemOptionType::None, 50}, {ItemOptionType::Ice, 20}}),
                    false);
    hub.keys["EQUIPPED_RUNE_000"] = {};  // stale: an empty slot removes it
    runes.ApplyAllRuneSpec();
    EXPECT_FALSE(hub.keys.contains("EQUIPPED_RUNE_000"));
    ASSERT_TRUE(hub.keys.contains("EQUIPPED_RUNE_001"));
    EXPECT_EQ(hub.keys["EQUIPPED_RUNE_001"].size(), 2u);  // base and the Ice option only
    runes.UpgradeEquippedRune(1, true);
    // The upgrade registers the slot again without another apply call. Level 2 gives 0.31 + 0.01 =
    // 0.32, and the base buff comes first in the list.
    EXPECT_TRUE(ValueIs(hub.keys["EQUIPPED_RUNE_001"][0], "0.32"));

    EXPECT_TRUE(KelvaranRuneManager::IsRuneSlotUnlocked(1, 300));
    // The limit is inclusive: slot 5 is locked at 499 and open at 500. Slot 6 lies past the last
    // slot and stays locked even at 9999.
    EXPECT_FALSE(KelvaranRuneManager::IsRuneSlotUnlocked(5, 499));
    EXPECT_TRUE(KelvaranRuneManager::IsRuneSlotUnlocked(5, 500));
    EXPECT_FALSE(KelvaranRuneManager::IsRuneSlotUnlocked(6, 9999));
}

TEST(GearSpecBuffs, SoulWeaponModifiersOfTheWorkedExample) {
    SoulWeapon weapon(17, 4, 25, 55, 3, 90, {{ItemOptionType::Warrior, 77}, {ItemOptionType::HealthMultiplier, 51}},
                      false);
    const auto buffs = weapon.GetRealSpecBuffs();
    ASSERT_EQ(buffs.size(), 5u);
    // The numbers fit one pattern: 1.24 * (1 + 0.002 * 55) = 1.3764 here, and 0.31 in place of
    // 1.24 for the other four, with 3, 90, 77 and 51. For example 0.31 * 1.006 = 0.31186.
    EXPECT_TRUE(ValueIs(buffs[0], "1.3764"));
    EXPECT_TRUE(ValueIs(buffs[1], "0.31186"));
    EXPECT_EQ(buffs[1].enumIdx, 7);
    EXPECT_TRUE(ValueIs(buffs[2], "0.3658"));
    EXPECT_EQ(buffs[2].enumIdx, 12);
    EXPECT_TRUE(ValueIs(buffs[3], "0.35774"));
    EXPECT_TRUE(ValueIs(buffs[4], "0.34162"));
    EXPECT_EQ(buffs[4].enumIdx, static_cast<int32_t>(PlayerOnlyBuff::HealthMultiplier));
    EXPECT_TRUE(ValueIs(weapon.GetPassiveSpecBuff(), "15.8844"));
    // A default weapon yields an empty list, not buffs with the value zero.
    EXPECT_TRUE(SoulWeapon{}.GetRealSpecBuffs().empty());
}

TEST(GearSpecBuffs, SoulWeaponPassiveTotalAndJoinedEffects) {
    Engine::Runtime runtime;
    StatHubRecorder hub;
    SoulWeaponManager& manager = SoulWeaponManager::Instance();
    manager.services.statHub = hub.Link();
    // Hero 5 stands at position 0 and hero 0 at position 2; -1 means not joined, which is the case
    // for hero 9.
    manager.services.getJoinedPos = [](int32_t hero) { return hero == 5 ? 0 : hero == 0 ? 2 : -1; };
    manager.SetEquippedSoulWeapon(5, SoulWeapon(5, 1, 1, 0, 0, 0, {}, false), false);
    manager.SetEquippedSoulWeapon(9, SoulWeapon(9, 1, 1, 0, 0, 0, {}, false), false);
    // Hero 0 stands at position 2 without a weapon, so this planted key has to go.
    hub.keys["EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_2"] = {};
    manager.ApplyAllEquippedSpecBuffs();
    // A weapon without options gives three buffs, two fewer than the example with two options
    // above.
    EXPECT_EQ(hub.keys["EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_0"].size(), 3u);
    EXPECT_FALSE(hub.keys.contains("EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_2"));  // the empty position cleared
    ASSERT_EQ(hub.keys["SOUL_WEAPON_PASSIVE"].size(), 1u);
    // The passive counts hero 9's weapon although that hero has not joined: 2 * 0.03 = 0.06,
    // summed into a single buff.
    EXPECT_TRUE(ValueIs(hub.keys["SOUL_WEAPON_PASSIVE"][0], "0.06"));  // two weapons of rarity 3
}

}  // namespace
