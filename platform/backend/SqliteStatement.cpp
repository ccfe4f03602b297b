/*
 * Binds values to a borrowed statement, steps it and reads the columns of the current row, turning
 * SQLite's error codes into SqliteError. Parameters count from 1 and columns from 0. Column values
 * belong to the row last stepped to, so read them after Step returns true and before the next
 * Step.
 */
#include "platform/backend/SqliteStatement.h"

#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/SqliteError.h"

#include <sqlite3.h>

namespace Platform {

SqliteStatement::~SqliteStatement() {
    // Reset ends the read or write it was stepping, as finalizing did.
    sqlite3_reset(_statement);
    // A reset keeps the bound values, so they are cleared here; otherwise the next borrower of
    // this text could run with them.
    sqlite3_clear_bindings(_statement);
    _owner.GiveBack(std::move(_sql), _statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) {
        throw SqliteError(std::string("bind failed: ") + sqlite3_errmsg(_db));
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away
    // before Step.
    if (sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        throw SqliteError(std::string("bind failed: ") + sqlite3_errmsg(_db));
    }
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK) {
        throw SqliteError(std::string("bind failed: ") + sqlite3_errmsg(_db));
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const std::optional<std::string>& text) {
    // The explicit string_view picks the text overload; a plain std::string would fit both that
    // one and this one. An empty string is bound as text, only a missing one as NULL.
    return text ? Bind(index, std::string_view(*text)) : BindNull(index);
}

bool SqliteStatement::Step() {
    int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // Anything but a row or completion throws, including a lock that outlasted the busy timeout.
    throw SqliteError(std::string("step failed: ") + sqlite3_errmsg(_db));
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(_statement); }

std::string SqliteStatement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(_statement, column);
    return name ? name : "";
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

bool SqliteStatement::IsInteger(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_INTEGER;
}

// NULL reads as 0, so ask IsNull first where the difference matters.
std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(_statement, column); }

std::string SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(_statement, column);
    if (!text) {
        // NULL becomes an empty string here; OptionalText keeps the two apart.
        return {};
    }
    // The byte count is asked after sqlite3_column_text, which may convert the value, and it keeps
    // zero bytes inside the text.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    if (IsNull(column)) {
        return std::nullopt;
    }
    return Text(column);
}

}  // namespace Platform
