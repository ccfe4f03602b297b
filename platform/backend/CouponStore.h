#pragma once

#include "platform/backend/BackendItem.h"
#include "platform/backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Coupons: a code with its items and an end of validity; each account may use a code once.
// Codes are player-typed text and only ever compared as bound values.
class CouponStore {
public:
    enum class UseResult { Granted, Unknown, AlreadyUsed, Expired };

    explicit CouponStore(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();
    // False when the code exists already.
    bool Add(std::string_view code, const std::vector<BackendItem>& items, std::int64_t expiresMs, std::int64_t nowMs);
    UseResult Use(std::string_view code, std::string_view owner, std::int64_t nowMs, nlohmann::json& items);

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
