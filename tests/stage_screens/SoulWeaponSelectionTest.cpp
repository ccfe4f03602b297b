/*
 * Plays the soul weapon selection popup against the weapon manager: offers are shown, kept,
 * declined, rerolled or left pending, and the effects are read back. The fixture replaces the
 * outside services with lambdas that log into calls, offerSteps and pendingAd, so a test acts on
 * the popup and then checks those logs, the holdings, the manager's counters and the recorded
 * events. Two tests skip the popup and ask the manager directly about summon levels and tier
 * draws. SetUp has to wire the services before a test touches popup or manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SettingsStore.h"
#include "game/common/ItemType.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "StageScreensScene.h"
#include "support/DataEventRecorder.h"
#include "support/TestFolder.h"

namespace Kelvaran::Core {
namespace {

// The rarity is written after construction, so a test can rank offers apart from their tier:
// Offer(2, 2, 950) is a tier 2 weapon of rarity 950.
SoulWeapon Offer(int32_t idx, int32_t tier, int32_t rarity) {
    SoulWeapon weapon(idx, tier, 1, 10, 10, 10, {}, false);
    weapon.rarity = rarity;
    return weapon;
}

// The base constructor has already made the canvas when these members build their popups on it.
// Member order matters further down, because members are built from top to bottom and destroyed in
// reverse.
struct SoulWeaponSelectionTest : StageScreensScene {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    SoulWeaponInventoryPopup& inventory = SoulWeaponInventoryPopup::Build(canvas->transform());
    SoulWeaponSelectionPopup& selection = SoulWeaponSelectionPopup::Build(canvas->transform());
    SoulWeaponSummonResultPopup& result = SoulWeaponSummonResultPopup::Build(canvas->transform());
    TestSupport::TestFolder folder;
    // Declared after folder because it needs the path, and so also destroyed before the folder is
    // removed.
    Engine::SettingsStore store{folder.path};
    TestSupport::DataEventRecorder recorder;
    std::vector<std::string> calls;
    // Holds the callback of a requested ad until the test decides how the ad ended; empty means
    // that no ad was asked for.
    std::function<void(bool)> pendingAd;
    std::vector<int32_t> offerSteps;
    std::vector<float> odds = std::vector<float>(7, 0.0f);  // by tier; all 0: every draw falls back to tier 1

    void SetUp() override {
        weapons.services = {};
        weapons.services.selectionPopup = &selection;
        weapons.services.inventoryPopup = &inventory;
        // The summon level is ignored, so one odds table serves all levels. The tier indexes the
        // table unchecked and must stay within 0 to 6.
        weapons.services.getSoulSummonProb = [this](int32_t, int32_t tier) { return odds[static_cast<size_t>(tier)]; };
        weapons.services.enrollSummonLevelOffer = [this](int32_t step) { offerSteps.push_back(step); };
        SoulWeaponSelectionPopup::Services& s = selection.services;
        s.inventoryPopup = &inventory;
        s.resultPopup = &result;
        s.playRewardedAd = [this](std::function<void(bool)> done) { pendingAd = std::move(done); };
        s.showNetworkFailure = [this] { calls.push_back("network"); };
        // The confirm callback is dropped, so a question is logged but never answered, and the
        // action behind it does not happen.
        s.askConfirm = [this](std::string_view key, std::function<void()>) { calls.push_back("ask:" + std::string(key)); };
        s.showSoulPowderReward = [this](int64_t n) { calls.push_back("powder:" + std::to_string(n)); };
        s.getAccountKey = [] { return std::string("ACC"); };
        s.settingsStore = &store;
        holdings.SetItem(ItemType::SoulFire, 0, false);
        holdings.SetItem(ItemType::SoulPowder, 0, false);
    }
    // Puts hand-made offers into the popup, opens it and then fills it in, so a test starts from
    // known rarities. No soul fire is spent here: the declining test still has its single one
    // afterwards.
    void ShowOffers(std::vector<SoulWeapon> offers) {
        selection.SetCurrentSelections(std::move(offers), false);
        selection.OpenPopupWithNoSound();
        selection.SetSelections(false);
    }
    // Matches the whole entry, prefix included, so "powder:950" does not count a payout of another
    // size.
    size_t Count(const std::string& call) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), call)); }
};

TEST_F(SoulWeaponSelectionTest, TheBestOfferIsTheFirstOfTheHighestRarity) {
    // Offers 1 and 2 tie at 950, and the lower index wins.
    ShowOffers({Offer(1, 2, 800), Offer(2, 2, 950), Offer(3, 2, 950)});
    EXPECT_EQ(selection.maxRarity, 950);
    EXPECT_EQ(selection.maxRarityIdx, 1);

    selection.SelectionInner(0, false);  // not a best offer: asked first
    EXPECT_EQ(Count("ask:ASK_LOW_RARITY_SOUL_WEAPON"), 1u);
    EXPECT_TRUE(weapons.inventorySoulWeapons.empty());

    // Index 2 is not maxRarityIdx, yet no question follows: the rarity decides, not the position.
    selection.SelectionInner(2, false);  // equal to the best: kept at once
    EXPECT_EQ(Count("ask:ASK_LOW_RARITY_SOUL_WEAPON"), 1u);
    ASSERT_EQ(weapons.inventorySoulWeapons.size(), 1u);
    EXPECT_EQ(weapons.inventorySoulWeapons[0].idx, 3);
    EXPECT_TRUE(weapons.inventorySoulWeapons[0].isNew);
    EXPECT_TRUE(selection.currentSoulWeaponSelections[0].IsEmpty());
    // The count covers the whole test, including ShowOffers and the unanswered question, so
    // keeping a weapon must not announce the change twice.
    EXPECT_EQ(recorder.Count(DataEventType::ModifyCurrentSelectionsSoulWeapons), 1u);
    // Continue off: the window closes and the result shows the kept weapon.
    EXPECT_FALSE(selection.isOpen());
    EXPECT_TRUE(result.isOpen());
    EXPECT_EQ(result.soulWeaponIndex->soulWeapon.idx, 3);
}

TEST_F(SoulWeaponSelectionTest, DecliningPaysTheBestRarityAndGoesStraightOnWhileSoulFireLasts) {
    weapons.SetSoulWeaponSummonCount(0, false);  // level 1 never asks before decomposing
    // Exactly one soul fire, enough for one further summon and no more.
    holdings.SetItem(ItemType::SoulFire, 1, false);
    ShowOffers({Offer(1, 2, 800), Offer(2, 2, 950), Offer(3, 2, 900)});
    selection.DisassembleInner(0, false);
    // The payout is the highest rarity alone, 950, and not the sum of the three, which would be
    // 2650.
    EXPECT_EQ(holdings.GetItem(ItemType::SoulPowder), 950);
    EXPECT_EQ(Count("powder:950"), 1u);
    // The next summon started at once: one soul fire spent, new offers pending.
    EXPECT_EQ(holdings.GetItem(ItemType::SoulFire), 0);
    EXPECT_EQ(weapons.soulWeaponSummonCount, 1);
    EXPECT_FALSE(selection.currentSoulWeaponSelections[0].IsEmpty());
    EXPECT_TRUE(selection.isOpen());
    EXPECT_FALSE(result.isOpen());

    selection.OnClickGetWithSoulPowderButton();  // no soul fire left: the window closes
    EXPECT_FALSE(selection.isOpen());
    EXPECT_FALSE(result.isOpen());
}

TEST_F(SoulWeaponSelectionTest, APendingSummonReturnsUnchangedAndCostsNothing) {
    holdings.SetItem(ItemType::SoulFire, 3, false);
    odds[4] = 1.0f;  // every draw: tier 4
    selection.StartSelection();
    EXPECT_EQ(holdings.GetItem(ItemType::SoulFire), 2);
    EXPECT_EQ(weapons.soulWeaponSummonCount, 1);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyCurrentSelectionsSoulWeapons), 1u);
    for (const SoulWeapon& offer : selection.currentSoulWeaponSelections) {
        EXPECT_EQ(offer.tier, 4);
        EXPECT_EQ(offer.itemOptions.size(), 2u);
        EXPECT_EQ(offer.level, 1);
    }
    // The offers as one string let the later comparison notice a change in any part that the
    // string carries.
    const std::string offers = selection.GetCurrentSelectionsString();
    // Closing decides nothing, so the offers stay pending. The second StartSelection shows them
    // again, leaving soul fire at 2 and the summon count at 1.
    selection.ClosePopupWithNoSound();
    selection.StartSelection();
    EXPECT_TRUE(selection.isOpen());
    EXPECT_EQ(selection.GetCurrentSelectionsString(), offers);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulFire), 2);
    EXPECT_EQ(weapons.soulWeaponSummonCount, 1);
}

TEST_F(SoulWeaponSelectionTest, ContinueKeepsSummoningAndIsStoredPerAccount) {
    selection.SetIsContinue(true);
    EXPECT_EQ(store.GetInt("ACC_SoulWeaponIsContinue"), 1);
    holdings.SetItem(ItemType::SoulFire, 1, false);
    ShowOffers({Offer(1, 1, 100), Offer(2, 1, 50), Offer(3, 1, 50)});
    selection.LoadIsContinue();
    ASSERT_TRUE(selection.isContinue());
    // The best offer, rarity 100, is taken without a question; the stub would have left the
    // inventory empty otherwise. The single soul fire then pays for the next summon.
    selection.OnClickAutoSelectButton();
    EXPECT_EQ(weapons.inventorySoulWeapons.size(), 1u);
    EXPECT_TRUE(selection.isOpen()) << "the next summon shows at once";
    EXPECT_FALSE(result.isOpen());
    selection.SetIsContinue(false);
    // Loading again shows that switching off was stored too; if only true were written, the load
    // would bring it back.
    selection.LoadIsContinue();
    EXPECT_FALSE(selection.isContinue());
}

TEST_F(SoulWeaponSelectionTest, RerollsAreFreeFirstThenByAd) {
    ShowOffers({Offer(1, 1, 10), Offer(2, 1, 20), Offer(3, 1, 30)});
    weapons.SetSoulWeaponRerollCount(1, false);
    weapons.SetSoulWeaponAdRerollCount(2, false);
    selection.UpdateRerollUI();
    // The text counts free rerolls while there are some, then changes to ad rerolls: one free
    // reads "1 / 3", and once it is used the two ad rerolls read "2 / 2".
    EXPECT_EQ(selection.rerollCountText->text, "1 / 3");
    EXPECT_FALSE(selection.rerollAdIconObj->activeSelf());
    const int32_t count = weapons.soulWeaponSummonCount;
    selection.OnClickReRollButton();
    EXPECT_EQ(weapons.soulWeaponRerollCount, 0);
    EXPECT_EQ(weapons.soulWeaponSummonCount, count) << "a reroll is no summon";
    EXPECT_EQ(selection.rerollCountText->text, "2 / 2");
    EXPECT_TRUE(selection.rerollAdIconObj->activeSelf());

    selection.OnClickReRollButton();
    ASSERT_TRUE(pendingAd);
    // The exchange empties pendingAd before the callback runs, so a later check sees only a new
    // request. A failed ad reports the network and uses up no reroll.
    std::exchange(pendingAd, {})(false);
    EXPECT_EQ(Count("network"), 1u);
    EXPECT_EQ(weapons.soulWeaponAdRerollCount, 2);

    selection.OnClickReRollButton();
    std::exchange(pendingAd, {})(true);
    EXPECT_EQ(weapons.soulWeaponAdRerollCount, 1);
    EXPECT_EQ(selection.rerollCountText->text, "1 / 2");

    // The handler is called directly below, past the disabled button, so its own check of the
    // count is what has to refuse.
    weapons.SetSoulWeaponAdRerollCount(0, false);
    selection.UpdateRerollUI();
    EXPECT_FALSE(selection.rerollButton->interactable);
    EXPECT_EQ(selection.rerollCountText->text, "0 / 2");
    selection.OnClickReRollButton();  // a stale button asks for no ad
    EXPECT_FALSE(pendingAd);
    EXPECT_EQ(weapons.soulWeaponAdRerollCount, 0);
}

TEST_F(SoulWeaponSelectionTest, SummonLevelsEnrolTheirOffers) {
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<int32_t> steps;
    };
    // Each case raises the count in one call. Reaching 360 enrols step 1, while stopping at 359
    // enrols nothing.
    const std::vector<Case> cases = {{358, 359, {}},      {359, 360, {1}},      {9999, 10000, {22}},
                                     {10998, 10999, {}},  {10999, 11000, {23}}, {11999, 12000, {24}},
                                     {100, 500, {2}}};  // a jump from level 6 to 11 enrols only step 2
    for (const Case& c : cases) {
        offerSteps.clear();
        // Setting the start count must enrol nothing itself, since offerSteps was cleared before
        // it and is compared as a whole.
        weapons.SetSoulWeaponSummonCount(c.from, false);
        weapons.IncreaseSoulWeaponSummonCount(c.to - c.from);
        EXPECT_EQ(offerSteps, c.steps) << c.from << " -> " << c.to;
    }
}

TEST_F(SoulWeaponSelectionTest, TierDrawsFollowTheOdds) {
    EXPECT_EQ(weapons.GetRandomTierBySummonLevel(5), 1);  // odds below every draw: tier 1
    odds[6] = 1.0f;
    // Tier draws are random, so one hit would prove little; with odds of 1 for tier 6 all twenty
    // must agree.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(weapons.GetRandomTierBySummonLevel(5), 6);
    const SoulWeapon weapon = weapons.GetNewRandomSoulWeapon(5);
    EXPECT_EQ(weapon.tier, 6);
    // The number of options goes with the tier: four here at tier 6, two for the tier 4 offers of
    // the pending summon test.
    EXPECT_EQ(weapon.itemOptions.size(), 4u);
    EXPECT_GE(weapon.idx, 1);
    EXPECT_LE(weapon.idx, 80);
}

}  // namespace
}  // namespace Kelvaran::Core
