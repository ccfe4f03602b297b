#pragma once

#include "platform/backend/SqliteDatabase.h"

#include <cstdint>
#include <string_view>

namespace Platform {

// Push registration tokens per account and device, kept as SHA-256 digests: this stand-in sends no
// push messages, so it needs only to know that a device registered.
class PushTokenStore {
public:
    explicit PushTokenStore(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();
    void Put(std::string_view owner, std::string_view deviceId, std::string_view tokenHash, std::int64_t nowMs);
    void Delete(std::string_view owner, std::string_view deviceId);
    bool Has(std::string_view owner, std::string_view deviceId);

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
