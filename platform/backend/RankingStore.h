#pragma once

#include "platform/backend/BackendItem.h"
#include "platform/backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct RankingDefinition {
    std::string uuid;
    std::string title;
    std::string table;        // the player table whose row carries the score, "PlayerInfoIdle"
    std::string scoreColumn;  // e.g. "BestStage" or "DarkCubeTotalEarned"
    std::optional<std::int64_t> startsMs;
    std::optional<std::int64_t> endsMs;
};

// Rankings: their definitions, one score per account and ranking with the extra columns written with it,
// and the reward table by rank range.
class RankingStore {
public:
    explicit RankingStore(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();

    // False when the ranking id exists already.
    bool Add(const RankingDefinition& ranking);
    std::optional<RankingDefinition> Find(std::string_view uuid);
    void AddReward(std::string_view uuid, int startRank, int endRank, const BackendItem& item);

    void WriteScore(std::string_view uuid, std::string_view owner, std::int64_t score, const nlohmann::json& extra,
                    std::int64_t nowMs);
    // Typed rows in rank order: "rank", "nickname", "score", "gamerInDate" and the extra columns.
    nlohmann::json List(std::string_view uuid, int limit);
    std::optional<nlohmann::json> MyRank(std::string_view uuid, std::string_view owner);
    // Plain rows: "rewardItems" {"RewardType"}, "startRank", "endRank", "rewardItemCount".
    nlohmann::json Rewards(std::string_view uuid);

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
