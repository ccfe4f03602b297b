/*
 * An append-only log of posts and notices that readers follow by id. A reader can start at LastId
 * to skip what is already there, then pass the highest id it has seen to After. Recipients are
 * returned but not filtered, so the caller decides who gets which event.
 */
#include "platform/backend/RealtimeEventLog.h"

namespace Platform {

void RealtimeEventLog::CreateSchema() {
    // AUTOINCREMENT never reuses an id, even after rows are deleted, so a reader's position stays
    // valid.
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS realtime_events ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " kind TEXT NOT NULL,"
        " recipient TEXT,"
        " title TEXT NOT NULL,"
        " content TEXT NOT NULL,"
        " author TEXT NOT NULL,"
        " created_at INTEGER NOT NULL)");
}

void RealtimeEventLog::Append(RealtimeEvent::Kind kind, const std::optional<std::string>& recipient,
                              std::string_view title, std::string_view content, std::string_view author,
                              std::int64_t nowMs) {
    auto insert = _db.Prepare(
        "INSERT INTO realtime_events (kind, recipient, title, content, author, created_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    // After compares with this same "post" and reads any other text as a notice.
    insert.Bind(1, std::string_view(kind == RealtimeEvent::Kind::NewPost ? "post" : "notice"))
        .Bind(2, recipient)
        .Bind(3, title)
        .Bind(4, content)
        .Bind(5, author)
        .Bind(6, nowMs)
        .Run();
}

std::vector<RealtimeEvent> RealtimeEventLog::After(std::int64_t lastId) {
    // With ids 7, 8 and 9, After(7) gives 8 and 9, in that order.
    auto list = _db.Prepare(
        "SELECT id, kind, recipient, title, content, author FROM realtime_events WHERE id > ?1 ORDER BY id");
    list.Bind(1, lastId);
    std::vector<RealtimeEvent> events;
    while (list.Step()) {
        RealtimeEvent event;
        event.id = list.Int(0);
        event.kind = list.Text(1) == "post" ? RealtimeEvent::Kind::NewPost : RealtimeEvent::Kind::NewNotice;
        event.recipient = list.OptionalText(2);
        event.title = list.Text(3);
        event.content = list.Text(4);
        event.author = list.Text(5);
        events.push_back(std::move(event));
    }
    return events;
}

std::int64_t RealtimeEventLog::LastId() {
    // MAX without GROUP BY yields one row even for an empty table. The result is then 0, below the
    // first id of 1, so After(0) returns everything.
    auto find = _db.Prepare("SELECT COALESCE(MAX(id), 0) FROM realtime_events");
    find.Step();
    return find.Int(0);
}

}  // namespace Platform
