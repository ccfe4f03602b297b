#pragma once

#include "platform/backend/SqliteStatement.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace Platform {

// One connection to the service's SQLite file, in WAL mode so that an operator command in another
// process can write while the game runs.
class SqliteDatabase {
public:
    // Null on failure, with the reason in `error`.
    static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file, std::string& error);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // For fixed schema statements only; no caller text ever reaches it.
    void Execute(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(_db, sql); }
    std::int64_t Changes() const;
    std::int64_t LastInsertId() const;

private:
    explicit SqliteDatabase(sqlite3* db) : _db(db) {}
    sqlite3* _db;
};

// Scoped write transaction: rolled back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void Commit();

private:
    SqliteDatabase& _db;
    bool _done = false;
};

}  // namespace Platform
