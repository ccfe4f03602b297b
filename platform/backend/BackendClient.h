#pragma once

#include "platform/backend/BackendAnswer.h"
#include "platform/backend/BackendErrorHandler.h"
#include "platform/backend/BackendParams.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/LocalChartStore.h"
#include "platform/backend/RealtimeSubscription.h"
#include "platform/backend/TokenStore.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct BackendClientOptions {
    // Empty: a random id made once and kept in the token store.
    std::string deviceId;
    // Time from a call to its answer, by the service's clock.
    std::chrono::milliseconds latency{0};
    // Every call is answered by then at the latest; a longer latency or an injected time-out ends it here.
    std::chrono::milliseconds timeout{10000};
    // The device's copies of downloaded charts.
    std::filesystem::path localChartFolder;
};

// The game's client of the backend service, one per device. Every asynchronous call is answered
// through its callback only inside Poll(), on the thread that polls (the game's main thread). The
// client must not outlive the service.
class BackendClient {
public:
    using Callback = std::function<void(const BackendAnswer&)>;

    BackendClient(BackendService& service, TokenStore& tokens, BackendClientOptions options);
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // Answers once the client may be used; calls made before fail with "NotInitializedException".
    void Initialize(Callback callback);
    bool IsInitialized() const;

    // Runs the callbacks of every call whose answer is due by the service's clock, oldest first; calls
    // made by those callbacks wait for the next poll. Returns the number of callbacks run.
    std::size_t Poll();
    std::size_t PendingCount() const;
    // For the end of the app, after which nothing polls: polls until every call made before this one
    // is answered, or until `limit` has passed on the device's steady clock, so a service that does
    // not answer cannot hold the app. Calls that the callbacks make are not waited for. Answers whether
    // every call waited for was answered; the others stay pending, their callbacks not run.
    bool AnswerCallsMadeSoFar(std::chrono::milliseconds limit);

    // Latency and time limit of the calls made from now on.
    void SetTiming(std::chrono::milliseconds latency, std::chrono::milliseconds timeout);

    BackendErrorHandler& ErrorHandler() { return _errorHandler; }
    const std::string& DeviceId() const { return _deviceId; }

    // Sign-in and account.
    bool HasStoredToken() const;
    void TokenLogin(Callback callback);
    void GuestLogin(Callback callback);
    void DeleteGuestInfo();
    void FederationLogin(FederationKind kind, std::string externalId, Callback callback);
    void GetUserInfo(Callback callback);
    void UpdateNickname(std::string nickname, Callback callback);
    void SignOut(Callback callback);
    // Blocks until the service answered (the forced logout).
    BackendAnswer SignOutSync();
    void WithdrawAccount(std::chrono::hours gracePeriod, Callback callback);
    // Blocks until the service answered (the auto-save's token refresh).
    BackendAnswer RefreshTokenSync();

    void GetServerTime(Callback callback);
    void GetServerStatus(Callback callback);

    // The signed-in account's rows of the player tables.
    void GetMyData(std::string table, BackendWhere where, int limit, Callback callback);
    void Insert(std::string table, BackendParams params, Callback callback);
    void Update(std::string table, BackendWhere where, BackendParams params, Callback callback);
    // Up to six updates, all written or none.
    void TransactionWrite(std::vector<BackendTableUpdate> updates, Callback callback);

    // Charts: the list of a folder, the download of one (stored on the device before the callback runs)
    // and the device's copies.
    void GetChartList(int folder, Callback callback);
    void GetChartContents(std::string fileId, Callback callback);
    std::string GetLocalChartData(const std::string& fileId) const;
    void DeleteLocalChartData(const std::string& fileId);

    void UpdateRankingScore(std::string rankingUuid, std::string table, std::string rowInDate, BackendParams params,
                            Callback callback);
    void GetRankingList(std::string rankingUuid, int limit, Callback callback);
    void GetMyRank(std::string rankingUuid, Callback callback);
    void GetRankingRewardList(std::string rankingUuid, Callback callback);

    void GetPostList(int kind, int limit, Callback callback);
    void ReceivePost(int kind, std::string postKey, Callback callback);
    void ReceiveAllPosts(int kind, Callback callback);
    void GetNoticeList(int limit, Callback callback);
    void UseCoupon(std::string code, Callback callback);

    void PutDeviceToken(std::string pushToken, Callback callback);
    void DeleteDeviceToken(Callback callback);
    // The temporary notice's text, "" on failure.
    void GetTempNotice(std::function<void(const std::string&)> callback);

    // Realtime notifications: set the handlers and hooks on Realtime(), then connect. They run on the
    // service's notification thread.
    RealtimeSubscription& Realtime() { return *_subscription; }
    void ConnectRealtime(RealtimeReconnect reconnect);
    void DisconnectRealtime();

private:
    using Work = std::function<BackendAnswer()>;
    struct Pending {
        std::uint64_t order = 0;
        std::chrono::system_clock::time_point due;
        bool timedOut = false;
        std::optional<InjectedFailure> failure;
        bool needsInitialization = true;
        Work work;
        Callback callback;
    };

    void Submit(std::string_view operation, Work work, Callback callback, bool needsInitialization = true);
    BackendAnswer RunNow(std::string_view operation, const Work& work);
    RequestContext Context() const;
    std::pair<std::chrono::milliseconds, std::chrono::milliseconds> Timing() const;
    BackendAnswer StoreTokens(const SessionOpening& outcome);
    std::string GuestId();

    BackendService& _service;
    TokenStore& _tokens;
    BackendClientOptions _options;
    std::string _deviceId;
    LocalChartStore _localCharts;
    BackendErrorHandler _errorHandler;
    std::shared_ptr<RealtimeSubscription> _subscription;

    mutable std::mutex _mutex;
    bool _initialized = false;
    std::uint64_t _nextOrder = 0;
    std::vector<Pending> _pending;
};

}  // namespace Platform
