/*
 * Fills a backend with the game's rankings and their reward tables, and counts what it added.
 * SetUpRankings builds the tables and passes each with its definition to Add, which registers the
 * ranking before its rewards. The ranking ids come from the game's own ranking popup, so both
 * sides use the same ones.
 */
#include "app/LocalBackendContent.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "game/common/CORE_CONFIG.h"
#include "game/common/EventType.h"
#include "game/live/RankingPopup.h"
#include "game/tools/DateTimeText.h"

namespace {

// Both ranks are inclusive: a row ending at 3 is followed by one starting at 4.
struct RewardRow {
    int startRank;
    int endRank;
    Platform::BackendItem item;
};

// Milliseconds since the Unix epoch, so an instant 1.5 seconds after it gives 1500. Text that does
// not parse gives nullopt.
std::optional<std::int64_t> EpochMs(std::string_view timeText) {
    const auto instant = Kelvaran::Core::DateTimeText::ParseInstant(timeText, std::chrono::minutes{0});
    if (!instant) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(instant->time_since_epoch()).count();
}

bool Add(Platform::BackendAdmin& admin, const Platform::RankingDefinition& ranking, const std::vector<RewardRow>& rewards) {
    // Rewards are written only for a ranking that was just added, so a refused one does not get
    // its rows a second time.
    if (!admin.AddRanking(ranking).ok) return false;
    for (const RewardRow& row : rewards) admin.AddRankingReward(ranking.uuid, row.startRank, row.endRank, row.item);
    return true;
}

}  // namespace

int LocalBackendContent::SetUpRankings(Platform::BackendAdmin& admin) {
    using Kelvaran::Core::RankingPopup;
    const Kelvaran::Core::RankingIds& ids = RankingPopup::rankingIds;
    const std::vector<RewardRow> novice = {{1, 1, {"Diamond", 30000}},
                                           {2, 3, {"Diamond", 20000}},
                                           {4, 10, {"Diamond", 10000}},
                                           {11, 50, {"Diamond", 5000}},
                                           {0, 0, {"Diamond", 1000}}};
    const std::vector<RewardRow> whole = {{1, 1, {"Diamond", 50000}},
                                          {2, 3, {"Diamond", 30000}},
                                          {4, 10, {"Diamond", 20000}},
                                          {11, 50, {"Diamond", 10000}}};
    const std::vector<RewardRow> darkCube = {{1, 1, {"Routine_1", 1}},   {2, 2, {"Routine_2", 1}},
                                             {3, 3, {"Routine_3", 1}},   {4, 10, {"Routine_4", 1}},
                                             {11, 30, {"Routine_5", 1}}, {31, 50, {"Routine_6", 1}},
                                             {51, 100, {"Routine_7", 1}}, {0, 0, {"Routine_8", 1}}};
    int added = 0;
    // Names count from 1 while the ids count from 0: ids.novice[0] becomes StageNovice_1. Add's
    // bool counts as 0 or 1 in the sum.
    for (size_t day = 0; day < ids.novice.size(); ++day)
        added += Add(admin, {ids.novice[day], "StageNovice_" + std::to_string(day + 1), "PlayerInfoIdle", "BestStage",
                             std::nullopt, std::nullopt},
                     novice);
    added += Add(admin, {ids.stageWhole, "StageWhole_1", "PlayerInfoIdle", "BestStage", std::nullopt, std::nullopt}, whole);
    // The same index picks the event's start and its end, so the two time arrays must stay in step
    // with EventType.
    constexpr auto routine = static_cast<size_t>(Kelvaran::Core::EventType::RoutineEvent);
    added += Add(admin,
                 {ids.darkCube, "DarkCubeRank_1", "PlayerInfoIdle", "DarkCubeTotalEarned",
                  EpochMs(Kelvaran::CORE_CONFIG::EVENT_START_TIME[routine]), EpochMs(Kelvaran::CORE_CONFIG::EVENT_END_TIME[routine])},
                 darkCube);
    // If one of the nine rankings was refused, this is 8.
    return added;
}
