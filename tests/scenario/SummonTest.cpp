#include "ShopScenario.h"

#include "engine/ui/UIDriver.h"
#include <algorithm>
#include <tuple>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/holdings/PropertyPopup.h"
#include "game/shop/HeroSummonProbPopup.h"
#include "game/shop/SummonProbPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class SummonScreen : public ShopScenario {
protected:
    static int32_t OwnedHeroes() {
        int32_t owned = 0;
        for (int32_t level : Holdings().GetPropertyLevelList(PropertyType::Hero)) owned += level > 0;
        return owned;
    }
    static int32_t HeroCopies() {
        int32_t copies = 0;
        for (int32_t idx = 1; idx <= static_cast<int32_t>(Holdings().GetPropertyLevelList(PropertyType::Hero).size()); ++idx)
            copies += Holdings().GetPropertyAmount(PropertyType::Hero, idx);
        return copies;
    }
    static Engine::GameObject* TabWidget(const std::string& name) {
        return Engine::UIDriver::Find(Shop().gameObject(), name);
    }
    // A widget of one kind's row ("SkillSummon", "HeroSummon" ...).
    static Engine::GameObject* RowWidget(const std::string& row, const std::string& name) {
        Engine::GameObject* box = TabWidget(row);
        return box ? Engine::UIDriver::Find(*box, name) : nullptr;
    }
};

TEST_F(SummonScreen, HeroBatchesArePaidInCrystalsAndFillTheRoster) {
    StartInBattle();
    Give(MonetaryType::HeroCrystal, 10000);
    OpenShop();
    ASSERT_EQ(Shop().currentFocusedTabType, ShopCategory::Summon);
    const int32_t ownedBefore = OwnedHeroes();
    const int32_t copiesBefore = HeroCopies();

    // The first hero summon ever draws a new hero at its first draw.
    TapOn(TabWidget("HeroSummonButton11"));
    ASSERT_TRUE(Summons().IsPopupOpen());
    PlayBatchToItsEnd();
    EXPECT_EQ(Held(MonetaryType::HeroCrystal), 9000);
    EXPECT_EQ(Summons().GetSummonCount(SummonType::Hero), 11);
    EXPECT_GT(OwnedHeroes(), ownedBefore);
    int32_t cells = 0;
    for (const auto& entry : Summons().summonEntries) cells += entry.Get()->gameObject().activeSelf();
    // Every draw shows a cell: the new hero and a copy of an owned hero for each other draw.
    EXPECT_EQ(cells, 11);
    EXPECT_EQ(OwnedHeroes() - ownedBefore + HeroCopies() - copiesBefore, 11);

    // Again with 35, twice: the third button of heroes shows and takes the price of 35 draws.
    Engine::Button* second = Summons().summonButtons[1].Get();
    Engine::Button* third = Summons().summonButtons[2].Get();
    EXPECT_EQ(Summons().summonButtonPrices[2].Get()->text, "3a");
    // Each again button says how many draws it buys.
    EXPECT_EQ(Summons().summonButtonCountTexts[0].Get()->text, "Summon ×11");
    EXPECT_EQ(Summons().summonButtonCountTexts[2].Get()->text, "Summon ×35");
    TapOn(second);
    PlayBatchToItsEnd();
    TapOn(third);
    PlayBatchToItsEnd();
    EXPECT_EQ(Held(MonetaryType::HeroCrystal), 3000);
    EXPECT_EQ(Summons().GetSummonCount(SummonType::Hero), 81);
    EXPECT_EQ(Summons().GetSummonLevel(SummonType::Hero), 1);

    // With too few crystals for another 35 the button does not take the tap.
    Holdings().UseMonetary(MonetaryType::HeroCrystal, 1, ChangeSourceType::Summon);
    Summons().SetSummonButtons();
    EXPECT_FALSE(third->interactable);

    TapOn(Summons().closeButtonObj.Get());
    EXPECT_FALSE(Summons().IsPopupOpen());
}

TEST_F(SummonScreen, AFirstHeroSummonOf35DrawsNewHeroesAtItsFirstAndSixteenthDraws) {
    StartInBattle();
    Give(MonetaryType::HeroCrystal, 3000);
    const std::vector<int32_t> levels = Holdings().GetPropertyLevelList(PropertyType::Hero);
    OpenShop();
    TapOn(TabWidget("HeroSummonButton35"));
    PlayBatchToItsEnd();
    EXPECT_EQ(OwnedHeroes(), std::count_if(levels.begin(), levels.end(), [](int32_t level) { return level > 0; }) + 2);
    for (size_t cell : {size_t{0}, size_t{15}}) {
        const int32_t hero = Summons().summonEntries[cell].Get()->entryIdx;
        EXPECT_EQ(levels.at(static_cast<size_t>(hero) - 1), 0) << "cell " << cell << " shows a hero owned before";
        EXPECT_EQ(Holdings().GetPropertyLevel(PropertyType::Hero, hero), 1);
    }
}

TEST_F(SummonScreen, ANewHeroIsSavedAndUploadedOnceWhenDrawnNotAgainWhenPresented) {
    StartInBattle();
    KelvaranPlayerManager::Instance().SetBestStage(5, true);  // the game uploads from stage 2 on
    Give(MonetaryType::HeroCrystal, 1000);
    OpenShop();
    const mpz_class stackBefore = SaveAndLoadManager::Instance().ServerStack();
    // The first hero summon ever draws a new hero at its first draw; its presentation is on.
    TapOn(TabWidget("HeroSummonButton11"));
    UnlockPopup& unlock = *Registry().unlockPopup.Get();
    ASSERT_TRUE(PlayUntil([&unlock] { return unlock.confirmButtonObj.Get()->activeInHierarchy(); }, 10.0));
    const int32_t hero = unlock.currentUnlockIdx;
    EXPECT_EQ(Holdings().GetPropertyLevel(PropertyType::Hero, hero), 1);
    EXPECT_EQ(SaveAndLoadManager::Instance().ServerStack() - stackBefore, 1);
    PlayBatchToItsEnd();
    EXPECT_EQ(Holdings().GetPropertyLevel(PropertyType::Hero, hero), 1);
}

TEST_F(SummonScreen, ABatchIsKeptWhenTheGameIsClosedDuringItsReveal) {
    StartInBattle();
    Give(MonetaryType::HeroCrystal, 3000);
    const int32_t ownedBefore = OwnedHeroes();
    const int32_t copiesBefore = HeroCopies();
    OpenShop();
    TapOn(TabWidget("HeroSummonButton35"));
    // The reveal waits on the first new hero's presentation; the game is closed there.
    UnlockPopup& unlock = *Registry().unlockPopup.Get();
    ASSERT_TRUE(PlayUntil([&unlock] { return unlock.confirmButtonObj.Get()->activeInHierarchy(); }, 10.0));
    ASSERT_TRUE(Summons().isBatchRunning());
    session.reset();

    StartInBattle();
    EXPECT_EQ(Held(MonetaryType::HeroCrystal), 0);
    EXPECT_EQ(Summons().GetSummonCount(SummonType::Hero), 35);
    EXPECT_EQ(OwnedHeroes() - ownedBefore + HeroCopies() - copiesBefore, 35);
}

TEST_F(SummonScreen, TheOddsOfEachKindAreAtHand) {
    StartInBattle();
    OpenShop();
    TapOn(RowWidget("SkillSummon", "SummonInfoButton"));
    SummonProbPopup& odds = *Registry().summonProbPopup.Get();
    ASSERT_TRUE(odds.isOpen());
    EXPECT_EQ(odds.currentSummonType, SummonType::Skill);
    EXPECT_EQ(odds.currentSummonLevel, 1);
    // The rows lie in a list that scrolls: the last is reached by dragging, and the next opening
    // starts at the top again.
    std::vector<Engine::GameObject*> rows;
    for (const auto& row : odds.summonProbIndices)
        if (row.Get() && row.Get()->gameObject().activeSelf()) rows.push_back(&row.Get()->gameObject());
    ASSERT_GT(rows.size(), 1u);
    const Engine::ScrollRect& list = *odds.scrollRect.Get();
    EXPECT_TRUE(InView(list, *rows.front()));
    EXPECT_FALSE(InView(list, *rows.back()));
    ASSERT_TRUE(DragIntoView(*rows.back()));
    odds.ClosePopup(false);
    TapOn(RowWidget("SkillSummon", "SummonInfoButton"));
    EXPECT_TRUE(InView(list, *rows.front())) << "the odds did not open at the top";
    odds.ClosePopup(false);
    TapOn(RowWidget("HeroSummon", "SummonInfoButton"));
    EXPECT_TRUE(Registry().heroSummonProbPopup.Get()->isOpen());
}

// The roster's summon button opens the summon tab at the hero row, and each row's floating button
// takes the player to what was summoned: the property screen on that kind's tab, or the rune screen.
TEST_F(SummonScreen, TheSummonTabIsReachedFromTheRosterAndItsFloatingButtonsLeadToTheSummoned) {
    StartInBattle();
    // Past the stages that lift the relic, wing and rune covers.
    KelvaranPlayerManager::Instance().SetBestStage(Kelvaran::CORE_CONFIG::RUNE_UNLOCK_STAGE, true);
    ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
    CharacterSelectPopup& roster = *Registry().characterSelectPopup.Get();
    TapOn(&Widget("XPopupButton_Character"));
    ASSERT_TRUE(PlayUntil([&] { return roster.isOpen(); }, 5.0));
    TapOn(Engine::UIDriver::Find(roster.gameObject(), "SummonHeroButton"));
    ASSERT_TRUE(PlayUntil([] { return Shop().isOpen(); }, 5.0)) << "the roster's summon button did not open the shop";
    EXPECT_EQ(Shop().currentFocusedTabType, ShopCategory::Summon);
    EXPECT_FLOAT_EQ(Shop().lastScrollPosition, ShopPopup::GetSummonTabVerticalNormalizedPosition(SummonType::Hero));
    EXPECT_FALSE(roster.isOpen()) << "the shop opens by its footer button, which closes the roster";
    EXPECT_TRUE(XPopupButton::Find(XPopupType::Shop)->isOpened);

    // There and back: the property screen's summon button opens the summon tab at the row of the
    // kind on show.
    PropertyPopup& property = *Registry().propertyPopup.Get();
    const std::tuple<const char*, SummonType, PropertyType> rows[] = {{"Skill", SummonType::Skill, PropertyType::BasicSkill},
                                                                      {"Equipment", SummonType::Equipment, PropertyType::Weapon},
                                                                      {"Relic", SummonType::Relic, PropertyType::Relic},
                                                                      {"Wing", SummonType::Wing, PropertyType::Wing}};
    for (const auto& [row, kind, tab] : rows) {
        SCOPED_TRACE(row);
        TapOn(RowWidget(std::string(row) + "Summon", std::string(row) + "FloatingButton"));
        ASSERT_TRUE(PlayUntil([&] { return property.isOpen(); }, 5.0));
        EXPECT_EQ(property.currentFocusedTabType, tab);
        EXPECT_FALSE(Shop().isOpen());
        EXPECT_TRUE(XPopupButton::Find(XPopupType::Property)->isOpened);

        TapOn(Engine::UIDriver::Find(property.gameObject(), "SummonButton"));
        ASSERT_TRUE(PlayUntil([] { return Shop().isOpen(); }, 5.0));
        EXPECT_FALSE(property.isOpen());
        EXPECT_EQ(Shop().currentFocusedTabType, ShopCategory::Summon);
        EXPECT_FLOAT_EQ(Shop().lastScrollPosition, ShopPopup::GetSummonTabVerticalNormalizedPosition(kind));
        Engine::GameObject* summonRow = TabWidget(std::string(row) + "Summon");
        ASSERT_NE(summonRow, nullptr);
        EXPECT_TRUE(InView(*Shop().scrollRect.Get(), *summonRow)) << "the tab did not scroll to the kind's row";
    }

    // The rune row: the shop closes by its footer button and the rune screen opens.
    TapOn(RowWidget("RuneSummon", "RuneFloatingIcon"));
    EXPECT_FALSE(Shop().isOpen());
    EXPECT_FALSE(XPopupButton::Find(XPopupType::Shop)->isOpened);
    EXPECT_TRUE(Registry().runePopup.Get()->isOpen());
}

TEST_F(SummonScreen, ARepeatRunsBatchesUntilTheCrystalsRunOut) {
    StartInBattle();
    Give(MonetaryType::HeroCrystal, 10000);
    OpenShop();
    TapOn(TabWidget("HeroSummonButton11"));
    PlayBatchToItsEnd();
    // 9000 left: the repeat pays three batches of 35, then stops with the toast.
    TapOn(Summons().startRepeatButtonObj.Get());
    ASSERT_TRUE(Summons().isRepeatSummon);
    PlayBatchToItsEnd();
    EXPECT_FALSE(Summons().isRepeatSummon);
    EXPECT_EQ(Summons().GetSummonCount(SummonType::Hero), 11 + 3 * 35);
    EXPECT_EQ(Held(MonetaryType::HeroCrystal), 0);
    EXPECT_EQ(ToastText(), KelvaranTools::GetLocalizedString("General", "NOT_ENOUGH_HERO_CRYSTAL"));
    EXPECT_TRUE(Summons().summonButtons[0].Get()->gameObject().activeSelf());
    EXPECT_FALSE(Summons().repeatSummonButtonsWrapper.Get()->activeSelf());
}

TEST_F(SummonScreen, SkillBatchesRaiseTheSummonLevelAndItsGauge) {
    StartInBattle();
    Give(MonetaryType::Diamond, 6500);
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    OpenShop();
    const auto skill = static_cast<size_t>(SummonType::Skill);
    EXPECT_EQ(Summons().summonGradeTexts[skill].Get()->text, KelvaranTools::GetLocalizedString("General", "LEVEL_N", 1));
    for (const char* button : {"SkillSummonButton11", "SkillSummonButton35", "SkillSummonButton105"}) {
        TapOn(TabWidget(button));
        PlayBatchToItsEnd();
        TapOn(Summons().closeButtonObj.Get());
    }
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds - 6500);
    EXPECT_EQ(Summons().GetSummonCount(SummonType::Skill), 151);
    EXPECT_EQ(Summons().GetSummonLevel(SummonType::Skill), 2);
    EXPECT_EQ(Summons().summonGradeTexts[skill].Get()->text, KelvaranTools::GetLocalizedString("General", "LEVEL_N", 2));
    EXPECT_EQ(Summons().summonGaugeCountTexts[skill].Get()->text, "51/100");
    // The skills drawn are held.
    int32_t copies = 0;
    for (PropertyType type : {PropertyType::BasicSkill, PropertyType::ActiveSkill})
        for (int32_t idx = 1; idx <= 24; ++idx) copies += Holdings().GetPropertyAmount(type, idx) + Holdings().GetPropertyLevel(type, idx);
    EXPECT_GE(copies, 100);
}

TEST_F(SummonScreen, AFreeSummonIsPaidByAWatchedAdOnceADay) {
    StartInBattle();
    OpenShop();
    const auto hero = static_cast<size_t>(SummonType::Hero);
    EXPECT_EQ(Summons().freeEquipTexts[hero].Get()->text, "(3/3)");
    TapOn(TabWidget("HeroFreeSummonButton"));
    PlayBatchToItsEnd();
    EXPECT_EQ(Summons().GetSummonCount(SummonType::Hero), 11);
    EXPECT_EQ(Summons().freeSummonRemainedList[hero], 2);
    EXPECT_EQ(Summons().freeEquipTexts[hero].Get()->text, "(2/3)");
    // A free batch leaves only the close button.
    for (const auto& again : Summons().summonButtons) EXPECT_FALSE(again.Get()->gameObject().activeSelf());
    TapOn(Summons().closeButtonObj.Get());
}

}  // namespace
}  // namespace Scenario
