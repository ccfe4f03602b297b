/*
 * Grants rewards through RewardManager as texts, lists and single Reward values, then checks what
 * reaches the holdings and the neighbouring systems; the popup reveal and the reward icons are
 * covered too. RewardFixture swaps the neighbour links for recorders, so a test grants something
 * and then reads the recorded calls, the sync and upload counters and the holdings. Amounts such
 * as Gold or relics are read back from the holdings, while gems, keys and runes show up as
 * recorded calls. The reveal advances with frames, so its tests step the runtime between checks.
 */
#include "HoldingsFixture.h"

#include <fmt/format.h>

#include "game/holdings/RewardManager.h"

namespace HoldingsTest {
namespace {

// Every neighbour a reward pays into, recorded as "<what>:<args>".
struct RewardFixture : HoldingsFixture {
    RewardManager* rewards = nullptr;
    std::vector<std::string> calls;
    // Saves and uploads are counted apart from calls, so the exact call lists in the tests stay
    // free of them.
    int syncs = 0;
    int uploads = 0;

    RewardFixture() {
        rewards = &runtime.activeScene().CreateGameObject("Rewards").AddComponent<RewardManager>();
        // The recorder is a local of the constructor, so the links below capture it by value; a
        // reference would dangle once the constructor returns. The copies still append to this
        // fixture's calls through the captured this.
        auto note = [this](std::string what) { calls.push_back(std::move(what)); };
        links.earnGem = [=](int32_t n, ChangeSourceType s) { note(fmt::format("gem:{}:{}", n, static_cast<int>(s))); };
        links.earnPassTickets = [=](int32_t n) { note(fmt::format("tickets:{}", n)); };
        // The record puts the dungeon before the amount, the reverse of the reward text:
        // "DungeonKey/3/5" means 3 keys for dungeon 5 and is noted as "key:5:3".
        links.earnDungeonKey = [=](DungeonType d, int32_t n, ChangeSourceType) {
            note(fmt::format("key:{}:{}", static_cast<int>(d), n));
        };
        links.increaseAdWatched = [=](int32_t n) { note(fmt::format("ads:{}", n)); };
        links.earnRuneCount = [=](int32_t idx, int32_t n) { note(fmt::format("rune:{}:{}", idx, n)); };
        links.removeAd = [=] { note("removeAd"); };
        links.boosterOn = [=] { note("booster"); };
        links.activatePremiumPass = [=] { note("premium"); };
        links.activatePremiumPassPlus = [=] { note("premiumPlus"); };
        links.activateGuidePass = [=] { note("guidePass"); };
        links.setProgressPassPurchased = [=](int32_t c, int32_t s) { note(fmt::format("pass:{}:{}", c, s)); };
        links.updateFarmingChestCount = [=] { note("chests"); };
        links.recalculateRoutineBonus = [=] { note("routineBonus"); };
        // A fixed server time keeps the results independent of the machine's clock.
        links.lastServerTime = [] { return std::string("2026-12-26T09:00:00Z"); };
        links.syncData = [this] { ++syncs; };
        links.uploadToServer = [this] { ++uploads; };
    }

    // Reads a holding back as the text the manager would log. The zero count of the probe Reward
    // plays no part; type and extra pick the holding. The text is shortened for large Gold, so
    // 12345 reads "12.34a", cut rather than rounded, and a kind without a logged holding, such as
    // Etc, reads as empty.
    std::string Holding(RewardType type, const std::string& extra = {}) {
        return RewardManager::GetRewardCurrentValueForLog(Reward(type, 0, extra));
    }
};

// Entries have the form kind/count/extra, separated by commas. Pass products count from 1 in the
// text and from 0 in the call, so "Etc/1/PPS_3" becomes "pass:1:2" and "Etc/1/PPH_1" becomes
// "pass:2:0". An unknown Etc product is accepted and does nothing, unlike an unknown kind, which
// fails the whole text. A count of zero is valid too, as "Hero/0/HR_027" shows.
TEST_F(RewardFixture, EveryKindOfRewardTextGoesToItsHolding) {
    struct Case {
        const char* text;
        std::vector<std::string> calls;  // what the neighbours received
        RewardType held;                 // and what the holdings now hold of it
        const char* extra;
        const char* holding;
    };
    const std::vector<Case> cases = {
        {"Gem/12", {"gem:12:35"}, RewardType::Etc, "", ""},
        {"MonthlyPassTicket/2", {"tickets:2"}, RewardType::Etc, "", ""},
        {"DungeonKey/3/5", {"key:5:3"}, RewardType::Etc, "", ""},
        {"TraitPoint/4", {}, RewardType::TraitPoint, "", "4"},
        {"MemoryOfHero/2", {}, RewardType::MemoryOfHero, "", "2"},
        {"FarmingChest/6", {"chests"}, RewardType::FarmingChest, "", "6"},
        {"SoulFire/1", {}, RewardType::SoulFire, "", "1"},
        {"SoulPowder/9", {}, RewardType::SoulPowder, "", "9"},
        {"DarkMemory/3", {}, RewardType::DarkMemory, "", "3"},
        {"Gold/12345", {}, RewardType::Gold, "", "12.34a"},
        {"Diamond/100", {}, RewardType::Diamond, "", "100"},
        {"DarkStone/5", {}, RewardType::DarkStone, "", "5"},
        {"HeroCrystal/5", {}, RewardType::HeroCrystal, "", "5"},
        {"RelicFragment/5", {}, RewardType::RelicFragment, "", "5"},
        {"Feather/5", {}, RewardType::Feather, "", "5"},
        {"RuneSummonStone/5", {}, RewardType::RuneSummonStone, "", "5"},
        {"RunePowder/5", {}, RewardType::RunePowder, "", "5"},
        {"DarkCube/7", {}, RewardType::DarkCube, "", "7"},
        {"SkillBasic/3/SB_005", {}, RewardType::SkillBasic, "SB_005", "3"},
        {"SkillActive/1/SA_024", {}, RewardType::SkillActive, "SA_024", "1"},
        {"EquipWeapon/2/EW_032", {}, RewardType::EquipWeapon, "EW_032", "2"},
        {"EquipArmor/2/EA_001", {}, RewardType::EquipArmor, "EA_001", "2"},
        {"Relic/1/RL_012", {}, RewardType::Relic, "RL_012", "1"},
        {"Wing/1/WG_003", {}, RewardType::Wing, "WG_003", "1"},
        {"Hero/2/HR_034", {}, RewardType::Hero, "HR_034", "2"},
        {"Hero/0/HR_027", {}, RewardType::Hero, "HR_027", "0"},
        {"AdCount/1", {"ads:1"}, RewardType::Etc, "", ""},
        {"Rune/2/RN_004", {"rune:4:2"}, RewardType::Etc, "", ""},
        {"Etc/1/RemoveAd", {"removeAd"}, RewardType::Etc, "", ""},
        {"Etc/1/Booster", {"booster"}, RewardType::Etc, "", ""},
        {"Etc/1/PremiumPass", {"premium"}, RewardType::Etc, "", ""},
        {"Etc/1/PremiumPassPlus", {"premiumPlus"}, RewardType::Etc, "", ""},
        {"Etc/1/GuidePass", {"guidePass"}, RewardType::Etc, "", ""},
        {"Etc/1/PPS_3", {"pass:1:2"}, RewardType::Etc, "", ""},
        {"Etc/1/PPH_1", {"pass:2:0"}, RewardType::Etc, "", ""},
        {"Etc/1/Unknown", {}, RewardType::Etc, "", ""},
        // Packs, random collectibles and packages are shown, never granted.
        {"GoldPack/1/8", {}, RewardType::Gold, "", "0"},
        {"HonorBox/3/1", {}, RewardType::HonorBox, "", ""},
        {"RandomProperty/1/RP_1,Package/1/PRD_001,SkillPack/1/3,Routine/1/2", {}, RewardType::Etc, "", ""},
        // Lists keep their order; numbers stand for kinds.
        {"Diamond/100,Gold/5000", {}, RewardType::Gold, "", "5a"},
        {"17/3,10/1", {}, RewardType::TraitPoint, "", "1"},
    };
    for (const Case& c : cases) {
        // Both resets are needed because the holdings outlive a row: "Gold/12345" runs before
        // "GoldPack/1/8", which expects 0 Gold. The calls are cleared after the resets, so nothing
        // recorded during them counts towards the row.
        holdings->InitProperties();
        holdings->SetItem(std::vector<int32_t>(10, 0), false);
        calls.clear();
        const auto granted = rewards->GetRewardByStr(c.text, ChangeSourceType::Mail, false);
        ASSERT_TRUE(granted.ok()) << c.text << ": " << granted.error();
        // Comparing the whole list also catches extra calls and a wrong order, not just a missing
        // call.
        EXPECT_EQ(calls, c.calls) << c.text;
        EXPECT_EQ(Holding(c.held, c.extra), c.holding) << c.text;
    }
}

// The text is checked as a whole before anything is granted. In "Diamond/100,Nothing/5" the first
// entry is valid, yet no Diamond may arrive. The other texts cover a count that is no number, a
// missing count, an empty entry after a trailing comma, an empty kind and a count far beyond 64
// bits.
TEST_F(RewardFixture, AMalformedTextGrantsNothingAndSaysWhy) {
    for (const char* text : {"Diamond/100,Nothing/5", "Gold/abc", "Gold", "Gold/100,", "/5", "Gold/99999999999999999999999"}) {
        calls.clear();
        events.lines.clear();
        const auto granted = rewards->GetRewardByStr(text, ChangeSourceType::Coupon, true);
        EXPECT_FALSE(granted.ok()) << text;
        // The error is read just when the result failed, so an unexpected success is reported by
        // the check above instead of reading an error that is not there.
        EXPECT_FALSE(granted.ok() ? false : granted.error().empty()) << text;
        EXPECT_TRUE(events.lines.empty()) << text;
        EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond), 0) << text;
    }
    // Upload was requested for these texts, so zero here means a rejected text skips saving as
    // well as granting.
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(uploads, 0);
    // Empty text counts as a valid list with no entries. It comes after the counter checks, so
    // whatever it does to them is not measured.
    EXPECT_TRUE(rewards->GetRewardByStr("", ChangeSourceType::Coupon, false).ok());
}

// Ready-made Reward values bypass the text parser, so their extra has to be checked while
// granting. Each entry here carries an extra that does not fit its kind: a wrong prefix, a prefix
// without an index, a number out of range, an unknown name, or a nested list with one bad entry.
TEST_F(RewardFixture, MalformedEntriesOfSingleRewardsAreRefused) {
    rewards->GetReward({Reward(RewardType::EquipWeapon, 3, "XX_012"), Reward(RewardType::Relic, 3, "EW_003"),
                        Reward(RewardType::Rune, 1, "RN"), Reward(RewardType::DungeonKey, 1, "9"),
                        Reward(RewardType::Buff, 1, "Speed"), Reward(RewardType::Etc, 1, "PPL_0"),
                        Reward(RewardType::QuestionMark, 1, "Gold/1,Bad/2")},
                       ChangeSourceType::Mail, false);
    EXPECT_TRUE(calls.empty());
    // Guards against using the index alone: the relic entry names "EW_003", and neither a relic
    // nor weapon 3 may come of it.
    EXPECT_EQ(holdings->GetPropertyAmount(PropertyType::Weapon, 3), 0);
    // The question mark holds "Gold/1,Bad/2", so Gold staying at 0 shows that one bad entry
    // rejects its whole contents.
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Gold), 0);
    // A count beyond 32 bits is clamped, never wrapped.
    rewards->GetReward(Reward(RewardType::TraitPoint, mpz_class("99999999999"), ""), ChangeSourceType::Mail, false);
    EXPECT_EQ(holdings->GetItem(ItemType::TraitPoint), std::numeric_limits<int32_t>::max());
}

// Saving depends on the overload. A list is saved once however many entries it has, even without
// upload, whereas a single reward granted without upload is not saved, which leaves that to the
// caller.
TEST_F(RewardFixture, AListIsSavedOnceAndUploadedOnlyWhenAsked) {
    rewards->GetReward({Reward(RewardType::Gold, 100), Reward(RewardType::Gold, 50), Reward(RewardType::Diamond, 5)},
                       ChangeSourceType::DailyQuestClear, true);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(uploads, 1);
    rewards->GetReward(Reward(RewardType::Gold, 1), ChangeSourceType::Summon, false);
    EXPECT_EQ(syncs, 1);
    // Naming the vector type selects the list overload; with bare braces around one Reward the
    // single overload could be chosen, and no save would follow.
    rewards->GetReward(std::vector<Reward>{Reward(RewardType::Gold, 1)}, ChangeSourceType::Summon, false);
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(uploads, 1);
    // Both unsaved and saved grants count in the holdings: 100 + 50 + 1 + 1 = 152.
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Gold), 152);
}

// An upload request makes the single overload save as well, and the two steps must not trigger a
// second save.
TEST_F(RewardFixture, OneRewardGrantedWithUploadIsSavedOnceAndUploadedOnce) {
    rewards->GetReward(Reward(RewardType::Diamond, 5), ChangeSourceType::Summon, true);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond), 5);
}

// Boxes depend on the levels crossed, not on the medals received. From 99, one medal reaches 100
// and yields 2 boxes. From 100, another 150 reach 250 without a new level. From 99, 250 medals
// reach 349, which passes 100 and at least one further level above 250, so the boxes add up to 5.
TEST_F(RewardFixture, HonourMedalsGrantTheBoxesOfEveryLevelPassed) {
    struct Case {
        int32_t held;
        int32_t medals;
        std::array<int32_t, 3> boxes;
        bool levelUp;
    };
    for (const Case c : {Case{99, 1, {2, 0, 0}, true}, Case{99, 250, {5, 0, 0}, true}, Case{100, 150, {0, 0, 0}, false},
                         Case{9'799, 1, {10, 1, 0}, true}}) {
        // The medals are the first item, and the one-element vector also clears the items behind
        // it: the third row expects 0 boxes right after the second row left 5.
        holdings->SetItem(std::vector<int32_t>{c.held}, false);
        calls.clear();
        rewards->GetReward(Reward(RewardType::HonorMedal, c.medals), ChangeSourceType::Mail, false);
        EXPECT_EQ(holdings->GetItem(ItemType::HonorBox1), c.boxes[0]) << c.medals;
        EXPECT_EQ(holdings->GetItem(ItemType::HonorBox2), c.boxes[1]) << c.medals;
        EXPECT_EQ(holdings->GetItem(ItemType::HonorBox3), c.boxes[2]) << c.medals;
        // The routine bonus is recalculated once per grant even when several levels are passed, as
        // in the 349 row. Without a new level the call list must differ from that single entry.
        EXPECT_EQ(calls == std::vector<std::string>{"routineBonus"}, c.levelUp) << c.medals;
    }
}

// Granting and showing both unpack the contents held in the extra. For the popup they merge with
// plain rewards of the same kind, so 100 Gold from inside and 50 beside it become one row of 150.
TEST_F(RewardFixture, AQuestionMarkGrantsAndShowsItsContents) {
    const Reward question(RewardType::QuestionMark, 1, "Gold/100,Diamond/5");
    rewards->GetReward(question, ChangeSourceType::Summon, false);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Gold), 100);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond), 5);
    const auto shown = RewardManager::SetRewardPopupUI({question, Reward(RewardType::Gold, 50)});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], Reward(RewardType::Gold, 150));
    EXPECT_EQ(shown[1], Reward(RewardType::Diamond, 5));
}

// Rows merge when both kind and extra match, so the two "RL_012" entries become 1 + 4 = 5 while
// "RL_003" keeps its own row. Gold sorts ahead of the relics, and relics follow their ids whatever
// the input order.
TEST_F(RewardFixture, ThePopupListIsMergedAndSorted) {
    const auto shown = RewardManager::SetRewardPopupUI(
        {Reward(RewardType::Relic, 1, "RL_012"), Reward(RewardType::Gold, 1), Reward(RewardType::Relic, 2, "RL_003"),
         Reward(RewardType::Relic, 4, "RL_012")});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], Reward(RewardType::Gold, 1));
    EXPECT_EQ(shown[1], Reward(RewardType::Relic, 2, "RL_003"));
    EXPECT_EQ(shown[2], Reward(RewardType::Relic, 5, "RL_012"));
}

// A presentation holds up the reveal until its done callback runs. The test keeps that callback in
// closeUnlock and calls it by hand, which lets it check the waiting as well as the continuation.
TEST_F(RewardFixture, TheRevealPresentsFirstAcquisitionsAndCanBeSkipped) {
    std::vector<std::string> unlocks;
    std::function<void()> closeUnlock;
    links.showUnlock = [&](const UnlockInfo& info, std::function<void()> done) {
        unlocks.push_back(std::to_string(static_cast<int>(info.unlockType)) + ":" + std::to_string(info.unlockIdx) + ":" +
                          info.extraInfo);
        closeUnlock = std::move(done);
    };
    std::vector<int32_t> sounds;
    links.playUiSound = [&](int32_t s) { sounds.push_back(s); };
    const std::vector<Reward> granted = {Reward(RewardType::EquipWeapon, 1, "EW_001"),  // tier 1: no presentation
                                         Reward(RewardType::Relic, 1, "RL_002"),        // any first relic
                                         Reward(RewardType::Hero, 1, "HR_009"), Reward(RewardType::Gold, 10),
                                         Reward(RewardType::Diamond, 1)};
    // The popup shows rewards that have already been granted, so the holdings are set by hand
    // first. An amount of 1 against a granted 1 makes each of these a first acquisition.
    holdings->SetPropertyAmount(PropertyType::Weapon, 1, 1, false);
    holdings->SetPropertyAmount(PropertyType::Relic, 2, 1, false);
    holdings->SetPropertyAmount(PropertyType::Hero, 9, 1, false);
    runtime.SetTimeScale(0.0f);  // the reveal runs on real time
    rewards->ShowRewardsPopup(granted, true);
    EXPECT_TRUE(rewards->rewardInfoPopup);
    EXPECT_TRUE(rewards->skipObj);
    runtime.RunFrames(5);
    EXPECT_EQ(unlocks, (std::vector<std::string>{"1:2:RL_002"}));
    runtime.RunFrames(5);
    EXPECT_EQ(unlocks.size(), 1u);  // waits for the presentation
    closeUnlock();
    runtime.RunFrames(2);
    EXPECT_EQ(unlocks.back(), "0:9:");
    // Skip is pressed while the hero presentation is still open, so that presentation has to be
    // closed before the reveal can be checked as finished.
    rewards->OnClickSkipObj();
    closeUnlock();
    runtime.RunFrames(3);
    EXPECT_FALSE(rewards->isRevealing());
    ASSERT_EQ(rewards->rewardInfoIndices.size(), 5u);
    for (const RewardInfoIndex& row : rewards->rewardInfoIndices) {
        // Skipping must leave the same end state as a full reveal, with all five rows shown and
        // their animations marked complete.
        EXPECT_TRUE(row.shown);
        EXPECT_TRUE(row.animationCompleted);
    }
    EXPECT_FALSE(rewards->skipObj);
    // Popup sound, then the row sound on rows 0 and 2 before the skip, then the skip's own.
    EXPECT_EQ(sounds, (std::vector<int32_t>{26, 14, 14, 14}));

    rewards->OnPopUIStack();
    EXPECT_FALSE(rewards->rewardInfoPopup);
}

// The gap is reported once, with battle power before and after the buff. The registered modifier
// gives a base of 100, and the running Power buff raises it to 150, so the recorded text is
// "100>150".
TEST_F(RewardFixture, ABuffRewardStartsItsAdBuffWithAGap) {
    links.adBuffRows = [] { return std::vector<AdBuffRow>{}; };
    links.isBoosterOn = [] { return true; };
    std::vector<std::string> gaps;
    links.showBattlePowerGap = [&](const BigDecimal& a, const BigDecimal& b) { gaps.push_back(a.ToString() + ">" + b.ToString()); };
    spec->AddBuff("P", {Spec(BuffType::PlayerOnlyBuff, 0, "100")});
    rewards->GetReward(Reward(RewardType::Buff, 1, "Power"), ChangeSourceType::Mail, false);
    EXPECT_TRUE(spec->IsAdBuffRunning(AdBuffType::Power));
    EXPECT_EQ(gaps, (std::vector<std::string>{"100>150"}));
}

}  // namespace
}  // namespace HoldingsTest

#include "game/holdings/RewardIcon.h"
#include "game/holdings/RewardableRewardIcon.h"

namespace HoldingsTest {
namespace {

// An Etc product uses its own icon when one exists and otherwise falls back to "PRD". The hasIcon
// stub knows just "Booster", which is why "RemoveAd" gets the fallback. A hero's id is used even
// though the stub does not know it.
TEST_F(RewardFixture, RewardIconsByKind) {
    links.hasIcon = [](std::string_view id) { return id == "Booster"; };
    struct Case {
        Reward reward;
        const char* icon;
    };
    for (const Case& c : {Case{Reward(RewardType::Gem, 1), "GEM"}, Case{Reward(RewardType::DungeonKey, 1, "5"), "DungeonKey_5"},
                          Case{Reward(RewardType::Etc, 1, "Booster"), "Booster"}, Case{Reward(RewardType::Etc, 1, "RemoveAd"), "PRD"},
                          Case{Reward(RewardType::HonorMedal, 1), "Item_HonorMedal"},
                          Case{Reward(RewardType::SoulFire, 1), "Item_SoulFire"}, Case{Reward(RewardType::DarkCube, 1), "MON_008"},
                          Case{Reward(RewardType::Rune, 1, "RN_007"), "Runes_12"}, Case{Reward(RewardType::Hero, 1, "HR_009"), "HR_009"},
                          Case{Reward(RewardType::SkillPack, 1, "3"), "PRD"}}) {
        EXPECT_EQ(RewardIcon::GetRewardIconName(c.reward), c.icon) << c.reward.GetFlattenedRewardString();
    }
    RewardIcon& icon = runtime.activeScene().CreateGameObject("Icon").AddComponent<RewardIcon>();
    std::vector<std::string> opened;
    links.openItemInfo = [&](RewardType, const std::string& extra) { opened.push_back(extra); };
    // Index 0 means an empty slot. The icon still switches to its property view, but clicking it
    // opens nothing, so the click after "RL_012" is the first one recorded.
    icon.SetRewardIcon(Reward(RewardType::Relic, 3, "RL_000"));
    EXPECT_TRUE(icon.isEmpty);
    EXPECT_TRUE(icon.propertyIconShown);
    EXPECT_FALSE(icon.rewardIconWrapperObj);
    icon.OnClickRewardIcon();
    icon.SetRewardIcon(Reward(RewardType::Relic, 3, "RL_012"));
    EXPECT_EQ(icon.propertyIdx, 12);
    icon.OnClickRewardIcon();
    EXPECT_EQ(opened, (std::vector<std::string>{"RL_012"}));

    RewardableRewardIcon& claim = runtime.activeScene().CreateGameObject("Claim").AddComponent<RewardableRewardIcon>();
    int claims = 0;
    // A click before an action and a status are set must do nothing. The final count of 1
    // therefore comes from the click made in the GetReward status.
    claim.OnClickGetReward();
    claim.SetGetRewardAction([&] { ++claims; });
    claim.SetRewardableStatus(RewardButtonStatus::GetReward);
    EXPECT_TRUE(claim.getRewardObj);
    claim.OnClickGetReward();
    claim.SetRewardableStatus(RewardButtonStatus::AlreadyRewarded);
    EXPECT_FALSE(claim.getRewardObj);
    EXPECT_TRUE(claim.alreadyRewardedObj);
    EXPECT_EQ(claims, 1);
}

}  // namespace
}  // namespace HoldingsTest

namespace HoldingsTest {
namespace {

// Checks the real widgets made by Build, where the reveal test above reads the manager's own
// state. Three rewards give two rows because the Gold entries merge to 10 + 5 = 15.
TEST_F(RewardFixture, ThePopupWidgetsFollowTheReveal) {
    RewardManager& built = RewardManager::Build(runtime.activeScene().CreateGameObject("Canvas").transform());
    built.ShowRewardsPopup({Reward(RewardType::Gold, 10), Reward(RewardType::Diamond, 1), Reward(RewardType::Gold, 5)}, false);
    ASSERT_TRUE(built.rewardInfoPopupObject.Get()->activeSelf());
    EXPECT_TRUE(built.skipObject.Get()->activeSelf());
    runtime.RunFrames(5);
    ASSERT_EQ(built.rowIcons.size(), 2u);
    EXPECT_TRUE(built.rowIcons[0].Get()->gameObject().activeSelf());
    EXPECT_EQ(built.rowIcons[0].Get()->rewardAmountText, "15");
    EXPECT_EQ(built.rowIcons[1].Get()->rewardIconImage, "MON_001");
    // With nothing left to reveal the skip widget hides by itself, while the popup is closed by
    // the back key.
    EXPECT_FALSE(built.skipObject.Get()->activeSelf());
    built.OnPopUIStack();  // the back key
    EXPECT_FALSE(built.rewardInfoPopupObject.Get()->activeSelf());
}

}  // namespace
}  // namespace HoldingsTest
