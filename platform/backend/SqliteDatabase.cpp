/*
 * Opens and configures a connection, lends out cached prepared statements and wraps write
 * transactions. Prepare takes a statement out of _kept and the statement's destructor brings it
 * back through GiveBack, so every SqliteStatement must end before its database does.
 */
#include "platform/backend/SqliteDatabase.h"

#include "platform/backend/SqliteError.h"

#include <sqlite3.h>

namespace Platform {

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file, std::string& error) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can hand out a connection even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(db));
    try {
        database->Execute("PRAGMA journal_mode=WAL");
        database->Execute("PRAGMA foreign_keys=ON");
        database->Execute("PRAGMA synchronous=NORMAL");
    } catch (const SqliteError& failure) {
        error = "cannot prepare " + file.string() + ": " + failure.what();
        return nullptr;
    }
    return database;
}

SqliteDatabase::~SqliteDatabase() {
    // The statements go first, since sqlite3_close refuses a connection that still has some;
    // finalizing null does nothing.
    for (auto& [sql, statement] : _kept) sqlite3_finalize(statement);
    sqlite3_close(_db);
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    std::string text(sql);
    sqlite3_stmt* statement = nullptr;
    {
        std::lock_guard lock(_keptMutex);
        // The swap leaves null in the map, which marks the statement as lent.
        if (auto kept = _kept.find(text); kept != _kept.end()) std::swap(statement, kept->second);
    }
    if (!statement && sqlite3_prepare_v2(_db, text.data(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK) {
        throw SqliteError(std::string("prepare failed: ") + sqlite3_errmsg(_db));
    }
    return SqliteStatement(*this, _db, statement, std::move(text));
}

void SqliteDatabase::GiveBack(std::string sql, sqlite3_stmt* statement) {
    std::lock_guard lock(_keptMutex);
    sqlite3_stmt*& slot = _kept[std::move(sql)];
    // When two uses of one text overlapped, the first one returned fills the slot and the other is
    // finalized here.
    if (slot) {
        sqlite3_finalize(statement);
    } else {
        slot = statement;
    }
}

void SqliteDatabase::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown";
        sqlite3_free(message);
        throw SqliteError("execute failed: " + reason);
    }
}

std::int64_t SqliteDatabase::Changes() const { return sqlite3_changes64(_db); }

std::int64_t SqliteDatabase::LastInsertId() const { return sqlite3_last_insert_rowid(_db); }

// IMMEDIATE takes the write lock at the start, so a busy file fails here and not halfway through
// the writes.
SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : _db(db) { _db.Execute("BEGIN IMMEDIATE"); }

SqliteTransaction::~SqliteTransaction() {
    if (!_done) {
        try {
            _db.Execute("ROLLBACK");
        } catch (const SqliteError&) {
            // The connection already ended the transaction (for example after a failed commit).
        }
    }
}

void SqliteTransaction::Commit() {
    _db.Execute("COMMIT");
    // Reached only if COMMIT did not throw; otherwise the destructor still rolls back.
    _done = true;
}

}  // namespace Platform
