#include "platform/backend/AccountStore.h"

#include "platform/backend/SecureToken.h"
#include "platform/backend/UtcTimeText.h"

#include <chrono>

namespace Platform {

namespace {

constexpr std::string_view AccountColumns = "inDate, gamerId, nickname, login_kind, blocked, withdraw_at";

AccountRecord ReadAccount(const SqliteStatement& row) {
    AccountRecord account;
    account.inDate = row.Text(0);
    account.gamerId = row.Text(1);
    account.nickname = row.OptionalText(2);
    account.loginKind = row.Text(3);
    account.blocked = row.Int(4) != 0;
    if (!row.IsNull(5)) {
        account.withdrawAtMs = row.Int(5);
    }
    return account;
}

std::string NewGamerId() {
    std::string hex = SecureToken::RandomHex(16);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

}  // namespace

void AccountStore::CreateSchema() {
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " inDate TEXT PRIMARY KEY,"
        " gamerId TEXT NOT NULL UNIQUE,"
        " nickname TEXT UNIQUE,"
        " login_kind TEXT NOT NULL,"
        " guest_hash TEXT UNIQUE,"
        " federation_kind TEXT,"
        " federation_id TEXT,"
        " blocked INTEGER NOT NULL DEFAULT 0,"
        " withdraw_at INTEGER,"
        " created_at INTEGER NOT NULL,"
        " UNIQUE (federation_kind, federation_id))");
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS sessions ("
        " session_id TEXT PRIMARY KEY,"
        " inDate TEXT NOT NULL REFERENCES accounts(inDate) ON DELETE CASCADE,"
        " device_id TEXT NOT NULL,"
        " access_hash TEXT NOT NULL UNIQUE,"
        " refresh_hash TEXT NOT NULL UNIQUE,"
        " state TEXT NOT NULL,"
        " access_expires INTEGER NOT NULL,"
        " refresh_expires INTEGER NOT NULL,"
        " created_at INTEGER NOT NULL)");
    _db.Execute("CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(inDate)");
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS blocked_devices (device_id TEXT PRIMARY KEY, blocked_at INTEGER NOT NULL)");
}

std::optional<AccountRecord> AccountStore::FindOne(std::string_view whereClause,
                                                   std::initializer_list<std::string_view> values) {
    std::string sql = "SELECT " + std::string(AccountColumns) + " FROM accounts WHERE " + std::string(whereClause);
    auto find = _db.Prepare(sql);
    int index = 1;
    for (auto value : values) {
        find.Bind(index++, value);
    }
    if (!find.Step()) {
        return std::nullopt;
    }
    return ReadAccount(find);
}

std::optional<AccountRecord> AccountStore::FindByInDate(std::string_view inDate) {
    return FindOne("inDate = ?1", {inDate});
}

std::optional<AccountRecord> AccountStore::FindByGuest(std::string_view guestHash) {
    return FindOne("guest_hash = ?1", {guestHash});
}

std::optional<AccountRecord> AccountStore::FindByFederation(std::string_view kind, std::string_view externalId) {
    return FindOne("federation_kind = ?1 AND federation_id = ?2", {kind, externalId});
}

std::optional<AccountRecord> AccountStore::FindByNickname(std::string_view nickname) {
    return FindOne("nickname = ?1", {nickname});
}

std::vector<AccountRecord> AccountStore::List() {
    auto list = _db.Prepare("SELECT " + std::string(AccountColumns) + " FROM accounts ORDER BY inDate");
    std::vector<AccountRecord> accounts;
    while (list.Step()) {
        accounts.push_back(ReadAccount(list));
    }
    return accounts;
}

AccountRecord AccountStore::Create(std::string_view loginKind, const std::optional<std::string>& guestHash,
                                   const std::optional<std::string>& federationKind,
                                   const std::optional<std::string>& federationId, std::int64_t nowMs) {
    std::int64_t stampMs = nowMs;
    std::string inDate;
    while (true) {
        inDate = UtcTimeText::Format(std::chrono::system_clock::time_point(std::chrono::milliseconds(stampMs)));
        if (!FindByInDate(inDate)) {
            break;
        }
        ++stampMs;
    }
    AccountRecord account;
    account.inDate = inDate;
    account.gamerId = NewGamerId();
    account.loginKind = loginKind;
    auto insert = _db.Prepare(
        "INSERT INTO accounts (inDate, gamerId, login_kind, guest_hash, federation_kind, federation_id, created_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(1, std::string_view(account.inDate))
        .Bind(2, std::string_view(account.gamerId))
        .Bind(3, loginKind)
        .Bind(4, guestHash)
        .Bind(5, federationKind)
        .Bind(6, federationId)
        .Bind(7, nowMs);
    insert.Run();
    return account;
}

void AccountStore::Delete(std::string_view inDate) {
    auto remove = _db.Prepare("DELETE FROM accounts WHERE inDate = ?1");
    remove.Bind(1, inDate).Run();
}

IssuedTokens AccountStore::StartSession(std::string_view inDate, std::string_view deviceId, std::int64_t nowMs,
                                        std::int64_t accessLifetimeMs, std::int64_t refreshLifetimeMs) {
    auto supersede = _db.Prepare(
        "UPDATE sessions SET state = CASE WHEN device_id = ?2 THEN 'ended' ELSE 'other_device' END"
        " WHERE inDate = ?1 AND state = 'active'");
    supersede.Bind(1, inDate).Bind(2, deviceId).Run();

    IssuedTokens tokens{SecureToken::RandomHex(32), SecureToken::RandomHex(32)};
    auto insert = _db.Prepare(
        "INSERT INTO sessions (session_id, inDate, device_id, access_hash, refresh_hash, state, access_expires,"
        " refresh_expires, created_at) VALUES (?1, ?2, ?3, ?4, ?5, 'active', ?6, ?7, ?8)");
    insert.Bind(1, std::string_view(SecureToken::RandomHex(16)))
        .Bind(2, inDate)
        .Bind(3, deviceId)
        .Bind(4, std::string_view(SecureToken::Sha256Hex(tokens.accessToken)))
        .Bind(5, std::string_view(SecureToken::Sha256Hex(tokens.refreshToken)))
        .Bind(6, nowMs + accessLifetimeMs)
        .Bind(7, nowMs + refreshLifetimeMs)
        .Bind(8, nowMs);
    insert.Run();
    return tokens;
}

SessionCheck AccountStore::CheckAccess(std::string_view accessHash, std::int64_t nowMs) {
    auto find = _db.Prepare("SELECT inDate, state, access_expires FROM sessions WHERE access_hash = ?1");
    find.Bind(1, accessHash);
    SessionCheck check;
    if (!find.Step()) {
        return check;
    }
    check.inDate = find.Text(0);
    std::string state = find.Text(1);
    if (state == "other_device") {
        check.state = SessionState::OtherDevice;
    } else if (state != "active") {
        check.state = SessionState::Invalid;
    } else if (find.Int(2) <= nowMs) {
        check.state = SessionState::Expired;
    } else {
        check.state = SessionState::Active;
    }
    return check;
}

std::optional<std::pair<std::string, IssuedTokens>> AccountStore::Refresh(std::string_view refreshHash,
                                                                          std::string_view deviceId,
                                                                          std::int64_t nowMs,
                                                                          std::int64_t accessLifetimeMs,
                                                                          std::int64_t refreshLifetimeMs) {
    auto find = _db.Prepare(
        "SELECT session_id, inDate FROM sessions"
        " WHERE refresh_hash = ?1 AND device_id = ?2 AND state = 'active' AND refresh_expires > ?3");
    find.Bind(1, refreshHash).Bind(2, deviceId).Bind(3, nowMs);
    if (!find.Step()) {
        return std::nullopt;
    }
    std::string sessionId = find.Text(0);
    std::string inDate = find.Text(1);
    IssuedTokens tokens{SecureToken::RandomHex(32), SecureToken::RandomHex(32)};
    auto rotate = _db.Prepare(
        "UPDATE sessions SET access_hash = ?2, refresh_hash = ?3, access_expires = ?4, refresh_expires = ?5"
        " WHERE session_id = ?1");
    rotate.Bind(1, std::string_view(sessionId))
        .Bind(2, std::string_view(SecureToken::Sha256Hex(tokens.accessToken)))
        .Bind(3, std::string_view(SecureToken::Sha256Hex(tokens.refreshToken)))
        .Bind(4, nowMs + accessLifetimeMs)
        .Bind(5, nowMs + refreshLifetimeMs);
    rotate.Run();
    return std::make_pair(inDate, tokens);
}

void AccountStore::EndSession(std::string_view accessHash) {
    auto end = _db.Prepare("UPDATE sessions SET state = 'ended' WHERE access_hash = ?1");
    end.Bind(1, accessHash).Run();
}

void AccountStore::EndAllSessions(std::string_view inDate) {
    auto end = _db.Prepare("UPDATE sessions SET state = 'ended' WHERE inDate = ?1");
    end.Bind(1, inDate).Run();
}

bool AccountStore::SetNickname(std::string_view inDate, std::string_view nickname) {
    auto holder = FindByNickname(nickname);
    if (holder && holder->inDate != inDate) {
        return false;
    }
    auto update = _db.Prepare("UPDATE accounts SET nickname = ?2 WHERE inDate = ?1");
    update.Bind(1, inDate).Bind(2, nickname).Run();
    return true;
}

void AccountStore::SetBlocked(std::string_view inDate, bool blocked) {
    auto update = _db.Prepare("UPDATE accounts SET blocked = ?2 WHERE inDate = ?1");
    update.Bind(1, inDate).Bind(2, static_cast<std::int64_t>(blocked ? 1 : 0)).Run();
}

void AccountStore::SetWithdrawal(std::string_view inDate, std::optional<std::int64_t> withdrawAtMs) {
    auto update = _db.Prepare("UPDATE accounts SET withdraw_at = ?2 WHERE inDate = ?1");
    update.Bind(1, inDate);
    if (withdrawAtMs) {
        update.Bind(2, *withdrawAtMs);
    } else {
        update.BindNull(2);
    }
    update.Run();
}

bool AccountStore::IsDeviceBlocked(std::string_view deviceId) {
    auto find = _db.Prepare("SELECT 1 FROM blocked_devices WHERE device_id = ?1");
    find.Bind(1, deviceId);
    return find.Step();
}

void AccountStore::SetDeviceBlocked(std::string_view deviceId, bool blocked, std::int64_t nowMs) {
    if (blocked) {
        auto insert = _db.Prepare("INSERT OR IGNORE INTO blocked_devices (device_id, blocked_at) VALUES (?1, ?2)");
        insert.Bind(1, deviceId).Bind(2, nowMs).Run();
    } else {
        auto remove = _db.Prepare("DELETE FROM blocked_devices WHERE device_id = ?1");
        remove.Bind(1, deviceId).Run();
    }
}

}  // namespace Platform
