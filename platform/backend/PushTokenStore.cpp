/*
 * Remembers which devices of an account are registered, one row per owner and device. Put adds or
 * renews the row, Delete removes it and Has looks only at whether it exists; the stored digest is
 * not read back here.
 */
#include "platform/backend/PushTokenStore.h"

namespace Platform {

void PushTokenStore::CreateSchema() {
    // The primary key is also the conflict target that Put names, so the two must change together.
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS push_tokens ("
        " owner_inDate TEXT NOT NULL,"
        " device_id TEXT NOT NULL,"
        " token_hash TEXT NOT NULL,"
        " updated_at INTEGER NOT NULL,"
        " PRIMARY KEY (owner_inDate, device_id))");
}

// Does no hashing, so the caller must pass the digest and not the token. A repeated call replaces
// the digest and time in place.
void PushTokenStore::Put(std::string_view owner, std::string_view deviceId, std::string_view tokenHash,
                         std::int64_t nowMs) {
    auto upsert = _db.Prepare(
        "INSERT INTO push_tokens (owner_inDate, device_id, token_hash, updated_at) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT(owner_inDate, device_id) DO UPDATE SET token_hash = excluded.token_hash,"
        " updated_at = excluded.updated_at");
    upsert.Bind(1, owner).Bind(2, deviceId).Bind(3, tokenHash).Bind(4, nowMs).Run();
}

void PushTokenStore::Delete(std::string_view owner, std::string_view deviceId) {
    auto remove = _db.Prepare("DELETE FROM push_tokens WHERE owner_inDate = ?1 AND device_id = ?2");
    remove.Bind(1, owner).Bind(2, deviceId).Run();
}

bool PushTokenStore::Has(std::string_view owner, std::string_view deviceId) {
    auto find = _db.Prepare("SELECT 1 FROM push_tokens WHERE owner_inDate = ?1 AND device_id = ?2");
    find.Bind(1, owner).Bind(2, deviceId);
    return find.Step();
}

}  // namespace Platform
