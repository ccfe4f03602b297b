/*
 * Checks the player manager: stage records, login and play-time counters, the party of three
 * heroes, and the ranking upload. The managers are reached through their shared instances, and the
 * recorder notes the data events they raise, so most tests compare a stored value with the number
 * of events. Setters take a flag that decides whether an event goes out. The ranking tests replace
 * the backend, the clock and saving with callbacks, which lets them count uploads and saves and
 * choose the server time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/assembly/HeroesWiring.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "support/DataEventRecorder.h"

namespace Kelvaran::Core {
namespace {

struct PlayerManagerTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the runtime exists before the
    // manager is fetched and outlives the recorder.
    Engine::Runtime runtime;
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    TestSupport::DataEventRecorder recorder;

    // A new leader's effect comes from the hero manager, as the game links it.
    PlayerManagerTest() { HeroesWiring::LinkPlayerSide(); }
    // The links are held outside the fixture, so they are put back to defaults here; otherwise
    // they would stay set for whatever runs next in this process.
    ~PlayerManagerTest() override { PlayerSideLinks::Current() = PlayerSideLinks{}; }
};

TEST_F(PlayerManagerTest, BestStageIsCappedAndRaisesOnlyForARise) {
    struct Case {
        int32_t before;
        int32_t given;
        bool isTrigger;
        int32_t stored;
        size_t events;
    };
    // The second row shows that the event does not need the stored value to grow: 3001 is cut to
    // 3000, which was there already, and the event still goes out.
    const std::vector<Case> cases = {
        {2999, 3005, true, 3000, 1},  // capped, raised
        {3000, 3001, true, 3000, 1},  // stays at the cap, raised again
        {50, 10, true, 10, 0},        // lowered without an event
        {5, 6, false, 6, 0},          // loading: no event
    };
    for (const Case& c : cases) {
        // Written straight to the field, so that the starting value does not pass through the
        // setter under test.
        player.bestStage = c.before;
        recorder.Clear();
        player.SetBestStage(c.given, c.isTrigger);
        EXPECT_EQ(player.bestStage, c.stored) << c.before << " -> " << c.given;
        EXPECT_EQ(recorder.Count(DataEventType::ModifyBestStage), c.events) << c.before << " -> " << c.given;
    }
    recorder.Clear();
    // This setter takes no flag and raises its event without one, but the cap of 3000 holds here
    // too: 4000 is cut.
    player.SetBestStageInForce(4000);
    EXPECT_EQ(player.bestStage, 3000);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyBestStage), 1u);
    player.Init();
    EXPECT_EQ(player.bestStage, 0);
}

TEST_F(PlayerManagerTest, IntSettersStoreAndRaiseTheirEventOnlyWithTheFlag) {
    using Setter = std::function<void(int32_t, bool)>;
    using Field = std::function<int32_t()>;
    struct Case {
        Setter set;
        Field get;
        DataEventType event;
    };
    // A lambda cannot capture a class member by name, so the setters and getters below capture
    // this local reference.
    auto& p = player;
    const std::vector<Case> cases = {
        {[&p](int32_t v, bool t) { p.SetLatestStage(v, t); }, [&p] { return p.latestStage; },
         DataEventType::ModifyLatestStage},
        {[&p](int32_t v, bool t) { p.SetLastFeverStage(v, t); }, [&p] { return p.lastFeverStage; },
         DataEventType::ModifyLastFeverStage},
        {[&p](int32_t v, bool t) { p.SetBestBossOpened(v, t); }, [&p] { return p.bestBossOpened; },
         DataEventType::ModifyBestBossOpened},
        {[&p](int32_t v, bool t) { p.SetTotalLogin(v, t); }, [&p] { return p.totalLogin; },
         DataEventType::ModifyTotalLogin},
        {[&p](int32_t v, bool t) { p.SetIsAbuser(v, t); }, [&p] { return p.isAbuser; }, DataEventType::ModifyIsAbuser},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        c.set(17, false);
        EXPECT_EQ(c.get(), 17);
        EXPECT_TRUE(recorder.events.empty());
        // A value other than 17 shows that the call with the flag stores as well as raises.
        // Exactly one event may follow, and it has to be the field's own.
        c.set(18, true);
        EXPECT_EQ(c.get(), 18);
        ASSERT_EQ(recorder.events.size(), 1u);
        EXPECT_EQ(recorder.events[0].first, c.event);
        EXPECT_EQ(recorder.events[0].second, "");
    }
    recorder.Clear();
    player.IncreaseTotalLogin();
    // The loop's last value for this field was 18. The increase raises its event without being
    // given a flag.
    EXPECT_EQ(player.totalLogin, 19);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyTotalLogin), 1u);
}

TEST_F(PlayerManagerTest, PlayedSecondsKeepSixtyFourBitsWithoutEvents) {
    // This is the largest 32-bit signed value, so the ten seconds added next fit only in a wider
    // type.
    player.SetTotalPlayedSeconds(2'147'483'647);
    player.IncreaseTotalPlayedSeconds(10);
    EXPECT_EQ(player.totalPlayedSeconds, 2'147'483'657);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(PlayerManagerTest, StampJoinsLeaderWingAndTimeInThreeDigits) {
    // Numbers are padded to three digits, 24 to "024", while the time is joined on as it is.
    EXPECT_EQ(KelvaranPlayerManager::MakeBestStageStamp(24, 12, "T"), "024|012|T");
    player.SetCharacterNameType({7, 0, 0}, false);
    player.SetBestStageUpdatedStamp("2024-05-01T00:00:00Z", true);
    // The leader is the hero in the first slot, 7; with no wing equipped the middle part is "000".
    EXPECT_EQ(player.bestStageUpdatedStamp, "007|000|2024-05-01T00:00:00Z");
    EXPECT_EQ(recorder.Count(DataEventType::ModifyBestStageUpdatedStamp), 1u);
    // The forced setter stores the finished text untouched: no padding and no leader or wing put
    // in front. Without the flag the event count stays at 1.
    player.SetBestStageUpdatedStampInForce("24|0|InvalidTime", false);
    EXPECT_EQ(player.bestStageUpdatedStamp, "24|0|InvalidTime");
    EXPECT_EQ(recorder.Count(DataEventType::ModifyBestStageUpdatedStamp), 1u);
}

TEST_F(PlayerManagerTest, PartyQueriesAndANewParty) {
    EXPECT_EQ(player.GetJoinedPos(24), -1);  // not loaded: no leader
    EXPECT_EQ(player.GetLeader(), 0);
    EXPECT_EQ(KelvaranPlayerManager::GetNewJoinedCharacters(), (std::vector<int32_t>{24, 0, 0}));
    player.SetCharacterNameType(KelvaranPlayerManager::GetNewJoinedCharacters(), false);
    // An empty slot holds 0, so asking for hero 0 finds the first empty slot instead of giving -1.
    // Code that asks with an unset id gets a position back.
    EXPECT_EQ(player.GetJoinedPos(0), 1);
    EXPECT_TRUE(player.JoinedCharacter(0));
    EXPECT_FALSE(player.IsLeader(0));
    EXPECT_TRUE(player.IsLeader(24));
    EXPECT_EQ(player.GetJoinedPos(24), 0);
    EXPECT_EQ(player.GetJoinedPos(5), -1);
}

TEST_F(PlayerManagerTest, WholePartyRaisesOnceAndAppliesTheLeaderAndAttributePowers) {
    auto& holdings = KelvaranPropertyManager::Instance();
    auto& hub = KelvaranSpecManager::Instance();
    holdings.SetPropertyLevel(PropertyType::Hero, 9, 60, false, false);
    holdings.SetPropertyLevel(PropertyType::Hero, 31, 10, false, false);
    // Planted for the slot that will be empty, so the check below proves that setting the party
    // removes an old buff, not merely that none was added.
    hub.AddBuff("PROPERTY_HERO_EQUIP_JOINED_1", {});
    player.SetCharacterNameType({9, 0, 31}, true);
    EXPECT_EQ(*player.joinedCharacterNameTypes, (std::vector<int32_t>{9, 0, 31}));
    // One event for the whole party, not one for each slot.
    EXPECT_EQ(recorder.Count(DataEventType::CharacterChanged), 1u);
    EXPECT_TRUE(hub.HasBuff("LEADER_EFFECT"));
    EXPECT_TRUE(hub.HasBuff("PROPERTY_HERO_EQUIP_JOINED_0"));
    EXPECT_FALSE(hub.HasBuff("PROPERTY_HERO_EQUIP_JOINED_1"));  // an empty slot carries none
    EXPECT_TRUE(hub.HasBuff("PROPERTY_HERO_EQUIP_JOINED_2"));
    // Powers are kept by slot: hero 9 at level 60 gives 2.5, the empty middle slot 0, and hero 31
    // at level 10 gives 1.2.
    EXPECT_EQ(player.specialSkillTierPowers, (std::array<double, 3>{2.5, 0.0, 1.2}));
}

TEST_F(PlayerManagerTest, DamagedPartiesAreFittedToThreeSlotsAndBadSlotsRefused) {
    // A party that is too short is filled up with empty slots; one that is too long, as below,
    // keeps its first three.
    player.SetCharacterNameType({5}, false);
    EXPECT_EQ(*player.joinedCharacterNameTypes, (std::vector<int32_t>{5, 0, 0}));
    player.SetCharacterNameType({5, 6, 7, 8, 9}, false);
    EXPECT_EQ(*player.joinedCharacterNameTypes, (std::vector<int32_t>{5, 6, 7}));
    player.SetCharacterNameType({5, 999, 7}, false);  // no such hero: the slot stays empty
    EXPECT_EQ(*player.joinedCharacterNameTypes, (std::vector<int32_t>{5, 0, 7}));
    recorder.Clear();
    // Slots run from 0 to 2. A slot outside them changes nothing and raises nothing, even with the
    // flag set.
    player.SetCharacterNameType(4, 3, true);
    EXPECT_EQ(*player.joinedCharacterNameTypes, (std::vector<int32_t>{5, 0, 7}));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(PlayerManagerTest, RankingOfTheNoviceDay) {
    using Ranking = KelvaranPlayerManager::BestStageRanking;
    // The argument is the number of days since the account began. Before that there is no ranking;
    // days 0 and 1 share the first novice table, day 7 is the last novice day, and day 8 gives the
    // whole ranking, {false, 0}.
    EXPECT_EQ(KelvaranPlayerManager::ChooseBestStageRanking(-1), std::nullopt);
    EXPECT_EQ(KelvaranPlayerManager::ChooseBestStageRanking(0), (Ranking{true, 1}));
    EXPECT_EQ(KelvaranPlayerManager::ChooseBestStageRanking(1), (Ranking{true, 1}));
    EXPECT_EQ(KelvaranPlayerManager::ChooseBestStageRanking(7), (Ranking{true, 7}));
    EXPECT_EQ(KelvaranPlayerManager::ChooseBestStageRanking(8), (Ranking{false, 0}));
}

TEST_F(PlayerManagerTest, RankingWriteStampsSavesAndSkipsInvalidUsers) {
    using Ranking = KelvaranPlayerManager::BestStageRanking;
    std::vector<Ranking> written;
    // Captured by reference below, so the test can turn the user invalid between two calls.
    bool validNovice = true;
    int syncs = 0;
    KelvaranPropertyManager::Instance().equippedWings = {3, 0, 0};
    // The account key doubles as the account's starting time, from which the novice day is
    // counted.
    player.SetServices({.getAccountKey = [] { return std::string("2024-01-14T20:00:00Z"); },
                        .isValidNoviceRankingUser = [&] { return validNovice; },
                        .isValidGeneralRankingUser = [] { return false; },
                        .updateBackendBestStage = [&](const Ranking& r) { written.push_back(r); },
                        .syncData = [&] { ++syncs; }});
    player.SetCharacterNameType({24, 0, 0}, false);
    // Only 22 hours after the account's start, so no full day has passed although the date has
    // changed. The flag asks for a save, which the next call leaves out.
    player.UpdateRightRankingTableInner("2024-01-15T18:00:00Z", true);  // day 0
    EXPECT_EQ(player.bestStageUpdatedStamp, "024|003|2024-01-15T18:00:00Z");
    EXPECT_EQ(syncs, 1);
    player.UpdateRightRankingTableInner("2024-01-18T18:00:00Z", false);  // day 3
    // An assertion that stops the test, since the two entries are read by index next.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], (Ranking{true, 1}));
    EXPECT_EQ(written[1], (Ranking{true, 3}));
    EXPECT_EQ(syncs, 1);
    validNovice = false;
    // Exactly 48 hours after the start, so still a novice day, and the novice answer just switched
    // off decides.
    player.UpdateRightRankingTableInner("2024-01-16T20:00:00Z", false);  // an abuser uploads nothing
    player.UpdateRightRankingTableInner("2024-03-01T00:00:00Z", false);  // whole ranking, invalid user
    EXPECT_EQ(written.size(), 2u);
}

TEST_F(PlayerManagerTest, AFailedServerTimeStampsWithTheLastKnownTimeAndUploadsNothing) {
    using Ranking = KelvaranPlayerManager::BestStageRanking;
    // Empty stands for a server that gave no time; it is filled in further down for the second
    // half of the test.
    std::optional<std::string> answer;
    int written = 0;
    int syncs = 0;
    // The clock's callback answers at once, so the stamp, upload and save are finished when the
    // update call returns and can be checked directly. The times used later fall on novice days 1
    // and 2, which is why the novice check matters here.
    player.SetServices({.getAccountKey = [] { return std::string("2024-01-14T20:00:00Z"); },
                        .isValidNoviceRankingUser = [] { return true; },
                        .updateBackendBestStage = [&](const Ranking&) { ++written; },
                        .syncData = [&] { ++syncs; },
                        .fetchServerTime = [&](auto done) { done(answer); },
                        .getLastServerTime = [] { return std::string("LAST"); }});
    player.SetCharacterNameType({24, 0, 0}, false);
    player.UpdateRightRankingTable();
    EXPECT_EQ(player.bestStageUpdatedStamp, "024|000|LAST");
    EXPECT_EQ(written, 0);
    // The save still happens without a server time; only the upload is left out.
    EXPECT_EQ(syncs, 1);
    answer = "2024-01-16T00:00:00Z";
    player.UpdateRightRankingTable();
    EXPECT_EQ(player.bestStageUpdatedStamp, "024|000|2024-01-16T00:00:00Z");
    EXPECT_EQ(written, 1);
    // The forced call uploads for the time it is given but leaves the stamp alone, which still
    // shows the day before.
    player.ForceUpdateRightRankingTable("2024-01-17T00:00:00Z");
    EXPECT_EQ(written, 2);
    EXPECT_EQ(player.bestStageUpdatedStamp, "024|000|2024-01-16T00:00:00Z");
}

TEST_F(PlayerManagerTest, SpawningClearsTheTimedBuffs) {
    auto& hub = KelvaranSpecManager::Instance();
    hub.AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_PowerUp, {}, 5.0f);
    // Without this check the test would also pass if the buff had never been added. No frame runs
    // in between, so its five seconds cannot simply run out.
    ASSERT_FALSE(hub.timingBuffDewTimes().empty());
    player.SpawnPlayerCharacter();
    EXPECT_TRUE(hub.timingBuffDewTimes().empty());
}

}  // namespace
}  // namespace Kelvaran::Core
