#pragma once

#include "platform/backend/BackendParams.h"
#include "platform/backend/PlayerTableSchema.h"
#include "platform/backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The six player tables, one row per account and table. Every SQL text is built from the fixed schema;
// values are bound.
class PlayerTableStore {
public:
    static constexpr std::size_t MaxTextBytes = 1 << 20;

    explicit PlayerTableStore(SqliteDatabase& db) : _db(db) {}
    // Creates missing tables and adds columns that a newer schema knows and the file lacks.
    void CreateSchema();

    // Empty when the columns fit the table (known, writable, of the right kind and range); else the reason.
    static std::optional<std::string> Validate(const PlayerTable& table, const BackendParams& params);

    // The owner's row with typed cells ({"S": ..} / {"N": ..}); unset columns are left out.
    std::optional<nlohmann::json> ReadRow(const PlayerTable& table, std::string_view owner);
    // Inserts the owner's row with its starting values and the given columns; false when one exists.
    bool InsertRow(const PlayerTable& table, std::string_view owner, const BackendParams& params,
                   std::string_view nowText);
    // False when the owner has no row in the table.
    bool UpdateRow(const PlayerTable& table, std::string_view owner, const BackendParams& params,
                   std::string_view nowText);
    void DeleteOwner(std::string_view owner);

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
