#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class SqliteDatabase;

// One prepared statement, lent by its connection (SqliteDatabase::Prepare), which takes it back
// reset when this ends. Values are only ever bound, never spliced into the SQL text.
class SqliteStatement {
public:
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindNull(int index);
    SqliteStatement& Bind(int index, const std::optional<std::string>& text);

    // Steps once; true while a row is available.
    bool Step();
    // Steps to completion of a statement that returns no rows.
    void Run();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    bool IsNull(int column) const;
    bool IsInteger(int column) const;
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;

private:
    friend class SqliteDatabase;
    SqliteStatement(SqliteDatabase& owner, sqlite3* db, sqlite3_stmt* statement, std::string sql)
        : _owner(owner), _db(db), _statement(statement), _sql(std::move(sql)) {}
    SqliteDatabase& _owner;
    sqlite3* _db;
    sqlite3_stmt* _statement;
    std::string _sql;
};

}  // namespace Platform
