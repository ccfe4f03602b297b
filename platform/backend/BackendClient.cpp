/*
 * Queues calls to an in-process BackendService and answers them later from Poll, imitating the
 * latency and timeouts of a network. Submit fixes a call's due time and takes any injected
 * failure; Poll runs the calls that are due on its caller's thread and hands each answer first to
 * the error handler, then to the callback. The Sync methods use RunNow, which makes the same
 * checks without the queue. Tokens are read when the work runs, so a call answered after a login
 * uses that login's token. The mutex guards queue, timing and the initialized flag, and is not
 * held while work or callbacks run.
 */
#include "platform/backend/BackendClient.h"

#include "platform/backend/BackendCodes.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/SecureToken.h"
#include "platform/PollWithin.h"

#include <algorithm>
#include <iterator>

namespace Platform {

namespace Codes = BackendCodes;

namespace {

// Shared by slow calls and injected timeouts, so the game cannot tell one from the other.
BackendAnswer TimedOut() {
    return BackendAnswer::Failure(Codes::Timeout, Codes::TimeoutError, "the request timed out");
}

BackendAnswer Injected(const InjectedFailure& failure) {
    if (failure.kind == InjectedFailure::Kind::Timeout) {
        return TimedOut();
    }
    return BackendAnswer::Failure(failure.statusCode, failure.errorCode, failure.message);
}

}  // namespace

// The log function given to the chart cache holds the service by reference, and the destructor
// calls the service again, so the service must outlive the client.
BackendClient::BackendClient(BackendService& service, TokenStore& tokens, BackendClientOptions options)
    : _service(service),
      _tokens(tokens),
      _options(std::move(options)),
      _localCharts(_options.localChartFolder, [&service](std::string_view line) { service.Log(line); }),
      _subscription(std::make_shared<RealtimeSubscription>()) {
    // The options are stored already; this call is for the limits SetTiming puts on them.
    SetTiming(_options.latency, _options.timeout);
    _deviceId = _options.deviceId;
    // An id from the options wins and is not stored. Otherwise the stored id is used, or one is
    // made once and stored, so that later runs count as the same device.
    if (_deviceId.empty()) {
        _deviceId = _tokens.Get(TokenStore::DeviceIdKey).value_or("");
        if (_deviceId.empty()) {
            _deviceId = SecureToken::RandomHex(16);
            _tokens.Set(TokenStore::DeviceIdKey, _deviceId);
        }
    }
}

// Calls still in the queue are dropped, and their callbacks never run.
BackendClient::~BackendClient() {
    _subscription->Close();
    _service.DisconnectRealtime(_subscription);
}

// Calls already queued keep their due time; only later ones see the change. The lower limit on the
// timeout keeps it above a latency of 0: with both at 0, the test latency >= timeout would make
// every call time out.
void BackendClient::SetTiming(std::chrono::milliseconds latency, std::chrono::milliseconds timeout) {
    std::lock_guard lock(_mutex);
    _options.latency = std::max(latency, std::chrono::milliseconds(0));
    _options.timeout = std::max(timeout, std::chrono::milliseconds(1));
}

// The flag is set when Poll runs the work, not on return from here, and an injected failure or
// timeout leaves it unset. The final false exempts this call from the initialization check, which
// it could otherwise never pass.
void BackendClient::Initialize(Callback callback) {
    Submit(
        BackendOperation::Initialize,
        [this] {
            // Poll has released the mutex before it runs the work, so it can be locked here.
            std::lock_guard lock(_mutex);
            _initialized = true;
            return BackendAnswer::Success(Codes::Ok);
        },
        std::move(callback), false);
}

// Reads both values under one lock, so a SetTiming on another thread cannot yield a mixed pair.
std::pair<std::chrono::milliseconds, std::chrono::milliseconds> BackendClient::Timing() const {
    std::lock_guard lock(_mutex);
    return {_options.latency, _options.timeout};
}

bool BackendClient::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

// Decides how the call will end but does no work yet. The work and the callback must own what they
// use, because they run after the caller has returned.
void BackendClient::Submit(std::string_view operation, Work work, Callback callback, bool needsInitialization) {
    Pending pending;
    auto now = _service.Now();
    // Taken now rather than in Poll, so injected failures are used up in the order calls are made,
    // not in the order they are answered.
    pending.failure = _service.TakeInjectedFailure(operation);
    auto [latency, timeout] = Timing();
    if (pending.failure && pending.failure->kind == InjectedFailure::Kind::Timeout) {
        pending.timedOut = true;
        pending.due = now + timeout;
    } else if (latency >= timeout) {
        // With a latency of 500 ms and a timeout of 300 ms the call fails after 300 ms. Its work
        // never runs, so nothing changes in the service.
        pending.timedOut = true;
        pending.due = now + timeout;
    } else {
        pending.due = now + latency;
    }
    pending.needsInitialization = needsInitialization;
    pending.work = std::move(work);
    pending.callback = std::move(callback);
    // Locked only from here on, because Timing above locks the same mutex.
    std::lock_guard lock(_mutex);
    // Orders calls that fall due at the same moment, and lets AnswerCallsMadeSoFar tell older
    // calls from newer ones.
    pending.order = _nextOrder++;
    _pending.push_back(std::move(pending));
}

// Moves the due calls into a local list and answers them without the lock, so callbacks may submit
// more calls. Those wait for a later Poll, even with no latency.
std::size_t BackendClient::Poll() {
    std::vector<Pending> due;
    {
        std::lock_guard lock(_mutex);
        // Called every frame; most frames have nothing waiting, so skip reading the clock.
        if (_pending.empty()) return 0;
        auto now = _service.Now();
        // Calls not yet due move to the front and keep their order; the tail is due. At time 100,
        // calls due at 90, 120 and 100 leave only the one for 120 waiting.
        auto waiting = std::stable_partition(_pending.begin(), _pending.end(),
                                             [&](const Pending& pending) { return pending.due > now; });
        std::move(waiting, _pending.end(), std::back_inserter(due));
        _pending.erase(waiting, _pending.end());
    }
    // The order of due times can differ from the order of the calls when SetTiming lowered the
    // latency in between. Equal times fall back to the order of submission.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& pending : due) {
        BackendAnswer answer;
        // Timeouts and injected failures come before the initialization check, so they also hit a
        // client that is not initialised.
        if (pending.timedOut) {
            answer = TimedOut();
        } else if (pending.failure) {
            answer = Injected(*pending.failure);
        } else if (pending.needsInitialization && !IsInitialized()) {
            // Checked at answer time: a call submitted right after Initialize passes if Initialize
            // was answered earlier in this same loop.
            answer = BackendAnswer::Failure(Codes::Unavailable, Codes::NotInitialized, "the client is not initialised");
        } else {
            answer = pending.work();
        }
        // Raised before the callback, so by the time the callback runs the error handler already
        // knows of a fatal answer.
        if (auto fatal = BackendErrorHandler::Classify(answer)) {
            _errorHandler.Raise(*fatal);
        }
        if (pending.callback) {
            pending.callback(answer);
        }
    }
    return due.size();
}

// Poll takes its due calls out of the queue first, so a callback asking here does not see the rest
// of its own batch counted.
std::size_t BackendClient::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

bool BackendClient::AnswerCallsMadeSoFar(std::chrono::milliseconds limit) {
    // The number the next call will get. If it is 12, the wait is for the calls numbered below 12;
    // calls made by callbacks meanwhile get 12 or more and do not prolong it.
    const std::uint64_t madeBefore = [this] {
        std::lock_guard lock(_mutex);
        return _nextOrder;
    }();
    // The condition also holds for an empty queue.
    return PollWithin(limit, [this] { Poll(); }, [this, madeBefore] {
        std::lock_guard lock(_mutex);
        return std::none_of(_pending.begin(), _pending.end(),
                            [madeBefore](const Pending& pending) { return pending.order < madeBefore; });
    });
}

// Answers on the spot, ahead of calls still queued. Latency is only compared with the timeout,
// never waited for, so even a timeout returns at once.
BackendAnswer BackendClient::RunNow(std::string_view operation, const Work& work) {
    BackendAnswer answer;
    auto failure = _service.TakeInjectedFailure(operation);
    if (failure) {
        answer = Injected(*failure);
    } else if (auto [latency, timeout] = Timing(); latency >= timeout) {
        answer = TimedOut();
    } else if (!IsInitialized()) {
        answer = BackendAnswer::Failure(Codes::Unavailable, Codes::NotInitialized, "the client is not initialised");
    } else {
        answer = work();
    }
    if (auto fatal = BackendErrorHandler::Classify(answer)) {
        _errorHandler.Raise(*fatal);
    }
    return answer;
}

// Called from inside the work, so it reflects the tokens at answer time. A missing access token is
// not refused here but left to the service.
RequestContext BackendClient::Context() const {
    RequestContext context;
    context.deviceId = _deviceId;
    context.accessToken = _tokens.Get(TokenStore::AccessTokenKey);
    return context;
}

// Saves both tokens of a new session and clears the raised errors. A failed sign-in leaves the
// previous tokens in place.
BackendAnswer BackendClient::StoreTokens(const SessionOpening& outcome) {
    if (outcome.answer.IsSuccess() && outcome.tokens) {
        _tokens.Set(TokenStore::AccessTokenKey, outcome.tokens->accessToken);
        _tokens.Set(TokenStore::RefreshTokenKey, outcome.tokens->refreshToken);
        _errorHandler.ClearRaised();
    }
    return outcome.answer;
}

// Made on first use and kept, so each later guest login presents the same identity. It is stored
// before the service is asked, so a retry after a failed login sends the same id. An empty stored
// value counts as none.
std::string BackendClient::GuestId() {
    auto stored = _tokens.Get(TokenStore::GuestIdKey);
    if (stored && !stored->empty()) {
        return *stored;
    }
    std::string made = SecureToken::RandomHex(32);
    _tokens.Set(TokenStore::GuestIdKey, made);
    return made;
}

// Looks for the refresh token because that is what TokenLogin sends. It says only that one is
// stored, not that the service will still accept it.
bool BackendClient::HasStoredToken() const { return _tokens.Get(TokenStore::RefreshTokenKey).has_value(); }

void BackendClient::TokenLogin(Callback callback) {
    Submit(
        BackendOperation::TokenLogin,
        [this] {
            auto refresh = _tokens.Get(TokenStore::RefreshTokenKey);
            // Answered locally, without asking the service.
            if (!refresh) {
                return BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "no stored token");
            }
            return StoreTokens(_service.TokenSignIn(Context(), *refresh));
        },
        std::move(callback));
}

void BackendClient::GuestLogin(Callback callback) {
    Submit(
        BackendOperation::GuestLogin, [this] { return StoreTokens(_service.GuestSignIn(Context(), GuestId())); },
        std::move(callback));
}

// Takes effect at once, without the queue: a guest login still waiting there will make and use a
// new id.
void BackendClient::DeleteGuestInfo() { _tokens.Erase(TokenStore::GuestIdKey); }

void BackendClient::FederationLogin(FederationKind kind, std::string externalId, Callback callback) {
    Submit(
        BackendOperation::FederationLogin,
        [this, kind, externalId = std::move(externalId)] {
            return StoreTokens(_service.FederationSignIn(Context(), kind, externalId));
        },
        std::move(callback));
}

void BackendClient::GetUserInfo(Callback callback) {
    Submit(BackendOperation::GetUserInfo, [this] { return _service.GetUserInfo(Context()); }, std::move(callback));
}

void BackendClient::UpdateNickname(std::string nickname, Callback callback) {
    Submit(
        BackendOperation::UpdateNickname,
        [this, nickname = std::move(nickname)] { return _service.UpdateNickname(Context(), nickname); },
        std::move(callback));
}

void BackendClient::SignOut(Callback callback) {
    Submit(
        BackendOperation::SignOut,
        [this] {
            auto answer = _service.SignOut(Context());
            // The tokens go only after the service has confirmed, so a failed sign-out can be
            // repeated. The guest and device ids stay.
            if (answer.IsSuccess()) {
                _tokens.Erase(TokenStore::AccessTokenKey);
                _tokens.Erase(TokenStore::RefreshTokenKey);
            }
            return answer;
        },
        std::move(callback));
}

// Calls still queued read their token later, so after a success here they go out without one.
BackendAnswer BackendClient::SignOutSync() {
    return RunNow(BackendOperation::SignOut, [this] {
        auto answer = _service.SignOut(Context());
        if (answer.IsSuccess()) {
            _tokens.Erase(TokenStore::AccessTokenKey);
            _tokens.Erase(TokenStore::RefreshTokenKey);
        }
        return answer;
    });
}

void BackendClient::WithdrawAccount(std::chrono::hours gracePeriod, Callback callback) {
    Submit(
        BackendOperation::WithdrawAccount,
        [this, gracePeriod] {
            auto answer = _service.WithdrawAccount(Context(), gracePeriod);
            // The tokens are erased at once, even though the account itself may still be waiting
            // out its grace period.
            if (answer.IsSuccess()) {
                _tokens.Erase(TokenStore::AccessTokenKey);
                _tokens.Erase(TokenStore::RefreshTokenKey);
            }
            return answer;
        },
        std::move(callback));
}

// Does the same sign-in as TokenLogin, but under its own operation name, so failures can be
// injected for it separately.
BackendAnswer BackendClient::RefreshTokenSync() {
    return RunNow(BackendOperation::RefreshToken, [this] {
        auto refresh = _tokens.Get(TokenStore::RefreshTokenKey);
        if (!refresh) {
            return BackendAnswer::Failure(Codes::Unauthorized, Codes::BadUnauthorized, "no stored token");
        }
        return StoreTokens(_service.TokenSignIn(Context(), *refresh));
    });
}

void BackendClient::GetServerTime(Callback callback) {
    Submit(BackendOperation::GetServerTime, [this] { return _service.GetServerTime(Context()); },
           std::move(callback));
}

void BackendClient::GetServerStatus(Callback callback) {
    Submit(BackendOperation::GetServerStatus, [this] { return _service.GetServerStatus(Context()); },
           std::move(callback));
}

void BackendClient::GetMyData(std::string table, BackendWhere where, int limit, Callback callback) {
    Submit(
        BackendOperation::GetMyData,
        [this, table = std::move(table), where = std::move(where), limit] {
            return _service.GetMyData(Context(), table, where, limit);
        },
        std::move(callback));
}

void BackendClient::Insert(std::string table, BackendParams params, Callback callback) {
    Submit(
        BackendOperation::Insert,
        [this, table = std::move(table), params = std::move(params)] {
            return _service.Insert(Context(), table, params);
        },
        std::move(callback));
}

void BackendClient::Update(std::string table, BackendWhere where, BackendParams params, Callback callback) {
    Submit(
        BackendOperation::Update,
        [this, table = std::move(table), where = std::move(where), params = std::move(params)] {
            return _service.Update(Context(), table, where, params);
        },
        std::move(callback));
}

void BackendClient::TransactionWrite(std::vector<BackendTableUpdate> updates, Callback callback) {
    Submit(
        BackendOperation::TransactionWrite,
        [this, updates = std::move(updates)] { return _service.TransactionWrite(Context(), updates); },
        std::move(callback));
}

void BackendClient::GetChartList(int folder, Callback callback) {
    Submit(
        BackendOperation::GetChartList, [this, folder] { return _service.GetChartList(Context(), folder); },
        std::move(callback));
}

void BackendClient::GetChartContents(std::string fileId, Callback callback) {
    Submit(
        BackendOperation::GetChartContents,
        [this, fileId = std::move(fileId)] {
            auto answer = _service.GetChartContents(Context(), fileId);
            if (answer.IsSuccess()) {
                // Keeps the whole return value as JSON text, the form to expect from
                // GetLocalChartData. A failed fetch leaves an earlier copy untouched.
                _localCharts.Put(fileId, answer.GetReturnValue().dump());
            }
            return answer;
        },
        std::move(callback));
}

std::string BackendClient::GetLocalChartData(const std::string& fileId) const { return _localCharts.Get(fileId); }

// Works on the local copy directly, with no queue, latency or initialization check; the chart on
// the service stays.
void BackendClient::DeleteLocalChartData(const std::string& fileId) { _localCharts.Delete(fileId); }

void BackendClient::UpdateRankingScore(std::string rankingUuid, std::string table, std::string rowInDate,
                                       BackendParams params, Callback callback) {
    Submit(
        BackendOperation::UpdateRankingScore,
        [this, rankingUuid = std::move(rankingUuid), table = std::move(table), rowInDate = std::move(rowInDate),
         params = std::move(params)] {
            return _service.UpdateRankingScore(Context(), rankingUuid, table, rowInDate, params);
        },
        std::move(callback));
}

void BackendClient::GetRankingList(std::string rankingUuid, int limit, Callback callback) {
    Submit(
        BackendOperation::GetRankingList,
        [this, rankingUuid = std::move(rankingUuid), limit] {
            return _service.GetRankingList(Context(), rankingUuid, limit);
        },
        std::move(callback));
}

void BackendClient::GetMyRank(std::string rankingUuid, Callback callback) {
    Submit(
        BackendOperation::GetMyRank,
        [this, rankingUuid = std::move(rankingUuid)] { return _service.GetMyRank(Context(), rankingUuid); },
        std::move(callback));
}

void BackendClient::GetRankingRewardList(std::string rankingUuid, Callback callback) {
    Submit(
        BackendOperation::GetRankingRewardList,
        [this, rankingUuid = std::move(rankingUuid)] {
            return _service.GetRankingRewardList(Context(), rankingUuid);
        },
        std::move(callback));
}

void BackendClient::GetPostList(int kind, int limit, Callback callback) {
    Submit(
        BackendOperation::GetPostList, [this, kind, limit] { return _service.GetPostList(Context(), kind, limit); },
        std::move(callback));
}

void BackendClient::ReceivePost(int kind, std::string postKey, Callback callback) {
    Submit(
        BackendOperation::ReceivePost,
        [this, kind, postKey = std::move(postKey)] { return _service.ReceivePost(Context(), kind, postKey); },
        std::move(callback));
}

void BackendClient::ReceiveAllPosts(int kind, Callback callback) {
    Submit(
        BackendOperation::ReceiveAllPosts, [this, kind] { return _service.ReceiveAllPosts(Context(), kind); },
        std::move(callback));
}

void BackendClient::GetNoticeList(int limit, Callback callback) {
    Submit(
        BackendOperation::GetNoticeList, [this, limit] { return _service.GetNoticeList(Context(), limit); },
        std::move(callback));
}

void BackendClient::UseCoupon(std::string code, Callback callback) {
    Submit(
        BackendOperation::UseCoupon, [this, code = std::move(code)] { return _service.UseCoupon(Context(), code); },
        std::move(callback));
}

void BackendClient::PutDeviceToken(std::string pushToken, Callback callback) {
    Submit(
        BackendOperation::PutDeviceToken,
        [this, pushToken = std::move(pushToken)] { return _service.PutDeviceToken(Context(), pushToken); },
        std::move(callback));
}

void BackendClient::DeleteDeviceToken(Callback callback) {
    Submit(BackendOperation::DeleteDeviceToken, [this] { return _service.DeleteDeviceToken(Context()); },
           std::move(callback));
}

// Reduces the answer to its text. A failure, a missing notice and a notice that is not a string
// all arrive as an empty string, so the caller cannot tell them apart.
void BackendClient::GetTempNotice(std::function<void(const std::string&)> callback) {
    Submit(
        BackendOperation::GetTempNotice, [this] { return _service.GetTempNotice(Context()); },
        [callback = std::move(callback)](const BackendAnswer& answer) {
            // Tested here because Poll sees only this wrapper, which is never empty; calling an
            // empty std::function would throw.
            if (!callback) {
                return;
            }
            const auto& value = answer.GetReturnValue();
            // The order matters: indexing a const JSON object with a missing key is undefined, so
            // contains must come first.
            bool hasText = answer.IsSuccess() && value.contains("notice") && value["notice"].is_string();
            callback(hasText ? value["notice"].get<std::string>() : std::string());
        });
}

// Goes straight to the service, outside the queue and injected failures. The context is built now,
// so a sign-in has to be answered before this call for its token to be used.
void BackendClient::ConnectRealtime(RealtimeReconnect reconnect) {
    _service.ConnectRealtime(_subscription, Context(), reconnect);
}

// Unlike the destructor, this does not close the subscription, and the client keeps it for the
// next connect.
void BackendClient::DisconnectRealtime() { _service.DisconnectRealtime(_subscription); }

}  // namespace Platform
