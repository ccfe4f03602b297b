#pragma once

#include "platform/backend/AccountStore.h"
#include "platform/backend/BackendAnswer.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendParams.h"
#include "platform/backend/ChartFolder.h"
#include "platform/backend/CouponStore.h"
#include "platform/backend/FailureInjector.h"
#include "platform/backend/NoticeStore.h"
#include "platform/backend/PlayerTableStore.h"
#include "platform/backend/PostBoxStore.h"
#include "platform/backend/PushTokenStore.h"
#include "platform/backend/RankingStore.h"
#include "platform/backend/RealtimeEventLog.h"
#include "platform/backend/RealtimeHub.h"
#include "platform/backend/ServiceSettings.h"
#include "platform/backend/SqliteDatabase.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Who is asking: the device and, once signed in, the session's access token.
struct RequestContext {
    std::string deviceId;
    std::optional<std::string> accessToken;
};

struct SessionOpening {
    BackendAnswer answer;
    std::optional<IssuedTokens> tokens;  // handed to the client only, never part of the answer
};

enum class FederationKind { Google, Apple };

// The in-process game-backend service on its SQLite file. Clients (BackendClient) and the operator
// (BackendAdmin) call it; every call is serialised and answers synchronously, and the owner of every row
// is the account of the caller's session.
class BackendService {
public:
    static constexpr std::string_view FileName = "backend.sqlite";

    // Null on failure, with the reason in `error`.
    static std::unique_ptr<BackendService> Open(BackendConfig config, std::string& error);
    ~BackendService();
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;

    std::chrono::system_clock::time_point Now() const;
    void Log(std::string_view line) const;

    // One use of an operator's failure rule for the operation, if any applies.
    std::optional<InjectedFailure> TakeInjectedFailure(std::string_view operation);

    SessionOpening GuestSignIn(const RequestContext& context, std::string_view guestId);
    SessionOpening FederationSignIn(const RequestContext& context, FederationKind kind, std::string_view externalId);
    SessionOpening TokenSignIn(const RequestContext& context, std::string_view refreshToken);
    BackendAnswer GetUserInfo(const RequestContext& context);
    BackendAnswer UpdateNickname(const RequestContext& context, std::string_view nickname);
    BackendAnswer SignOut(const RequestContext& context);
    BackendAnswer WithdrawAccount(const RequestContext& context, std::chrono::hours gracePeriod);

    BackendAnswer GetServerTime(const RequestContext& context);
    BackendAnswer GetServerStatus(const RequestContext& context);

    BackendAnswer GetMyData(const RequestContext& context, std::string_view table, const BackendWhere& where,
                            int limit);
    BackendAnswer Insert(const RequestContext& context, std::string_view table, const BackendParams& params);
    BackendAnswer Update(const RequestContext& context, std::string_view table, const BackendWhere& where,
                         const BackendParams& params);
    BackendAnswer TransactionWrite(const RequestContext& context, const std::vector<BackendTableUpdate>& updates);

    BackendAnswer GetChartList(const RequestContext& context, int folder);
    BackendAnswer GetChartContents(const RequestContext& context, std::string_view fileId);

    BackendAnswer UpdateRankingScore(const RequestContext& context, std::string_view rankingUuid,
                                     std::string_view table, std::string_view rowInDate, const BackendParams& params);
    BackendAnswer GetRankingList(const RequestContext& context, std::string_view rankingUuid, int limit);
    BackendAnswer GetMyRank(const RequestContext& context, std::string_view rankingUuid);
    BackendAnswer GetRankingRewardList(const RequestContext& context, std::string_view rankingUuid);

    BackendAnswer GetPostList(const RequestContext& context, int kind, int limit);
    BackendAnswer ReceivePost(const RequestContext& context, int kind, std::string_view postKey);
    BackendAnswer ReceiveAllPosts(const RequestContext& context, int kind);
    BackendAnswer GetNoticeList(const RequestContext& context, int limit);
    BackendAnswer UseCoupon(const RequestContext& context, std::string_view code);

    BackendAnswer PutDeviceToken(const RequestContext& context, std::string_view pushToken);
    BackendAnswer DeleteDeviceToken(const RequestContext& context);
    BackendAnswer GetTempNotice(const RequestContext& context);

    // Realtime notifications; the hooks and handlers of the subscription run on the notification thread.
    void ConnectRealtime(std::shared_ptr<RealtimeSubscription> subscription, const RequestContext& context,
                         RealtimeReconnect reconnect);
    void DisconnectRealtime(const std::shared_ptr<RealtimeSubscription>& subscription);

private:
    friend class BackendAdmin;

    enum class Access { Open, SignIn, Session };
    using Operation = std::function<BackendAnswer(const std::string& inDate)>;

    explicit BackendService(BackendConfig config);
    BackendAnswer Run(const RequestContext& context, Access access, const Operation& operation);
    // Checks device, maintenance and session; empty with `refusal` set when the request may not go on.
    std::optional<std::string> Admit(const RequestContext& context, Access access, BackendAnswer& refusal);
    SessionOpening SignIn(const RequestContext& context, const std::function<std::optional<AccountRecord>()>& find,
                         const std::function<AccountRecord()>& create, bool guest);
    // Removes an account whose withdrawal grace period has ended; true when it did.
    bool PurgeIfWithdrawn(const AccountRecord& account);
    std::string NowText() const;
    std::int64_t NowMs() const;

    BackendConfig _config;
    mutable std::mutex _mutex;
    std::unique_ptr<SqliteDatabase> _db;
    std::unique_ptr<AccountStore> _accounts;
    std::unique_ptr<PlayerTableStore> _tables;
    std::unique_ptr<FailureInjector> _failures;
    std::unique_ptr<ServiceSettings> _settings;
    std::unique_ptr<PostBoxStore> _posts;
    std::unique_ptr<NoticeStore> _notices;
    std::unique_ptr<CouponStore> _coupons;
    std::unique_ptr<RankingStore> _rankings;
    std::unique_ptr<PushTokenStore> _pushTokens;
    std::unique_ptr<RealtimeEventLog> _events;
    std::unique_ptr<ChartFolder> _charts;
    // Last, so that the notification thread stops before anything it calls goes away.
    std::unique_ptr<RealtimeHub> _hub;
};

}  // namespace Platform
