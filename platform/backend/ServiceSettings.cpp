/*
 * Stores settings as text by key in one table; CreateSchema must have run on the file before the
 * first read or write.
 */
#include "platform/backend/ServiceSettings.h"

namespace Platform {

void ServiceSettings::CreateSchema() {
    _db.Execute("CREATE TABLE IF NOT EXISTS service_state (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

std::optional<std::string> ServiceSettings::Get(std::string_view key) {
    auto find = _db.Prepare("SELECT value FROM service_state WHERE key = ?1");
    find.Bind(1, key);
    if (!find.Step()) {
        return std::nullopt;
    }
    return find.Text(0);
}

// Inserts a new key or overwrites the value of an existing one in a single statement.
void ServiceSettings::Set(std::string_view key, std::string_view value) {
    auto upsert = _db.Prepare(
        "INSERT INTO service_state (key, value) VALUES (?1, ?2)"
        " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    upsert.Bind(1, key).Bind(2, value).Run();
}

// A missing key counts as off, and so does any value other than exactly "1", such as "true".
bool ServiceSettings::IsMaintenance() { return Get(MaintenanceKey).value_or("0") == "1"; }

}  // namespace Platform
