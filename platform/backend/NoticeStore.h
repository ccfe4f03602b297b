#pragma once

#include "platform/backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// The notice board.
class NoticeStore {
public:
    explicit NoticeStore(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();
    std::string Add(std::string_view title, std::string_view content, std::int64_t nowMs);
    // Newest first (of one millisecond, the last added first), as typed rows: "title", "content", "inDate", "postingDate".
    nlohmann::json List(int limit, std::int64_t nowMs);

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
