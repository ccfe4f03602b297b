#include "ShopScenario.h"

#include "engine/UIDriver.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/tools/KelvaranToolsLocalization.h"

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
