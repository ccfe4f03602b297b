/*
 * Stores posts and, apart from them, a receipt for each owner who has received one. Receiving
 * never changes the post itself, so a post for everybody stays open to the other accounts. List,
 * Receive and ReceiveAll share one SQL condition and therefore agree on what an owner can still
 * get. The receiving methods read and then write without opening a transaction, so a caller that
 * also hands out the items must tie the steps together.
 */
#include "platform/backend/PostBoxStore.h"

#include "platform/backend/SecureToken.h"
#include "platform/backend/UtcTimeText.h"

#include <chrono>

namespace Platform {

namespace {

// Takes milliseconds since the Unix epoch, the unit of the time columns here.
std::string TimeText(std::int64_t ms) {
    return UtcTimeText::Format(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
}

// Users of this fragment must bind ?1 to the kind, ?2 to the owner and ?3 to the current time;
// their own parameters start at ?4. A NULL recipient means everybody. A post created at 1000 that
// expires at 2000 can be received from 1000 to 1999, but not at 2000.
constexpr std::string_view Receivable =
    " FROM posts p WHERE p.kind = ?1 AND (p.recipient IS NULL OR p.recipient = ?2) AND p.expires_at > ?3"
    " AND p.created_at <= ?3 AND NOT EXISTS (SELECT 1 FROM post_receipts r WHERE r.post_key = p.post_key"
    " AND r.owner_inDate = ?2)";

// Posts of one millisecond by the order they were added in (the row id of a new row is above every
// row's there), not by their keys' random part.
constexpr std::string_view NewestFirst = " p.created_at DESC, p.rowid DESC";

}  // namespace

void PostBoxStore::CreateSchema() {
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS posts ("
        " post_key TEXT PRIMARY KEY,"
        " kind INTEGER NOT NULL,"
        " recipient TEXT,"
        " title TEXT NOT NULL,"
        " content TEXT NOT NULL,"
        " items TEXT NOT NULL,"
        " created_at INTEGER NOT NULL,"
        " expires_at INTEGER NOT NULL)");
    // The primary key allows one receipt per post and owner. SQLite carries out the cascade only
    // on connections with foreign keys switched on.
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS post_receipts ("
        " post_key TEXT NOT NULL REFERENCES posts(post_key) ON DELETE CASCADE,"
        " owner_inDate TEXT NOT NULL,"
        " received_at INTEGER NOT NULL,"
        " PRIMARY KEY (post_key, owner_inDate))");
}

std::string PostBoxStore::Add(int kind, const std::optional<std::string>& recipient, std::string_view title,
                              std::string_view content, const std::vector<BackendItem>& items, std::int64_t nowMs,
                              std::int64_t expiresMs) {
    // The random suffix keeps posts of the same time apart.
    std::string key = TimeText(nowMs) + "-" + SecureToken::RandomHex(4);
    auto insert = _db.Prepare(
        "INSERT INTO posts (post_key, kind, recipient, title, content, items, created_at, expires_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // An unset recipient has to arrive as NULL for the post to reach everybody. The expiry is not
    // compared with the creation time: a post with expiresMs at or below nowMs is stored but can
    // never be received.
    insert.Bind(1, std::string_view(key))
        .Bind(2, static_cast<std::int64_t>(kind))
        .Bind(3, recipient)
        .Bind(4, title)
        .Bind(5, content)
        .Bind(6, std::string_view(BackendItem::ToJson(items).dump()))
        .Bind(7, nowMs)
        .Bind(8, expiresMs);
    insert.Run();
    return key;
}

nlohmann::json PostBoxStore::List(int kind, std::string_view owner, std::int64_t nowMs, int limit) {
    // SQLite takes a negative LIMIT as no limit.
    auto list = _db.Prepare("SELECT p.post_key, p.title, p.content, p.items, p.expires_at" + std::string(Receivable) +
                            " ORDER BY" + std::string(NewestFirst) + " LIMIT ?4");
    list.Bind(1, static_cast<std::int64_t>(kind)).Bind(2, owner).Bind(3, nowMs).Bind(4, static_cast<std::int64_t>(limit));
    nlohmann::json posts = nlohmann::json::array();
    while (list.Step()) {
        // The post key goes out as "inDate", and that is the value Receive expects back. The false
        // passed to parse means that unreadable text gives a discarded value instead of an
        // exception.
        posts.push_back({{"inDate", list.Text(0)},
                         {"title", list.Text(1)},
                         {"content", list.Text(2)},
                         {"items", nlohmann::json::parse(list.Text(3), nullptr, false)},
                         {"expirationDate", TimeText(list.Int(4))}});
    }
    return posts;
}

std::optional<nlohmann::json> PostBoxStore::Receive(int kind, std::string_view owner, std::string_view postKey,
                                                    std::int64_t nowMs) {
    auto find = _db.Prepare("SELECT p.items" + std::string(Receivable) + " AND p.post_key = ?4");
    find.Bind(1, static_cast<std::int64_t>(kind)).Bind(2, owner).Bind(3, nowMs).Bind(4, postKey);
    // An unknown key, another kind or recipient, an expired post and one already received all end
    // here, and the caller cannot tell them apart.
    if (!find.Step()) {
        return std::nullopt;
    }
    nlohmann::json items = nlohmann::json::parse(find.Text(0), nullptr, false);
    // This receipt is what makes a second call for the same post return nothing.
    auto mark = _db.Prepare("INSERT INTO post_receipts (post_key, owner_inDate, received_at) VALUES (?1, ?2, ?3)");
    mark.Bind(1, postKey).Bind(2, owner).Bind(3, nowMs).Run();
    return items;
}

nlohmann::json PostBoxStore::ReceiveAll(int kind, std::string_view owner, std::int64_t nowMs) {
    auto find = _db.Prepare("SELECT p.post_key, p.items" + std::string(Receivable) + " ORDER BY" + std::string(NewestFirst));
    find.Bind(1, static_cast<std::int64_t>(kind)).Bind(2, owner).Bind(3, nowMs);
    // The keys are collected first and marked after the loop, because the running query itself
    // reads post_receipts and should not have rows added under it.
    std::vector<std::string> keys;
    nlohmann::json received = nlohmann::json::array();
    while (find.Step()) {
        keys.push_back(find.Text(0));
        received.push_back(nlohmann::json::parse(find.Text(1), nullptr, false));
    }
    for (const auto& key : keys) {
        auto mark = _db.Prepare("INSERT INTO post_receipts (post_key, owner_inDate, received_at) VALUES (?1, ?2, ?3)");
        mark.Bind(1, std::string_view(key)).Bind(2, owner).Bind(3, nowMs).Run();
    }
    return received;
}

}  // namespace Platform
