/*
 * Stores notices with their posting time and lists those already due, newest first, as typed JSON
 * rows. Add builds the key that List later returns as "inDate".
 */
#include "platform/backend/NoticeStore.h"

#include "platform/backend/SecureToken.h"
#include "platform/backend/UtcTimeText.h"

#include <chrono>

namespace Platform {

void NoticeStore::CreateSchema() {
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS notices ("
        " notice_key TEXT PRIMARY KEY,"
        " title TEXT NOT NULL,"
        " content TEXT NOT NULL,"
        " posted_at INTEGER NOT NULL)");
}

std::string NoticeStore::Add(std::string_view title, std::string_view content, std::int64_t nowMs) {
    // The random suffix separates notices whose times format alike; the key is also the primary
    // key, so it must be unique.
    std::string key = UtcTimeText::Format(std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMs))) +
                      "-" + SecureToken::RandomHex(4);
    auto insert = _db.Prepare("INSERT INTO notices (notice_key, title, content, posted_at) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, std::string_view(key)).Bind(2, title).Bind(3, content).Bind(4, nowMs).Run();
    return key;
}

// Notices of one millisecond are told apart by the order they were added in (the row id grows with
// every insert; nothing deletes a notice), not by their keys' random part.
nlohmann::json NoticeStore::List(int limit, std::int64_t nowMs) {
    // A notice with a later posted_at stays hidden until nowMs reaches it. The time filter applies
    // before the limit, so hidden notices don't use up places.
    auto list = _db.Prepare(
        "SELECT notice_key, title, content, posted_at FROM notices WHERE posted_at <= ?2"
        " ORDER BY posted_at DESC, rowid DESC LIMIT ?1");
    list.Bind(1, static_cast<std::int64_t>(limit)).Bind(2, nowMs);
    nlohmann::json rows = nlohmann::json::array();
    while (list.Step()) {
        std::string posted =
            UtcTimeText::Format(std::chrono::system_clock::time_point(std::chrono::milliseconds(list.Int(3))));
        // Each cell is wrapped as {"S": text}, the time included.
        rows.push_back({{"inDate", {{"S", list.Text(0)}}},
                        {"title", {{"S", list.Text(1)}}},
                        {"content", {{"S", list.Text(2)}}},
                        {"postingDate", {{"S", posted}}}});
    }
    return rows;
}

}  // namespace Platform
