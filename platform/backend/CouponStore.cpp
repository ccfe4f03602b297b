/*
 * Stores coupons in one table and their redemptions in another, and lets the primary keys decide
 * what is a duplicate. Use looks up the code, checks its expiry, records the redemption and only
 * then hands out the items.
 */
#include "platform/backend/CouponStore.h"

namespace Platform {

void CouponStore::CreateSchema() {
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS coupons ("
        " code TEXT PRIMARY KEY,"
        " items TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL,"
        " created_at INTEGER NOT NULL)");
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS coupon_uses ("
        " code TEXT NOT NULL REFERENCES coupons(code) ON DELETE CASCADE,"
        " owner_inDate TEXT NOT NULL,"
        " used_at INTEGER NOT NULL,"
        " PRIMARY KEY (code, owner_inDate))");
}

bool CouponStore::Add(std::string_view code, const std::vector<BackendItem>& items, std::int64_t expiresMs,
                      std::int64_t nowMs) {
    auto insert = _db.Prepare(
        "INSERT OR IGNORE INTO coupons (code, items, expires_at, created_at) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, code).Bind(2, std::string_view(BackendItem::ToJson(items).dump())).Bind(3, expiresMs).Bind(4, nowMs);
    insert.Run();
    // An ignored duplicate changes no row, so the existing coupon keeps its items and expiry.
    return _db.Changes() > 0;
}

CouponStore::UseResult CouponStore::Use(std::string_view code, std::string_view owner, std::int64_t nowMs,
                                        nlohmann::json& items) {
    auto find = _db.Prepare("SELECT items, expires_at FROM coupons WHERE code = ?1");
    find.Bind(1, code);
    if (!find.Step()) {
        return UseResult::Unknown;
    }
    // The end is exclusive: a coupon with expires_at 1000 is already expired at 1000.
    if (find.Int(1) <= nowMs) {
        return UseResult::Expired;
    }
    auto mark = _db.Prepare("INSERT OR IGNORE INTO coupon_uses (code, owner_inDate, used_at) VALUES (?1, ?2, ?3)");
    mark.Bind(1, code).Bind(2, owner).Bind(3, nowMs).Run();
    // The key (code, owner_inDate) makes a second redemption insert nothing, so no separate lookup
    // is needed.
    if (_db.Changes() == 0) {
        return UseResult::AlreadyUsed;
    }
    // The caller's items are assigned only on this path.
    items = nlohmann::json::parse(find.Text(0), nullptr, false);
    return UseResult::Granted;
}

}  // namespace Platform
