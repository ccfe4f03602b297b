/*
 * Keeps one row per account in each player table: CreateSchema brings the tables in the database
 * up to the schema, and the other methods find their row by owner_inDate. Validate is the gate for
 * writes. InsertRow and UpdateRow look up each given column without checking the result, so the
 * same params must have passed Validate for the same table first. No method opens a transaction,
 * so a caller that needs several calls to succeed or fail together must hold one.
 */
#include "platform/backend/PlayerTableStore.h"

#include "platform/backend/SecureToken.h"
#include "platform/backend/SqliteError.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

namespace Platform {

namespace {

// Does not double a quote inside the name, so it may be given schema names only.
std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The starting values that the reconcile at sign-in relies on.
void AddStartingValues(const PlayerTable& table, BackendParams& params) {
    // These cells skip Validate, and InsertRow looks their names up in the schema, so both columns
    // must exist in this table with matching kinds. Other tables get no starting values.
    if (table.name == "PlayerInfoIdle") {
        params.Add("ForceUpdate", 0);
        params.Add("ServerStack", "0");
    }
}

// Explicit ASCII ranges keep the answer independent of the locale, which isalnum would not. An
// empty name is refused.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

void PlayerTableStore::CreateSchema() {
    for (const auto& table : PlayerTableSchema::Tables()) {
        // UNIQUE on owner_inDate is what holds the rule of one row per account; ReadRow takes a
        // single step because of it.
        std::string sql = "CREATE TABLE IF NOT EXISTS " + Quoted(table.name) +
                          " (inDate TEXT PRIMARY KEY, owner_inDate TEXT NOT NULL UNIQUE, updatedAt TEXT NOT NULL";
        for (const auto& column : table.columns) {
            // Checked before this table's SQL runs, and it covers the ALTER TABLE further down
            // too, which uses the same names.
            if (!IsPlainName(column.name)) {
                throw SqliteError("schema column with an unsafe name");
            }
            // Both number kinds become INTEGER, which holds 64 bits in SQLite, so the 32-bit range
            // is kept by Validate alone. The columns allow NULL, which stands for a value never
            // set.
            sql += ", " + Quoted(column.name) + (column.kind == CellKind::Text ? " TEXT" : " INTEGER");
        }
        sql += ")";
        _db.Execute(sql);

        // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so its real columns are
        // compared with the schema. For a table created just now, nothing is left to add.
        std::set<std::string> present;
        auto info = _db.Prepare("SELECT name FROM pragma_table_info(?1)");
        info.Bind(1, table.name);
        while (info.Step()) {
            present.insert(info.Text(0));
        }
        for (const auto& column : table.columns) {
            if (!present.count(std::string(column.name))) {
                // Rows already in the table get NULL in the new column. Columns that the schema no
                // longer lists stay in the table.
                _db.Execute("ALTER TABLE " + Quoted(table.name) + " ADD COLUMN " + Quoted(column.name) +
                            (column.kind == CellKind::Text ? " TEXT" : " INTEGER"));
            }
        }
    }
}

// Stops at the first problem and returns its text. Params without any cell pass.
std::optional<std::string> PlayerTableStore::Validate(const PlayerTable& table, const BackendParams& params) {
    std::set<std::string_view> seen;
    for (const auto& [name, cell] : params.Cells()) {
        const auto* text = std::get_if<std::string>(&cell);
        // Comes first because the later messages quote the name.
        if (!Utf8Text::IsValid(name) || (text && !Utf8Text::IsValid(*text))) {
            return "a column name or text is not valid UTF-8";
        }
        const PlayerColumn* column = PlayerTableSchema::FindColumn(table, name);
        if (!column) {
            return "unknown column " + name + " of " + std::string(table.name);
        }
        // Keyed by the schema's spelling, so two given names that resolve to the same column count
        // as a duplicate.
        if (!seen.insert(column->name).second) {
            return "column " + name + " given twice";
        }
        if (column->kind == CellKind::Text) {
            if (!text) {
                return "column " + name + " takes a text";
            }
            // Counts bytes, not characters: 1048576 bytes pass and one more is refused.
            if (text->size() > MaxTextBytes) {
                return "column " + name + " is too long";
            }
        } else {
            // There is no conversion between kinds, so the text "5" is refused for a number
            // column.
            const auto* number = std::get_if<std::int64_t>(&cell);
            if (!number) {
                return "column " + name + " takes a number";
            }
            // 2147483647 passes and 2147483648 does not. Number64 needs no such check, as the cell
            // is itself a 64-bit integer.
            if (column->kind == CellKind::Number32 && (*number < std::numeric_limits<std::int32_t>::min() ||
                                                       *number > std::numeric_limits<std::int32_t>::max())) {
                return "column " + name + " is outside the 32-bit range";
            }
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> PlayerTableStore::ReadRow(const PlayerTable& table, std::string_view owner) {
    std::string sql = "SELECT inDate, owner_inDate, updatedAt";
    for (const auto& column : table.columns) {
        sql += ", " + Quoted(column.name);
    }
    sql += " FROM " + Quoted(table.name) + " WHERE owner_inDate = ?1";
    auto read = _db.Prepare(sql);
    read.Bind(1, owner);
    if (!read.Step()) {
        return std::nullopt;
    }
    nlohmann::json row = nlohmann::json::object();
    row[std::string(PlayerTableSchema::RowKeyColumn)] = {{"S", read.Text(0)}};
    row[std::string(PlayerTableSchema::OwnerColumn)] = {{"S", read.Text(1)}};
    row[std::string(PlayerTableSchema::UpdatedColumn)] = {{"S", read.Text(2)}};
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        // The three service columns take positions 0 to 2 of the SELECT, so columns[0] is read at
        // 3. A column added to the fixed part must move this offset.
        int index = static_cast<int>(i) + 3;
        if (read.IsNull(index)) {
            continue;
        }
        const auto& column = table.columns[i];
        if (column.kind == CellKind::Text) {
            row[std::string(column.name)] = {{"S", read.Text(index)}};
        } else {
            // Numbers leave as decimal text, 42 as "42", so a 64-bit value keeps all its digits
            // even with a reader that turns JSON numbers into doubles.
            row[std::string(column.name)] = {{"N", std::to_string(read.Int(index))}};
        }
    }
    return row;
}

namespace {

void BindCell(SqliteStatement& statement, int index, const BackendCell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        statement.Bind(index, *number);
    } else {
        statement.Bind(index, std::string_view(std::get<std::string>(cell)));
    }
}

// The schema's own spelling of a validated column name.
std::string_view SchemaName(const PlayerTable& table, const std::string& name) {
    // Dereferenced without a null check, so the name must be one the schema knows.
    return PlayerTableSchema::FindColumn(table, name)->name;
}

}  // namespace

bool PlayerTableStore::InsertRow(const PlayerTable& table, std::string_view owner, const BackendParams& params,
                                 std::string_view nowText) {
    // Turns an existing row into a plain false before the insert could break the UNIQUE rule.
    auto exists = _db.Prepare("SELECT 1 FROM " + Quoted(table.name) + " WHERE owner_inDate = ?1");
    exists.Bind(1, owner);
    if (exists.Step()) {
        return false;
    }
    // Given columns win over the starting values.
    BackendParams starting;
    AddStartingValues(table, starting);
    // The pointers lead into starting and params, so neither may change before the insert has run.
    std::vector<std::pair<std::string_view, const BackendCell*>> cells;
    for (const auto& [name, cell] : starting.Cells()) {
        // The name is captured through an initializer because C++17 lambdas cannot capture a
        // structured binding directly.
        bool given = std::any_of(params.Cells().begin(), params.Cells().end(),
                                 [&startingName = name](const auto& entry) { return entry.first == startingName; });
        if (!given) {
            cells.emplace_back(SchemaName(table, name), &cell);
        }
    }
    for (const auto& [name, cell] : params.Cells()) {
        cells.emplace_back(SchemaName(table, name), &cell);
    }

    std::string sql = "INSERT INTO " + Quoted(table.name) + " (inDate, owner_inDate, updatedAt";
    std::string values = "?1, ?2, ?3";
    // ?1 to ?3 are taken by the service columns. If ForceUpdate is given for PlayerInfoIdle, only
    // ServerStack comes from the starting values: it gets ?4 and ForceUpdate ?5. The binding loop
    // below must walk cells in this same order.
    int index = 4;
    for (const auto& [name, cell] : cells) {
        sql += ", " + Quoted(name);
        values += ", ?" + std::to_string(index++);
    }
    sql += ") VALUES (" + values + ")";
    auto insert = _db.Prepare(sql);
    // The row key is the creation stamp made unique by a random suffix, as ranking writes address rows by it.
    std::string rowKey = std::string(nowText) + "-" + SecureToken::RandomHex(4);
    insert.Bind(1, std::string_view(rowKey)).Bind(2, owner).Bind(3, nowText);
    index = 4;
    for (const auto& [name, cell] : cells) {
        BindCell(insert, index++, *cell);
    }
    insert.Run();
    return true;
}

bool PlayerTableStore::UpdateRow(const PlayerTable& table, std::string_view owner, const BackendParams& params,
                                 std::string_view nowText) {
    // With no cells this still renews updatedAt. ?1 is the time and ?2 the owner, so the given
    // columns count from ?3 in both loops.
    std::string sql = "UPDATE " + Quoted(table.name) + " SET updatedAt = ?1";
    int index = 3;
    for (const auto& [name, cell] : params.Cells()) {
        sql += ", " + Quoted(SchemaName(table, name)) + " = ?" + std::to_string(index++);
    }
    sql += " WHERE owner_inDate = ?2";
    auto update = _db.Prepare(sql);
    update.Bind(1, nowText).Bind(2, owner);
    index = 3;
    for (const auto& [name, cell] : params.Cells()) {
        BindCell(update, index++, cell);
    }
    update.Run();
    // SQLite counts a matched row as changed even when its values stay the same, so zero means
    // that the owner has no row.
    return _db.Changes() > 0;
}

// A table without a row for the owner is simply passed over, so repeating the call does no harm.
void PlayerTableStore::DeleteOwner(std::string_view owner) {
    for (const auto& table : PlayerTableSchema::Tables()) {
        auto remove = _db.Prepare("DELETE FROM " + Quoted(table.name) + " WHERE owner_inDate = ?1");
        remove.Bind(1, owner).Run();
    }
}

}  // namespace Platform
