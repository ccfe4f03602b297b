#pragma once

#include "platform/backend/SqliteStatement.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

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
    // A statement prepared once per text and lent again after each use: the backend asks the same
    // few queries every few seconds, and preparing them anew was a visible share of the game's time.
    SqliteStatement Prepare(std::string_view sql);
    std::int64_t Changes() const;
    std::int64_t LastInsertId() const;

private:
    friend class SqliteStatement;
    explicit SqliteDatabase(sqlite3* db) : _db(db) {}
    // Back from a finished use, already reset.
    void GiveBack(std::string sql, sqlite3_stmt* statement);
    sqlite3* _db;
    std::mutex _keptMutex;
    // By text; null while lent out. A second use of a text while the first runs prepares its own.
    std::unordered_map<std::string, sqlite3_stmt*> _kept;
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
