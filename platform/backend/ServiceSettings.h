#pragma once

#include "platform/backend/SqliteDatabase.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Service-wide switches (maintenance, the temporary notice), kept in the file so that an operator
// command in another process changes them for the running game.
class ServiceSettings {
public:
    static constexpr std::string_view MaintenanceKey = "maintenance";
    static constexpr std::string_view TempNoticeKey = "temp_notice";

    explicit ServiceSettings(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();
    std::optional<std::string> Get(std::string_view key);
    void Set(std::string_view key, std::string_view value);
    bool IsMaintenance();

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
