/*
 * Drives the package offer popup and the purchase-day event by writing state into the game's
 * singletons, then reading back what the screens show. A test sets purchased counts, booster
 * status, hero summon level or purchased days, opens or refreshes a popup, and compares visible
 * rows, texts and badges. The hero level cannot be written as such: a search finds a summon count
 * that yields it, and that count goes into SummonManager. State carries over between the cases of
 * one test, so the loops set again what their cases depend on.
 */
#include <string>
#include <vector>

#include "shop_screens/ShopScreensFixture.h"
#include "engine/core/Localization.h"
#include "game/tools/LanguageType.h"
#include "game/quests/GuideTutorialManager.h"

namespace ShopScreensTest {
namespace {

using Offers = ShopScreensFixture;

// The lowest hero summon count that reaches the level.
int32_t HeroCountForLevel(int32_t level) {
    // The search works by trial: it writes each candidate count into the live SummonManager and
    // asks for the level. The last count tried therefore stays in summonCountList after the
    // return, and SetHeroLevel then replaces the whole list.
    SummonManager& summons = SummonManager::Instance();
    for (int32_t count = 0; count < 10000000; count += 1) {
        // A fresh list per try keeps the other summon types at their new-player counts, so the
        // hero entry is the one value that varies.
        std::vector<int32_t> counts = SummonManager::GetNewSummonCountList();
        counts[static_cast<size_t>(SummonType::Hero)] = count;
        summons.summonCountList = counts;
        if (summons.GetSummonLevel(SummonType::Hero) >= level) return count;
    }
    // No count below ten million reached the level.
    return -1;
}

// Puts the hero summons exactly at the threshold of the level, with the other summon types as in a
// new list. Going through SetSummonCountList replaces whatever the search left behind.
void SetHeroLevel(int32_t level) {
    std::vector<int32_t> counts = SummonManager::GetNewSummonCountList();
    counts[static_cast<size_t>(SummonType::Hero)] = HeroCountForLevel(level);
    SummonManager::Instance().SetSummonCountList(counts, false);
}

// The current grade is the lowest one not yet bought, whether or not it can be bought yet; the
// hero summon level decides the latter. With grades 1 and 2 bought, grade 3 is current at level 3
// but becomes buyable at level 4.
TEST_F(Offers, GradePackagesComeOneAtATimeFromTheirSummonLevel) {
    struct Case {
        std::vector<int32_t> bought;
        int32_t heroLevel;
        // -1 stands for no grade left.
        int32_t current;
        bool buyable;
    };
    // The {1, 3} case tells the lowest gap from the successor of the highest purchase: grade 2 is
    // expected, not 4. With all six bought the answer is -1, even at level 10.
    const Case cases[] = {
        {{}, 1, 1, false},        {{}, 2, 1, true},          {{1, 2}, 3, 3, false},
        {{1, 2}, 4, 3, true},     {{1, 3}, 5, 2, true},      {{1, 2, 3, 4, 5, 6}, 10, -1, false},
    };
    for (const Case& c : cases) {
        // The cases share one PurchaseManager, so the six counts go back to 0 first; otherwise
        // purchases of an earlier case would move the current grade.
        for (int32_t g = 1; g <= 6; ++g) PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::Package, g, 0, false);
        for (int32_t g : c.bought) PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::Package, g, 1, false);
        SetHeroLevel(c.heroLevel);
        EXPECT_EQ(PopupPackagePopup::GetCurrentGradePackageIdx(), c.current) << c.heroLevel;
        // The test for a positive index comes first, so CanBuyGradePackage is not asked about -1
        // and the last case counts as not buyable.
        EXPECT_EQ(c.current > 0 && PopupPackagePopup::CanBuyGradePackage(c.current), c.buyable) << c.heroLevel;
    }
}

// Hero level 4 with grades 1 and 2 bought makes grade 3 current and buyable, so the tutorial index
// is the one condition that differs between the two checks: 21 keeps the button hidden, 22 shows
// it.
TEST_F(Offers, TheHudButtonShowsTheBuyableGradeOnceTheTutorialAllowsIt) {
    SetHeroLevel(4);
    PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::Package, 1, 1, false);
    PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::Package, 2, 1, false);
    GuideTutorialManager::Instance().currentBasicTutorialIdx = 21;
    packages->CheckAndShowGradePackageButton();
    EXPECT_FALSE(UIManager::Instance().isInterfaceShown[static_cast<size_t>(InterfaceWrapperType::GradePackage)]);
    GuideTutorialManager::Instance().currentBasicTutorialIdx = 22;
    // Changing the index is followed by a second call because the button state is worked out in
    // this method.
    packages->CheckAndShowGradePackageButton();
    EXPECT_TRUE(UIManager::Instance().isInterfaceShown[static_cast<size_t>(InterfaceWrapperType::GradePackage)]);
    EXPECT_EQ(packages->gradePackageButtonIconImage.Get()->spriteName, "PKG_003");
    EXPECT_TRUE(packages->gradePackageButtonNotiObj.Get()->isOn());
}

// Walks the end of the grade chain inside one open window: grade 5 is bought, grade 6 takes its
// place, and buying that leaves nothing to offer, so the window closes itself.
TEST_F(Offers, BuyingAGradeOffersTheNextAndTheLastClosesTheWindow) {
    SetHeroLevel(10);
    for (int32_t g = 1; g <= 4; ++g) PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::Package, g, 1, false);
    packages->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::GradePackage), "");
    ASSERT_TRUE(packages->isOpen());
    // Collects the product ids of visible rows only. The window holds rows for other products too,
    // and those keep their id while hidden.
    auto shownIds = [this] {
        std::vector<std::string> ids;
        for (const auto& row : packages->shopListIndices)
            if (row.Get()->isShown()) ids.push_back(row.Get()->productId);
        return ids;
    };
    EXPECT_EQ(shownIds(), std::vector<std::string>{"PKG_005"});
    // A second request while it is open changes nothing.
    packages->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::SpecialAdPackage), "");
    EXPECT_EQ(shownIds(), std::vector<std::string>{"PKG_005"});

    ShopListIndexPopupPackage* row = nullptr;
    for (const auto& handle : packages->shopListIndices)
        if (handle.Get()->productId == "PKG_005") row = handle.Get();
    // The purchase completes within this call: the store request, the count of grade 5 and the
    // switch to grade 6 are checked right after it, with no frames run in between.
    row->OnClickPurchaseButton();
    EXPECT_EQ(storeRequests, std::vector<std::string>{"PKG_005"});
    EXPECT_EQ(Count(PurchaseSectionType::Package, 5), 1);
    EXPECT_TRUE(packages->isOpen());
    EXPECT_EQ(shownIds(), std::vector<std::string>{"PKG_006"});

    // The row is looked up again by id, because the offered product is now a different one.
    for (const auto& handle : packages->shopListIndices)
        if (handle.Get()->productId == "PKG_006") handle.Get()->OnClickPurchaseButton();
    EXPECT_FALSE(packages->isOpen());
    EXPECT_EQ(PopupPackagePopup::GetCurrentGradePackageIdx(), -1);
}

// Status 1 keeps the window shut for the booster offer and for the ad removal offer. With status 0
// the request comes through PurchaseManager's icon handler, which reaches the same popup.
TEST_F(Offers, TheBoosterOfferOpensOnlyWhileTheBoosterIsOff) {
    PurchaseManager::Instance().SetBoosterOnStatus(1, false);
    packages->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::BoosterPackage), "");
    EXPECT_FALSE(packages->isOpen());
    packages->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::RemoveAdPackage), "");
    EXPECT_FALSE(packages->isOpen());
    PurchaseManager::Instance().SetBoosterOnStatus(0, false);
    PurchaseManager::Instance().OnClickBoosterIcon(false);  // the HUD icon while the booster is off
    EXPECT_TRUE(packages->isOpen());
    EXPECT_EQ(packages->visibleRowCount(), 1);
    // The sound effects are muted to -80 while the window is open. The fallback of 0 makes a
    // missing mixer value fail the check instead of passing it.
    EXPECT_FLOAT_EQ(KelvaranAudioManager::Instance().mixer.GetFloat(KelvaranAudioManager::SFX_VOLUME).value_or(0), -80.0f);
    packages->ClosePopup(true);
    // Closing does not end the sound handling at once; the audio manager runs a routine for it.
    EXPECT_TRUE(KelvaranAudioManager::Instance().isCloseShopRoutineRunning());
}

// Each offer names itself once, by what it offers (the grade package by its own grade): the window's
// title, with no second title on its row.
TEST_F(Offers, AnOfferNamesWhatItOffersOnce) {
    SetHeroLevel(4);
    PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::Package, 1, 1, false);
    PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::Package, 2, 1, false);
    PurchaseManager::Instance().SetBoosterOnStatus(0, false);
    // The shipped names, so that the title tells one grade from another.
    ASSERT_TRUE(Engine::Localization::LoadTable(KelvaranTools::LOCALIZED_TABLE));
    KelvaranTools::SelectLanguage(LanguageType::en);
    // Guards the title check below: if both keys gave the same text, a title showing the wrong
    // grade would still match.
    ASSERT_NE(KelvaranTools::GetLocalizedString("Shop", "PKG_003"), KelvaranTools::GetLocalizedString("Shop", "PKG_001"));
    struct Case {
        PopupPackageType type;
        const char* offered;
    };
    // Hero level 4 and purchases of grades 1 and 2 make PKG_003 the grade on offer, while the
    // booster being off allows the first case.
    for (const Case& c : {Case{PopupPackageType::BoosterPackage, "kelvaran.pack.booster"},
                          Case{PopupPackageType::GradePackage, "PKG_003"}}) {
        packages->OpenPopupByPopupPackageType(static_cast<int32_t>(c.type), "");
        ASSERT_TRUE(packages->isOpen()) << c.offered;
        EXPECT_EQ(packages->titleText.Get()->text, KelvaranTools::GetLocalizedString("Shop", c.offered)) << c.offered;
        for (const auto& handle : packages->shopListIndices) {
            const ShopListIndexPopupPackage& row = *handle.Get();
            // Compares visibility in both directions: the offered row must be shown and every
            // other row hidden.
            EXPECT_EQ(row.isShown(), row.productId == c.offered) << c.offered;
            if (row.isShown()) {
                // activeInHierarchy also accepts a title hidden through one of its parents.
                EXPECT_FALSE(row.titleText.Get()->gameObject().activeInHierarchy()) << c.offered << ": named twice";
            }
        }
        // An open window ignores a further request, so it is closed and given a second before the
        // next case opens it with another type.
        packages->ClosePopup(false);
        RunSeconds(1.0);
    }
    // The table is global state, so it is emptied again for the tests that follow.
    Engine::Localization::Clear();
}

// The offer's panel is as tall as what it shows: the title over the one offered row, the notice
// under it, all inside the panel, with no empty band left for rows that are not offered.
TEST_F(Offers, TheOfferPanelFitsItsTitleRowAndNotice) {
    PurchaseManager::Instance().SetBoosterOnStatus(0, false);
    packages->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::BoosterPackage), "");
    ASSERT_TRUE(packages->isOpen());
    // Finds a named object under the popup and gives its world rectangle. It uses EXPECT because a
    // fatal assertion cannot return from a lambda that yields a value; an empty rectangle stands
    // in for a missing object.
    auto rectOf = [this](const std::string& name) {
        Engine::GameObject* object = Engine::UIDriver::Find(packages->gameObject(), name);
        EXPECT_NE(object, nullptr) << name;
        return object ? Engine::RectTransform::Of(*object).WorldRect() : Engine::Rect{};
    };
    const Engine::Rect panel = rectOf("Panel"), title = rectOf("TitleText"), notice = rectOf("WithdrawalInfoText");
    // The row's object carries the product id as its name.
    const Engine::Rect row = rectOf("kelvaran.pack.booster");
    for (const Engine::Rect& inside : {title, row, notice}) {
        // For upright rectangles, having both opposite corners inside means the whole rectangle is
        // inside.
        EXPECT_TRUE(panel.Contains(inside.min()) && panel.Contains(inside.max()));
    }
    // y grows upwards and marks the lower edge, so the title must start at or above the row's top,
    // and the row at or above the notice's top.
    EXPECT_GE(title.y, row.y + row.height);
    EXPECT_GE(row.y, notice.y + notice.height);
    const float shown = title.height + row.height + notice.height;
    // The three heights are summed without the gaps between them; margins and gaps together may
    // take less than 200 units.
    EXPECT_LT(panel.height, shown + 200.0f) << "the panel leaves an empty band";
}

// One claim pays each day that is due and not yet claimed. Day indices start at 0, so 3 purchased
// days with nothing claimed end at index 2.
TEST_F(Offers, PurchasedDaysAreClaimedTogetherUpToTheSeventh) {
    struct Case {
        int32_t days;
        // Index of the last day claimed, -1 when none was.
        int32_t claimedBefore;
        int32_t claimedAfter;
        std::vector<int32_t> diamondsGranted;  // counts of the Diamond rewards, in order
        bool buttonAfter;
    };
    // With 10 days and index 3 claimed, indices 4 to 6 are paid and the index stops at 6, the
    // seventh day, which also removes the event button. With 0 days the claim grants nothing and
    // the button stays.
    const Case cases[] = {
        {3, -1, 2, {1000, 2000}, true},
        {10, 3, 6, {8000, 16000}, false},
        {0, -1, -1, {}, true},
    };
    for (const Case& c : cases) {
        PurchaseManager& purchases = PurchaseManager::Instance();
        purchases.SetPurchasedDays(c.days, false);
        purchases.SetPurchaseEventReceivedIndex(c.claimedBefore, false);
        const std::vector<Reward> granted = event->GetAllPossibleRewards();
        EXPECT_EQ(purchases.purchaseEventReceivedIndex, c.claimedAfter) << c.days;
        std::vector<int32_t> diamonds;
        // Rewards of other types are passed over, so the list can be shorter than the number of
        // days claimed: the first case claims three days but expects two diamond rewards.
        for (const Reward& r : granted)
            if (r.rewardType == RewardType::Diamond) diamonds.push_back(static_cast<int32_t>(r.rewardCount.get_si()));
        EXPECT_EQ(diamonds, c.diamondsGranted) << c.days;
        EXPECT_EQ(event->purchaseEventButtonObj.Get()->activeSelf(), c.buttonAfter) << c.days;
        // Nothing due remains after a claim, whatever the case, so the badge must be off.
        EXPECT_FALSE(event->isEventBadgeShown()) << c.days;
    }
}

// Three purchased days with index 0 claimed give one received row, two that can be taken and four
// that are still out of reach.
TEST_F(Offers, DayRowsShowWhatIsDueAndWhatWasClaimed) {
    PurchaseManager::Instance().SetPurchasedDays(3, false);
    PurchaseManager::Instance().SetPurchaseEventReceivedIndex(0, false);
    event->CheckAndSetEventButtonStatus();
    EXPECT_TRUE(event->isEventBadgeShown());
    // A due day also lights the main badge of the shop, not just the event's own.
    EXPECT_TRUE(shop->mainNotification.Get()->isOn());
    event->OpenPopup();
    std::vector<std::string> states;
    for (const auto& handle : event->purchaseEventIndices) {
        const PurchaseEventIndex& row = *handle.Get();
        // The received mark is looked at first, so a row showing both marks would read as
        // received.
        states.push_back(row.alreadyReceivedObj.Get()->activeSelf() ? "received"
                         : row.getButtonObj.Get()->activeSelf()      ? "get"
                                                                     : "-");
    }
    EXPECT_EQ(states, (std::vector<std::string>{"received", "get", "get", "-", "-", "-", "-"}));
    // The tap is on the third row while the second is also due; the index moves from 0 to 2, past
    // both days.
    Tap(*event->purchaseEventIndices[2].Get()->getButtonObj.Get());
    EXPECT_EQ(PurchaseManager::Instance().purchaseEventReceivedIndex, 2);
}

}  // namespace
}  // namespace ShopScreensTest
