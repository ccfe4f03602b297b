/*
 * Answers the client's requests from one SQLite database and a folder of charts. A request
 * normally goes through Run, which takes the mutex, lets Admit check device, maintenance and
 * session, and then calls the operation with the account's inDate. Operations that write in
 * several steps open a SqliteTransaction and commit just before success, so an early return or an
 * exception undoes their writes. Sign-ins share this path but also hand out tokens. Realtime
 * connections go to the hub, which asks back through a callback set in Open.
 */
#include "platform/backend/BackendService.h"

#include "platform/backend/BackendCodes.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/NicknameRule.h"
#include "platform/backend/SecureToken.h"
#include "platform/backend/SqliteError.h"
#include "platform/backend/UtcTimeText.h"
#include "platform/Utf8Text.h"

#include <system_error>

namespace Platform {

namespace Codes = BackendCodes;

namespace {

// The refusal texts below spell out the limits 6 and 100, so a changed value needs a changed text
// too.
constexpr std::size_t MaxUpdatesPerTransaction = 6;
constexpr int MaxListLimit = 100;
// Counted in bytes and not in characters, as is the push token's limit: a code of 40 two-byte
// UTF-8 characters has 80 bytes and is refused.
constexpr std::size_t MaxCouponBytes = 64;
constexpr std::size_t MaxPushTokenBytes = 4096;

BackendAnswer BadParameter(std::string_view message) {
    return BackendAnswer::Failure(Codes::BadRequest, Codes::BadParameter, message);
}

BackendAnswer NotFound(std::string_view message) {
    return BackendAnswer::Failure(Codes::NotFound, Codes::NotFoundError, message);
}

BackendAnswer Forbidden(std::string_view message) {
    return BackendAnswer::Failure(Codes::Forbidden, Codes::ForbiddenError, message);
}

// A time-out always gets the same status and code, whatever the rule holds. Other kinds carry the
// rule's own status, code and message to the client.
BackendAnswer FromInjected(const InjectedFailure& failure) {
    if (failure.kind == InjectedFailure::Kind::Timeout) {
        return BackendAnswer::Failure(Codes::Timeout, Codes::TimeoutError, "the request timed out");
    }
    return BackendAnswer::Failure(failure.statusCode, failure.errorCode, failure.message);
}

// Every text a request carries is UTF-8, or the request is refused before anything is stored or
// echoed: the answers are JSON, which cannot hold anything else.
std::optional<BackendAnswer> RefuseNonUtf8(std::initializer_list<std::string_view> texts) {
    if (Utf8Text::AllValid(texts)) {
        return std::nullopt;
    }
    return BadParameter("a text of the request is not valid UTF-8");
}

// For sign-ins refused before they reach Run; the outcome then has an answer but no tokens.
SessionOpening Refused(BackendAnswer answer) {
    SessionOpening outcome;
    outcome.answer = std::move(answer);
    return outcome;
}

// Finds bytes below 0x20 and the byte 0x7F, so a tab (0x09) counts. Bytes of 0x80 and above, which
// make up the longer UTF-8 characters, do not; reading them as unsigned keeps them from looking
// negative and so below 0x20.
bool HasControlCharacter(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Builds the service step by step and returns null with the reason in `error` when a step fails.
// The hub comes last, because its callback uses the stores and their tables.
std::unique_ptr<BackendService> BackendService::Open(BackendConfig config, std::string& error) {
    // Now() calls the clock without testing it, and calling an empty std::function throws, so a
    // default is put in here.
    if (!config.clock) {
        config.clock = [] { return std::chrono::system_clock::now(); };
    }
    std::error_code made;
    // A folder that exists already is no error. The error_code form reports a failure in `made`
    // instead of throwing.
    std::filesystem::create_directories(config.dataFolder, made);
    if (made) {
        error = "cannot create " + config.dataFolder.string() + ": " + made.message();
        return nullptr;
    }
    // Must be worked out before the next line moves `config` away. After that, the settings are
    // read from service->_config.
    std::filesystem::path file = config.dataFolder / std::string(FileName);
    std::unique_ptr<BackendService> service(new BackendService(std::move(config)));
    service->_db = SqliteDatabase::Open(file, error);
    if (!service->_db) {
        return nullptr;
    }
    // The stores share this one connection, so a single transaction on it can cover writes made
    // through several of them.
    SqliteDatabase& db = *service->_db;
    service->_accounts = std::make_unique<AccountStore>(db);
    service->_tables = std::make_unique<PlayerTableStore>(db);
    service->_failures = std::make_unique<FailureInjector>(db);
    service->_settings = std::make_unique<ServiceSettings>(db);
    service->_posts = std::make_unique<PostBoxStore>(db);
    service->_notices = std::make_unique<NoticeStore>(db);
    service->_coupons = std::make_unique<CouponStore>(db);
    service->_rankings = std::make_unique<RankingStore>(db);
    service->_pushTokens = std::make_unique<PushTokenStore>(db);
    service->_events = std::make_unique<RealtimeEventLog>(db);
    service->_charts = std::make_unique<ChartFolder>(service->_config.chartRoot, service->_config.log);
    try {
        // One transaction for the whole layout: if any store fails, none of the tables made in
        // this run remain.
        SqliteTransaction schema(db);
        service->_accounts->CreateSchema();
        service->_tables->CreateSchema();
        service->_failures->CreateSchema();
        service->_settings->CreateSchema();
        service->_posts->CreateSchema();
        service->_notices->CreateSchema();
        service->_coupons->CreateSchema();
        service->_rankings->CreateSchema();
        service->_pushTokens->CreateSchema();
        service->_events->CreateSchema();
        schema.Commit();
    } catch (const SqliteError& failure) {
        error = "cannot lay out " + file.string() + ": " + failure.what();
        return nullptr;
    }
    // The callback keeps a plain pointer, as a shared one would keep the service alive through its
    // own hub. The destructor therefore has to stop the hub before anything the callback uses goes
    // away.
    BackendService* raw = service.get();
    service->_hub = RealtimeHub::Start(
        file, service->_config.realtimePollInterval,
        [raw](const std::string& accessToken, bool connecting, std::string& reason) -> std::optional<std::string> {
            std::lock_guard lock(raw->_mutex);
            try {
                // The "next N calls" rules are for the client's calls; a connection fails only by its own rule.
                if (connecting) {
                    if (auto failure = raw->_failures->Take(BackendOperation::RealtimeConnect, false)) {
                        reason = FromInjected(*failure).Describe();
                        return std::nullopt;
                    }
                }
                // Runs for new connections and for later checks alike. The token is hashed first
                // because sessions are looked up by hash.
                auto check = raw->_accounts->CheckAccess(SecureToken::Sha256Hex(accessToken), raw->NowMs());
                if (check.state != SessionState::Active) {
                    reason = "the session is not signed in";
                    return std::nullopt;
                }
                return check.inDate;
            } catch (const SqliteError& failure) {
                // Caught here so that a storage fault refuses the connection and does not leave
                // the callback as an exception.
                reason = failure.what();
                return std::nullopt;
            }
        },
        service->_config.log, error);
    if (!service->_hub) {
        return nullptr;
    }
    return service;
}

BackendService::BackendService(BackendConfig config) : _config(std::move(config)) {}

// The hub goes first, while the mutex and the stores that its callback uses still exist.
BackendService::~BackendService() { _hub.reset(); }

std::chrono::system_clock::time_point BackendService::Now() const { return _config.clock(); }

// The log is optional; without one the line is dropped.
void BackendService::Log(std::string_view line) const {
    if (_config.log) {
        _config.log(line);
    }
}

std::string BackendService::NowText() const { return UtcTimeText::Format(Now()); }

std::int64_t BackendService::NowMs() const { return UtcTimeText::ToMilliseconds(Now()); }

std::optional<InjectedFailure> BackendService::TakeInjectedFailure(std::string_view operation) {
    std::lock_guard lock(_mutex);
    try {
        // `true` lets the rules for the next N calls count this call as well. The table writes and
        // the realtime connection pass `false`, so that one client call does not use up such a
        // rule twice.
        return _failures->Take(operation, true);
    } catch (const SqliteError& failure) {
        Log(std::string("failure rules unreadable: ") + failure.what());
        // Unreadable rules count as no rule, so the request goes on as usual.
        return std::nullopt;
    }
}

// Returns the account's inDate, an empty text when the access level needs no account, or nothing
// with `refusal` filled in. The order of the checks decides which error a client sees: a blocked
// device is told so even during maintenance, and both come before any look at the session. Run
// calls it with the mutex held.
std::optional<std::string> BackendService::Admit(const RequestContext& context, Access access,
                                                 BackendAnswer& refusal) {
    // Open calls skip every check, including the one for a device id, and so also work during
    // maintenance.
    if (access == Access::Open) {
        return std::string();
    }
    if (context.deviceId.empty()) {
        refusal = BadParameter("the request names no device");
        return std::nullopt;
    }
    if (auto bad = RefuseNonUtf8({context.deviceId, context.accessToken.value_or("")})) {
        refusal = *bad;
        return std::nullopt;
    }
    if (_accounts->IsDeviceBlocked(context.deviceId)) {
        refusal = BackendAnswer::Failure(Codes::Forbidden, Codes::DeviceBlocked, "this device is blocked");
        return std::nullopt;
    }
    if (_settings->IsMaintenance()) {
        refusal = BackendAnswer::Failure(Codes::Unavailable, Codes::Maintenance, "the service is under maintenance");
        return std::nullopt;
    }
    // A sign-in has no session yet, but it has passed the device and maintenance checks above.
    if (access == Access::SignIn) {
        return std::string();
    }
    if (!context.accessToken) {
        refusal = BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "not signed in");
        return std::nullopt;
    }
    auto check = _accounts->CheckAccess(SecureToken::Sha256Hex(*context.accessToken), NowMs());
    // OtherDevice has an error code of its own, which BackendErrorHandler turns into a hook.
    // Expired and invalid tokens share BadUnauthorized and differ only in their message.
    switch (check.state) {
        case SessionState::Active:
            break;
        case SessionState::OtherDevice:
            refusal = BackendAnswer::Failure(Codes::Unauthorized, Codes::OtherDevice,
                                             "the account signed in on another device");
            return std::nullopt;
        case SessionState::Expired:
            refusal = BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "access token expired");
            return std::nullopt;
        case SessionState::Invalid:
            refusal = BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "bad access token");
            return std::nullopt;
    }
    // An active session alone is not enough: the account itself may have been removed or blocked
    // since the sign-in.
    auto account = _accounts->FindByInDate(check.inDate);
    if (!account) {
        refusal = BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "the account no longer exists");
        return std::nullopt;
    }
    if (account->blocked) {
        // This is ForbiddenError and not DeviceBlocked, so BackendErrorHandler does not treat a
        // blocked account as a fatal error.
        refusal = BackendAnswer::Failure(Codes::Forbidden, Codes::ForbiddenError, "the account is blocked");
        return std::nullopt;
    }
    return check.inDate;
}

// Holds the mutex from the admission to the finished answer, so another request to this service
// cannot end the session in between. Refusals come back as answers, and standard exceptions are
// turned into "500" answers here.
BackendAnswer BackendService::Run(const RequestContext& context, Access access, const Operation& operation) {
    std::lock_guard lock(_mutex);
    try {
        BackendAnswer refusal;
        auto inDate = Admit(context, access, refusal);
        if (!inDate) {
            return refusal;
        }
        return operation(*inDate);
    } catch (const SqliteError& failure) {
        // The details go to the log only; the client gets a general text. A transaction opened by
        // the operation has already been destroyed, and so rolled back, when this runs.
        Log(std::string("backend storage fault: ") + failure.what());
        return BackendAnswer::Failure(Codes::InternalError, Codes::ServerError, "storage fault");
    } catch (const std::exception& failure) {
        Log(std::string("backend fault: ") + failure.what());
        return BackendAnswer::Failure(Codes::InternalError, Codes::ServerError, "internal fault");
    }
}

// Removes an account whose withdrawal time has come and tells whether it did. Nothing here runs by
// timer: the removal happens when someone signs in to that account. The deletes are separate
// statements, so the caller must have a transaction open, or a fault could leave the account half
// removed.
bool BackendService::PurgeIfWithdrawn(const AccountRecord& account) {
    // The moment itself counts as due: with a withdrawal at 5000, the account stays at 4999 and is
    // removed at 5000.
    if (!account.withdrawAtMs || *account.withdrawAtMs > NowMs()) {
        return false;
    }
    _tables->DeleteOwner(account.inDate);
    auto scores = _db->Prepare("DELETE FROM ranking_scores WHERE owner_inDate = ?1");
    scores.Bind(1, std::string_view(account.inDate)).Run();
    auto pushes = _db->Prepare("DELETE FROM push_tokens WHERE owner_inDate = ?1");
    pushes.Bind(1, std::string_view(account.inDate)).Run();
    // Last, after the rows that refer to the account by its inDate.
    _accounts->Delete(account.inDate);
    Log("account " + account.inDate + " removed after its withdrawal");
    return true;
}

// The shared path of guest and federation sign-in. `find` looks the account up and `create` makes
// it when there is none; both run inside the transaction, so a new account and its first session
// are stored together or not at all.
SessionOpening BackendService::SignIn(const RequestContext& context,
                                     const std::function<std::optional<AccountRecord>()>& find,
                                     const std::function<AccountRecord()>& create, bool guest) {
    SessionOpening outcome;
    outcome.answer = Run(context, Access::SignIn, [&](const std::string&) {
        SqliteTransaction transaction(*_db);
        auto account = find();
        if (account && PurgeIfWithdrawn(*account)) {
            // From here on the removed account counts as not found, so the same sign-in goes on to
            // create a new one.
            account.reset();
        }
        std::string_view status = Codes::Ok;
        if (account) {
            if (account->blocked) {
                return BackendAnswer::Failure(Codes::Forbidden, Codes::ForbiddenError, "the account is blocked");
            }
            // Still within the grace period, since an account past it was removed above. Signing
            // in does not call the withdrawal off.
            if (account->withdrawAtMs) {
                return BackendAnswer::Failure(Codes::Gone, Codes::GoneUser,
                                              guest ? "Gone user" : "the account is being withdrawn");
            }
        } else {
            account = create();
            status = Codes::Created;
        }
        // Lifetimes are passed in milliseconds: the default 24 hours become 86,400,000 and the
        // default 30 days 2,592,000,000, which is more than 32 bits hold as a signed number.
        outcome.tokens = _accounts->StartSession(
            account->inDate, context.deviceId, NowMs(),
            std::chrono::duration_cast<std::chrono::milliseconds>(_config.accessTokenLifetime).count(),
            std::chrono::duration_cast<std::chrono::milliseconds>(_config.refreshTokenLifetime).count());
        transaction.Commit();
        return BackendAnswer::Success(status, {{"inDate", account->inDate}});
    });
    // The tokens are set before the commit. If the commit throws, Run answers with a failure, and
    // the tokens of a session that was not stored must not go out.
    if (!outcome.answer.IsSuccess()) {
        outcome.tokens.reset();
    }
    return outcome;
}

SessionOpening BackendService::GuestSignIn(const RequestContext& context, std::string_view guestId) {
    if (guestId.empty() || !Utf8Text::IsValid(guestId)) {
        return Refused(BadParameter("bad customId"));
    }
    // Guest accounts are found and created by this hash, so a change of the hash would cut
    // existing guests off from their accounts.
    std::string guestHash = SecureToken::Sha256Hex(guestId);
    return SignIn(
        context, [&] { return _accounts->FindByGuest(guestHash); },
        [&] { return _accounts->Create("guest", guestHash, std::nullopt, std::nullopt, NowMs()); }, true);
}

SessionOpening BackendService::FederationSignIn(const RequestContext& context, FederationKind kind,
                                               std::string_view externalId) {
    // The length is in bytes. The id becomes part of the account's record as it is, so odd input
    // is stopped before anything is looked up.
    if (externalId.empty() || externalId.size() > 1024 || HasControlCharacter(externalId) ||
        !Utf8Text::IsValid(externalId)) {
        return Refused(BadParameter("bad federation id"));
    }
    // These names are stored with the account and used to find it again, so they must stay the
    // same. Every kind other than Google is taken as "apple".
    std::string kindName = kind == FederationKind::Google ? "google" : "apple";
    std::string id(externalId);
    return SignIn(
        context, [&] { return _accounts->FindByFederation(kindName, id); },
        [&] { return _accounts->Create(kindName, std::nullopt, kindName, id, NowMs()); }, false);
}

// Trades a refresh token for new tokens. Unlike the other sign-ins it never creates or removes an
// account: one with a withdrawal set is refused here, whether or not its time has come.
SessionOpening BackendService::TokenSignIn(const RequestContext& context, std::string_view refreshToken) {
    if (auto bad = RefuseNonUtf8({refreshToken})) {
        return Refused(*bad);
    }
    SessionOpening outcome;
    outcome.answer = Run(context, Access::SignIn, [&](const std::string&) {
        SqliteTransaction transaction(*_db);
        // On success this holds the account's inDate and the new tokens. It runs before the
        // account is checked, so the refusals below depend on the rollback to undo what it wrote.
        auto refreshed = _accounts->Refresh(
            SecureToken::Sha256Hex(refreshToken), context.deviceId, NowMs(),
            std::chrono::duration_cast<std::chrono::milliseconds>(_config.accessTokenLifetime).count(),
            std::chrono::duration_cast<std::chrono::milliseconds>(_config.refreshTokenLifetime).count());
        if (!refreshed) {
            return BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "bad refresh token");
        }
        auto account = _accounts->FindByInDate(refreshed->first);
        // The same text as for an unknown token, so the client sees no difference between the two
        // cases.
        if (!account) {
            return BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "bad refresh token");
        }
        if (account->blocked) {
            return BackendAnswer::Failure(Codes::Forbidden, Codes::ForbiddenError, "the account is blocked");
        }
        if (account->withdrawAtMs) {
            return BackendAnswer::Failure(Codes::Gone, Codes::GoneUser, "the account is being withdrawn");
        }
        outcome.tokens = refreshed->second;
        transaction.Commit();
        return BackendAnswer::Success(Codes::Ok, {{"inDate", account->inDate}});
    });
    if (!outcome.answer.IsSuccess()) {
        outcome.tokens.reset();
    }
    return outcome;
}

BackendAnswer BackendService::GetUserInfo(const RequestContext& context) {
    return Run(context, Access::Session, [&](const std::string& inDate) {
        auto account = _accounts->FindByInDate(inDate);
        nlohmann::json row = {{"inDate", account->inDate},
                              {"gamerId", account->gamerId},
                              {"nickname", account->nickname ? nlohmann::json(*account->nickname) : nlohmann::json()},
                              {"loginType", account->loginKind}};
        return BackendAnswer::Success(Codes::Ok, {{"row", row}});
    });
}

BackendAnswer BackendService::UpdateNickname(const RequestContext& context, std::string_view nickname) {
    return Run(context, Access::Session, [&](const std::string& inDate) {
        if (auto problem = NicknameRule::Check(nickname)) {
            return BadParameter(*problem);
        }
        SqliteTransaction transaction(*_db);
        // False means that the name is taken. The return leaves the transaction uncommitted.
        if (!_accounts->SetNickname(inDate, nickname)) {
            return BackendAnswer::Failure(Codes::Conflict, Codes::Duplicated, "the nickname is taken");
        }
        transaction.Commit();
        return BackendAnswer::Success(Codes::NoContent);
    });
}

BackendAnswer BackendService::SignOut(const RequestContext& context) {
    // Signing out always succeeds, also for a session that another device, maintenance or a block has
    // ended: the forced logout signs out after exactly those errors and must not meet them again.
    return Run(context, Access::Open, [&](const std::string&) {
        // A request without a token has no session to end and still succeeds.
        if (context.accessToken) {
            _accounts->EndSession(SecureToken::Sha256Hex(*context.accessToken));
        }
        return BackendAnswer::Success(Codes::NoContent);
    });
}

// Only marks the account and ends its sessions; the data stays until PurgeIfWithdrawn finds the
// time reached at a later sign-in.
BackendAnswer BackendService::WithdrawAccount(const RequestContext& context, std::chrono::hours gracePeriod) {
    return Run(context, Access::Session, [&](const std::string& inDate) {
        // Zero is allowed: the withdrawal time is then the current time, so the next guest or
        // federation sign-in already removes the account and starts a new one.
        if (gracePeriod.count() < 0) {
            return BadParameter("the grace period may not be negative");
        }
        SqliteTransaction transaction(*_db);
        _accounts->SetWithdrawal(inDate,
                                 NowMs() + std::chrono::duration_cast<std::chrono::milliseconds>(gracePeriod).count());
        // In the same transaction as the mark, so an account is never marked while its sessions
        // stay open.
        _accounts->EndAllSessions(inDate);
        transaction.Commit();
        return BackendAnswer::Success(Codes::NoContent);
    });
}

BackendAnswer BackendService::GetServerTime(const RequestContext& context) {
    return Run(context, Access::Open,
               [&](const std::string&) { return BackendAnswer::Success(Codes::Ok, {{"utcTime", NowText()}}); });
}

BackendAnswer BackendService::GetServerStatus(const RequestContext& context) {
    // Open access lets the game ask during maintenance and get the state as a normal answer, where
    // a call that needs a session would be refused.
    return Run(context, Access::Open, [&](const std::string&) {
        bool maintenance = _settings->IsMaintenance();
        return BackendAnswer::Success(
            Codes::Ok, {{"serverStatus", maintenance ? "maintenance" : "online"}, {"serverTime", NowText()}});
    });
}

namespace {

// The table of a request, or the refusal.
const PlayerTable* ResolveTable(std::string_view name, BackendAnswer& refusal) {
    // Null means that `refusal` is filled in; callers return it at once.
    const PlayerTable* table = PlayerTableSchema::FindTable(name);
    if (!table) {
        refusal = BadParameter("unknown table " + std::string(name));
    }
    return table;
}

// A condition without an owner passes. The condition is only checked and never used to pick the
// row, which the callers address by the session's inDate.
bool OwnsWhere(const BackendWhere& where, const std::string& inDate, BackendAnswer& refusal) {
    if (where.NamesOwner() && where.Owner() != inDate) {
        refusal = Forbidden("a row of another account was named");
        return false;
    }
    return true;
}

}  // namespace

BackendAnswer BackendService::GetMyData(const RequestContext& context, std::string_view table,
                                        const BackendWhere& where, int limit) {
    if (auto bad = RefuseNonUtf8({table, where.Owner()})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        BackendAnswer refusal;
        const PlayerTable* playerTable = ResolveTable(table, refusal);
        if (!playerTable || !OwnsWhere(where, inDate, refusal)) {
            return refusal;
        }
        if (limit < 1 || limit > MaxListLimit) {
            return BadParameter("the limit must be 1 to 100");
        }
        // An account has at most one row per table, so the list holds one entry or none. A missing
        // row is a success with an empty list and not a "404".
        nlohmann::json rows = nlohmann::json::array();
        if (auto row = _tables->ReadRow(*playerTable, inDate)) {
            rows.push_back(std::move(*row));
        }
        return BackendAnswer::Success(Codes::Ok, {{"rows", rows}, {"serverTime", NowText()}});
    });
}

BackendAnswer BackendService::Insert(const RequestContext& context, std::string_view table,
                                     const BackendParams& params) {
    if (auto bad = RefuseNonUtf8({table})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        BackendAnswer refusal;
        const PlayerTable* playerTable = ResolveTable(table, refusal);
        if (!playerTable) {
            return refusal;
        }
        // Checked before a failure rule is taken, so a malformed request does not use one up.
        if (auto problem = PlayerTableStore::Validate(*playerTable, params)) {
            return BadParameter(*problem);
        }
        // Taken outside the transaction: a rollback would otherwise bring the used rule back.
        if (auto failure = _failures->Take(BackendOperation::TableWrite(playerTable->name), false)) {
            return FromInjected(*failure);
        }
        SqliteTransaction transaction(*_db);
        if (!_tables->InsertRow(*playerTable, inDate, params, NowText())) {
            return BackendAnswer::Failure(Codes::Conflict, Codes::Duplicated, "the account's row exists already");
        }
        // Read back after the insert so that the answer shows the row as stored, with its inDate.
        auto row = _tables->ReadRow(*playerTable, inDate);
        transaction.Commit();
        return BackendAnswer::Success(Codes::Ok, {{"inDate", (*row)["inDate"]["S"]},
                                                  {"rows", nlohmann::json::array({*row})},
                                                  {"serverTime", NowText()}});
    });
}

BackendAnswer BackendService::Update(const RequestContext& context, std::string_view table,
                                     const BackendWhere& where, const BackendParams& params) {
    BackendTableUpdate update{std::string(table), where, params};
    // A single update is a transaction of one, so both calls share their checks, failure rules and
    // answer.
    return TransactionWrite(context, {update});
}

// Works in three steps: check all updates, take a failure rule, then write. Nothing is written
// until the whole list has passed its checks, and one failing write undoes those before it.
BackendAnswer BackendService::TransactionWrite(const RequestContext& context,
                                               const std::vector<BackendTableUpdate>& updates) {
    for (const auto& update : updates) {
        if (auto bad = RefuseNonUtf8({update.table, update.where.Owner()})) {
            return *bad;
        }
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        if (updates.empty() || updates.size() > MaxUpdatesPerTransaction) {
            return BadParameter("a transaction holds 1 to 6 updates");
        }
        // Holds the resolved tables in the order of the updates, so index i means the same update
        // in both lists below.
        std::vector<const PlayerTable*> playerTables;
        for (const auto& update : updates) {
            BackendAnswer refusal;
            const PlayerTable* playerTable = ResolveTable(update.table, refusal);
            if (!playerTable || !OwnsWhere(update.where, inDate, refusal)) {
                return refusal;
            }
            if (update.params.Empty()) {
                return BadParameter("an update of " + update.table + " without columns");
            }
            if (auto problem = PlayerTableStore::Validate(*playerTable, update.params)) {
                return BadParameter(*problem);
            }
            playerTables.push_back(playerTable);
        }
        // Failure rules are taken before the transaction, so that its rollback does not restore them.
        std::optional<std::size_t> failAt;
        std::optional<InjectedFailure> injected;
        // Stops at the first rule that fits, so rules for later tables are kept for another
        // request.
        for (std::size_t i = 0; i < playerTables.size() && !injected; ++i) {
            injected = _failures->Take(BackendOperation::TableWrite(playerTables[i]->name), false);
            if (injected) {
                failAt = i;
            }
        }
        SqliteTransaction transaction(*_db);
        // One time for all rows and for the answer, so updates written together carry the same
        // time.
        std::string now = NowText();
        for (std::size_t i = 0; i < updates.size(); ++i) {
            // With three updates and a rule for the second, failAt is 1: the first row is written,
            // then the second round returns the injected failure and the first write is undone.
            if (failAt && *failAt == i) {
                // The writes before this one are rolled back with the transaction.
                return FromInjected(*injected);
            }
            if (!_tables->UpdateRow(*playerTables[i], inDate, updates[i].params, now)) {
                return NotFound("the account has no row in " + updates[i].table);
            }
        }
        transaction.Commit();
        return BackendAnswer::Success(Codes::Ok, {{"serverTime", now}});
    });
}

BackendAnswer BackendService::GetChartList(const RequestContext& context, int folder) {
    return Run(context, Access::Session, [&](const std::string&) {
        nlohmann::json rows = nlohmann::json::array();
        // Each value is wrapped as {"S": text}, the typed form that the player table rows use too.
        for (const auto& chart : _charts->List(folder)) {
            rows.push_back({{"chartName", {{"S", chart.name}}},
                            {"chartExplain", {{"S", chart.explain}}},
                            {"selectedChartFileId", {{"S", chart.fileId}}}});
        }
        return BackendAnswer::Success(Codes::Ok, {{"rows", rows}});
    });
}

BackendAnswer BackendService::GetChartContents(const RequestContext& context, std::string_view fileId) {
    if (auto bad = RefuseNonUtf8({fileId})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string&) {
        auto chart = _charts->Load(fileId);
        if (!chart) {
            return NotFound("no chart with that file id");
        }
        return BackendAnswer::Success(Codes::Ok, std::move(*chart));
    });
}

// Writes the columns to the player's own row and the score to the ranking in one transaction, so
// the two cannot drift apart. The score is one of the columns in `params`; the others are kept
// with it as extra data.
BackendAnswer BackendService::UpdateRankingScore(const RequestContext& context, std::string_view rankingUuid,
                                                 std::string_view table, std::string_view rowInDate,
                                                 const BackendParams& params) {
    if (auto bad = RefuseNonUtf8({rankingUuid, table, rowInDate})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        auto ranking = _rankings->Find(rankingUuid);
        if (!ranking) {
            return NotFound("unknown ranking");
        }
        std::int64_t now = NowMs();
        // The start belongs to the open time and the end does not: with a start of 1000 and an end
        // of 2000, a score counts at 1000 and at 1999 but not at 2000. A missing bound leaves that
        // side open.
        if ((ranking->startsMs && now < *ranking->startsMs) || (ranking->endsMs && now >= *ranking->endsMs)) {
            return BackendAnswer::Failure(Codes::PreconditionRequired, Codes::PreconditionFailed,
                                          "the ranking is not open");
        }
        if (table != ranking->table) {
            return BadParameter("the ranking is scored from " + ranking->table);
        }
        BackendAnswer refusal;
        const PlayerTable* playerTable = ResolveTable(table, refusal);
        if (!playerTable) {
            return refusal;
        }
        if (auto problem = PlayerTableStore::Validate(*playerTable, params)) {
            return BadParameter(*problem);
        }
        std::optional<std::int64_t> score;
        nlohmann::json extra = nlohmann::json::object();
        // Sorts the columns: the ranking's score column gives the number, and each other one goes
        // into `extra` in typed form. A number 12 becomes {"N": "12"} and a text "abc" becomes
        // {"S": "abc"}.
        for (const auto& [name, cell] : params.Cells()) {
            if (name == ranking->scoreColumn) {
                score = std::get<std::int64_t>(cell);
            } else if (const auto* text = std::get_if<std::string>(&cell)) {
                extra[name] = {{"S", *text}};
            } else {
                extra[name] = {{"N", std::to_string(std::get<std::int64_t>(cell))}};
            }
        }
        if (!score) {
            return BadParameter("the score column " + ranking->scoreColumn + " is missing");
        }
        auto row = _tables->ReadRow(*playerTable, inDate);
        if (!row) {
            return NotFound("the account has no row in " + ranking->table);
        }
        // Compared with the row's own inDate, not with the account's. The row was read for the
        // signed-in account, so a different value names some other row.
        if ((*row)["inDate"]["S"] != rowInDate) {
            return Forbidden("a row of another account was named");
        }
        SqliteTransaction transaction(*_db);
        _tables->UpdateRow(*playerTable, inDate, params, NowText());
        // Uses the time that was tested against the ranking's open period, so a score is not dated
        // after the end because the request took a moment.
        _rankings->WriteScore(rankingUuid, inDate, *score, extra, now);
        transaction.Commit();
        return BackendAnswer::Success(Codes::NoContent);
    });
}

BackendAnswer BackendService::GetRankingList(const RequestContext& context, std::string_view rankingUuid,
                                             int limit) {
    if (auto bad = RefuseNonUtf8({rankingUuid})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string&) {
        // Looked up first so that an unknown ranking gives "404" and cannot be mistaken for one
        // without scores.
        if (!_rankings->Find(rankingUuid)) {
            return NotFound("unknown ranking");
        }
        if (limit < 1 || limit > MaxListLimit) {
            return BadParameter("the limit must be 1 to 100");
        }
        return BackendAnswer::Success(Codes::Ok, {{"rows", _rankings->List(rankingUuid, limit)}});
    });
}

BackendAnswer BackendService::GetMyRank(const RequestContext& context, std::string_view rankingUuid) {
    if (auto bad = RefuseNonUtf8({rankingUuid})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        if (!_rankings->Find(rankingUuid)) {
            return NotFound("unknown ranking");
        }
        auto mine = _rankings->MyRank(rankingUuid, inDate);
        // A player without a score gets "404" too, with a different message from the one for an
        // unknown ranking.
        if (!mine) {
            return NotFound("no score in this ranking");
        }
        // One entry, but still in a list, so the answer has the same outer shape as
        // GetRankingList.
        return BackendAnswer::Success(Codes::Ok, {{"rows", nlohmann::json::array({*mine})}});
    });
}

BackendAnswer BackendService::GetRankingRewardList(const RequestContext& context, std::string_view rankingUuid) {
    if (auto bad = RefuseNonUtf8({rankingUuid})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string&) {
        if (!_rankings->Find(rankingUuid)) {
            return NotFound("unknown ranking");
        }
        return BackendAnswer::Success(Codes::Ok, {{"rows", _rankings->Rewards(rankingUuid)}});
    });
}

namespace {

// The post calls share this range; their refusal texts name 0 to 3 as well.
bool IsPostKind(int kind) { return kind >= 0 && kind <= 3; }

}  // namespace

BackendAnswer BackendService::GetPostList(const RequestContext& context, int kind, int limit) {
    return Run(context, Access::Session, [&](const std::string& inDate) {
        if (!IsPostKind(kind) || limit < 1 || limit > MaxListLimit) {
            return BadParameter("post kind 0 to 3 and a limit of 1 to 100");
        }
        return BackendAnswer::Success(Codes::Ok, {{"postList", _posts->List(kind, inDate, NowMs(), limit)}});
    });
}

BackendAnswer BackendService::ReceivePost(const RequestContext& context, int kind, std::string_view postKey) {
    if (auto bad = RefuseNonUtf8({postKey})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        if (!IsPostKind(kind)) {
            return BadParameter("post kind 0 to 3");
        }
        SqliteTransaction transaction(*_db);
        // Collects the items and records the receipt. Both belong to the transaction, so a player
        // is not shown items whose receipt was not stored.
        auto items = _posts->Receive(kind, inDate, postKey, NowMs());
        if (!items) {
            return NotFound("no such post to receive");
        }
        transaction.Commit();
        return BackendAnswer::Success(Codes::Ok, {{"postItems", *items}});
    });
}

BackendAnswer BackendService::ReceiveAllPosts(const RequestContext& context, int kind) {
    return Run(context, Access::Session, [&](const std::string& inDate) {
        if (!IsPostKind(kind)) {
            return BadParameter("post kind 0 to 3");
        }
        SqliteTransaction transaction(*_db);
        auto received = _posts->ReceiveAll(kind, inDate, NowMs());
        // Nothing to collect is answered as "404" and not as an empty success.
        if (received.empty()) {
            return NotFound("nothing to receive");
        }
        transaction.Commit();
        return BackendAnswer::Success(Codes::Ok, {{"postItems", received}});
    });
}

BackendAnswer BackendService::GetNoticeList(const RequestContext& context, int limit) {
    return Run(context, Access::Session, [&](const std::string&) {
        if (limit < 1 || limit > MaxListLimit) {
            return BadParameter("the limit must be 1 to 100");
        }
        // The current time is passed along with the limit, so the store can choose the notices by
        // time.
        return BackendAnswer::Success(Codes::Ok, {{"rows", _notices->List(limit, NowMs())}});
    });
}

BackendAnswer BackendService::UseCoupon(const RequestContext& context, std::string_view code) {
    if (auto bad = RefuseNonUtf8({code})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        // Refused before the store is asked, so such a text does not reach the coupon tables.
        if (code.empty() || code.size() > MaxCouponBytes || HasControlCharacter(code)) {
            return BadParameter("not a coupon code");
        }
        SqliteTransaction transaction(*_db);
        nlohmann::json items;
        // Use fills `items` and says how it went. Only Granted leaves the switch and reaches the
        // commit; the other results return and so roll back.
        switch (_coupons->Use(code, inDate, NowMs(), items)) {
            case CouponStore::UseResult::Unknown:
                return NotFound("unknown coupon");
            case CouponStore::UseResult::AlreadyUsed:
                return BackendAnswer::Failure(Codes::Conflict, Codes::Duplicated, "the coupon was used already");
            case CouponStore::UseResult::Expired:
                // An expired coupon is answered as a bad parameter, which keeps it apart from an
                // unknown one ("404") and a used one ("409").
                return BadParameter("the coupon has expired");
            case CouponStore::UseResult::Granted:
                break;
        }
        transaction.Commit();
        return BackendAnswer::Success(Codes::Ok, {{"itemObject", items}});
    });
}

BackendAnswer BackendService::PutDeviceToken(const RequestContext& context, std::string_view pushToken) {
    if (auto bad = RefuseNonUtf8({pushToken})) {
        return *bad;
    }
    return Run(context, Access::Session, [&](const std::string& inDate) {
        if (pushToken.empty() || pushToken.size() > MaxPushTokenBytes) {
            return BadParameter("not a push token");
        }
        // Only the hash of the push token is handed to the store, under the account and the device
        // of the request.
        _pushTokens->Put(inDate, context.deviceId, SecureToken::Sha256Hex(pushToken), NowMs());
        return BackendAnswer::Success(Codes::NoContent);
    });
}

BackendAnswer BackendService::DeleteDeviceToken(const RequestContext& context) {
    return Run(context, Access::Session, [&](const std::string& inDate) {
        // Concerns the requesting device only; the account's tokens for other devices are not
        // named here. The answer is the same whether or not there was one.
        _pushTokens->Delete(inDate, context.deviceId);
        return BackendAnswer::Success(Codes::NoContent);
    });
}

BackendAnswer BackendService::GetTempNotice(const RequestContext& context) {
    // Open, so the notice can be read before sign-in and during maintenance.
    return Run(context, Access::Open, [&](const std::string&) {
        auto notice = _settings->Get(ServiceSettings::TempNoticeKey);
        if (!notice) {
            return NotFound("no temporary notice");
        }
        return BackendAnswer::Success(Codes::Ok, {{"notice", *notice}});
    });
}

void BackendService::ConnectRealtime(std::shared_ptr<RealtimeSubscription> subscription,
                                     const RequestContext& context, RealtimeReconnect reconnect) {
    // Does not go through Run, so no refusal comes back from here. The session is checked by the
    // callback that Open gave to the hub, which takes the mutex itself.
    _hub->Connect(std::move(subscription), context.accessToken.value_or(""), reconnect);
}

void BackendService::DisconnectRealtime(const std::shared_ptr<RealtimeSubscription>& subscription) {
    _hub->Disconnect(subscription, "disconnected by the client");
}

}  // namespace Platform
