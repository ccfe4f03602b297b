#pragma once

#include "platform/backend/BackendItem.h"
#include "platform/backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The post box: posts of kind 0 (admin mail) or 2 (rank mail), each with its items, for everybody or for
// one account, and the record of who received which post.
class PostBoxStore {
public:
    explicit PostBoxStore(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();

    // The new post's key.
    std::string Add(int kind, const std::optional<std::string>& recipient, std::string_view title,
                    std::string_view content, const std::vector<BackendItem>& items, std::int64_t nowMs,
                    std::int64_t expiresMs);
    // Posts the owner can still receive, newest first, in the answer form of the post list.
    nlohmann::json List(int kind, std::string_view owner, std::int64_t nowMs, int limit);
    // The items of the post, marking it received; empty when the owner cannot receive it.
    std::optional<nlohmann::json> Receive(int kind, std::string_view owner, std::string_view postKey,
                                          std::int64_t nowMs);
    // One items array per received post (empty when there was nothing to receive).
    nlohmann::json ReceiveAll(int kind, std::string_view owner, std::int64_t nowMs);

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
