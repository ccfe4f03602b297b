#include "ShopScenario.h"

#include <algorithm>
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/CharacterSelectIndex.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/CollectionIndex.h"
#include "game/heroes/CollectionPopup.h"
#include "game/heroes/HeroDetailPanel.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/heroes/PartyHeroIndex.h"
#include "game/heroes/PresetListIndex.h"
#include "game/heroes/PresetPopup.h"
#include "game/heroes/SkillDockEntry.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

// The hero side of the running game: the roster, the skill docks on the battle HUD and the
// collection book, opened as their footer buttons open them and used by taps.
class HeroesScreens : public ShopScenario {
protected:
    static CharacterSelectPopup& Roster() { return *Registry().characterSelectPopup.Get(); }
    static CollectionPopup& Book() { return *Registry().collectionPopup.Get(); }
    static PropertyPopup& Property() { return *Registry().propertyPopup.Get(); }
    static PresetPopup& Presets() { return *Registry().presetPopup.Get(); }
    static KelvaranPlayerManager& Party() { return KelvaranPlayerManager::Instance(); }
    static KelvaranSkillDockManager& Dock() { return KelvaranSkillDockManager::Instance(); }
    static KelvaranSynergyManager& Synergy() { return KelvaranSynergyManager::Instance(); }
    static KelvaranSpecManager& Hub() { return KelvaranSpecManager::Instance(); }

    void WaitForTheBattleScreen() {
        ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
    }
    // The hero and property screens open from their footer buttons.
    void OpenRoster() {
        WaitForTheBattleScreen();
        TapOn(&Widget("XPopupButton_Character"));
        ASSERT_TRUE(PlayUntil([] { return Roster().isOpen(); }, 5.0)) << "the roster did not open";
    }
    void OpenProperty() {
        TapOn(&Widget("XPopupButton_Property"));
        ASSERT_TRUE(PlayUntil([] { return Property().isOpen(); }, 5.0)) << "the property screen did not open";
    }
    // The collection book and the presets open from their side icons.
    void OpenFromSideIcon(const char* icon, KelvaranPopup& popup) {
        WaitForTheBattleScreen();
        OpenSideIcons();
        TapOn(&Widget(icon));
        ASSERT_TRUE(PlayUntil([&popup] { return popup.isOpen(); }, 5.0)) << icon << " did not open its screen";
    }
    // A hero the player does not hold yet, not the leader.
    static int32_t NewHero() {
        const std::vector<int32_t>& levels = Holdings().GetPropertyLevelList(PropertyType::Hero);
        for (int32_t idx = 1; idx < static_cast<int32_t>(levels.size()); ++idx)
            if (levels[static_cast<size_t>(idx)] == 0 && !Party().JoinedCharacter(idx)) return idx;
        return 0;
    }
    static bool FollowerFights(int32_t hero) {
        for (const auto& handle : Party().partyHeroes)
            if (KelvaranPartyHero* follower = handle.Get(); follower && follower->heroIdx() == hero && follower->gameObject().activeInHierarchy())
                return true;
        return false;
    }
};

TEST_F(HeroesScreens, ASummonedHeroJoinsThePartyByTapsLevelsUpAndFightsInTheNextBattle) {
    StartInBattle();
    const int32_t hero = NewHero();
    ASSERT_GT(hero, 0);
    // What a summon hands over: the hero at level 1 and some copies for its levels.
    Holdings().SetPropertyLevel(PropertyType::Hero, hero, 1, true, true);
    Holdings().SetPropertyAmount(PropertyType::Hero, hero, 5, true);
    OpenRoster();

    TapOn(Roster().GetCharacterSelectIndex(hero));
    ASSERT_EQ(Roster().heroDetailHeroIdx, hero);
    TapOn(Roster().heroDetail->joinHeroButton.Get());
    ASSERT_TRUE(Roster().joinPartyDimmingObj->activeSelf()) << "the party row waits for a slot";
    TapOn(Roster().partyHeroIndices[1]->addButtonObj.Get());
    EXPECT_EQ(Party().GetJoinedPos(hero), 1);
    EXPECT_FALSE(Roster().joinPartyDimmingObj->activeSelf());

    // Levelling by the detail's button spends the copies; the hero's passive reaches the stat hub
    // and the battle power grows.
    const BigDecimal powerBefore = Hub().battlePower;
    TapOn(Roster().GetCharacterSelectIndex(hero));
    TapOn(Roster().heroDetail->levelUpButton.Get());
    EXPECT_GT(Holdings().GetPropertyLevel(PropertyType::Hero, hero), 1);
    EXPECT_LT(Holdings().GetPropertyAmount(PropertyType::Hero, hero), 5);
    EXPECT_GT(Hub().battlePower.ToDouble(), powerBefore.ToDouble());

    PressBack();
    PressBack();
    ASSERT_TRUE(PlayUntil([] { return !Roster().isOpen(); }, 5.0));
    EXPECT_TRUE(PlayUntil([hero] { return FollowerFights(hero); }, 60.0)) << "the new follower did not take the field";
}

// A party hero levelled into a new tier strengthens its special at once, not at the next battle's
// start, and its party slot shows the new level.
TEST_F(HeroesScreens, ALeaderLevelledIntoANewTierStrengthensItsSpecialAtOnce) {
    StartInBattle();
    const int32_t leader = Party().joinedCharacterNameTypes ? (*Party().joinedCharacterNameTypes)[0] : 0;
    ASSERT_GT(leader, 0);
    // The last level of tier 3 and copies for more.
    Holdings().SetPropertyLevel(PropertyType::Hero, leader, 29, true, true);
    Holdings().SetPropertyAmount(PropertyType::Hero, leader, 500, true);
    ASSERT_TRUE(PlayUntil([] { return Party().linkedCharacter.Get() && Party().linkedCharacter.Get()->heroSpecial(); }, 10.0));
    const KelvaranSkill& special = Party().linkedCharacter.Get()->heroSpecial()->specialKelvaranSkill;
    const auto strength = [&special] { return std::tuple(special.repeatCount, special.projectileCnt, special.power); };
    const auto before = strength();
    OpenRoster();

    TapOn(Roster().GetCharacterSelectIndex(leader));
    TapOn(Roster().heroDetail->levelUpButton.Get());
    const int32_t level = Holdings().GetPropertyLevel(PropertyType::Hero, leader);
    ASSERT_GE(KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, leader, level), 4);
    EXPECT_NE(strength(), before) << "every class gains repeats, projectiles or power from tier 4";
    EXPECT_EQ(Roster().partyHeroIndices[0]->heroLevelText->text,
              KelvaranTools::GetLocalizedString("General", "LEVEL_N", level));
}

// The wings row under the party: a slot without a hero says so, a slot's wing opens on the
// property screen's wing tab, which takes the roster's place as a footer screen.
TEST_F(HeroesScreens, TheRostersWingRowLeadsToTheWingOfEachPartySlot) {
    StartInBattle();
    Party().SetBestStage(Kelvaran::CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0], true);
    Holdings().SetPropertyLevel(PropertyType::Wing, 7, 1, true, true);
    Holdings().SetEquippedProperty(PropertyType::Wing, 7, 0, false, true);
    Party().SetCharacterNameType({Party().GetLeader(), 0, 0}, true);
    OpenRoster();

    TapOn(Engine::UIDriver::Find(Roster().gameObject(), "WingDisabled1"));
    EXPECT_EQ(ToastText(), KelvaranTools::GetLocalizedString("General", "WING_NO_HERO_INFO"));
    TapOn(Engine::UIDriver::Find(Roster().gameObject(), "WingSlot0"));
    ASSERT_TRUE(PlayUntil([] { return Property().isOpen(); }, 5.0));
    EXPECT_EQ(Property().currentFocusedTabType, PropertyType::Wing);
    EXPECT_EQ(Property().currentDisplayingPropertyType, PropertyType::Wing);
    EXPECT_EQ(Property().currentDisplayingPropertyIdx, 7);
    EXPECT_FALSE(Roster().isOpen()) << "the property screen opens by its footer button, which closes the roster";
    EXPECT_TRUE(XPopupButton::Find(XPopupType::Property)->isOpened);
    EXPECT_FALSE(XPopupButton::Find(XPopupType::Character)->isOpened);
}

TEST_F(HeroesScreens, SkillsOfOneElementRaiseItsStepAndTheDockWaitsOutEachCooldown) {
    StartInBattle();
    WaitForTheBattleScreen();
    // A player past stage 130, whose first basic set has all three slots open.
    Party().SetBestStage(200, true);
    // Basic skills 3, 13 and 23 are all Fire.
    Synergy().ReApplySynergy();
    const int32_t fireBefore = Synergy().GetAttributeCount(SynergyAttribute::Fire);
    const double fireStatBefore = Hub().GetSynergyAttributeStat(SynergyAttribute::Fire);
    // Each skill equipped as the player does it: its cell on the skills tab, the detail's equip
    // button, then a slot of the first set on the dock.
    for (int32_t skill : {3, 13, 23}) Holdings().SetPropertyLevel(PropertyType::BasicSkill, skill, 1, true, true);
    OpenProperty();
    TapOn(Engine::UIDriver::Find(Property().gameObject(), fmt::format("Tab{}", static_cast<int>(PropertyType::BasicSkill))));
    for (int32_t skill : {3, 13, 23}) {
        TapOn(Property()._propertyEntriesList[static_cast<size_t>(PropertyType::BasicSkill)][static_cast<size_t>(skill - 1)]);
        TapOn(Property().equipButton.Get());
        TapOn(Dock().Entry(SkillType::BasicSkill, 0)->equipButtons[static_cast<size_t>(skill / 10)].Get());
    }
    PressBack();
    PlayUntil([] { return !Property().isOpen(); }, 5.0);
    EXPECT_EQ(Dock().GetEquippedSkillIndices(SkillType::BasicSkill, 0), (std::vector<int32_t>{3, 13, 23}));
    EXPECT_EQ(Synergy().GetAttributeCount(SynergyAttribute::Fire), fireBefore + 3);
    const std::vector<SynergyStep> steps = KelvaranSynergyManager::GetSynergySteps(SynergyAttribute::Fire);
    ASSERT_GE(KelvaranSynergyManager::GetReachedStep(steps, fireBefore + 3), 0) << "three Fire skills reach a step";
    EXPECT_TRUE(Hub().HasBuff(KelvaranSynergyManager::GetSynergyStepKey(SynergyAttribute::Fire)));
    EXPECT_NE(Hub().GetSynergyAttributeStat(SynergyAttribute::Fire), fireStatBefore);

    // In battle the set fires, goes on cooldown, and fires again only once it is over.
    const float cooldown = Dock().GetCurrentSkillSetCooldown(SkillType::BasicSkill, 0);
    ASSERT_GT(cooldown, 0.0f);
    int32_t fired = 0;
    double readyAt = 0.0;
    bool firedEarly = false;
    PlayUntil(
        [&] {
            const double end = Dock().skillDockCooldownList[0][0];
            if (end > readyAt) {
                const double now = Engine::Time::time();
                if (fired > 0 && now + 1e-6 < readyAt) firedEarly = true;
                readyAt = end;
                ++fired;
            }
            return fired >= 3;
        },
        60.0 + 3.0 * cooldown);
    EXPECT_GE(fired, 3) << "the set fired " << fired << " times";
    EXPECT_FALSE(firedEarly) << "the caster fired a set still cooling down";
    EXPECT_FALSE(Dock().CanUseBasicSkill(0));
}

TEST_F(HeroesScreens, ACollectionEntryUpgradesByTapOnceItsRequirementIsMetAndItsStatReachesTheHub) {
    StartInBattle();
    WaitForTheBattleScreen();
    // Skill entry 1 needs SB_001 to SB_003 at 1 + 5 x level, and the guide quests far enough
    // along for its row.
    GuideQuestManager::Instance().guideQuestProgress =
        KelvaranAssetManager::Instance().GetCollectionInfo(CollectionType::Skill, 1).needProgress;
    for (int32_t skill : {1, 2, 3}) Holdings().SetPropertyLevel(PropertyType::BasicSkill, skill, 6, true, true);
    const std::string key = CollectionPopup::GetCollectionSpecKey(CollectionType::Skill, 1);
    const std::vector<SpecBuff>* before = Hub().GetBuffs(key);
    const double valueBefore = before && !before->empty() ? before->front().buffValue.ToDouble() : 0.0;

    OpenFromSideIcon("CollectionButton", Book());
    TapOn(Book().tabButtons[static_cast<size_t>(CollectionType::Skill)].Get());
    ASSERT_EQ(Book().currentFocusedTabType, CollectionType::Skill);
    CollectionIndex& row = *Book()._collectionIndices[0];
    ASSERT_TRUE(row.isUpgradable());
    TapOn(row.upgradeButton.Get());
    EXPECT_EQ(Book().GetCollectionLevel(CollectionType::Skill, 1), 1);
    const std::vector<SpecBuff>* after = Hub().GetBuffs(key);
    ASSERT_TRUE(after && !after->empty());
    EXPECT_GT(after->front().buffValue.ToDouble(), valueBefore);
    TapOn(row.upgradeButton.Get());
    EXPECT_EQ(Book().GetCollectionLevel(CollectionType::Skill, 1), 2);
    EXPECT_FALSE(row.isUpgradable()) << "level 2 needs the skills at 11";
}

// The collection opens eased to the first entry to upgrade: with every skill entry shown and only
// the last one's skills held as its first level asks, the last entry is in view and the first lies
// above the viewport.
TEST_F(HeroesScreens, TheCollectionOpensAtTheFirstEntryToUpgrade) {
    StartInBattle();
    WaitForTheBattleScreen();
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const int32_t count = Kelvaran::CORE_CONFIG::COLLECTION_COUNT[static_cast<size_t>(CollectionType::Skill)];
    int32_t progress = 0;
    for (int32_t idx = 1; idx <= count; ++idx) progress = std::max(progress, assets.GetCollectionInfo(CollectionType::Skill, idx).needProgress);
    GuideQuestManager::Instance().guideQuestProgress = progress;
    const CollectionInfo& last = assets.GetCollectionInfo(CollectionType::Skill, count);
    const auto need = static_cast<int32_t>(CollectionPopup::GetRequirementNeed(last, 0));
    for (const std::string& id : last.requirementIds) {
        const auto [type, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(id);
        Holdings().SetPropertyLevel(type, idx, need, true, true);
    }

    OpenFromSideIcon("CollectionButton", Book());
    TapOn(Book().tabButtons[static_cast<size_t>(CollectionType::Skill)].Get());
    ASSERT_EQ(Book().currentFocusedTabType, CollectionType::Skill);
    CollectionIndex& first = *Book()._collectionIndices.front();
    CollectionIndex& upgradable = *Book()._collectionIndices[static_cast<size_t>(count - 1)];
    ASSERT_TRUE(upgradable.isUpgradable());
    for (int32_t idx = 0; idx + 1 < count; ++idx) ASSERT_FALSE(Book()._collectionIndices[static_cast<size_t>(idx)]->isUpgradable()) << idx;
    // The easing ends within a thousandth of the list's length of where it aims: the last entry,
    // at the list's end, may stay a few units short of it.
    const Engine::ScrollRect& list = *Book().scrollRect.Get();
    auto shown = [&list](Engine::GameObject& row) { return list.viewRect()->WorldRect().Contains(Engine::UIDriver::CenterOf(row)); };
    EXPECT_TRUE(PlayUntil([&] { return list.verticalNormalizedPosition() <= 0.001f; }, 3.0)) << "the list did not ease to its end";
    EXPECT_TRUE(shown(upgradable.gameObject()));
    EXPECT_FALSE(shown(first.gameObject()));
}

TEST_F(HeroesScreens, APresetSavedAndLoadedByTapsRestoresPartySkillsWingsAndRelics) {
    StartInBattle();
    WaitForTheBattleScreen();
    Party().SetBestStage(200, true);
    const int32_t leader = Party().GetLeader();
    const int32_t follower = NewHero();
    ASSERT_GT(follower, 0);
    Holdings().SetPropertyLevel(PropertyType::Hero, follower, 1, true, true);
    Party().SetCharacterNameType({leader, follower, 0}, true);
    Holdings().SetPropertyLevel(PropertyType::Wing, 7, 1, true, true);
    Holdings().SetEquippedProperty(PropertyType::Wing, 7, 1, false, true);
    Holdings().SetPropertyLevel(PropertyType::Relic, 2, 1, true, true);
    Holdings().SetEquippedProperty(PropertyType::Relic, 2, 0, false, true);
    Holdings().SetPropertyLevel(PropertyType::BasicSkill, 3, 1, true, true);
    Dock().Entry(SkillType::BasicSkill, 0)->EquipSkill(0, 3, true);
    const std::vector<int32_t> wings = Holdings().equippedWings;
    const std::vector<int32_t> relics = Holdings().equippedRelics;

    OpenFromSideIcon("PresetButton", Presets());
    TapOn(Presets()._presetListIndices[0].Get());
    ASSERT_TRUE(Presets().isPresetDetailShown());
    TapOn(Engine::UIDriver::Find(Presets().gameObject(), "SaveButton"));
    ASSERT_FALSE(Presets().presets[0].IsEmpty()) << "an empty preset takes the whole setup";
    // The preset's empty third slot shows nothing; its follower's figure shows the hero's information.
    TapOn(Engine::UIDriver::Find(Presets().gameObject(), "PresetHero2"));
    EXPECT_FALSE(Roster().isHeroDetailShown());
    TapOn(Engine::UIDriver::Find(Presets().gameObject(), "PresetHero1"));
    EXPECT_EQ(Roster().heroDetailHeroIdx, follower);
    PressBack();
    ASSERT_TRUE(Presets().isPresetDetailShown());

    // The setup changes: the follower leaves, the skill, the wing and the relic come off.
    Party().SetCharacterNameType({leader, 0, 0}, true);
    Dock().RemoveAllSkills(SkillType::BasicSkill);
    Holdings().SetEquippedProperty(PropertyType::Wing, 0, 1, false, true);
    Holdings().SetEquippedProperty(PropertyType::Relic, 0, 0, false, true);
    ASSERT_TRUE(Dock().GetEquippedSkillIndices(SkillType::BasicSkill, 0).empty());

    TapOn(Engine::UIDriver::Find(Presets().gameObject(), "LoadButton"));
    TapOn(Presets().loadAllButtonObj.Get());
    EXPECT_EQ(*Party().joinedCharacterNameTypes, (std::vector<int32_t>{leader, follower, 0}));
    EXPECT_EQ(Dock().GetEquippedSkillIndices(SkillType::BasicSkill, 0), (std::vector<int32_t>{3}));
    EXPECT_EQ(Holdings().equippedWings, wings);
    EXPECT_EQ(Holdings().equippedRelics, relics);
}

}  // namespace
}  // namespace Scenario
