/*
 * Stores rankings, their scores and their reward ranges, and works out ranks at the time of
 * reading instead of storing them. List and MyRank share one ranked query and one row builder, so
 * an owner has the same rank in both as long as the scores do not change. That query joins the
 * accounts table, which is not created here and must exist before either is called. Start and end
 * times are only stored and returned; applying them is left to the caller.
 */
#include "platform/backend/RankingStore.h"

namespace Platform {

namespace {

// Higher scores first; an equal score reached earlier ranks first.
constexpr std::string_view RankedScores =
    "SELECT s.owner_inDate, s.score, s.extra, a.nickname,"
    " RANK() OVER (ORDER BY s.score DESC, s.updated_at ASC) AS position"
    " FROM ranking_scores s LEFT JOIN accounts a ON a.inDate = s.owner_inDate WHERE s.uuid = ?1";

// Reads by position, so the column order of RankedScores must stay in step with the indexes here.
nlohmann::json RankRow(const SqliteStatement& row) {
    nlohmann::json typed = nlohmann::json::object();
    nlohmann::json extra = nlohmann::json::parse(row.Text(2), nullptr, false);
    // Text that does not parse, or is not an object, adds no extra columns, and the row is still
    // returned.
    if (extra.is_object()) {
        for (auto cell = extra.begin(); cell != extra.end(); ++cell) {
            typed[cell.key()] = cell.value();
        }
    }
    // Set after the extra cells, so an extra column named "score" or "rank" cannot replace the
    // real one.
    typed["gamerInDate"] = {{"S", row.Text(0)}};
    typed["score"] = {{"N", std::to_string(row.Int(1))}};
    // The LEFT JOIN keeps a score whose account is missing or has no nickname; it shows an empty
    // one.
    typed["nickname"] = {{"S", row.OptionalText(3).value_or("")}};
    typed["rank"] = {{"N", std::to_string(row.Int(4))}};
    return typed;
}

}  // namespace

void RankingStore::CreateSchema() {
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS rankings ("
        " uuid TEXT PRIMARY KEY,"
        " title TEXT NOT NULL,"
        " table_name TEXT NOT NULL,"
        " score_column TEXT NOT NULL,"
        " starts_at INTEGER,"
        " ends_at INTEGER)");
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS ranking_scores ("
        " uuid TEXT NOT NULL REFERENCES rankings(uuid) ON DELETE CASCADE,"
        " owner_inDate TEXT NOT NULL,"
        " score INTEGER NOT NULL,"
        " extra TEXT NOT NULL,"
        " updated_at INTEGER NOT NULL,"
        " PRIMARY KEY (uuid, owner_inDate))");
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS ranking_rewards ("
        " uuid TEXT NOT NULL REFERENCES rankings(uuid) ON DELETE CASCADE,"
        " start_rank INTEGER NOT NULL,"
        " end_rank INTEGER NOT NULL,"
        " reward_type TEXT NOT NULL,"
        " item_count INTEGER NOT NULL)");
}

bool RankingStore::Add(const RankingDefinition& ranking) {
    // An existing uuid keeps its first definition untouched, and the change count of zero reports
    // it.
    auto insert = _db.Prepare(
        "INSERT OR IGNORE INTO rankings (uuid, title, table_name, score_column, starts_at, ends_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, std::string_view(ranking.uuid))
        .Bind(2, std::string_view(ranking.title))
        .Bind(3, std::string_view(ranking.table))
        .Bind(4, std::string_view(ranking.scoreColumn));
    // A missing time is stored as NULL rather than 0, so Find can tell it from a real time of
    // zero.
    if (ranking.startsMs) {
        insert.Bind(5, *ranking.startsMs);
    } else {
        insert.BindNull(5);
    }
    if (ranking.endsMs) {
        insert.Bind(6, *ranking.endsMs);
    } else {
        insert.BindNull(6);
    }
    insert.Run();
    return _db.Changes() > 0;
}

std::optional<RankingDefinition> RankingStore::Find(std::string_view uuid) {
    auto find = _db.Prepare(
        "SELECT uuid, title, table_name, score_column, starts_at, ends_at FROM rankings WHERE uuid = ?1");
    find.Bind(1, uuid);
    if (!find.Step()) {
        return std::nullopt;
    }
    RankingDefinition ranking{find.Text(0), find.Text(1), find.Text(2), find.Text(3), std::nullopt, std::nullopt};
    if (!find.IsNull(4)) {
        ranking.startsMs = find.Int(4);
    }
    if (!find.IsNull(5)) {
        ranking.endsMs = find.Int(5);
    }
    return ranking;
}

// The table has no unique key, so a range with several items takes one call for each item, and
// repeating a call adds the reward again.
void RankingStore::AddReward(std::string_view uuid, int startRank, int endRank, const BackendItem& item) {
    auto insert = _db.Prepare(
        "INSERT INTO ranking_rewards (uuid, start_rank, end_rank, reward_type, item_count)"
        " VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, uuid)
        .Bind(2, static_cast<std::int64_t>(startRank))
        .Bind(3, static_cast<std::int64_t>(endRank))
        .Bind(4, std::string_view(item.rewardType))
        .Bind(5, item.count)
        .Run();
}

void RankingStore::WriteScore(std::string_view uuid, std::string_view owner, std::int64_t score,
                              const nlohmann::json& extra, std::int64_t nowMs) {
    // The latest write wins even when its score is lower, and its time is the one that decides
    // ties. The extra columns are replaced as a whole, not merged.
    auto upsert = _db.Prepare(
        "INSERT INTO ranking_scores (uuid, owner_inDate, score, extra, updated_at) VALUES (?1, ?2, ?3, ?4, ?5)"
        " ON CONFLICT(uuid, owner_inDate) DO UPDATE SET score = excluded.score, extra = excluded.extra,"
        " updated_at = excluded.updated_at");
    upsert.Bind(1, uuid).Bind(2, owner).Bind(3, score).Bind(4, std::string_view(extra.dump())).Bind(5, nowMs).Run();
}

nlohmann::json RankingStore::List(std::string_view uuid, int limit) {
    // Scores of 100 reached at times 5 and 9 rank 1 and 2. If both were reached at 5, both rank 1
    // and the next is 3; the owner then settles their order, so that the list is stable. Ranks are
    // computed before LIMIT cuts the rows.
    auto list = _db.Prepare(std::string(RankedScores) + " ORDER BY position, s.owner_inDate LIMIT ?2");
    list.Bind(1, uuid).Bind(2, static_cast<std::int64_t>(limit));
    nlohmann::json rows = nlohmann::json::array();
    while (list.Step()) {
        rows.push_back(RankRow(list));
    }
    return rows;
}

std::optional<nlohmann::json> RankingStore::MyRank(std::string_view uuid, std::string_view owner) {
    // The owner filter must stay outside the subquery. Inside it, the window would see only this
    // owner's row and the rank would always be 1.
    auto find = _db.Prepare("SELECT * FROM (" + std::string(RankedScores) + ") WHERE owner_inDate = ?2");
    find.Bind(1, uuid).Bind(2, owner);
    if (!find.Step()) {
        return std::nullopt;
    }
    return RankRow(find);
}

nlohmann::json RankingStore::Rewards(std::string_view uuid) {
    // Within one start rank, rowid keeps the rewards in the order in which they were added.
    auto list = _db.Prepare(
        "SELECT start_rank, end_rank, reward_type, item_count FROM ranking_rewards WHERE uuid = ?1"
        " ORDER BY start_rank, rowid");
    list.Bind(1, uuid);
    nlohmann::json rows = nlohmann::json::array();
    while (list.Step()) {
        rows.push_back({{"rewardItems", {{"RewardType", list.Text(2)}}},
                        {"startRank", std::to_string(list.Int(0))},
                        {"endRank", std::to_string(list.Int(1))},
                        {"rewardItemCount", std::to_string(list.Int(3))}});
    }
    return rows;
}

}  // namespace Platform
