#include "HoldingsFixture.h"

#include "game/assembly/HoldingsWiring.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "engine/ui/RectTransform.h"
#include "support/TestFolder.h"

namespace HoldingsTest {
namespace {

// Builds a stat whose modifier adds 10 to Power (index 0 of the player-only kind), so expected
// modifier values can be worked out from the level and specMultiplier alone.
GrowthSpec Growth(int32_t maxLevel, double priceMultiplier, int32_t preReqIdx = 0, int32_t preReqLevel = 0,
                  double specMultiplier = 1.0) {
    GrowthSpec spec;
    spec.maxLevel = maxLevel;
    spec.preReqIdx = preReqIdx;
    spec.preReqLevel = preReqLevel;
    spec.spec = Spec(BuffType::PlayerOnlyBuff, 0, "10");
    spec.specMultiplier = specMultiplier;
    spec.priceMultiplier = priceMultiplier;
    return spec;
}

// Builds a tree node worth 5 Health per level. A maxLevel of -1 means no upper limit, which the
// popup shows as an infinity sign.
TraitEntryInfo Trait(int32_t tier, int32_t maxLevel, std::vector<int32_t> prerequisites) {
    TraitEntryInfo info;
    info.traitTier = tier;
    info.maxLevel = maxLevel;
    info.specBuffPerLevel = Spec(BuffType::PlayerOnlyBuff, 1, "5");
    info.prerequisiteIndices = std::move(prerequisites);
    return info;
}

struct GrowthFixture : HoldingsFixture {
    std::vector<GrowthSpec> specs;
    std::vector<TraitEntryInfo> traits;
    KelvaranGrowthManager* growth = nullptr;
    GrowthPopup* popup = nullptr;
    int syncs = 0;
    int uploads = 0;

    GrowthFixture() {
        specs.assign(12, Growth(10, 1.0));
        // Stats are numbered from 1, so place 0 holds an empty spec that keeps a stat's number
        // equal to its index.
        specs[0] = GrowthSpec{};
        specs[1] = Growth(100, 1.5);
        specs[2] = Growth(100, 2.7);
        specs[3] = Growth(200, 1.5);
        // The locked case: stat 4 needs stat 3 at level 100, and its prices continue from that
        // level on the gold curve.
        specs[4] = Growth(50, 1.5, 3, 100);
        specs[5] = Growth(50, 0.5);
        specs[6] = Growth(5, 1.0, 0, 0, 1.1);
        // Nodes 0 and 1 are roots, node 2 needs both of them and has no maximum, and node 3 needs
        // node 2. Tests rely on these positions and on the maximums 2 and 3.
        traits = {Trait(1, 2, {}), Trait(1, 3, {}), Trait(2, -1, {0, 1}), Trait(3, 1, {2})};
        // The lambda reads specs at call time and checks the index first, so a request outside the
        // 12 places gets no value instead of reading past the vector.
        links.growthSpec = [this](int32_t idx) -> std::optional<GrowthSpec> {
            if (idx < 0 || idx >= static_cast<int32_t>(specs.size())) return std::nullopt;
            return specs[static_cast<size_t>(idx)];
        };
        links.traitEntryInfos = [this] { return traits; };
        // The values for 21 and 101 are the ones the price test depends on; other levels follow a
        // simple n x 10 line.
        links.goldByLevel = [](int32_t n) { return n == 21 ? mpz_class(136) : n == 101 ? mpz_class(444) : mpz_class(n * 10); };
        links.syncData = [this] { ++syncs; };
        links.uploadToServer = [this] { ++uploads; };
        // Well above the two tutorials that open the traits, so tests meet them unlocked unless
        // they replace this link.
        links.basicTutorialCount = [] { return 5; };
        growth = &runtime.activeScene().CreateGameObject("Growth").AddComponent<KelvaranGrowthManager>();
        popup = &GrowthPopup::Build(runtime.activeScene().CreateGameObject("Canvas").transform());
        runtime.RunFrame();  // the popup binds its entries at its first frame
    }

    // The index is not checked, and the entries are bound during the first frame, so this may be
    // used once the constructor has run that frame.
    GrowthEntry& Entry(int32_t n) { return *popup->growthEntries[static_cast<size_t>(n)]; }
    // Going through a decimal string avoids depending on an mpz_class constructor for 64-bit
    // integers, since long has 32 bits on some platforms. The event flag is off, so setting up
    // gold leaves the log untouched.
    void SetGold(int64_t gold) { holdings->SetMonetary(MonetaryType::Gold, mpz_class(std::to_string(gold)), false); }
    int64_t Gold() const { return holdings->GetMonetary(MonetaryType::Gold).get_si(); }
    // Counts the saved growth changes. The colon after the 7 is part of the prefix, so a type
    // number such as 70 would not be counted.
    size_t GrowthEvents() const {
        return static_cast<size_t>(std::count_if(events.lines.begin(), events.lines.end(),
                                                 [](const std::string& l) { return l.starts_with("data:7:"); }));
    }
};

TEST_F(GrowthFixture, PricesAtTheLevelBoundaries) {
    struct Case {
        int32_t base;
        double multiplier;
        int32_t level;
        int64_t price;
    };
    // Up to level 20 the price is 100 x multiplier x level: 100 x 1.5 x 20 = 3000. At 21 the curve
    // takes over and the results match the whole part of the multiplier x 20 x curve value: 1 x 20
    // x 136 = 2720, 2 x 20 x 136 = 5440, and 0 for 0.5. A base of 100 shifts the lookup, so level
    // 1 reads the curve at 101: 20 x 444 = 8880.
    for (const Case c : {Case{0, 1.5, 1, 150}, Case{0, 1.5, 20, 3000}, Case{0, 1.5, 21, 2720}, Case{0, 2.7, 21, 5440},
                         Case{0, 2.7, 20, 5400}, Case{100, 1.5, 1, 8880}, Case{0, 0.5, 21, 0}}) {
        const auto price = GrowthEntry::GetCurrentPrice(c.base, c.multiplier, c.level);
        ASSERT_TRUE(price.has_value());
        EXPECT_EQ(price->get_si(), c.price) << c.base << " " << c.multiplier << " " << c.level;
    }
    EXPECT_EQ(Entry(4).continueBaseLevel, 100);
    EXPECT_EQ(Entry(1).continueBaseLevel, 0);
    EXPECT_FALSE(Entry(1).lockedObj);
    EXPECT_TRUE(Entry(4).lockedObj);

    // A level the data prices at nothing is not sold.
    SetGold(1'000'000);
    // Level 20 makes 21 the next one to buy, where a multiplier of 0.5 gives a price of 0. A
    // million gold rules out lack of money as the reason for the refusal.
    growth->SetGrowthLevel(5, 20, false, false);
    EXPECT_FALSE(Entry(5).IsUpgradable());
    links.goldByLevel = nullptr;  // no curve: levels above 20 cannot be priced and are not sold
    EXPECT_FALSE(GrowthEntry::GetCurrentPrice(0, 1.5, 21).has_value());
}

TEST_F(GrowthFixture, EachLevelIsOneModifierUnderItsKey) {
    growth->SetGrowthLevel(6, 2, true, true);
    ASSERT_TRUE(spec->HasBuff("GROWTH_06"));
    // 10 x 1.1^2 x 2
    EXPECT_NEAR(spec->GetPlayerOnlyBuffStat(PlayerOnlyBuff::Power).ToDouble(), 24.2, 1e-9);
    EXPECT_EQ(events.lines.back(), "data:7:6");
    growth->SetGrowthLevel(6, 0, true, true);
    EXPECT_FALSE(spec->HasBuff("GROWTH_06"));
    // The list is indexed by stat number, so 3 goes to stat 1 and 999 to stat 6, whose maximum is
    // 5. Stat 2 stays at 0 and therefore has no modifier. Being shorter than the 12 specs is
    // accepted.
    growth->SetGrowthLevel(std::vector<int32_t>{0, 3, 0, 0, 0, 0, 999}, false);
    EXPECT_TRUE(spec->HasBuff("GROWTH_01"));
    EXPECT_FALSE(spec->HasBuff("GROWTH_02"));
    EXPECT_EQ(growth->GetGrowthLevel(6), 5);  // a damaged level is clamped to the maximum
    EXPECT_EQ(KelvaranGrowthManager::GetGrowthIdByIdx(GrowthCategory::Trait, 7), "TR_007");
}

TEST_F(GrowthFixture, AHeldPurchaseCommitsItsLevelsWhenTheAppPauses) {
    popup->OpenPopup(true);  // a press happens on the open screen
    SetGold(150 + 300 + 450 + 100);  // three levels of stat 1 and a little more
    // Five presses against gold for three: the fourth level costs 600 and 100 is left, so the last
    // two presses change nothing.
    for (int i = 0; i < 5; ++i) Entry(1).OnClickGrowthButton();
    EXPECT_EQ(growth->GetGrowthLevel(1), 3);
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(spec->HasBuff("GROWTH_01"));  // the modifier and the save wait for the release
    EXPECT_EQ(GrowthEvents(), 0u);
    EXPECT_TRUE(Entry(1).hasPendingPurchase());

    // The pause stands in for the release of the button. The three levels are then committed
    // together, with one event, one modifier and one sync rather than one per level.
    runtime.SendApplicationPause(true);
    runtime.RunFrame();
    EXPECT_FALSE(Entry(1).hasPendingPurchase());
    EXPECT_EQ(GrowthEvents(), 1u);
    EXPECT_TRUE(spec->HasBuff("GROWTH_01"));
    EXPECT_EQ(syncs, 1);

    // Losing focus commits as well.
    SetGold(600);
    Entry(1).OnClickGrowthButton();
    runtime.SendApplicationFocus(false);
    runtime.RunFrame();
    EXPECT_EQ(GrowthEvents(), 2u);
}

TEST_F(GrowthFixture, HoldingTheBuyButtonBuysEveryFrameUntilTheGoldRunsOut) {
    std::vector<std::string> toasts;
    std::vector<int32_t> sounds;
    links.showInfoToast = [&](const std::string& text) { toasts.push_back(text); };
    links.playUiSound = [&](int32_t s) { sounds.push_back(s); };
    popup->OpenPopup(true);
    SetGold(150 + 300 + 450 + 600 + 750 + 10);  // five levels of stat 1
    // SetGold raised no event, so the entry is redrawn by hand before its button and price label
    // are checked.
    Entry(1).SetGrowthEntryUI();
    CustomButton& button = *Entry(1).buyButton.Get();
    ASSERT_TRUE(button.interactable);
    EXPECT_EQ(Entry(1).priceLabel.Get()->text, "150");
    button.OnPointerDownAction();
    // The press must last longer than 0.3 seconds to count as a hold. By 0.6 seconds the hold has
    // begun and bought five levels, 2250 gold in total, leaving 10.
    runtime.RunSeconds(0.3);
    EXPECT_EQ(growth->GetGrowthLevel(1), 0);  // not yet a hold
    runtime.RunSeconds(0.3);
    EXPECT_EQ(growth->GetGrowthLevel(1), 5);
    EXPECT_EQ(Gold(), 10);
    EXPECT_FALSE(button.interactable);  // the gold ran out: the hold ends and commits by itself
    EXPECT_EQ(GrowthEvents(), 1u);
    EXPECT_TRUE(spec->HasBuff("GROWTH_01"));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), GrowthPopup::kUpgradeSound), 1);
    // The hold already committed when the gold ran out, so the late release must not raise a
    // second event.
    button.OnPointerUpAction();
    EXPECT_EQ(GrowthEvents(), 1u);
}

TEST_F(GrowthFixture, BuyingTheMaximumBuysWhatTheGoldPays) {
    // The sum of the first three prices, 900, so the purchase ends at level 3 with nothing left,
    // and the whole batch is announced by a single event.
    SetGold(150 + 300 + 450);
    Entry(1).OnClickTotalGrowthButton();
    EXPECT_EQ(growth->GetGrowthLevel(1), 3);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(GrowthEvents(), 1u);

    SetGold(100);  // below the next price: nothing at all
    events.lines.clear();
    Entry(1).OnClickTotalGrowthButton();
    EXPECT_EQ(growth->GetGrowthLevel(1), 3);
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(GrowthFixture, AutoGrowthBuysTheCheapestIncludedStatEverySecondOfGameTime) {
    // Status 1 includes a stat and 0 leaves it out. Stat 5 would cost just 50 at level 1, so the
    // choice of stat 1 at 150 also shows that prices are compared among included stats.
    popup->SetAutoUpgradeStatus(1, 1, false);
    popup->SetAutoUpgradeStatus(3, 1, false);
    popup->SetAutoUpgradeStatus(2, 0, false);
    growth->SetGrowthLevel(2, 0, false, false);
    SetGold(150);  // stats 1 and 3 both price their next level at 150: the lower position wins
    popup->SetAutoUpgradeEnabled(true);
    EXPECT_TRUE(Entry(1).autoUpgradeWrapper);
    EXPECT_TRUE(Entry(1).includedMarker);
    runtime.SetTimeScale(0.0f);
    runtime.RunSeconds(3.0);
    EXPECT_EQ(growth->GetGrowthLevel(1), 0);  // auto growth stands still while the game is paused
    runtime.SetTimeScale(1.0f);
    // Slightly more than a second, so the first purchase has surely happened. The later waits of
    // exactly 1.0 then cover one purchase attempt apiece.
    runtime.RunSeconds(1.05);
    EXPECT_EQ(growth->GetGrowthLevel(1), 1);
    EXPECT_EQ(growth->GetGrowthLevel(3), 0);

    SetGold(300);  // stat 1 now costs 300, stat 3 still 150
    runtime.RunSeconds(1.0);
    EXPECT_EQ(growth->GetGrowthLevel(3), 1);
    EXPECT_EQ(Gold(), 150);
    runtime.RunSeconds(1.0);  // 150 buys stat 3's next? no: it costs 300 now; stat 1 costs 300 too
    EXPECT_EQ(Gold(), 150);

    // 10,000 gold would pay for many levels, so an unchanged level after two seconds shows that
    // switching off stops the purchases.
    popup->SetAutoUpgradeEnabled(false);
    SetGold(10'000);
    runtime.RunSeconds(2.0);
    EXPECT_EQ(growth->GetGrowthLevel(1), 1);
    EXPECT_FALSE(Entry(1).autoUpgradeWrapper);
}

TEST_F(GrowthFixture, AutoGrowthIsRestoredFromTheAccountSetting) {
    // Declared before the store so that it is destroyed after it; the folder must exist for as
    // long as the store may use it.
    TestSupport::TestFolder folder;
    Engine::SettingsStore store(folder.path);
    popup->settingsStore = &store;
    links.accountKey = [] { return std::string("ACC"); };
    links.bestStage = [] { return 3; };  // below the stage that unlocks the buttons: the setting still holds
    store.SetInt("ACC_AutoGrowth", 1);
    popup->RestoreAutoGrowth();
    EXPECT_TRUE(popup->isAutoUpgrading);
    EXPECT_TRUE(popup->autoUpgradeOnButton);
    popup->OnClickAutoUpgradeEnabled();
    EXPECT_FALSE(popup->isAutoUpgrading);
    // The default of -1 tells a stored 0 from a key that is absent, so this proves that switching
    // off was written.
    EXPECT_EQ(store.GetInt("ACC_AutoGrowth", -1), 0);
    popup->UpdateAutoUpgradeButton();
    EXPECT_TRUE(popup->autoUpgradeLockedObj);
}

TEST_F(GrowthFixture, AutoGrowthInclusionIsSavedAsItsEvent) {
    Entry(2).OnClickAutoUpgradeExcludedButton();
    EXPECT_EQ(popup->autoUpgradeStatusList[2], 1);
    EXPECT_EQ(events.lines.back(), "data:80:");
    // Three entries are extended to 12, the number of specs, so a lookup by stat number stays
    // inside the list.
    popup->SetAutoUpgradeStatusList({1, 1, 1}, false);  // a damaged list is fitted to its places
    EXPECT_EQ(popup->autoUpgradeStatusList.size(), 12u);
}

TEST_F(GrowthFixture, TraitFeesAndStatuses) {
    // The second argument is the level being bought. The fees used in these tests fit 5 x (tier -
    // 1) + level: tier 3 at level 1 costs 10 + 1 = 11.
    EXPECT_EQ(GrowthPopup::GetUpgradeFee(1, 1), 1);
    EXPECT_EQ(GrowthPopup::GetUpgradeFee(1, 2), 2);
    EXPECT_EQ(GrowthPopup::GetUpgradeFee(3, 1), 11);

    // Node 0 is at its maximum of 2 and node 1 at 1 of 3. Node 2 has one of its two prerequisites
    // mastered, which makes it a candidate, while node 3 has none. No trait points are held, so
    // CanUpgrade describes the tree and not what can be paid.
    popup->SetTraitLevel(std::vector<int32_t>{2, 1}, false);
    popup->UpdateAllTraitEntries();
    EXPECT_EQ(popup->traitEntries[0].traitEntryStatus, TraitEntryStatus::Mastered);
    EXPECT_EQ(popup->traitEntries[1].traitEntryStatus, TraitEntryStatus::CanUpgrade);
    EXPECT_EQ(popup->traitEntries[2].traitEntryStatus, TraitEntryStatus::UpgradeCandidate);
    // One line per prerequisite, in the order of prerequisiteIndices: node 0 is mastered and its
    // line is open, node 1 is not.
    EXPECT_EQ(popup->traitEntries[2].lineColours,
              (std::vector<TraitEntry::Colour>{TraitEntry::Colour::Open, TraitEntry::Colour::Locked}));
    EXPECT_EQ(popup->traitEntries[3].traitEntryStatus, TraitEntryStatus::CannotUpgrade);
    EXPECT_EQ(popup->traitEntries[2].progressText, "0 / \u221E");
    EXPECT_TRUE(spec->HasBuff("TR_000"));
    EXPECT_FALSE(spec->HasBuff("TR_002"));
    EXPECT_EQ(spec->health().ToString(), "15");  // 5 x 2 + 5 x 1
}

TEST_F(GrowthFixture, ATraitIsRefusedBeforeItsPrerequisiteAndBoughtAfter) {
    holdings->SetItem(ItemType::TraitPoint, 100, false);
    popup->UpdateAllTraitEntries();
    ASSERT_EQ(popup->traitNodeButtons.size(), 4u);
    popup->traitNodeButtons[2].Get()->onClick.Invoke();  // tapping a node shows its detail
    EXPECT_EQ(popup->currentFocusedTraitIdx, 2);
    EXPECT_EQ(popup->traitNodeLabels[2].Get()->text, "0 / \u221E");
    EXPECT_FALSE(popup->traitUpgradeButton);
    EXPECT_TRUE(popup->needPrerequisiteObj);
    // The upgrade acts on the focused node. Calling it directly, past the hidden button, shows
    // that the purchase itself checks the prerequisites and takes no points.
    popup->OnClickTraitUpgradeButton();
    EXPECT_EQ(popup->traitLevels[2], 0);
    EXPECT_EQ(holdings->GetItem(ItemType::TraitPoint), 100);

    // Master both prerequisites: 1 + 2 points for node 0, 1 + 2 + 3 for node 1.
    for (int32_t node : {0, 0, 0, 1, 1, 1}) {  // the third buy of node 0 is refused: it is mastered
        popup->ShowTraitDetail(node);
        popup->OnClickTraitUpgradeButton();
    }
    EXPECT_EQ(popup->traitLevels[0], 2);
    EXPECT_EQ(holdings->GetItem(ItemType::TraitPoint), 100 - 3 - 6);
    EXPECT_EQ(popup->traitEntries[2].traitEntryStatus, TraitEntryStatus::CanUpgrade);
    // Mastering node 1 moved the view to the latest open node.
    EXPECT_EQ(popup->currentFocusedTraitIdx, 2);
    EXPECT_TRUE(popup->traitUpgradeButton);
    EXPECT_EQ(popup->traitFeeText, "6");  // tier 2 at level 0
    popup->OnClickTraitUpgradeButton();
    EXPECT_EQ(popup->traitLevels[2], 1);
    EXPECT_EQ(events.lines.back(), "data:68:");

    // The upload follows 10 seconds after the last purchase.
    EXPECT_EQ(uploads, 0);
    // The second purchase restarts the wait. At 18 seconds after the first one just 9 have passed
    // since the last, so nothing is sent; 1.1 more brings it to 10.1 and one upload covers both.
    runtime.RunSeconds(9.0);
    popup->OnClickTraitUpgradeButton();
    runtime.RunSeconds(9.0);
    EXPECT_EQ(uploads, 0);
    runtime.RunSeconds(1.1);
    EXPECT_EQ(uploads, 1);
}

// Each line of the tree leaves its node's centre and ends at the centre of the prerequisite, the
// node of two prerequisites (tier 2) having one line to each of the tier-1 nodes.
TEST_F(GrowthFixture, TraitLinesJoinTheCentresOfTheNodes) {
    ASSERT_EQ(popup->traitNodeButtons.size(), 4u);
    const auto box = [](const Engine::Component& c) { return Engine::RectTransform::Of(c.gameObject()).WorldRect(); };
    const Engine::Rect node = box(*popup->traitNodeButtons[2].Get());
    const std::vector<int32_t> prerequisites = traits[2].prerequisiteIndices;
    ASSERT_EQ(popup->traitNodeLines[2].size(), prerequisites.size());
    for (size_t line = 0; line < prerequisites.size(); ++line) {
        const auto& pieces = popup->traitNodeLines[2][line];
        // The first piece rises from the node and the last one arrives at the prerequisite, so the
        // checks below need front and back to be in that order.
        ASSERT_EQ(pieces.size(), 3u);
        const Engine::Rect target = box(*popup->traitNodeButtons[static_cast<size_t>(prerequisites[line])].Get());
        const Engine::Rect up = box(*pieces.front().Get()), last = box(*pieces.back().Get());
        // A line reaches half its width past the point it joins.
        const float half = up.width * 0.5f;
        EXPECT_NEAR(up.center().x, node.center().x, 0.5f) << "line " << line;
        EXPECT_NEAR(up.y + half, node.center().y, 0.5f) << "line " << line;
        EXPECT_NEAR(last.center().x, target.center().x, 0.5f) << "line " << line;
        EXPECT_NEAR(last.y + last.height - half, target.center().y, 0.5f) << "line " << line;
    }
}

TEST_F(GrowthFixture, TraitsStayLockedUntilTwoTutorials) {
    links.basicTutorialCount = [] { return 1; };
    holdings->SetItem(ItemType::TraitPoint, 50, false);
    popup->UpdateAllTraitEntries();
    popup->UpdateTraitLockedObj();
    EXPECT_FALSE(popup->traitNotification);
    EXPECT_TRUE(popup->traitLockedObj);
    // The count is read when the entries are updated, so replacing the link is enough for the 50
    // points held to raise the notification.
    links.basicTutorialCount = [] { return 2; };
    popup->UpdateAllTraitEntries();
    EXPECT_TRUE(popup->traitNotification);
}

}  // namespace
}  // namespace HoldingsTest

namespace HoldingsTest {
namespace {

TEST(HoldingsLinksTest, TheLinkedNeighboursAnswerTheFormulasTheHoldingsUse) {
    Engine::Runtime runtime;
    // A local set of links is filled, not the current one, so the real wiring does not reach the
    // other tests.
    HoldingsLinks links;
    HoldingsWiring::LinkAssetRegistry(links);
    HoldingsWiring::LinkHeroesAndStages(links);
    EXPECT_EQ(links.upgradeCount(0, 1000), 1);
    // (40 + 1) / 2 is 20, which the cap brings down to 15, in line with the fixture's own
    // UpgradeCount.
    EXPECT_EQ(links.upgradeCount(40, 1000), 15);
    EXPECT_EQ(links.goldByLevel(21), 136);
    EXPECT_EQ(links.goldByLevel(101), 444);
    EXPECT_GT(links.heroLevelCost(1), 0);
}

}  // namespace
}  // namespace HoldingsTest
