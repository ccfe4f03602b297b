#pragma once

#include "platform/backend/SqliteDatabase.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct AccountRecord {
    std::string inDate;  // the account key: its creation stamp
    std::string gamerId;
    std::optional<std::string> nickname;
    std::string loginKind;  // "guest", "google" or "apple"
    bool blocked = false;
    std::optional<std::int64_t> withdrawAtMs;  // set while a withdrawal waits out its grace period
};

struct IssuedTokens {
    std::string accessToken;
    std::string refreshToken;
};

enum class SessionState { Active, OtherDevice, Invalid, Expired };

struct SessionCheck {
    SessionState state = SessionState::Invalid;
    std::string inDate;
};

// Accounts, their sign-in identities, sessions and blocked devices. Guest identities and tokens are
// kept only as SHA-256 digests.
class AccountStore {
public:
    explicit AccountStore(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();

    std::optional<AccountRecord> FindByInDate(std::string_view inDate);
    std::optional<AccountRecord> FindByGuest(std::string_view guestHash);
    std::optional<AccountRecord> FindByFederation(std::string_view kind, std::string_view externalId);
    std::optional<AccountRecord> FindByNickname(std::string_view nickname);
    std::vector<AccountRecord> List();

    // A new account whose key is the creation time `nowMs` (moved on by a millisecond while taken).
    AccountRecord Create(std::string_view loginKind, const std::optional<std::string>& guestHash,
                         const std::optional<std::string>& federationKind,
                         const std::optional<std::string>& federationId, std::int64_t nowMs);
    void Delete(std::string_view inDate);

    // A new session of the account on `deviceId`. Sessions of other devices become "other device"
    // sessions, earlier ones of the same device end.
    IssuedTokens StartSession(std::string_view inDate, std::string_view deviceId, std::int64_t nowMs,
                              std::int64_t accessLifetimeMs, std::int64_t refreshLifetimeMs);
    SessionCheck CheckAccess(std::string_view accessHash, std::int64_t nowMs);
    // Replaces both tokens of the active session that holds `refreshHash`.
    std::optional<std::pair<std::string, IssuedTokens>> Refresh(std::string_view refreshHash,
                                                                std::string_view deviceId, std::int64_t nowMs,
                                                                std::int64_t accessLifetimeMs,
                                                                std::int64_t refreshLifetimeMs);
    void EndSession(std::string_view accessHash);
    void EndAllSessions(std::string_view inDate);

    // False when another account holds the name.
    bool SetNickname(std::string_view inDate, std::string_view nickname);
    void SetBlocked(std::string_view inDate, bool blocked);
    void SetWithdrawal(std::string_view inDate, std::optional<std::int64_t> withdrawAtMs);

    bool IsDeviceBlocked(std::string_view deviceId);
    void SetDeviceBlocked(std::string_view deviceId, bool blocked, std::int64_t nowMs);

private:
    // `whereClause` is one of this class's fixed conditions; `values` are bound to ?1, ?2, ...
    std::optional<AccountRecord> FindOne(std::string_view whereClause, std::initializer_list<std::string_view> values);
    SqliteDatabase& _db;
};

}  // namespace Platform
