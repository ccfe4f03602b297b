#pragma once

#include "platform/backend/SqliteDatabase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct RealtimeEvent {
    enum class Kind { NewPost, NewNotice };
    std::int64_t id = 0;
    Kind kind = Kind::NewPost;
    std::optional<std::string> recipient;  // one account, or everybody
    std::string title;
    std::string content;
    std::string author;
};

// Realtime events written with the content that causes them; the notification thread reads them, also
// when an operator command in another process wrote them.
class RealtimeEventLog {
public:
    explicit RealtimeEventLog(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();
    void Append(RealtimeEvent::Kind kind, const std::optional<std::string>& recipient, std::string_view title,
                std::string_view content, std::string_view author, std::int64_t nowMs);
    std::vector<RealtimeEvent> After(std::int64_t lastId);
    std::int64_t LastId();

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
